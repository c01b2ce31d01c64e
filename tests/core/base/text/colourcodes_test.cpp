/*
 * Checks the conversions between a colour number, its red, green and blue components, and the
 * "#RRGGBB" code of a page.
 */
#include "core/base/text/colourcodes.h"

#include <gtest/gtest.h>

using namespace qhtml;

namespace {

TEST(ColourCodes, AColourNumberGivesItsComponentsAndCode)
{
    struct Case
    {
        ColourNumber colour;
        ColourComponentValues components;
        QString code;
    };
    // Red is the lowest byte of the number and blue the highest, the reverse of the code's order:
    // 0x0C0B0A gives 10, 11, 12 and "#0A0B0C", and 16711680, which is 255 * 65536, is pure blue.
    const Case cases[] = {
        {255, {255, 0, 0}, QStringLiteral("#FF0000")},
        {16711680, {0, 0, 255}, QStringLiteral("#0000FF")},
        {0, {0, 0, 0}, QStringLiteral("#000000")},
        {12632256, {192, 192, 192}, QStringLiteral("#C0C0C0")},
        {0x0C0B0A, {10, 11, 12}, QStringLiteral("#0A0B0C")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colour);
        const ColourComponentValues components = ColourComponents(c.colour);
        EXPECT_EQ(components, c.components);
        EXPECT_EQ(ColourCode(components.red, components.green, components.blue), c.code);
        EXPECT_EQ(ColourCode(c.colour), c.code);
    }
}

TEST(ColourCodes, EveryPairHasTwoUpperCaseDigits)
{
    EXPECT_EQ(ColourCode(10, 11, 12), QStringLiteral("#0A0B0C"));
    EXPECT_EQ(ColourCode(255, 128, 0), QStringLiteral("#FF8000"));
}

TEST(ColourCodes, HexPairValueCountsOnlyUpperCaseDigits)
{
    struct Case
    {
        QString pair;
        int value;
    };
    // A character that is no upper-case hex digit counts as 0 in its place: "G1" is 0 * 16 + 1 =
    // 1, and "ff" is 0.
    const Case cases[] = {
        {QStringLiteral("FF"), 255}, {QStringLiteral("0A"), 10}, {QStringLiteral("A0"), 160},
        {QStringLiteral("00"), 0},   {QStringLiteral("ff"), 0},  {QStringLiteral("G1"), 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HexPairValue(c.pair), c.value) << c.pair.toStdString();
}

} // namespace

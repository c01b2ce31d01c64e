/*
 * Checks how a number is read from the start of a typed field, and how a double is rounded to an
 * int with halves going to the even neighbour.
 */
#include "core/base/text/leadingnumber.h"

#include <gtest/gtest.h>

#include <limits>

using namespace qhtml;

namespace {

TEST(LeadingNumber, ReadsTheNumberAFieldStartsWith)
{
    struct Case
    {
        QString text;
        double value;
    };
    // Reading stops at the first character that cannot continue the number: "1e3" gives 1 because
    // exponents are not read, and "3,5" gives 3. With no digit at all the value is 0.
    const Case cases[] = {
        {QStringLiteral("12"), 12},     {QStringLiteral("12px"), 12},  {QStringLiteral("  7"), 7},
        {QStringLiteral("2.5"), 2.5},   {QStringLiteral(".5"), 0.5},   {QStringLiteral("-3"), -3},
        {QStringLiteral("+4 rows"), 4}, {QStringLiteral(""), 0},       {QStringLiteral("abc"), 0},
        {QStringLiteral("-"), 0},       {QStringLiteral("."), 0},      {QStringLiteral("1e3"), 1},
        {QStringLiteral("3,5"), 3},     {QStringLiteral("x12"), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(leadingNumber(c.text), c.value) << c.text.toStdString();
}

TEST(LeadingNumber, AHugeNumberStaysLarge)
{
    // 400 nines exceed the range of a double, so only a lower bound is asked for.
    EXPECT_GT(leadingNumber(QString(400, u'9')), 1e300);
}

TEST(LeadingNumber, HalvesRoundToTheEvenNeighbour)
{
    struct Case
    {
        double value;
        int rounded;
    };
    const Case cases[] = {{2.5, 2}, {3.5, 4}, {0.5, 0}, {1.5, 2}, {2.4, 2}, {2.6, 3}, {-0.5, 0}, {-1.5, -2}, {7, 7}};
    for (const Case& c : cases)
        EXPECT_EQ(roundHalfEven(c.value), c.rounded) << c.value;
    // Infinity has no int value and is held at the largest one.
    EXPECT_EQ(roundHalfEven(std::numeric_limits<double>::infinity()), std::numeric_limits<int>::max());
}

} // namespace

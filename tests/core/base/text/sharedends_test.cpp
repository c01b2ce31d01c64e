/*
 * Checks how many characters two texts share at their start and at their end, where the two parts
 * may not overlap.
 */
#include "core/base/text/sharedends.h"

#include <QString>

#include <gtest/gtest.h>

using namespace qhtml;

namespace {

TEST(SharedEnds, AreTheStartAndEndTwoTextsShareWithoutSplittingALineEnd)
{
    // The start is counted first and the end gets what is left: "aaa" against "aaaa" gives 3 and
    // 0. In the line-end case a plain comparison would give 2 and 2.
    const struct
    {
        const char16_t* older;
        const char16_t* newer;
        qsizetype start;
        qsizetype end;
    } cases[] = {
        {u"abcdef", u"abXdef", 2, 3},
        {u"abc", u"abc", 3, 0},
        {u"abc", u"", 0, 0},
        {u"aaa", u"aaaa", 3, 0},
        {u"a\r\nb", u"a\rX\nb", 1, 1},   // each pair is either shared whole or not at all
        {u"x\r\n", u"x\r\ny\r\n", 3, 0},
        {u"ab", u"cd", 0, 0},
    };
    for (const auto& c : cases) {
        const SharedEnds shared = sharedEnds(QStringView(c.older), QStringView(c.newer));
        EXPECT_EQ(shared.start, c.start) << QString::fromUtf16(c.older).toStdString();
        EXPECT_EQ(shared.end, c.end) << QString::fromUtf16(c.older).toStdString();
    }
}

} // namespace

/*
 * Holds the two toolbar tables to their exact content: order, gaps, texts, styles and the buttons
 * that start disabled. The tables are read directly, without an editor or a window. Gaps are
 * entries like the buttons, so adding or removing one shifts the positions that the last test
 * uses.
 */
#include "core/base/commands/buttonkeys.h"
#include "core/tags/toolbars.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace qhtml;

namespace {

QStringList keysOf(const std::vector<ToolbarButton>& buttons)
{
    QStringList keys;
    for (const ToolbarButton& button : buttons)
        keys << button.key;
    return keys;
}

TEST(Toolbars, TheButtonsStandInOrderWithTheirGaps)
{
    // The keys are written out instead of taken from ButtonKey, so a changed constant is noticed
    // as well as a changed order.
    EXPECT_EQ(keysOf(FileToolbarButtons()).join(u' '),
              QStringLiteral("project Separator333 new open Separator344 save saveall Separator2 cut copy paste delete "
                             "Separator345 jkundofd spe991 repeat Separator32 preview"));
    EXPECT_EQ(keysOf(TagToolbarButtons()).join(u' '),
              QStringLiteral("center bold italics sep9 para br sep10 comment sep1 hr Separator51 colour tagbar"));
}

TEST(Toolbars, OnlySaveSaveAllAndUndoStartDisabled)
{
    QStringList disabled;
    for (const auto* buttons : {&FileToolbarButtons(), &TagToolbarButtons()}) {
        for (const ToolbarButton& button : *buttons) {
            if (!button.startsEnabled)
                disabled << button.key;
        }
    }
    // The file toolbar is walked first and in order, so the expected list follows the table.
    EXPECT_EQ(disabled, (QStringList{ButtonKey::Save, ButtonKey::SaveAll, ButtonKey::Undo}));
}

TEST(Toolbars, ButtonsCarryTheirTextsAndStyles)
{
    const std::vector<ToolbarButton>& file = FileToolbarButtons();
    // The values left out take their defaults, so the comparison also covers style and
    // startsEnabled.
    EXPECT_EQ(file[3], (ToolbarButton{ButtonKey::Open, QStringLiteral("Open"), QStringLiteral("Open A Web Page")}));
    EXPECT_EQ(file[14].style, ButtonStyle::Placeholder);
    EXPECT_EQ(file[15], (ToolbarButton{ButtonKey::Repeat, QStringLiteral("Repeat Last"), QStringLiteral("Repeat Last Tag")}));
    EXPECT_EQ(file[17].tooltip, QStringLiteral("Preview in chosen browser"));

    const std::vector<ToolbarButton>& tag = TagToolbarButtons();
    EXPECT_EQ(tag[0].tooltip, QStringLiteral("Center Text"));
    EXPECT_EQ(tag[3].style, ButtonStyle::Separator);
    EXPECT_EQ(tag[11].tooltip, QStringLiteral("Insert a colour code"));
    EXPECT_EQ(tag.back(), (ToolbarButton{ButtonKey::TagBar, QStringLiteral("Extras Tag Bar"),
                                         QStringLiteral("Extra Tag Bar"), ButtonStyle::CheckButton}));
}

} // namespace

/*
 * Checks how the toolbar's buttons turn on and off. The fixture builds a strip over a test editor
 * with the program's commands, and each test reads the buttons' enabled state. Rules are changed
 * through the editor's program state, and the strip must follow without being rebuilt.
 */
#include "core/app/appcommands.h"
#include "core/base/commands/buttonkeys.h"
#include "core/base/program/programstate.h"
#include "testeditor.h"
#include "ui/tags/toolbarstrip.h"

#include <QAction>

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

class ToolbarStripTest : public ::testing::Test
{
protected:
    bool enabled(const QString& key) const { return strip.button(key)->isEnabled(); }

    // Declared before the strip, which is built from its editor and must be destroyed first.
    TestEditor t;
    ToolbarStrip strip{t.editor, ProgramCommands()};
};

TEST_F(ToolbarStripTest, AButtonWithoutACommandStaysDisabledWhateverTheRulesSay)
{
    const CommandTable noCommands;
    ToolbarStrip bare{t.editor, noCommands};
    EXPECT_FALSE(bare.button(ButtonKey::Save)->isEnabled());
    t.state.frame.setButtonEnabled(ButtonKey::Save, true);
    EXPECT_FALSE(bare.button(ButtonKey::Save)->isEnabled());
    // The fixture's strip shares the same state, so this proves that the rule did arrive and that
    // the missing command kept the other button off.
    EXPECT_TRUE(enabled(ButtonKey::Save));
}

TEST_F(ToolbarStripTest, TheSaveAndUndoButtonsFollowTheRules)
{
    for (const QString& key : {ButtonKey::Save, ButtonKey::SaveAll, ButtonKey::Undo}) {
        EXPECT_FALSE(enabled(key)) << "starts disabled: " << key.toStdString();
        t.state.frame.setButtonEnabled(key, true);
        EXPECT_TRUE(enabled(key)) << key.toStdString();
        t.state.frame.setButtonEnabled(key, false);
        EXPECT_FALSE(enabled(key)) << key.toStdString();
    }
}

TEST_F(ToolbarStripTest, TheOtherButtonsWithACommandAreEnabled)
{
    for (const QString& key : {ButtonKey::New, ButtonKey::Open, ButtonKey::Cut, ButtonKey::Bold, ButtonKey::Colour, ButtonKey::Preview, ButtonKey::TagBar})
        EXPECT_TRUE(enabled(key)) << key.toStdString();
}

} // namespace

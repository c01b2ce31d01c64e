/*
 * Checks how the stored add-on programs are started and how their menu items appear. Each test
 * fills the settings of a fresh test editor, starts a program by number or runs its command, and
 * reads back the starts that the scripted user interface recorded. No real program runs.
 */
#include "core/analysis/addonprograms.h"
#include "core/app/appcommands.h"
#include "core/base/commands/commandkeys.h"
#include "core/base/commands/commandtable.h"
#include "core/base/program/programstate.h"
#include "testeditor.h"

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

// Quotes group words and are dropped, so "a b" arrives as one argument. The last case holds
// $(...), a semicolon and backquotes, which a shell would act on; here they must arrive as plain
// words.
TEST(AddonPrograms, TheCommandLineIsSplitAsAShellSplitsWordsAndStartedWithoutOne)
{
    struct Case
    {
        const char* stored;
        ScriptedUi::ProgramStart start;
    };
    const Case cases[] = {
        {"gimp", {QStringLiteral("gimp"), {}}},
        {R"("/opt/my tools/viewer" --new "a b" c)",
         {QStringLiteral("/opt/my tools/viewer"), {QStringLiteral("--new"), QStringLiteral("a b"), QStringLiteral("c")}}},
        {"/usr/bin/echo $(rm -rf x); `id`", {QStringLiteral("/usr/bin/echo"), {QStringLiteral("$(rm"), QStringLiteral("-rf"), QStringLiteral("x);"), QStringLiteral("`id`")}}},
    };
    for (const Case& c : cases) {
        TestEditor t;
        // Programs are numbered from 1 but stored from 0, so number 3 reads index 2.
        t.state.settings.AddonPath.at(2) = QString::fromLatin1(c.stored);
        StartAddonProgram(t.editor, 3);
        EXPECT_EQ(t.ui.programStarts, QList<ScriptedUi::ProgramStart>{c.start}) << c.stored;
    }
}

TEST(AddonPrograms, AnEmptyOrFailingProgramIsNotReported)
{
    TestEditor t;
    // A path of blanks splits into no words, so there is no program to start.
    t.state.settings.AddonPath.at(0) = QStringLiteral("   ");
    StartAddonProgram(t.editor, 1);
    EXPECT_TRUE(t.ui.programStarts.isEmpty());
    t.ui.programsStart = false;
    t.state.settings.AddonPath.at(0) = QStringLiteral("/no/such/program");
    StartAddonProgram(t.editor, 1);
    // The one start is that of the second call: an attempt is recorded even when it fails, and the
    // blank path left none.
    EXPECT_EQ(t.ui.programStarts.size(), 1);
    EXPECT_TRUE(t.ui.messages.isEmpty());
}

// Item n is shown only while AddonName(n) is set, captioned with it, on Ctrl+Shift+Fn.
TEST(AddonPrograms, AnItemShowsOnlyWithAName)
{
    TestEditor t;
    t.state.settings.AddonName.at(1) = QStringLiteral("Image Viewer");
    t.state.settings.AddonPath.at(1) = QStringLiteral("viewer");
    for (int number = 1; number <= 5; ++number) {
        const Command* item = ProgramCommands().find(CommandKey::AddonPrograms.at(number - 1));
        ASSERT_TRUE(item);
        EXPECT_EQ(item->shortcut, QStringLiteral("Ctrl+Shift+F%1").arg(number));
        // Index 1 holds the name, so item 2 alone is visible. The shortcut is checked for hidden
        // items too.
        EXPECT_EQ(CommandTable::isVisible(*item, t.editor), number == 2) << number;
    }
    const Command& second = *ProgramCommands().find(CommandKey::AddonPrograms.at(1));
    EXPECT_EQ(CommandTable::labelOf(second, t.editor), QStringLiteral("Image Viewer"));
    ProgramCommands().run(t.editor, CommandKey::AddonPrograms.at(1));
    EXPECT_EQ(t.ui.programStarts, (QList<ScriptedUi::ProgramStart>{{QStringLiteral("viewer"), {}}}));
}

// The signal is counted, not just noticed, so a second refresh would fail the test as well.
TEST(AddonPrograms, ShowingThemHasTheMenusShownAgain)
{
    TestEditor t;
    int refreshed = 0;
    QObject::connect(&t.state.frame, &FrameState::menusChanged, [&refreshed] { ++refreshed; });
    ShowAddonPrograms(t.editor);
    EXPECT_EQ(refreshed, 1);
}

} // namespace

/*
 * Checks that the add-on programs menu shows just the programs that have names. A settings file is
 * written first and RunStartup then reads it, so the names travel the way they do in a real start;
 * the second test also changes a name in memory and calls ShowAddonPrograms to refresh the menu.
 */
#include "core/analysis/addonprograms.h"
#include "core/app/startup.h"
#include "core/base/commands/commandkeys.h"
#include "core/base/program/programstate.h"
#include "core/base/program/settingsfile.h"
#include "scriptedui.h"
#include "testhome.h"
#include "ui/app/frmmdi.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

class AddonsMenu : public ::testing::Test
{
protected:
    AddonsMenu() { state.paths.ProgramFolder = home.programFolder(); }

    // Starts the program on a settings file that names add-on program 2.
    void startWithSecondProgramNamed(const QString& name)
    {
        // A separate state writes the file, so the window's own state can only learn the name by
        // loading it. Index 1 is program 2, since the list counts from 0.
        ProgramState before;
        before.paths = state.paths;
        before.settings.AddonName.at(1) = name;
        SaveSettings(before);
        RunStartup(window.editor(), QString());
        QApplication::processEvents();
    }

    bool menuShown() { return window.menuBar()->findChild<QMenu*>(QStringLiteral("User"))->menuAction()->isVisible(); }
    QAction& item(int number) { return *window.menuBar()->findChild<QAction*>(CommandKey::AddonPrograms.at(number - 1)); }

    TestHome home;
    ProgramState state;
    ScriptedUi ui;
    frmMDI window{state, ui};
};

TEST_F(AddonsMenu, ShowsTheNamedProgramsOnly)
{
    startWithSecondProgramNamed(QStringLiteral("Image Viewer"));
    EXPECT_TRUE(menuShown());
    for (int number = 1; number <= 5; ++number)
        EXPECT_EQ(item(number).isVisible(), number == 2) << number;
    EXPECT_EQ(item(2).text(), QStringLiteral("Image Viewer"));
}

TEST_F(AddonsMenu, IsHiddenWhileNoProgramHasANameAndFollowsTheNames)
{
    startWithSecondProgramNamed(QString());
    EXPECT_FALSE(menuShown());
    // Index 4 is item 5. The menu does not watch the settings, so it changes only with the call
    // that follows.
    state.settings.AddonName.at(4) = QStringLiteral("Checker");
    ShowAddonPrograms(window.editor());
    EXPECT_TRUE(menuShown());
    EXPECT_TRUE(item(5).isVisible());
    EXPECT_EQ(item(5).text(), QStringLiteral("Checker"));
}

} // namespace

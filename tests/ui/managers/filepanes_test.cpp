/*
 * Drives the main window's docked file panes through their real widgets: a test opens them with
 * the toolbar switch, then reads the dock's side, the rows listed and the tag pair readied for a
 * drag. The window works on the fixture's own state, so a setting assigned there after start-up is
 * what the panes take at their next opening. The pane widget does not exist before the first
 * opening, so a test must open it before calling panes() or list().
 */
#include "core/app/startup.h"
#include "core/base/state/filepanes.h"
#include "core/base/program/programstate.h"
#include "core/base/program/settingsfile.h"
#include "core/base/state/tagstate.h"
#include "core/managers/folderchooser.h"
#include "core/managers/options.h"
#include "core/wizards/imagewizard.h"
#include "core/wizards/linkwizard.h"
#include "dialogdriver.h"
#include "scriptedui.h"
#include "testhome.h"
#include "ui/app/frmmdi.h"
#include "ui/managers/filepaneswidget.h"
#include "ui/tags/toolbarstrip.h"

#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

class FilePaneWindow : public ::testing::Test
{
protected:
    FilePaneWindow()
    {
        state.paths.ProgramFolder = home.programFolder();
        // Each folder gets names its list must show, some with endings in capitals, and one it
        // must leave out: style.css among the pages, readme.txt among the pictures.
        for (const char* name : {"index.htm", "About.HTML", "notes.txt", "style.css"})
            TestHome::write(pages + QString::fromLatin1(name), "<P>page</P>\r\n");
        for (const char* name : {"logo.gif", "photo.JPG", "readme.txt"})
            TestHome::write(pictures + QString::fromLatin1(name), "x");
    }

    // Starts the program with the panes' folders and side in its settings.
    void start(bool left)
    {
        // The folders and the side are assigned after start-up, so settings it loads cannot
        // replace them; the panes are still closed and take the values when opened.
        RunStartup(window.editor(), QString());
        state.settings.HtmlFolder = pages;
        state.settings.PicturesFolder = pictures;
        state.settings.SideBarLeft = left;
        window.show();
        QApplication::processEvents();
    }

    FilePanes& panes() { return *window.filePanesWidget(); }
    QDockWidget& dock() { return *window.filePanesDock(); }
    QListWidget& list(const QString& name) { return child<QListWidget>(panes(), name); }
    QPushButton& paneSwitch() { return *window.toolbarStrip().findChild<QPushButton*>(QStringLiteral("Command15")); }

    static QStringList items(const QListWidget& list)
    {
        QStringList names;
        for (int row = 0; row < list.count(); ++row)
            names << list.item(row)->text();
        return names;
    }

    // Clicks once before the double-click, as a user's hand does, so the code that answers the
    // first press runs too. The events go to the viewport because item views take their mouse
    // events there, and visualItemRect gives its place in the viewport's coordinates.
    void doubleClick(QListWidget& list, int row)
    {
        const QRect place = list.visualItemRect(list.item(row));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, place.center());
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, place.center());
    }

    // The order of these members matters: the paths come from home, and the window uses state and
    // ui, so they are built before it and destroyed after it.
    TestHome home;
    const QString pages = home.path(QStringLiteral("site/"));
    const QString pictures = home.path(QStringLiteral("site/img/"));
    ScriptedUi ui;
    ProgramState state;
    frmMDI window{state, ui};
};

TEST_F(FilePaneWindow, TheSwitchShowsThePanesDockedOnTheirSideWithTheirFiles)
{
    // The second pass starts up again on the same window, whose panes are already made but closed,
    // so it also checks that a reopening takes the changed side.
    for (const bool left : {true, false}) {
        SCOPED_TRACE(left ? "left" : "right");
        start(left);
        EXPECT_EQ(paneSwitch().text(), QStringLiteral("&Open"));
        paneSwitch().click();
        QApplication::processEvents();
        EXPECT_EQ(paneSwitch().text(), QStringLiteral("&Close"));
        EXPECT_TRUE(dock().isVisible());
        EXPECT_EQ(window.dockWidgetArea(&dock()), left ? Qt::LeftDockWidgetArea : Qt::RightDockWidgetArea);
        // The dock area only tells where the dock was assigned. Comparing the two centres, both in
        // the window's coordinates, shows that it really stands on that side of the documents.
        const int dockX = dock().geometry().center().x();
        const int documentsX = window.mdiArea().mapTo(&window, window.mdiArea().rect().center()).x();
        EXPECT_EQ(dockX < documentsX, left);
        // A text file counts as a page and a style sheet does not; About.HTML and photo.JPG show
        // that endings match in capitals too.
        EXPECT_EQ(items(list(QStringLiteral("File1"))),
                  (QStringList{QStringLiteral("About.HTML"), QStringLiteral("index.htm"), QStringLiteral("notes.txt")}));
        EXPECT_EQ(items(list(QStringLiteral("File2"))), (QStringList{QStringLiteral("logo.gif"), QStringLiteral("photo.JPG")}));
        paneSwitch().click();
        EXPECT_EQ(paneSwitch().text(), QStringLiteral("&Open"));
        EXPECT_FALSE(dock().isVisible());
    }
}

// OK of the options moves open panes to the side chosen, and the next opening keeps it.
TEST_F(FilePaneWindow, TheSideBarOptionMovesThePanes)
{
    start(true);
    paneSwitch().click();
    OptionsFields fields = LoadOptionsFields(state.settings);
    fields.sideBarLeft = false;
    ApplyOptions(window.editor(), fields, state.settings.WordWrap);
    QApplication::processEvents();
    EXPECT_TRUE(dock().isVisible());
    EXPECT_EQ(window.dockWidgetArea(&dock()), Qt::RightDockWidgetArea);
    // The first click closes the panes and the second opens them, so the check after them sees the
    // side an opening gives.
    paneSwitch().click();
    paneSwitch().click();
    EXPECT_EQ(window.dockWidgetArea(&dock()), Qt::RightDockWidgetArea);
}

// Closed panes are not on the screen, so start-up neither builds them nor reads their folders;
// the first opening does.
TEST_F(FilePaneWindow, ClosedPanesAreMadeWhenFirstOpened)
{
    start(true);
    EXPECT_EQ(window.filePanesWidget(), nullptr);
    // Searched without a name, so a dock widget of any name in the window would fail this.
    EXPECT_EQ(window.findChild<QDockWidget*>(), nullptr);
    paneSwitch().click();
    ASSERT_NE(window.filePanesWidget(), nullptr);
    EXPECT_EQ(items(list(QStringLiteral("File2"))), (QStringList{QStringLiteral("logo.gif"), QStringLiteral("photo.JPG")}));
    for (ProjectSide side : {ProjectSide::Pages, ProjectSide::Pictures})
        EXPECT_FALSE(panes().icon(side).pixmap().isNull());
}

TEST_F(FilePaneWindow, StartUpOpensThePanesOnTheirSideWhenOpenSideBarIsOn)
{
    // start() would assign the side too late for this test: the settings must be on disk before
    // start-up, which opens the panes itself.
    state.settings.OpenSideBar = true;
    state.settings.SideBarLeft = false;
    state.settings.HtmlFolder = pages;
    ASSERT_TRUE(SaveSettings(state));
    RunStartup(window.editor(), QString());
    window.show();
    QApplication::processEvents();
    EXPECT_TRUE(dock().isVisible());
    EXPECT_EQ(window.dockWidgetArea(&dock()), Qt::RightDockWidgetArea);
    EXPECT_EQ(paneSwitch().text(), QStringLiteral("&Close"));
    EXPECT_EQ(items(list(QStringLiteral("File1"))).size(), 3);
}

TEST_F(FilePaneWindow, DoubleClickingAPageOpensIt)
{
    start(true);
    // Emptied so that the link expected below holds the bare file name.
    state.settings.ProjectHomeWebPath.clear();
    paneSwitch().click();
    QListWidget& pagesList = list(QStringLiteral("File1"));
    // Row 1 is index.htm, since About.HTML sorts before it.
    doubleClick(pagesList, 1);
    QApplication::processEvents();
    EXPECT_EQ(window.mdiArea().subWindowList().size(), 2);
    EXPECT_EQ(state.documents.tabs.last().caption, QStringLiteral("index.htm"));
    EXPECT_EQ(state.tags.dragTagPair, (TagPair{QStringLiteral("<A HREF=\"index.htm\">"), QStringLiteral("</A>")}));
}

TEST_F(FilePaneWindow, DoubleClickingTheIconsRunsTheWizards)
{
    start(true);
    paneSwitch().click();
    int links = 0;
    int images = 0;
    ui.dialogs.set<Dialog::LinkWizard>([&](Editor&) { ++links; return DialogResult(); });
    ui.dialogs.set<Dialog::ImageWizard>([&](Editor&) { ++images; return DialogResult(); });
    // A double-click's first press already readies the icon's drag: an empty link or image.
    QWidget& pagesIcon = panes().icon(ProjectSide::Pages);
    QTest::mouseClick(&pagesIcon, Qt::LeftButton);
    EXPECT_EQ(state.tags.dragTagPair, (TagPair{QStringLiteral("<A HREF=\"\">"), QStringLiteral("</A>")}));
    QTest::mouseDClick(&pagesIcon, Qt::LeftButton);
    EXPECT_EQ(links, 1);
    QWidget& picturesIcon = panes().icon(ProjectSide::Pictures);
    QTest::mouseClick(&picturesIcon, Qt::LeftButton);
    EXPECT_EQ(state.tags.dragTagPair, (TagPair{QStringLiteral("<IMG SRC=\"\">"), QString()}));
    QTest::mouseDClick(&picturesIcon, Qt::LeftButton);
    EXPECT_EQ(images, 1);
}

TEST_F(FilePaneWindow, AFolderButtonShowsTheChosenFolder)
{
    start(true);
    paneSwitch().click();
    // The chooser must start from the page folder in use; answering with the picture folder makes
    // the change visible.
    ui.dialogs.set<Dialog::FolderChooser>([&](Editor&, const QString& from) {
        EXPECT_EQ(from, pages);
        return std::optional<QString>(pictures);
    });
    child<QPushButton>(panes(), QStringLiteral("Command12")).click();
    // The page list keeps its own filter in the new folder: logo.gif and photo.JPG drop out and
    // only readme.txt is left.
    EXPECT_EQ(items(list(QStringLiteral("File1"))), QStringList{QStringLiteral("readme.txt")});
    EXPECT_EQ(state.settings.HtmlFolder, pictures);
}

} // namespace

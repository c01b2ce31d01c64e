#include "ui/app/frmmdi.h"
#include "core/app/startup.h"
#include "core/base/activepane.h"
#include "core/base/commandkeys.h"
#include "core/base/programstate.h"
#include "core/base/settingsfile.h"
#include "core/documents/documentcontroller.h"
#include "core/documents/opendocument.h"
#include "scriptedui.h"
#include "testhome.h"
#include "ui/documents/frmnotepad.h"
#include "ui/documents/panewidget.h"
#include "ui/tags/toolbarstrip.h"

#include <QApplication>
#include <QClipboard>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

class MainWindow : public ::testing::Test
{
protected:
    MainWindow() { state.paths.ProgramFolder = home.programFolder(); }

    void start(const QString& file = QString())
    {
        RunStartup(window.editor(), file);
        QApplication::processEvents();
    }

    PaneWidget& activeWidget()
    {
        auto* notePad = qobject_cast<frmNotePad*>(window.mdiArea().activeSubWindow()->widget());
        return notePad->paneWidget();
    }

    TestHome home;
    ProgramState state;
    ScriptedUi ui;
    frmMDI window{state, ui};
};

TEST_F(MainWindow, StartsWithOneUntitledWindowHoldingTheNewPage)
{
    start();
    ASSERT_EQ(window.mdiArea().subWindowList().size(), 1);
    QMdiSubWindow* sub = window.mdiArea().subWindowList().first();
    EXPECT_EQ(sub->windowTitle(), QStringLiteral("Untitled.htm"));
    EXPECT_TRUE(window.windowTitle().startsWith(QStringLiteral("Quorbel HTML")));
    EXPECT_EQ(window.tabBar().count(), 1);
    EXPECT_EQ(window.tabBar().tabText(0), QStringLiteral("Untitled.htm"));
    const QTextCursor cursor = activeWidget().textCursor();
    EXPECT_EQ(activeWidget().toPlainText().left(cursor.position()).right(7), QStringLiteral("<BODY>\n"));
}

TEST_F(MainWindow, TypingMarksTheDocumentChangedAndCanBeUndone)
{
    start();
    PaneWidget& widget = activeWidget();
    const QString before = widget.toPlainText();
    QTest::keyClicks(&widget, QStringLiteral("Hi"));
    EXPECT_EQ(state.frame.changeLabel(), QStringLiteral("Changed"));
    EXPECT_TRUE(state.documents.slot(1).changed);
    QTest::keyClick(&widget, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(&widget, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(widget.toPlainText(), before);
}

TEST_F(MainWindow, APasteBeyondTheTextSpaceLeavesThePaneAsItWas)
{
    start();
    PaneWidget& widget = activeWidget();
    const QString before = widget.toPlainText();
    QApplication::clipboard()->setText(QString(TextSpaceLimit, u'x'));
    QTest::keyClick(&widget, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(widget.toPlainText(), before);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages.first().text.startsWith(QStringLiteral("SORRY TEXT SPACE SHORTAGE")));
    EXPECT_FALSE(state.documents.slot(1).changed);
}

TEST_F(MainWindow, OpensTheFileNamedOnTheCommandLine)
{
    const QString path = home.path(QStringLiteral("web/page.htm"));
    TestHome::write(path, "<h1>Title</h1>\n");
    start(path);
    EXPECT_EQ(window.mdiArea().activeSubWindow()->windowTitle(), path);
    EXPECT_EQ(window.tabBar().tabText(0), QStringLiteral("page.htm"));
    EXPECT_EQ(activeWidget().textCursor().position(), activeWidget().toPlainText().size());
}

TEST_F(MainWindow, ClosingTheMiddleOfThreeWindowsShiftsTheTabs)
{
    start();
    for (const char* name : {"a.htm", "b.htm"}) {
        const QString path = home.path(QString::fromLatin1(name));
        TestHome::write(path, "<p>x</p>");
        ASSERT_TRUE(OpenFile(window.editor(), path));
    }
    QApplication::processEvents();
    ASSERT_EQ(window.tabBar().count(), 3);
    window.tabBar().setCurrentIndex(1);
    QApplication::processEvents();
    EXPECT_EQ(window.mdiArea().activeSubWindow()->windowTitle(), home.path(QStringLiteral("a.htm")));

    window.mdiArea().activeSubWindow()->close();
    QApplication::processEvents();
    ASSERT_EQ(window.tabBar().count(), 2);
    EXPECT_EQ(window.tabBar().tabText(0), QStringLiteral("Untitled.htm"));
    EXPECT_EQ(window.tabBar().tabText(1), QStringLiteral("b.htm"));
    EXPECT_EQ(window.tabBar().currentIndex(), 1);
    EXPECT_EQ(window.mdiArea().activeSubWindow()->windowTitle(), home.path(QStringLiteral("b.htm")));
    EXPECT_EQ(window.mdiArea().subWindowList().size(), 2);
}

TEST_F(MainWindow, F5TwiceRestoresTheToolbarAndItsCheckMark)
{
    start();
    auto* toolbar = window.findChild<QAction*>(CommandKey::Toolbar);
    ASSERT_NE(toolbar, nullptr);
    ASSERT_TRUE(window.toolbarStrip().isVisibleTo(&window));
    toolbar->trigger();
    EXPECT_FALSE(window.toolbarStrip().isVisibleTo(&window));
    EXPECT_FALSE(toolbar->isChecked());
    toolbar->trigger();
    EXPECT_TRUE(window.toolbarStrip().isVisibleTo(&window));
    EXPECT_TRUE(toolbar->isChecked());
    EXPECT_TRUE(state.settings.ShowToolbar);
}

TEST_F(MainWindow, TheBarsFollowTheirPositions)
{
    state.settings.TabBarPosition = 1;
    state.settings.ToolbarPosition = 2;
    SaveSettings(state);
    start();
    const int tabs = window.tabBar().mapTo(&window, QPoint()).y();
    const int documents = window.mdiArea().mapTo(&window, QPoint()).y();
    const int toolbar = window.toolbarStrip().mapTo(&window, QPoint()).y();
    EXPECT_LT(tabs, documents);
    EXPECT_GT(toolbar, documents);
}

} // namespace

/*
 * Runs the main window with one page open and checks the pane's pop-up menu and what becomes of
 * dropped tags, text and files. The fixture starts the program on its own state and puts a known
 * text in the pane. A test then sets the selection, settings or tag pair, passes drop() some data
 * and reads the outcome from the pane or the document list. Sent events are handled before
 * sendEvent() returns, so the outcome can be read at once.
 */
#include "core/app/appcommands.h"
#include "core/base/commands/commandtable.h"
#include "core/base/program/programstate.h"
#include "core/app/startup.h"
#include "core/base/ports/editpane.h"
#include "menutext.h"
#include "testhome.h"
#include "ui/app/droptarget.h"
#include "ui/app/frmmdi.h"
#include "scriptedui.h"
#include "ui/documents/frmnotepad.h"
#include "ui/documents/panewidget.h"
#include "ui/tags/holdtodrag.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QUrl>

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

// A built menu as menuText writes its data.
QStringList builtText(const QMenu& menu, const QString& indent = {})
{
    // Recursive: a submenu gives its title and then its own lines two spaces deeper, a separator
    // gives a lone hyphen.
    QStringList lines;
    for (const QAction* action : menu.actions()) {
        if (action->isSeparator()) {
            lines << indent + u'-';
        } else if (action->menu()) {
            lines << indent + action->text();
            lines << builtText(*action->menu(), indent + QStringLiteral("  "));
        } else {
            // The portable form does not change with platform or language, so the expected text
            // can be fixed.
            const QString shortcut = action->shortcut().toString(QKeySequence::PortableText);
            lines << indent + action->text() + (shortcut.isEmpty() ? QString() : u'\t' + shortcut);
        }
    }
    return lines;
}

class MainWindowWithAPage : public ::testing::Test
{
protected:
    MainWindowWithAPage()
    {
        state.paths.ProgramFolder = home.programFolder();
        RunStartup(window.editor(), QString());
        QApplication::processEvents();
        pane().setText(QStringLiteral("abcd"));
    }
    frmNotePad& notePad() { return *qobject_cast<frmNotePad*>(window.mdiArea().activeSubWindow()->widget()); }
    QWidget& paneViewport() { return *notePad().paneWidget().viewport(); }
    EditPane& pane() { return notePad().visiblePane(); }
    // Drops data on a widget at a point, as a drag from elsewhere would; true when it was taken.
    static bool drop(QWidget& target, QMimeData& data)
    {
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&target, &enter);
        // Qt offers a drag before the drop, and a target that refuses the offer gets no drop
        // event.
        if (!enter.isAccepted())
            return false;
        QDropEvent dropped(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&target, &dropped);
        return dropped.isAccepted();
    }

    TestHome home;
    ProgramState state;
    ScriptedUi ui;
    // Built from state and ui, so it must stay declared after both; it is then also destroyed
    // before them.
    frmMDI window{state, ui};
};

TEST_F(MainWindowWithAPage, ThePanePopupMenuShowsEveryItemInOrder)
{
    EXPECT_EQ(window.panePopupMenu().objectName(), QStringLiteral("mnupop"));
    EXPECT_EQ(builtText(window.panePopupMenu()), PanePopupMenuText);
}

TEST_F(MainWindowWithAPage, ADroppedTagPairGoesAroundTheSelectionNotUnderTheMouse)
{
    pane().setSelStart(1);
    pane().setSelLength(2);
    state.settings.UppercaseTags = true;
    // The drop inserts this pair, in capitals because of UppercaseTags; start 1 and length 2
    // select "bc" of "abcd".
    state.tags.dragTagPair = {QStringLiteral("<em>"), QStringLiteral("</em>")};
    std::unique_ptr<QMimeData> data(tagPairMimeData(QStringLiteral("Em (<em> </em>) - ")));
    EXPECT_TRUE(drop(paneViewport(), *data));
    EXPECT_EQ(pane().text(), QStringLiteral("a<EM>bc</EM>d"));
}

TEST_F(MainWindowWithAPage, TextFromOtherProgramsIsLeftToThePane)
{
    QMimeData text;
    text.setText(QStringLiteral("plain"));
    // A pair still held in the state must not replace the dropped text; whether the drop is
    // accepted does not matter here.
    state.tags.dragTagPair = {QStringLiteral("<em>"), QStringLiteral("</em>")};
    drop(paneViewport(), text);
    EXPECT_FALSE(pane().text().contains(QStringLiteral("<em>")));
}

TEST_F(MainWindowWithAPage, DroppedFilesOpenAsTheOpenCommandOpensThem)
{
    const QString page = state.settings.HtmlFolder + QStringLiteral("dropped.htm");
    TestHome::write(page, "<P>dropped</P>\r\n");
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(page), QUrl(QStringLiteral("https://example.org/remote.htm"))});
    EXPECT_EQ(droppedLocalFiles(&files), QStringList{page});
    EXPECT_TRUE(drop(window, files));
    // The page from startup and the dropped one; the remote address in the same drop opens
    // nothing.
    EXPECT_EQ(state.documents.openCount(), 2);
    EXPECT_EQ(state.documents.window(state.documents.activeIndex)->caption(), page);
    EXPECT_TRUE(drop(paneViewport(), files)); // already open: shown, not opened again
    EXPECT_EQ(state.documents.openCount(), 2);

    QMimeData remote;
    remote.setUrls({QUrl(QStringLiteral("https://example.org/remote.htm"))});
    EXPECT_FALSE(drop(window, remote));
}

} // namespace

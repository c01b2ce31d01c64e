/*
 * Runs the whole main window and checks what the user sees: document windows and their tabs,
 * typing and pasting, menu and bars, size, position and icon, and files opened and saved. Most
 * tests build the window on a ScriptedUi, which records messages instead of showing them; two use
 * QtUi and answer the real Qt dialogs. A test that depends on settings saves them before start,
 * because startup reads them from the file. After steps that open, close or activate windows,
 * events are processed before anything is checked.
 */
#include "shippedtags.h"
#include "ui/app/frmmdi.h"
#include "core/app/appcommands.h"
#include "core/app/startup.h"
#include "core/base/commands/activepane.h"
#include "core/base/commands/buttonkeys.h"
#include "core/base/commands/commandkeys.h"
#include "core/base/commands/commandtable.h"
#include "core/base/program/programstate.h"
#include "core/base/program/settingsfile.h"
#include "core/documents/diskchanges.h"
#include "core/documents/documentcontroller.h"
#include "core/documents/opendocument.h"
#include "core/documents/savedocument.h"
#include "core/managers/options.h"
#include "core/tags/tagatcaret.h"
#include "dialogdriver.h"
#include "scriptedui.h"
#include "testhome.h"
#include "ui/base/ports/qtui.h"
#include "ui/base/widgets/programicon.h"
#include "ui/base/widgets/twips.h"
#include "ui/documents/frmnotepad.h"
#include "ui/documents/panewidget.h"
#include "ui/tags/toolbarstrip.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QFileDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QScreen>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

class MainWindow : public ::testing::Test
{
protected:
    MainWindow()
    {
        // The window is already built when this body runs, but nothing has started yet: the folder
        // and the tag reference only have to be in place before start.
        state.paths.ProgramFolder = home.programFolder();
        installTagReference(home.programFolder());
    }

    void start(const QString& file = QString())
    {
        RunStartup(window.editor(), file);
        QApplication::processEvents();
    }

    PaneWidget& activeWidget()
    {
        // Needs an active document window; with none open the active sub-window is null and this
        // would crash.
        auto* notePad = qobject_cast<frmNotePad*>(window.mdiArea().activeSubWindow()->widget());
        return notePad->paneWidget();
    }

    // The window holds on to state and ui, so they are declared before it and outlive it.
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
    // Takes the 7 characters before the caret, "<BODY>" and its line break: the caret of a new
    // page waits at the start of the body.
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
    // One undo for each letter typed; the text must be back exactly as it was.
    QTest::keyClick(&widget, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(&widget, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(widget.toPlainText(), before);
}

TEST_F(MainWindow, APasteBeyondTheTextSpaceLeavesThePaneAsItWas)
{
    start();
    PaneWidget& widget = activeWidget();
    const QString before = widget.toPlainText();
    // The paste alone is as long as the limit and the page already holds text, so the sum goes
    // over it.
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
    // An opened file has the caret at its end, whereas a new page has it inside the body.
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
    // The tabs are Untitled, a.htm and b.htm, so index 1 is the middle one, and choosing a tab
    // must bring its window to the front.
    window.tabBar().setCurrentIndex(1);
    QApplication::processEvents();
    EXPECT_EQ(window.mdiArea().activeSubWindow()->windowTitle(), home.path(QStringLiteral("a.htm")));

    window.mdiArea().activeSubWindow()->close();
    QApplication::processEvents();
    ASSERT_EQ(window.tabBar().count(), 2);
    EXPECT_EQ(window.tabBar().tabText(0), QStringLiteral("Untitled.htm"));
    EXPECT_EQ(window.tabBar().tabText(1), QStringLiteral("b.htm"));
    // b.htm moves from index 2 to 1, and its window becomes the active one; the tab and the window
    // must agree on that.
    EXPECT_EQ(window.tabBar().currentIndex(), 1);
    EXPECT_EQ(window.mdiArea().activeSubWindow()->windowTitle(), home.path(QStringLiteral("b.htm")));
    EXPECT_EQ(window.mdiArea().subWindowList().size(), 2);
}

TEST_F(MainWindow, F5TwiceRestoresTheToolbarAndItsCheckMark)
{
    start();
    auto* toolbar = window.findChild<QAction*>(CommandKey::Toolbar);
    ASSERT_NE(toolbar, nullptr);
    // isVisibleTo asks whether the strip itself is hidden, whatever the state of the main window.
    ASSERT_TRUE(window.toolbarStrip().isVisibleTo(&window));
    toolbar->trigger();
    EXPECT_FALSE(window.toolbarStrip().isVisibleTo(&window));
    EXPECT_FALSE(toolbar->isChecked());
    toolbar->trigger();
    EXPECT_TRUE(window.toolbarStrip().isVisibleTo(&window));
    EXPECT_TRUE(toolbar->isChecked());
    EXPECT_TRUE(state.settings.ShowToolbar);
}

// The titles shown, as the bar lays them out: each where a click finds it, none over another.
QStringList titlesLaidOut(QMenuBar& bar)
{
    QStringList titles;
    // The first pixel still free. A title 40 pixels wide at 0 has its right edge at 39, so this
    // becomes 40 and the next title may not start before it.
    int right = 0;
    for (QAction* title : bar.actions()) {
        const QRect place = bar.actionGeometry(title);
        if (!title->isVisible())
            continue;
        EXPECT_FALSE(place.isEmpty()) << title->text().toStdString();
        EXPECT_GE(place.left(), right) << title->text().toStdString();
        EXPECT_EQ(bar.actionAt(place.center()), title) << title->text().toStdString();
        right = place.right() + 1;
        titles.append(title->text());
    }
    return titles;
}

TEST_F(MainWindow, TheMenuBarSwapsItsTitlesWithTheFirstDocumentAndTheLastOnesClose)
{
    start();
    QMenuBar& bar = *window.menuBar();
    // Only the first three titles are compared; the ones after them are left open here.
    EXPECT_EQ(titlesLaidOut(bar).mid(0, 3), QStringList({QStringLiteral("&File"), QStringLiteral("&Edit"), QStringLiteral("&View")}));
    window.mdiArea().activeSubWindow()->close();
    QApplication::processEvents();
    ASSERT_EQ(window.mdiArea().subWindowList().size(), 0);
    // Without a document just these two remain, and the bar itself must stay visible.
    EXPECT_EQ(titlesLaidOut(bar), QStringList({QStringLiteral("&File"), QStringLiteral("&Help")}));
    EXPECT_TRUE(bar.isVisible());
    const QString page = home.path(QStringLiteral("a.htm"));
    TestHome::write(page, "<p>x</p>");
    ASSERT_TRUE(OpenFile(window.editor(), page));
    QApplication::processEvents();
    ASSERT_EQ(window.mdiArea().subWindowList().size(), 1);
    EXPECT_EQ(titlesLaidOut(bar).mid(0, 3), QStringList({QStringLiteral("&File"), QStringLiteral("&Edit"), QStringLiteral("&View")}));
}

TEST_F(MainWindow, TheBarsFollowTheirPositions)
{
    state.settings.TabBarPosition = 1;
    state.settings.ToolbarPosition = 2;
    SaveSettings(state);
    start();
    // Each bar's own origin is mapped into the main window, since y values relative to different
    // parents could not be compared.
    const int tabs = window.tabBar().mapTo(&window, QPoint()).y();
    const int documents = window.mdiArea().mapTo(&window, QPoint()).y();
    const int toolbar = window.toolbarStrip().mapTo(&window, QPoint()).y();
    EXPECT_LT(tabs, documents);
    EXPECT_GT(toolbar, documents);
}

// Centred with its frame once shown and laid out, also while a message about the command-line file
// stands over it.
TEST_F(MainWindow, StandsCentredOnTheScreenAtTheSizeItIsLaidOutAt)
{
    state.settings.SaveWindowSettings = false;
    SaveSettings(state);
    const auto offCentre = [this] {
        // The distance is the horizontal and vertical offsets added up, so the limit of 2 used
        // below allows one pixel of rounding each way.
        return (window.frameGeometry().center() - window.screen()->geometry().center()).manhattanLength();
    };
    // Stays -1 if no message appears; the check for 0 or more below then fails, so the test cannot
    // pass without having measured.
    int offCentreWhileAsked = -1;
    ui.whileShowing = [&](const Message&) { offCentreWhileAsked = offCentre(); };
    // The file was never written, which is what makes startup show a message.
    start(home.path(QStringLiteral("missing.htm")));
    ASSERT_TRUE(window.isVisible());
    EXPECT_LE(offCentreWhileAsked, 2);
    EXPECT_GE(offCentreWhileAsked, 0);
    EXPECT_LE(offCentre(), 2);
}

// The settings keep the window's size as it has it, so it is the same at every start; a first start
// keeps the size its bars gave it, on the screen.
TEST_F(MainWindow, KeepsItsSizeFromOneRunToTheNext)
{
    state.settings.SaveWindowSettings = true;
    SaveSettings(state);
    start();
    const QRect first = window.frameGeometry();
    EXPECT_TRUE(window.screen()->geometry().contains(first));
    // The settings hold twips, so they are converted before they are compared with the widget's
    // pixels.
    EXPECT_EQ(fromTwips(window, state.settings.WindowWidth), window.width());
    EXPECT_EQ(fromTwips(window, state.settings.WindowHeight), window.height());
    RunShutdown(window.editor());
    // Two more runs, because a frame or rounding error that adds a little at each start shows up
    // as drift. Each run has a fresh state, so the size can only come from the settings file the
    // run before left.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        ProgramState next;
        next.paths.ProgramFolder = home.programFolder();
        ScriptedUi nextUi;
        frmMDI again(next, nextUi);
        RunStartup(again.editor(), QString());
        QApplication::processEvents();
        EXPECT_EQ(again.frameGeometry(), first);
        RunShutdown(again.editor());
    }
}

// The standard size is smaller than the bars need: the window takes the size it can, centred.
TEST_F(MainWindow, RestoringTheWindowPositionKeepsTheWindowCentredOnTheScreen)
{
    start();
    // Moved away first, so that a restore that did nothing would be noticed.
    window.move(700, 600);
    RestoreMainWindowPosition(window.editor());
    QApplication::processEvents();
    const QRect frame = window.frameGeometry();
    EXPECT_TRUE(window.screen()->geometry().contains(frame));
    EXPECT_LE((frame.center() - window.screen()->geometry().center()).manhattanLength(), 2);
    // The settings keep the standard size even though the window comes out larger. At 96 dpi, 15
    // twips to the pixel, it is 644 by 439 pixels.
    EXPECT_EQ(state.settings.WindowWidth, 9660);
    EXPECT_EQ(state.settings.WindowHeight, 6585);
}

// The main window, its document windows and its messages show the program's own icon, not Qt's,
// from the moment the main window is on screen.
TEST_F(MainWindow, TheWindowsShowTheProgramsIcon)
{
    start();
    // The application's icon may arrive a little after the start, so this waits up to five seconds
    // for it.
    ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::windowIcon().isNull(); }, 5000));
    const QImage own(QStringLiteral(":/icons/32x32/quorbel-html.png"));
    ASSERT_FALSE(own.isNull());
    // Never shown and given no icon of its own, so it falls back on the application's.
    QMessageBox box;
    for (const QWidget* shown : {static_cast<QWidget*>(&window), static_cast<QWidget*>(window.mdiArea().activeSubWindow()),
                                 static_cast<QWidget*>(&box)}) {
        SCOPED_TRACE(shown->metaObject()->className());
        // QImage counts images of different pixel formats as different, hence the conversion
        // before the comparison.
        EXPECT_EQ(shown->windowIcon().pixmap(32, 32).toImage().convertToFormat(own.format()), own);
    }
    // Maximised, the document window's controls are in the menu bar, the icon at their left: the
    // same as when the window is given the icon anew.
    QMdiSubWindow* document = window.mdiArea().activeSubWindow();
    document->showMaximized();
    QApplication::processEvents();
    QWidget* control = window.menuBar()->cornerWidget(Qt::TopLeftCorner);
    ASSERT_NE(control, nullptr);
    const QImage painted = control->grab().toImage();
    document->setWindowIcon(programIcon());
    QApplication::processEvents();
    // Setting the icon again must change no pixel, which shows that the first painting already had
    // the right one.
    EXPECT_EQ(control->grab().toImage(), painted);
}

// With MaximizeEditor the window shows once, maximised: a window shown and hidden again before the
// window manager has taken it may never map.
TEST_F(MainWindow, AMaximisedStartShowsTheWindowOnce)
{
    state.settings.MaximizeEditor = true;
    SaveSettings(state);
    QStringList shownAndHidden;
    struct Watch : QObject
    {
        QStringList& seen;
        explicit Watch(QStringList& s) : seen(s) {}
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Show || event->type() == QEvent::Hide)
                seen << (event->type() == QEvent::Show ? QStringLiteral("show") : QStringLiteral("hide"));
            // Returning false lets the window still handle the event; the filter only listens.
            return false;
        }
    } watch(shownAndHidden);
    // Installed before the start and removed right after it, so the list holds just what the start
    // itself did.
    window.installEventFilter(&watch);
    start();
    window.removeEventFilter(&watch);
    EXPECT_EQ(shownAndHidden, QStringList{QStringLiteral("show")});
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.isMaximized());
}

// Data without text, as a clipboard nobody owns gives it, goes nowhere and breaks nothing, by every
// way a pane takes data.
TEST_F(MainWindow, PastingOrDroppingDataWithoutTextLeavesThePaneAsItWas)
{
    start();
    PaneWidget& widget = activeWidget();
    const QString before = widget.toPlainText();
    // The clipboard takes ownership of this object, so it is not deleted here. The one for the
    // drop below stays on the stack because an event does not own its data.
    QApplication::clipboard()->setMimeData(new QMimeData);
    QTest::keyClick(&widget, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(&widget, Qt::Key_Insert, Qt::ShiftModifier);
    QMimeData nothing;
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &nothing, Qt::LeftButton, Qt::NoModifier);
    // A text widget receives drops through its viewport, so the event goes there and not to the
    // widget itself.
    QApplication::sendEvent(widget.viewport(), &drop);
    EXPECT_EQ(widget.toPlainText(), before);
    EXPECT_FALSE(state.documents.slot(1).changed);
}

TEST_F(MainWindow, TheToolbarsPasteWithAnEmptyClipboardChangesNothing)
{
    start();
    QApplication::clipboard()->setMimeData(new QMimeData);
    QAction* paste = window.toolbarStrip().button(ButtonKey::Paste);
    ASSERT_NE(paste, nullptr);
    // Goes through the button's action, a different way in from the keys a pane handles itself.
    paste->trigger();
    EXPECT_FALSE(state.documents.slot(1).changed);
}

// A double-click on a tag's name opens the Tag Editor on the whole tag; the pointer stays the I-beam.
TEST_F(MainWindow, DoubleClickingATagOpensTheTagEditorOnIt)
{
    start();
    QStringList shown;
    // Stands in for the Tag Editor: it notes the tag it was given and answers at once with a
    // replacement, so no modal dialog opens.
    ui.dialogs.set<Dialog::TagEditor>([&shown](Editor&, const QString& tag) {
        shown << tag;
        return std::optional<QString>(QStringLiteral("<I>"));
    });
    ActivePane(window.editor())->setText(QStringLiteral("ab <B> cd"));
    PaneWidget& widget = activeWidget();
    QTextCursor onName = widget.textCursor();
    // In "ab <B> cd" the "<" is at 3, so position 4 lies just before the B. The two pixels added
    // below move the click from the caret's line onto the letter.
    onName.setPosition(4);
    const QPoint name = widget.cursorRect(onName).center() + QPoint(2, 0);
    QTest::mouseDClick(widget.viewport(), Qt::LeftButton, Qt::NoModifier, name);
    QApplication::processEvents();
    EXPECT_EQ(shown, QStringList{QStringLiteral("<B>")});
    EXPECT_EQ(ActivePane(window.editor())->text(), QStringLiteral("ab <I> cd"));
    EXPECT_EQ(widget.textCursor().selectedText(), QStringLiteral("<I>"));
    EXPECT_EQ(widget.viewport()->cursor().shape(), Qt::IBeamCursor);

    QTest::mouseDClick(widget.viewport(), Qt::LeftButton, Qt::NoModifier, widget.cursorRect(widget.textCursor()).center() + QPoint(30, 0));
    QApplication::processEvents();
    // The second double-click lands off the tag, to the right of the caret, and the count staying
    // at 1 shows that the editor was not called again.
    EXPECT_EQ(shown.size(), 1);
}

// Characters the text control takes for its own breaks, a second byte order mark and the like
// come back as they were read.
TEST_F(MainWindow, AnOpenedAndSavedPageGivesBackEveryByte)
{
    // The literal is split because a \x escape takes every hex digit that follows: "\xA9b" would
    // be read as one number and not as a byte and a letter.
    const QByteArray bytes = "\xEF\xBB\xBF\xEF\xBB\xBF<p>a\xE2\x80\xA9" "b\xEF\xB7\x90" "c\xEF\xB7\x91"
                             "d\xE2\x80\xA8" "e\xC2\xA0" "f\xEF\xBF\xBC" "g</p>\r\n";
    const QString path = home.path(QStringLiteral("web/odd.htm"));
    TestHome::write(path, bytes);
    start();
    ASSERT_TRUE(OpenFile(window.editor(), path));
    ASSERT_NE(ActivePane(window.editor()), nullptr);
    // The first byte order mark is taken off as the file's own, while the second stays in the text
    // as a character. Saving must write both again.
    EXPECT_EQ(ActivePane(window.editor())->text(),
              QStringLiteral("\uFEFF<p>a\u2029b\uFDD0c\uFDD1d\u2028e\u00A0f\uFFFCg</p>\r\n"));
    SaveActive(window.editor());
    EXPECT_EQ(TestHome::read(path), bytes);
}

// The program as it runs, with Qt's own dialogs.
class MainWindowWithQtDialogs : public ::testing::Test
{
protected:
    MainWindowWithQtDialogs()
    {
        state.paths.ProgramFolder = home.programFolder();
        installTagReference(home.programFolder());
        // The window needs the ui to be built and the ui needs the window as parent for its
        // dialogs, so the parent is set here, once both exist.
        ui.setParentWindow(&window);
    }

    TestHome home;
    ProgramState state;
    QtUi ui;
    frmMDI window{state, ui};
};

// The save dialog asks before replacing the name chosen; the lower-cased name written is asked for
// here.
TEST_F(MainWindowWithQtDialogs, SaveAsAsksBeforeTheLowerCasedNameReplacesAnotherFile)
{
    const QString folder = home.path(QStringLiteral("web/"));
    const QString other = folder + QStringLiteral("out.htm");
    TestHome::write(other, "another page\r\n");
    RunStartup(window.editor(), QString());
    // Set after the startup, since loading the settings file would replace them.
    state.settings.LowercaseFilenames = true;
    state.settings.HtmlFolder = folder;
    ActivePane(window.editor())->setText(QStringLiteral("<p>new</p>"));

    // No comes first and must leave both the file and the changed mark alone, so that Yes can then
    // save the same document.
    for (const QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
        QString question;
        // The handlers are used in the order the dialogs appear: first the file dialog, then the
        // question about the name.
        whileModals([&] { ProgramCommands().run(window.editor(), CommandKey::SaveAs); },
                    {[&](QWidget& modal) {
                         auto& dialog = dynamic_cast<QFileDialog&>(modal);
                         dialog.selectFile(folder + QStringLiteral("Out.htm"));
                         static_cast<QDialog&>(dialog).accept(); // the dialog checks the name as it would
                     },
                     [&](QWidget& modal) {
                         auto& box = dynamic_cast<QMessageBox&>(modal);
                         question = box.text();
                         box.button(answer)->click();
                     }});
        // The program's text has "\r\n" line ends, the message box shows "\n".
        EXPECT_EQ(question, ReplaceFileQuestion(other).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        if (answer == QMessageBox::No) {
            EXPECT_EQ(TestHome::read(other), QByteArray("another page\r\n"));
            EXPECT_TRUE(state.documents.slot(1).changed);
        } else {
            EXPECT_TRUE(TestHome::read(other).startsWith("<p>new</p>"));
            EXPECT_FALSE(state.documents.slot(1).changed);
        }
    }
}

// Another program changed a page's file: when its window comes to the front, it says so, in words
// of its own on the buttons, and Reload takes the file.
TEST_F(MainWindowWithQtDialogs, AWindowWhoseFileChangedOnDiskAsksWhenItComesToTheFront)
{
    const QString page = home.path(QStringLiteral("web/page.htm"));
    const QString other = home.path(QStringLiteral("web/other.htm"));
    TestHome::write(page, "<p>read</p>\r\n");
    TestHome::write(other, "<p>other</p>\r\n");
    RunStartup(window.editor(), page);
    // The second file's window comes to the front, so the first page is behind when its file
    // changes and has yet to be activated.
    ASSERT_TRUE(OpenFile(window.editor(), other));
    QApplication::processEvents();
    TestHome::write(page, "<p>written by another program</p>\r\n");
    // Qt lists sub-windows in the order of their creation, so the first is the page from startup;
    // the next line makes sure of it.
    QMdiSubWindow* pageWindow = window.mdiArea().subWindowList().first();
    ASSERT_EQ(pageWindow->windowTitle(), page);

    QString question;
    QStringList buttons;
    whileModal(
        [&] {
            // Activating the window is what brings up the question, and the box blocks, so this
            // has to run inside whileModal.
            window.mdiArea().setActiveSubWindow(pageWindow);
            QApplication::processEvents();
        },
        [&](QWidget& modal) {
            auto& box = dynamic_cast<QMessageBox&>(modal);
            question = box.text();
            for (QAbstractButton* button : box.buttons())
                buttons << button->text();
            // The standard Yes button carries the Reload wording, so it is found by its role and
            // not by its text.
            box.button(QMessageBox::Yes)->click();
        });
    EXPECT_EQ(question, ChangedOnDiskQuestion(page).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    // Sorted so that the check does not depend on the order in which the box lists its buttons.
    buttons.sort();
    EXPECT_EQ(buttons, (QStringList{KeepTextButton, ReloadButton}));
    EXPECT_EQ(ActivePane(window.editor())->text(), QStringLiteral("<p>written by another program</p>\r\n"));
    // After the reload the text equals the file again, so the document does not count as changed.
    EXPECT_FALSE(state.documents.slot(1).changed);
}

} // namespace

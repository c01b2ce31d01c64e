/*
 * Tests the Extras bar, a tool window with tabs for custom tags, reference tags and special
 * characters, inside a real main window. The fixture runs the program's start-up and then puts its
 * own tags in the tables. Tests open the bar by a command or toolbar button, act on its widgets
 * and look at the page text or the shared program state. The bar's position and the tag pair to
 * drag live in that state, so they outlast any one bar window. The later tests cover placement,
 * activation, and hiding with dialogs or a minimised main window.
 */
#include "core/app/appcommands.h"
#include "core/app/startup.h"
#include "core/base/commands/activepane.h"
#include "core/base/commands/buttonkeys.h"
#include "core/base/commands/commandkeys.h"
#include "core/base/commands/commandtable.h"
#include "core/base/ports/editpane.h"
#include "core/base/commands/modaldialog.h"
#include "core/base/program/programstate.h"
#include "core/tags/extrasbar.h"
#include "core/tags/extrasentities.h"
#include "dialogdriver.h"
#include "scriptedui.h"
#include "testhome.h"
#include "ui/app/frmmdi.h"
#include "ui/app/toolwindowregistry.h"
#include "ui/base/widgets/twips.h"
#include "ui/documents/frmnotepad.h"
#include "ui/documents/panewidget.h"
#include "ui/tags/extrasbarwindow.h"
#include "ui/tags/holdtodrag.h"
#include "ui/tags/toolbarstrip.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDropEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QScreen>
#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

// Builds a reference record with the same comment and HTML version each time, as the tests tell
// records apart by the other fields.
TagRecord tag(const char* category, const char* title, const char* start, const char* end)
{
    return {QString::fromLatin1(category), QString::fromLatin1(title), QStringLiteral("A comment"),
            QString::fromLatin1(start), QString::fromLatin1(end), QStringLiteral("HTML 3.2")};
}

class ExtrasBarWindowTest : public ::testing::Test
{
protected:
    ExtrasBarWindowTest()
    {
        state.paths.ProgramFolder = home.programFolder();
        registerToolWindows(window);
        // Start-up also sets the bar's first position and leaves a page open, which pane() relies
        // on. The tables are filled after it, so that nothing it loads replaces the test's tags.
        RunStartup(window.editor(), QString());
        QApplication::processEvents();
        // The tables as the readers would leave them.
        state.tagTables.reference.tags = {tag("Document", "Title", "<title>", "</title>"),
                                          tag("Font", "Bold", "<b>", "</b>"), tag("Font", "Italic", "<i>", "</i>"),
                                          tag("Graphics", "Image", "<img src=\"a.gif\">", "")};
        state.tagTables.custom = {{QStringLiteral("Note"), QStringLiteral("A note"), QStringLiteral("<span class=\"n\">"),
                                   QStringLiteral("</span>")},
                                  {QStringLiteral("Rule"), QString(), QStringLiteral("<hr>"), QString()}};
    }

    // Runs a command as the program would, then handles the events it posted, so that a test sees
    // the finished result.
    void run(const QString& key)
    {
        ProgramCommands().run(window.editor(), key);
        QApplication::processEvents();
    }
    // The bar's window, or nullptr while it is closed.
    ExtrasBarWindow* bar()
    {
        // A window closed with a deferred delete stays a child of the main window until that event
        // is handled, and processEvents may leave it waiting. Sending it here makes findChild
        // return nullptr for a closed bar. Pointers taken before a close must therefore not be
        // used after this call.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return window.findChild<ExtrasBarWindow*>();
    }
    // There must be an active pane, as the pointer is dereferenced unchecked.
    EditPane& pane() { return *ActivePane(window.editor()); }
    // The page holds "one two three" with a part of it selected.
    void select(int start, int length)
    {
        // The whole text is selected and replaced first, so the offsets count from a known page:
        // select(4, 3) marks "two".
        pane().setSelStart(0);
        pane().setSelLength(int(pane().text().size()));
        pane().setSelText(QStringLiteral("one two three"));
        pane().setSelStart(start);
        pane().setSelLength(length);
    }
    QString paneText() { return pane().text(); }

    TestHome home;
    ProgramState state;
    ScriptedUi ui;
    // The window holds on to the state and the user interface, so it is declared after them: it is
    // built last and destroyed first.
    frmMDI window{state, ui};
};

TEST_F(ExtrasBarWindowTest, IsAToolWindowOfTheMainWindowWithItsThreeTabs)
{
    run(CommandKey::ExtraTagBar);
    ExtrasBarWindow* extras = bar();
    ASSERT_TRUE(extras);
    EXPECT_TRUE(extras->isVisible());
    EXPECT_EQ(extras->windowTitle(), QStringLiteral("Extras"));
    EXPECT_EQ(extras->windowType(), Qt::Tool);
    EXPECT_EQ(extras->parentWidget(), &window);
    EXPECT_FALSE(extras->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    auto& tabs = child<QTabWidget>(*extras, QStringLiteral("Tabs"));
    ASSERT_EQ(tabs.count(), 3);
    EXPECT_EQ(tabs.tabText(0), QStringLiteral("Custom"));
    EXPECT_EQ(tabs.tabText(1), QStringLiteral("Tags"));
    EXPECT_EQ(tabs.tabText(2), QStringLiteral("Extended"));
    EXPECT_TRUE(button(*extras, QStringLiteral("&Close")).isEnabled());
    EXPECT_FALSE(button(*extras, QStringLiteral("&Help")).isEnabled());
    // The three send buttons, Close and Help make five. The character buttons are QToolButtons and
    // are not counted.
    EXPECT_EQ(extras->findChildren<QPushButton*>().count(), 5); // a "&Send to Document" on each tab
}

TEST_F(ExtrasBarWindowTest, EachTabShowsItsEntries)
{
    run(CommandKey::ExtraTagBar);
    ExtrasBarWindow& extras = *bar();
    auto& custom = child<QListWidget>(extras, QStringLiteral("lstCustom"));
    ASSERT_EQ(custom.count(), 2);
    EXPECT_EQ(custom.item(1)->text(), QStringLiteral("Rule"));

    auto& categories = child<QComboBox>(extras, QStringLiteral("cboCategory"));
    // "All Tags" comes before the eleven categories, so each index is one higher than the
    // category's own place: "Graphics" is 6 here.
    ASSERT_EQ(categories.count(), 12);
    EXPECT_EQ(categories.currentText(), QStringLiteral("All Tags"));
    EXPECT_EQ(categories.itemText(6), QStringLiteral("Graphics"));
    auto& titles = child<QListWidget>(extras, QStringLiteral("lstTags"));
    ASSERT_EQ(titles.count(), 4);
    EXPECT_EQ(titles.currentRow(), 0);
    EXPECT_EQ(child<QLabel>(extras, QStringLiteral("lblStartTag")).text(), QStringLiteral("<title>"));
    EXPECT_EQ(child<QLabel>(extras, QStringLiteral("lblEndTag")).text(), QStringLiteral("</title>"));

    const QList<QToolButton*> characters = extras.findChildren<QToolButton*>(QRegularExpression(QStringLiteral("^Character")));
    // The buttons are numbered from 0, so the last of the 83 is Character82.
    ASSERT_EQ(characters.size(), 83);
    EXPECT_EQ(child<QToolButton>(extras, QStringLiteral("Character0")).text(), QStringLiteral("<"));
    // A single ampersand in a button's text would mark a shortcut key, so it is doubled to show
    // one.
    EXPECT_EQ(child<QToolButton>(extras, QStringLiteral("Character2")).text(), QStringLiteral("&&"));
    EXPECT_EQ(child<QToolButton>(extras, QStringLiteral("Character82")).text(), QStringLiteral("\u00DD"));
    auto& entities = child<QListWidget>(extras, QStringLiteral("lstEntities"));
    ASSERT_EQ(entities.count(), 73);
    QStringList shown;
    for (int row = 0; row < entities.count(); ++row)
        shown << entities.item(row)->text();
    EXPECT_EQ(shown, sortedEntityLines());
}

TEST_F(ExtrasBarWindowTest, AChosenCategoryListsItsTitlesAndKeepsTheCustomList)
{
    run(CommandKey::ExtraTagBar);
    ExtrasBarWindow& extras = *bar();
    auto& categories = child<QComboBox>(extras, QStringLiteral("cboCategory"));
    auto& titles = child<QListWidget>(extras, QStringLiteral("lstTags"));
    categories.setCurrentIndex(7); // "Font"
    // Qt emits activated only when a user picks an entry, not for setCurrentIndex, so the test
    // emits it itself.
    Q_EMIT categories.activated(7);
    ASSERT_EQ(titles.count(), 2);
    EXPECT_EQ(titles.item(1)->text(), QStringLiteral("Italic"));
    // The first title of the new category is selected at once, which makes Bold's tags the pair to
    // drag.
    EXPECT_EQ(state.tags.dragTagPair, (TagPair{QStringLiteral("<b>"), QStringLiteral("</b>")}));
    EXPECT_EQ(child<QListWidget>(extras, QStringLiteral("lstCustom")).count(), 2);
    categories.setCurrentIndex(9); // "Forms": none
    Q_EMIT categories.activated(9);
    EXPECT_EQ(titles.count(), 0);
    // With no title to select, the label must not keep the tag of the category shown before.
    EXPECT_TRUE(child<QLabel>(extras, QStringLiteral("lblStartTag")).text().isEmpty());
}

TEST_F(ExtrasBarWindowTest, DoubleClickingTheLessThanLineInsertsItsEntity)
{
    run(CommandKey::ExtraTagBar);
    select(4, 3);
    // The list's tab has to be in front and laid out before the position of a line in it can be
    // clicked.
    child<QTabWidget>(*bar(), QStringLiteral("Tabs")).setCurrentIndex(2); // "Extended", where the list is
    QApplication::processEvents();
    auto& entities = child<QListWidget>(*bar(), QStringLiteral("lstEntities"));
    const QList<QListWidgetItem*> found = entities.findItems(QStringLiteral("&lt      Less than <"), Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    // The list has 73 lines, so the wanted one may lie outside the visible part, where a click
    // would miss it.
    entities.scrollToItem(found.first());
    const QPoint at = entities.visualItemRect(found.first()).center();
    // A double-click is a click, then the double-click event; a list acts on the second only
    // when the first pressed the same line.
    QTest::mouseClick(entities.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(entities.viewport(), Qt::LeftButton, {}, at);
    QApplication::processEvents();
    // The line shows "&lt" without a semicolon, but the entity inserted in place of "two" has one.
    EXPECT_EQ(paneText(), QStringLiteral("one &lt; three"));
}

TEST_F(ExtrasBarWindowTest, ACharacterButtonReplacesTheSelection)
{
    run(CommandKey::ExtraTagBar);
    select(4, 3);
    child<QToolButton>(*bar(), QStringLiteral("Character2")).click();
    EXPECT_EQ(paneText(), QStringLiteral("one &amp; three"));
}

TEST_F(ExtrasBarWindowTest, SendingACustomTagWrapsTheSelectionInTheTagCase)
{
    run(CommandKey::ExtraTagBar);
    select(4, 3);
    ExtrasBarWindow& extras = *bar();
    auto& custom = child<QListWidget>(extras, QStringLiteral("lstCustom"));
    custom.setCurrentRow(0);
    child<QPushButton>(extras, QStringLiteral("cmdSendCustom")).click();
    // Tag and attribute names turn to upper case, while the quoted value "n" stays as written.
    EXPECT_EQ(paneText(), QStringLiteral("one <SPAN CLASS=\"n\">two</SPAN> three"));
}

TEST_F(ExtrasBarWindowTest, TheToolbarButtonOpensTheBarPressedAndTheSecondPressClosesItReleased)
{
    // The action shows whether the bar is open, so its checked state must follow the window both
    // ways.
    QAction* tagbar = window.toolbarStrip().button(ButtonKey::TagBar);
    ASSERT_TRUE(tagbar && tagbar->isEnabled());
    tagbar->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(bar());
    EXPECT_TRUE(tagbar->isChecked());
    tagbar->trigger();
    QApplication::processEvents();
    // A new lookup is needed here, because the second press destroys the window found above.
    EXPECT_FALSE(bar());
    EXPECT_FALSE(tagbar->isChecked());
    EXPECT_FALSE(state.extrasBar.open);
}

TEST_F(ExtrasBarWindowTest, CloseReleasesTheButtonAndTheBarReopensWhereItWasLeft)
{
    run(CommandKey::ExtraTagBar);
    // An arbitrary place, unlike the one set at start-up, so that finding it again proves the
    // position was kept.
    bar()->move(123, 234);
    click(*bar(), QStringLiteral("&Close"));
    EXPECT_FALSE(bar());
    EXPECT_FALSE(window.toolbarStrip().button(ButtonKey::TagBar)->isChecked());
    run(CommandKey::ExtraTagBar);
    ASSERT_TRUE(bar());
    // This is a new window, as the old one was gone in between, so the position must have come
    // from the stored state.
    EXPECT_EQ(bar()->pos(), QPoint(123, 234));
}

TEST_F(ExtrasBarWindowTest, FirstStandsNearTheMainWindowsLowerRightCornerAndOpensWhereThePlaceSays)
{
    // The place is taken during start-up; the offscreen platform may still move the unshown
    // main window by a pixel or two afterwards.
    const int settling = toTwips(window, 3);
    const WindowGeometry main = window.mainWindowGeometry();
    // Positions are kept in twips. With left 0 and width 12000, the expected x is 12000 - 3760 =
    // 8240, give or take the settling allowance.
    EXPECT_NEAR(state.extrasBar.position.x(), main.left + main.width - 3760, settling);
    EXPECT_NEAR(state.extrasBar.position.y(), main.top + main.height - 5070, settling);
    state.extrasBar.position = QPoint(1500, 3000);
    run(CommandKey::ExtraTagBar);
    // Twips become pixels on opening. At 96 dots per inch a pixel is 15 twips, so the bar would
    // stand at (100, 200).
    EXPECT_EQ(bar()->pos(), QPoint(fromTwips(window, 1500), fromTwips(window, 3000)));
}

// Near the lower right corner of a main window that fills the screen, the bar would stand partly
// off it: it opens moved left and up, whole on the screen.
TEST_F(ExtrasBarWindowTest, OpensWholeOnTheScreen)
{
    window.showMaximized();
    QApplication::processEvents();
    // The position from start-up belongs to the smaller window, so it is worked out again for the
    // maximised one.
    PlaceExtrasBar(window.editor());
    run(CommandKey::ExtraTagBar);
    ASSERT_TRUE(bar());
    const QRect screen = window.screen()->geometry();
    EXPECT_TRUE(screen.contains(bar()->frameGeometry()));
    // The bar must also stay within 4 pixels of the right edge, so moving it far to the left would
    // not pass.
    EXPECT_GE(bar()->frameGeometry().right(), screen.right() - 4);
}

// After a drag from the bar onto a pane the main window is the active one again, so typing goes on
// in the page.
TEST_F(ExtrasBarWindowTest, ADropOnThePaneGivesTheMainWindowTheKeyboardBack)
{
    // The fixture leaves the main window unshown, but it has to be visible to become the active
    // one.
    window.show();
    run(CommandKey::ExtraTagBar);
    QApplication::setActiveWindow(bar());
    ASSERT_EQ(QApplication::activeWindow(), bar());
    // The dropped tags come from this shared pair. The mime data is made from the title alone.
    state.tags.dragTagPair = {QStringLiteral("<b>"), QStringLiteral("</b>")};
    // The events keep only a plain pointer to the data, so it has to live until the drop has been
    // handled.
    const std::unique_ptr<QMimeData> data(tagPairMimeData(QStringLiteral("Bold")));
    QWidget* viewport = qobject_cast<frmNotePad*>(window.mdiArea().activeSubWindow()->widget())->paneWidget().viewport();
    // Qt passes a drop to the widget that accepted the drag when it entered, so this event has to
    // come first.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &enter);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &drop);
    QApplication::processEvents();
    EXPECT_TRUE(pane().text().contains(QStringLiteral("<B></B>")));
    EXPECT_EQ(QApplication::activeWindow(), &window);
}

// A click in the bar hands the keyboard back to the page. A window manager still giving the bar
// the click's activation may turn the first request down: the main window asks again.
TEST_F(ExtrasBarWindowTest, AClickGivesTheMainWindowTheKeyboardBackEvenWhenTheFirstRequestIsTurnedDown)
{
    window.show();
    run(CommandKey::ExtraTagBar);
    auto& list = child<QListWidget>(*bar(), QStringLiteral("lstCustom"));
    const QPoint line = list.visualItemRect(list.item(0)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, line);
    QApplication::processEvents();
    QApplication::setActiveWindow(bar()); // the window manager's late activation of the bar
    // Events are handled while waiting, which gives the main window time to ask again. The wait
    // ends as soon as it is active, or fails after two seconds.
    EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == &window; }, 2000));
}

TEST_F(ExtrasBarWindowTest, TagsReopensTheBarOnTopWithAllTags)
{
    run(CommandKey::ExtraTagBar);
    auto& categories = child<QComboBox>(*bar(), QStringLiteral("cboCategory"));
    // The bar is left on "Font" so that the return to "All Tags" can be seen. The command reopens
    // the bar, so the widgets are looked up again afterwards.
    categories.setCurrentIndex(7);
    Q_EMIT categories.activated(7);
    run(CommandKey::Tags);
    ASSERT_TRUE(bar());
    EXPECT_TRUE(bar()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(child<QComboBox>(*bar(), QStringLiteral("cboCategory")).currentIndex(), 0);
    EXPECT_EQ(child<QListWidget>(*bar(), QStringLiteral("lstTags")).count(), 4);
}

TEST_F(ExtrasBarWindowTest, AModalDialogHidesTheBarUntilItCloses)
{
    run(CommandKey::ExtraTagBar);
    ExtrasBarWindow* extras = bar();
    // Starts as true, so the check fails if the dialog function never runs.
    bool shownDuringDialog = true;
    RunModalDialog(window.editor(), QStringLiteral("marker"), [&]() -> DialogResult {
        shownDuringDialog = extras->isVisible();
        return std::nullopt;
    });
    EXPECT_FALSE(shownDuringDialog);
    // The pointer from before the dialog is still used, so the bar must be hidden and shown again,
    // not closed and rebuilt.
    EXPECT_TRUE(extras->isVisible());
}

TEST_F(ExtrasBarWindowTest, MinimisingTheMainWindowHidesTheBarAndRestoringShowsIt)
{
    window.show();
    run(CommandKey::ExtraTagBar);
    ExtrasBarWindow* extras = bar();
    window.setWindowState(Qt::WindowMinimized);
    QApplication::processEvents();
    // The bar is only hidden, so the same window can come back when the main one is restored.
    EXPECT_FALSE(extras->isVisible());
    window.setWindowState(Qt::WindowNoState);
    QApplication::processEvents();
    EXPECT_TRUE(extras->isVisible());
}

} // namespace

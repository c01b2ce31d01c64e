/*
 * Drives the dialog that lists the custom tags together with the smaller one that adds or edits a
 * tag. The fixture saves two tags to a file in a test home and registers the real add dialog, so a
 * press in the list dialog opens it as a nested modal window. Results are checked in the list
 * lines, in the table in memory and in the saved file.
 */
#include "core/base/ports/dialogtable.h"
#include "core/tags/customtags.h"
#include "core/tags/customtagsfile.h"
#include "dialogdriver.h"
#include "testeditor.h"
#include "ui/tags/addcustomtagdialog.h"
#include "ui/tags/customtagsdialog.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

// Replaces a field's text by typing, so the field's own input limits apply as they do for a user.
// An empty text just clears the field.
void fill(QWidget& dialog, const QString& name, const QString& text)
{
    auto& edit = child<QLineEdit>(dialog, name);
    edit.clear();
    QTest::keyClicks(&edit, text);
}

class CustomTagsWindow : public ::testing::Test
{
protected:
    CustomTagsWindow()
    {
        t.state.paths.ProgramFolder = t.home.programFolder();
        t.state.tagTables.custom = {{QStringLiteral("Quote"), QStringLiteral("cited"), QStringLiteral("<q>"), QStringLiteral("</q>")},
                                    {QStringLiteral("<b>Rule</b>"), QString(), QStringLiteral("<hr>"), QString()}};
        // The file has to match the table from the start, because the cancel test expects the tags
        // to come back from it.
        SaveCustomTags(t.state);
        // The list dialog reaches the add dialog through this table, so the real one is registered
        // here, without a parent.
        t.ui.dialogs.set<Dialog::AddCustomTag>(
            [](Editor& editor, const CustomTag& fields) { return runAddCustomTagDialog(editor, fields, nullptr); });
    }
    QListWidget& list(const QWidget& dialog) { return child<QListWidget>(dialog, QStringLiteral("List1")); }
    QByteArray file() const { return TestHome::read(t.home.programFolder() + QStringLiteral("Custom.tgs")); }

    TestEditor t;
};

TEST_F(CustomTagsWindow, ListsTheTagsAsPlainLines)
{
    CustomTagsDialog dialog(t.editor);
    EXPECT_EQ(dialog.objectName(), QStringLiteral("Custom"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Custom Tags"));
    EXPECT_EQ(itemsOf(list(dialog)), (QStringList{"Quote (<q> </q>) - cited", "<b>Rule</b> (<hr> ) - "}));
    EXPECT_FALSE(button(dialog, QStringLiteral("&Help")).isEnabled());
}

TEST_F(CustomTagsWindow, AddsATagThroughTheAddDialogAndSavesOnOk)
{
    CustomTagsDialog dialog(t.editor);
    dialog.show();
    // The click does not return until the add dialog closes, so the second function does its work
    // while that dialog is open.
    whileModal([&] { click(dialog, QStringLiteral("&Add A Tag")); },
               [&](QWidget& add) {
                   EXPECT_EQ(add.objectName(), QStringLiteral("Addcustom"));
                   EXPECT_EQ(add.windowTitle(), QStringLiteral("Add A Custom Tag"));
                   fill(add, QStringLiteral("Caption"), QStringLiteral("A caption longer than twenty"));
                   // The comma and the quotes also test the file format: the same text must come
                   // back when the file is read below.
                   fill(add, QStringLiteral("Description"), QStringLiteral("a, \"box\""));
                   fill(add, QStringLiteral("StartTag"), QStringLiteral("<div class=\"x\">"));
                   fill(add, QStringLiteral("ClosingTag"), QStringLiteral("</div>"));
                   click(add, QStringLiteral("&OK"));
               });
    // The caption is cut to its first 20 characters, so "A caption longer than twenty" ends at
    // "tha".
    const QString added = QStringLiteral("A caption longer tha (<div class=\"x\"> </div>) - a, \"box\"");
    EXPECT_EQ(itemsOf(list(dialog)).last(), added);
    click(dialog, QStringLiteral("&OK"));
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(customTagListLines(readCustomTags(file()).tags).last(), added);
}

TEST_F(CustomTagsWindow, TheAddDialogKeepsItsFieldsUntilCaptionAndStartTagAreFilled)
{
    AddCustomTagDialog add(t.ui, CustomTag{});
    add.show();
    // The first OK finds a start tag but no caption, the second a caption but no start tag, so
    // each refusal gives its own message.
    fill(add, QStringLiteral("StartTag"), QStringLiteral("<x>"));
    click(add, QStringLiteral("&OK"));
    fill(add, QStringLiteral("Caption"), QStringLiteral("X"));
    fill(add, QStringLiteral("StartTag"), QString());
    click(add, QStringLiteral("&OK"));
    EXPECT_TRUE(add.isVisible());
    EXPECT_EQ(t.ui.messageTexts(), (QStringList{"Caption must not be empty!", "Start Tag must not be empty!"}));
    // Qt reports a focus widget only for an active window, so the dialog is activated and the
    // events are handled before the check.
    add.activateWindow();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), &child<QLineEdit>(add, QStringLiteral("StartTag")));
}

TEST_F(CustomTagsWindow, TheAddDialogsCloseBoxIsCancel)
{
    // The result starts with a value, so an empty one afterwards can only come from the cancelled
    // dialog.
    std::optional<CustomTag> result = CustomTag{QStringLiteral("not cancelled"), QString(), QString(), QString()};
    whileModal([&] { result = runAddCustomTagDialog(t.editor, CustomTag{}, nullptr); }, [](QWidget& add) { add.close(); });
    EXPECT_FALSE(result);
}

TEST_F(CustomTagsWindow, EditsTheSelectedLineOnADoubleClick)
{
    CustomTagsDialog dialog(t.editor);
    dialog.show();
    QListWidget& tags = list(dialog);
    // Emitting the signal by hand does not move the selection as a real double-click would, so the
    // row is made current first.
    tags.setCurrentRow(0);
    whileModal([&] { Q_EMIT tags.itemDoubleClicked(tags.item(0)); },
               [&](QWidget& add) {
                   EXPECT_EQ(child<QLineEdit>(add, QStringLiteral("Caption")).text(), QStringLiteral("Quote"));
                   EXPECT_EQ(child<QLineEdit>(add, QStringLiteral("ClosingTag")).text(), QStringLiteral("</q>"));
                   fill(add, QStringLiteral("Caption"), QStringLiteral("Cite"));
                   click(add, QStringLiteral("&OK"));
               });
    EXPECT_EQ(itemsOf(tags).first(), QStringLiteral("Cite (<q> </q>) - cited"));
    EXPECT_EQ(tags.currentRow(), 0);
}

TEST_F(CustomTagsWindow, DeleteAsksAndCancelThenRestoresTheFilesTags)
{
    const QByteArray before = file();
    CustomTagsDialog dialog(t.editor);
    dialog.show();
    list(dialog).setCurrentRow(1);
    // The answers are used in order: Yes deletes the tag, No keeps the dialog open after Cancel,
    // and Yes lets the close box through.
    t.ui.answer({Answer::Yes, Answer::No, Answer::Yes});
    click(dialog, QStringLiteral("&Delete"));
    EXPECT_EQ(itemsOf(list(dialog)), QStringList{"Quote (<q> </q>) - cited"});
    click(dialog, QStringLiteral("&Cancel"));
    EXPECT_TRUE(dialog.isVisible());
    dialog.close();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(t.ui.messageTexts(), (QStringList{"Delete this custom tag ?( <b>Rule</b> )", "Cancel and lose all changes ?",
                                                "Cancel and lose all changes ?"}));
    // The deleted tag is back in memory and the file holds the same bytes as before, so the
    // confirmed delete did not outlive the cancel.
    EXPECT_EQ(t.state.tagTables.custom.size(), 2);
    EXPECT_EQ(file(), before);
}

} // namespace

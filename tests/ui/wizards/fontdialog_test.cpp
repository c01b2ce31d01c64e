/*
 * Covers the font dialog, from the selected text it opens with to the tags it hands back. The
 * fixture selects a word, and each test then builds its own dialog on that editor. The font and
 * colour choosers are replaced by prepared answers, which must be set before the button that opens
 * them is clicked. A result comes either from OK, with tags made from the choices, or from Quick,
 * with a fixed pair.
 */
#include "dialogdriver.h"
#include "testeditor.h"
#include "ui/base/widgets/plainlabel.h"
#include "ui/wizards/fontdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

class FontDialogTest : public ::testing::Test
{
protected:
    FontDialogTest()
    {
        t.openWindow(QStringLiteral("Say Hi"));
        // Skips the four characters of "Say ", so the two selected ones are "Hi".
        t.pane().setSelStart(4);
        t.pane().setSelLength(2);
    }

    TestEditor t;
};

TEST_F(FontDialogTest, OpensWithTheSelectionAndTheDefaults)
{
    FontDialog dialog(t.editor);
    dialog.show();
    auto& size = child<QComboBox>(dialog, QStringLiteral("TextSize"));
    EXPECT_EQ(size.currentText(), QStringLiteral("Norm"));
    EXPECT_EQ(size.count(), 15);
    EXPECT_EQ(child<PlainLabel>(dialog, QStringLiteral("FontFace")).text(), QStringLiteral("Normal"));
    EXPECT_EQ(child<QPlainTextEdit>(dialog, QStringLiteral("Text")).toPlainText(), QStringLiteral("Hi"));
    auto& example = child<PlainLabel>(dialog, QStringLiteral("Example"));
    EXPECT_EQ(example.text(), QStringLiteral("Hi"));
    // With no text to show, the example falls back to its own name rather than going blank.
    child<QPlainTextEdit>(dialog, QStringLiteral("Text")).clear();
    EXPECT_EQ(example.text(), QStringLiteral("Example"));
    child<QCheckBox>(dialog, QStringLiteral("Strong")).click();
    child<QCheckBox>(dialog, QStringLiteral("Emphasised")).click();
    EXPECT_TRUE(example.font().bold());
    EXPECT_TRUE(example.font().italic());
    EXPECT_FALSE(example.font().underline());
}

TEST_F(FontDialogTest, OkGivesTheTagsAroundTheText)
{
    FontDialog dialog(t.editor);
    dialog.show();
    // Written into the tag as it stands, sign included: SIZE=+2.
    child<QComboBox>(dialog, QStringLiteral("TextSize")).setCurrentText(QStringLiteral("+2"));
    // The font dialog lists a family that two foundries make with the foundry; FACE takes the name.
    t.ui.dialogs.set<Dialog::FontChooser>(
        [](Editor&) { return std::optional(ChosenFont{QStringLiteral("DejaVu Serif [PfEd]"), false, true}); });
    // The chosen font's second flag comes out as the italic tag; the first is false and adds
    // nothing.
    click(dialog, QStringLiteral("&Change"));
    t.ui.answerColour(colourNumber(255, 0, 0));
    click(dialog, QStringLiteral("&Foreground colour"));
    EXPECT_EQ(child<QScrollBar>(dialog, QStringLiteral("TextColourRed")).value(), 255);
    t.ui.answerColour(colourNumber(255, 255, 0));
    click(dialog, QStringLiteral("&Background colour"));
    // The first colour chooser starts from 0, the second from the red just picked for the
    // foreground.
    EXPECT_EQ(t.ui.colourDialogStarts, (QList<ColourNumber>{0, colourNumber(255, 0, 0)}));
    child<QCheckBox>(dialog, QStringLiteral("Underlined")).click();
    click(dialog, QStringLiteral("&OK"));
    const std::optional<FontResult> result = dialog.fontResult();
    // Stops the test here if there is no result, since the lines below read through it.
    ASSERT_TRUE(result);
    // The start tag already holds "Hi", so the selection is not to be kept as well.
    EXPECT_FALSE(result->keepsSelection);
    // The background has no place in the FONT tag, so it becomes a NOBR style, opened and closed
    // around the text within the start tag. The end tag closes the rest in reverse order: U, I,
    // FONT.
    EXPECT_EQ(result->tags,
              (TagPair{QStringLiteral("<FONT SIZE=+2 COLOR=\"#FF0000\" FACE=\"DejaVu Serif\"><I><U>"
                                      "<NOBR STYLE=\"BACKGROUND: #FFFF00\">Hi</NOBR>"),
                       QStringLiteral("</U></I></FONT>")}));
}

TEST_F(FontDialogTest, QuickKeepsTheSelection)
{
    FontDialog dialog(t.editor);
    dialog.show();
    int asked = 0;
    // An empty answer stands for a cancelled chooser. The counter proves that the chooser was
    // really asked, so the unchanged face name below isn't just a click that did nothing.
    t.ui.dialogs.set<Dialog::FontChooser>([&asked](Editor&) {
        ++asked;
        return std::optional<ChosenFont>();
    });
    click(dialog, QStringLiteral("&Change"));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(child<PlainLabel>(dialog, QStringLiteral("FontFace")).text(), QStringLiteral("Normal"));
    click(dialog, QStringLiteral("&Quick"));
    const std::optional<FontResult> result = dialog.fontResult();
    ASSERT_TRUE(result);
    // Unlike OK, Quick returns tags without the text, so the selection has to stay between them.
    EXPECT_TRUE(result->keepsSelection);
    EXPECT_EQ(result->tags, QuickFont);
}

} // namespace

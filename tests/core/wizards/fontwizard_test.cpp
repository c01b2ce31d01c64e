/*
 * Checks the font wizard from its fields to the edited page. BuildFont turns the fields into a
 * pair of opening and closing text, and OpenFontWizard puts a pair into the pane in place of, or
 * around, the selection. The fixture supplies a page with a tagged word selected and a scripted
 * dialog that hands back a chosen result. Its tests run the launcher after setting that dialog,
 * then look at the page text, the leftover wizard state and what a single undo restores.
 */
#include "core/base/commands/markers.h"
#include "core/documents/undo.h"
#include "core/wizards/fontwizard.h"
#include "core/wizards/wizardcommands.h"
#include "testeditor.h"

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

// Starts from default fields, so whatever a case does not set keeps the wizard's opening value.
FontFields styled(const QString& text, std::initializer_list<FontStyle> styles)
{
    FontFields fields;
    fields.text = text;
    // The enumerator's value is the index into the styles, so the order in which a caller lists
    // them has no effect on the result.
    for (FontStyle style : styles)
        fields.styles[std::size_t(style)] = true;
    return fields;
}

TEST(BuildFont, OpensTheStylesInOrderAndClosesThemInReverse)
{
    struct Case
    {
        const char* what;
        FontFields fields;
        TagPair tags;
    };
    // Size and colour become attributes of the FONT tag, in that order, while bold becomes a tag
    // of its own inside it. The numeric colour 255, 0, 0 is written as #FF0000.
    FontFields sized = styled(QStringLiteral("Hi"), {FontStyle::Bold});
    sized.size = QStringLiteral("+2");
    sized.colour = colourNumber(255, 0, 0);
    FontFields faced = styled(QStringLiteral("x"), {});
    faced.face = QStringLiteral("DejaVu Sans");
    // The size need not be a number: it is written as typed, without quotes, whereas the face is
    // quoted.
    faced.size = QStringLiteral("huge");
    FontFields background = styled(QStringLiteral("x"), {FontStyle::Italics});
    background.backgroundCode = QStringLiteral("#FFFF00");
    FontFields noFace = styled(QStringLiteral("x"), {});
    // An emptied face must give the same bare FONT tag as an untouched one, so both count as no
    // face chosen.
    noFace.face.clear();
    // The text belongs to the opening half of each pair, leaving only closing tags in the second
    // half. A background is therefore complete within the first half: NOBR opens after the styles,
    // surrounds the text and closes before the styles do.
    const Case cases[] = {
        {"size, colour and bold", sized, {QStringLiteral("<FONT SIZE=+2 COLOR=\"#FF0000\"><B>Hi"), QStringLiteral("</B></FONT>")}},
        {"nothing changed", styled(QStringLiteral("Hi"), {}), {QStringLiteral("<FONT>Hi"), QStringLiteral("</FONT>")}},
        {"superscript and subscript", styled(QStringLiteral("t"), {FontStyle::Superscript, FontStyle::Subscript}),
         {QStringLiteral("<FONT><SUP><SUB>t"), QStringLiteral("</SUB></SUP></FONT>")}},
        {"every style",
         styled(QString(), {FontStyle::Bold, FontStyle::Italics, FontStyle::Underlined, FontStyle::Emphasised,
                            FontStyle::Strong, FontStyle::Blinking, FontStyle::Superscript, FontStyle::Subscript,
                            FontStyle::Big, FontStyle::Small}),
         {QStringLiteral("<FONT><B><I><U><EM><STRONG><BLINK><SUP><SUB><BIG><SMALL>"),
          QStringLiteral("</SMALL></BIG></SUB></SUP></BLINK></STRONG></EM></U></I></B></FONT>")}},
        {"a face and a typed size", faced, {QStringLiteral("<FONT SIZE=huge FACE=\"DejaVu Sans\">x"), QStringLiteral("</FONT>")}},
        {"no face", noFace, {QStringLiteral("<FONT>x"), QStringLiteral("</FONT>")}},
        {"a background inside the styles", background,
         {QStringLiteral("<FONT><I><NOBR STYLE=\"BACKGROUND: #FFFF00\">x</NOBR>"), QStringLiteral("</I></FONT>")}},
        {"lines", styled(QStringLiteral("a\r\nb"), {}), {QStringLiteral("<FONT>a\r\nb"), QStringLiteral("</FONT>")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(BuildFont(c.fields), c.tags);
    }
}

TEST(FontFace, IsTheFamilyNameWithoutItsFoundry)
{
    // A bracketed part is dropped, with the blank before it, only when it ends the name and
    // something precedes it. Font [one] Two keeps its brackets because they are in the middle, and
    // [urw] stays whole since cutting it would leave no name.
    const std::pair<const char*, const char*> cases[] = {
        {"P052 [urw]", "P052"},
        {"Nimbus Sans [UKWN]", "Nimbus Sans"},
        {"DejaVu Serif", "DejaVu Serif"},
        {"Font [one] Two", "Font [one] Two"},
        {"[urw]", "[urw]"},
    };
    for (const auto& [family, face] : cases)
        EXPECT_EQ(fontFaceOf(QString::fromUtf8(family)), QString::fromUtf8(face)) << family;
}

class FontWizard : public ::testing::Test
{
protected:
    FontWizard()
    {
        // Offset 4 skips "Say " and the length 9 covers <b>Hi</b>, tags included, so the
        // exclamation mark stays outside the selection.
        t.openWindow(QStringLiteral("Say <b>Hi</b>!"));
        t.pane().setSelStart(4);
        t.pane().setSelLength(9);
    }

    // The scripted dialog must be in place before the launcher opens it. An empty optional plays
    // the part of Cancel.
    bool run(std::optional<FontResult> result)
    {
        t.ui.dialogs.set<Dialog::FontWizard>([result](Editor&) { return result; });
        return OpenFontWizard(t.editor);
    }

    TestEditor t;
};

TEST_F(FontWizard, OkReplacesTheSelectionWithTheWizardsText)
{
    FontFields fields = OpeningFontFields(t.editor);
    EXPECT_EQ(fields.text, QStringLiteral("<b>Hi</b>"));
    // The opening text still carries the old bold tags. Replacing it with plain Hi shows that the
    // wizard's text takes the place of the whole selection rather than being wrapped around it.
    fields.text = QStringLiteral("Hi");
    fields.styles[std::size_t(FontStyle::Bold)] = true;
    fields.size = QStringLiteral("+2");
    fields.colour = colourNumber(255, 0, 0);
    EXPECT_TRUE(run(FontResult{BuildFont(fields), false}));
    EXPECT_EQ(t.pane().text(), QStringLiteral("Say <FONT SIZE=+2 COLOR=\"#FF0000\"><B>Hi</B></FONT>!"));
    // The pair must be used up by the insertion, so that none of it is left in the shared state
    // for later.
    EXPECT_EQ(t.state.tags.tagPair, TagPair());
    // One undo gives the page back as it was, not with the selection merely emptied.
    UndoLast(t.editor);
    EXPECT_EQ(t.pane().text(), QStringLiteral("Say <b>Hi</b>!"));
}

TEST_F(FontWizard, QuickWrapsTheSelectionAsItStands)
{
    // Lower case tags are asked for, so the inserted pair appears as <font> and </font>. The
    // selection survives between them even though KeepSelectedText is off.
    t.state.settings.UppercaseTags = false;
    t.state.settings.KeepSelectedText = false;
    EXPECT_TRUE(run(FontResult{QuickFont, true}));
    EXPECT_EQ(t.pane().text(), QStringLiteral("Say <font><b>Hi</b></font>!"));
    UndoLast(t.editor);
    EXPECT_EQ(t.pane().text(), QStringLiteral("Say <b>Hi</b>!"));
}

TEST_F(FontWizard, CancelChangesNothing)
{
    EXPECT_FALSE(run(std::nullopt));
    EXPECT_EQ(t.pane().text(), QStringLiteral("Say <b>Hi</b>!"));
    // Cancelling leaves no result behind and does not mark window 1 as changed.
    EXPECT_EQ(t.state.tags.WizardResult(), QString());
    EXPECT_FALSE(t.changed(1));
}

} // namespace

/*
 * Checks the text side of the tag editor: taking a tag out of its brackets, adding attributes,
 * colours and links to it, and putting it back in brackets in the chosen letter case. The first
 * two tests work on strings alone. The last two need a TestEditor, whose scripted answers stand in
 * for the user at the file dialogs and the URL wizard, so an answer has to be set before the call
 * that asks for it.
 */
#include "core/base/program/programstate.h"
#include "core/wizards/tageditor.h"
#include "core/wizards/urlwizard.h"
#include "testeditor.h"

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

TEST(TagEditorText, IsTheTagBetweenItsBrackets)
{
    EXPECT_EQ(tagEditorText(QStringLiteral("<B>")), QStringLiteral("B"));
    EXPECT_EQ(tagEditorText(QStringLiteral("<>")), QString());
    // The leading slash alone decides the caption: the tag name is the same in both checks.
    EXPECT_EQ(attributesFrameCaption(QStringLiteral("/TABLE")), EndOfTagCaption);
    EXPECT_EQ(attributesFrameCaption(QStringLiteral("TABLE")), AttributesCaption);
}

TEST(TagEditorText, AppendsAttributesColoursAndLinks)
{
    // Pins entry 14 by its caption, so that reordering the table fails here first. The appended
    // text brings its own leading space, which gives "IMG VSPACE=" and not "IMGVSPACE=".
    EXPECT_EQ(TagAttributeEntries.at(14).caption, QStringLiteral("Vspace ="));
    EXPECT_EQ(QStringLiteral("IMG") + TagAttributeEntries.at(14).appended, QStringLiteral("IMG VSPACE="));
    EXPECT_EQ(QStringLiteral("IMG") + TagAttributeEntries.at(4).appended, QStringLiteral("IMG ALIGN=MIDDLE"));
    EXPECT_EQ(withColourAttribute(QStringLiteral("FONT"), QStringLiteral("COLOR="), QStringLiteral("#FF0000")),
              QStringLiteral("FONT COLOR=\"#FF0000\""));
    // Unlike a colour, a link gets a space before its opening quote, and a space inside the link
    // stays as it is.
    EXPECT_EQ(withQuotedLink(QStringLiteral("A HREF="), QStringLiteral("a b.htm")), QStringLiteral("A HREF= \"a b.htm\""));
}

TEST(TagEditorText, LinksComeFromTheFileDialogsAndTheUrlWizard)
{
    TestEditor t;
    t.state.settings.HtmlFolder = t.home.path(QStringLiteral("site/"));
    t.state.settings.PicturesFolder = t.state.settings.HtmlFolder;
    // An empty answer is a cancelled dialog: the result is nullopt, not the tag text unchanged.
    t.ui.answerFile(QString());
    EXPECT_EQ(withLocalLink(t.editor, QStringLiteral("A HREF=")), std::nullopt);
    t.ui.answerFile(t.home.path(QStringLiteral("site/page.htm")));
    EXPECT_EQ(withLocalLink(t.editor, QStringLiteral("A HREF=")), QStringLiteral("A HREF= \"page.htm\""));
    EXPECT_EQ(t.ui.fileDialogs.last().title, QStringLiteral("Link to file ?"));

    t.ui.answerFile(t.home.path(QStringLiteral("site/logo.gif")));
    EXPECT_EQ(withImageLink(t.editor, QStringLiteral("IMG SRC=")), QStringLiteral("IMG SRC= \"logo.gif\""));
    EXPECT_EQ(t.ui.fileDialogs.last().title, QStringLiteral("Picture ?"));

    t.ui.dialogs.set<Dialog::UrlWizard>([](Editor&, const QString&) { return QStringLiteral("http://example.org/"); });
    EXPECT_EQ(withUrl(t.editor, QStringLiteral("A HREF=")), QStringLiteral("A HREF= \"http://example.org/\""));
}

TEST(TagEditorText, ReplaceGivesTheTagInTheTagCase)
{
    TestEditor t;
    t.openWindow();
    t.state.settings.UppercaseTags = true;
    // Planted so that the last check proves the end tag is emptied and does not stay from an
    // earlier tag.
    t.state.tags.tagPair.EndTag = QStringLiteral("</left over>");
    const QString tag = ReplacedTag(t.editor, QStringLiteral("img src=\"My Photo.gif\" alt=x"));
    // The tag and attribute names change case, while the values keep theirs, both the quoted one
    // and the bare x.
    EXPECT_EQ(tag, QStringLiteral("<IMG SRC=\"My Photo.gif\" ALT=x>"));
    EXPECT_EQ(t.state.tags.lastTagPair, (TagPair{tag, QString()}));
}

} // namespace

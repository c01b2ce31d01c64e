/*
 * Tests the commands that put ready-made text or simple tags on the page, such as the user's
 * details, a credit line, a mail link and popup tags. The text builders are checked directly
 * first; the rest runs commands by key through the program's command table, as a menu would. The
 * fixture's helper sets up the same selected text and both settings for each run and returns the
 * pane as marked text. Some cases go on from the last run to check undo or the repeat of the last
 * tag.
 */
#include "core/app/appcommands.h"
#include "core/base/commands/commandkeys.h"
#include "core/base/commands/commandtable.h"
#include "core/base/text/homepage.h"
#include "core/documents/undo.h"
#include "core/tags/insertedtexts.h"
#include "core/tags/toolbarcommands.h"
#include "markedpane.h"
#include "testeditor.h"

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

class InsertTextCommands : public ::testing::Test
{
protected:
    InsertTextCommands()
    {
        // The ampersand in the name is there on purpose: the inserted text must show it as typed,
        // not turned into an entity.
        AppSettings& s = t.state.settings;
        s.UserFullName = QStringLiteral("Ann Smith & Co");
        s.UserCompany = QStringLiteral("Walking Club");
        s.UserEmail = QStringLiteral("ann@example.org");
        t.state.paths.VersionStamp = QStringLiteral("Beta 1.2 r3");
    }
    // Runs a command on "a[bc]d" and gives the pane as marked text.
    QString run(const QString& key, bool upper = true, bool keep = false)
    {
        // Each run starts from new text and sets both settings, so its result does not depend on
        // the run before it.
        t.openMarked(QStringLiteral("a[bc]d"));
        t.state.settings.UppercaseTags = upper;
        t.state.settings.KeepSelectedText = keep;
        ProgramCommands().run(t.editor, key);
        return marked(t.pane());
    }

    TestEditor t;
};

TEST(SpecialText, BuildsTheInsertedTexts)
{
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    // Only the first 17 characters are compared, which covers "12/14/26 11:05:07" and leaves out
    // the AM or PM mark behind it. The hour 23 comes out as 11.
    EXPECT_EQ(timeDateText(QDateTime(QDate(2026, 12, 14), QTime(23, 5, 7)), us).left(17), QStringLiteral("12/14/26 11:05:07"));
    EXPECT_EQ(versionCredit(QStringLiteral("https://example.org/"), QStringLiteral("Beta 1.0 r2")),
              QStringLiteral("<A HREF=\"https://example.org/\">Quorbel HTML</A> Version Beta 1.0 r2"));
    // The builders write tags in capitals, and the year shrinks to two digits, 2007 to 07. Folding
    // to the tag case is left to the commands.
    EXPECT_EQ(copyrightLine(QStringLiteral("Ann"), QStringLiteral("Club"), QDate(2007, 3, 1)),
              QStringLiteral("<FONT SIZE=-1><I>&copy; Ann of <B>Club</B> 07</I></FONT>"));
    EXPECT_EQ(emailLink(QStringLiteral("a@b.c")), QStringLiteral("E-Mail : <A HREF=\"mailto:a@b.c\">a@b.c</A>"));
}

TEST_F(InsertTextCommands, InsertTheUserDetailsUnchangedInPlaceOfTheSelection)
{
    EXPECT_EQ(run(CommandKey::InsertUserName, false), QStringLiteral("aAnn Smith & Co|d"));
    EXPECT_EQ(run(CommandKey::InsertCompanyName), QStringLiteral("aWalking Club|d"));
    t.openMarked(QStringLiteral("a[bc]d"));
    // The command inserts the text of this panel, here the full path, so the panel has to be set
    // before it runs.
    t.state.frame.setFileNamePanel(QStringLiteral("/home/ann/web/Index.htm"));
    ProgramCommands().run(t.editor, CommandKey::InsertFileName);
    EXPECT_EQ(marked(t.pane()), QStringLiteral("a/home/ann/web/Index.htm|d"));
    UndoLast(t.editor);
    EXPECT_EQ(marked(t.pane()), QStringLiteral("a[bc]d"));
}

TEST_F(InsertTextCommands, InsertTheCreditAndTheCopyrightInTheTagCase)
{
    // Folding reaches only tag and attribute names; the address and the visible words keep their
    // capitals.
    EXPECT_EQ(run(CommandKey::InsertVersionCredit, false),
              QStringLiteral("a<a href=\"") + MakerHomePage() + QStringLiteral("\">Quorbel HTML</a> Version Beta 1.2 r3|d"));
    // The command uses today's date, so the expected year is worked out here in the same two-digit
    // form.
    const QString year = QDate::currentDate().toString(QStringLiteral("yy"));
    EXPECT_EQ(run(CommandKey::InsertCopyright, false),
              QStringLiteral("a<font size=-1><i>&copy; Ann Smith & Co of <b>Walking Club</b> ") + year + QStringLiteral("</i></font>|d"));
    EXPECT_EQ(run(CommandKey::InsertCopyright, true),
              QStringLiteral("a<FONT SIZE=-1><I>&copy; Ann Smith & Co of <B>Walking Club</B> ") + year + QStringLiteral("</I></FONT>|d"));
}

TEST_F(InsertTextCommands, TheEmailLinkStaysSelectedAndIsRepeated)
{
    const QString link = QStringLiteral("E-Mail : <A HREF=\"mailto:ann@example.org\">ann@example.org</A>");
    // With keep on, the inserted link itself ends up selected, as the old selection bc has been
    // replaced.
    EXPECT_EQ(run(CommandKey::InsertEmailLink, true, true), QStringLiteral("a[") + link + QStringLiteral("]d"));
    EXPECT_EQ(t.state.tags.lastTagPair, (TagPair{link, QString()}));
    EXPECT_EQ(run(CommandKey::InsertEmailLink, false, false),
              QStringLiteral("aE-Mail : <a href=\"mailto:ann@example.org\">ann@example.org</a>|d"));
    t.openMarked(QStringLiteral("x|"));
    // The tag case is still lower from the run just before, so the repeated link comes out in
    // lower case as well.
    RepeatLastTag(t.editor);
    EXPECT_EQ(marked(t.pane()), QStringLiteral("xE-Mail : <a href=\"mailto:ann@example.org\">ann@example.org</a>|"));
}

TEST_F(InsertTextCommands, SpecialTextWrapsInLowerCaseNamesFoldedToTheTagCase)
{
    // The caret stays inside the pair, just before the closing tag, so typing goes on in the same
    // style. With keep on, the wrapped text stays selected instead.
    EXPECT_EQ(run(CommandKey::SpecialBold), QStringLiteral("a<B>bc|</B>d"));
    EXPECT_EQ(run(CommandKey::SpecialItalics, false), QStringLiteral("a<i>bc|</i>d"));
    EXPECT_EQ(run(CommandKey::SpecialUnderline, true, true), QStringLiteral("a<U>[bc]</U>d"));
}

TEST_F(InsertTextCommands, ThePopupsLoneTagsReplaceTheSelectionWithTheCaretAfterThem)
{
    // A tag without a closing part replaces bc, whereas the centre and preformatted entries below
    // wrap it.
    EXPECT_EQ(run(CommandKey::PopupLineBreak), QStringLiteral("a<BR>|d"));
    EXPECT_EQ(t.state.tags.lastTagPair, (TagPair{QStringLiteral("<BR>"), QString()}));
    EXPECT_EQ(run(CommandKey::PopupParagraph, false), QStringLiteral("a<p>|d"));
    EXPECT_EQ(run(CommandKey::PopupCentre, false), QStringLiteral("a<center>bc|</center>d"));
    EXPECT_EQ(run(CommandKey::PopupPreformatted), QStringLiteral("a<PRE>bc|</PRE>d"));
    // Undoes the preformatted run only, as each run opened its own text; one step restores both
    // the text and the selection.
    UndoLast(t.editor);
    EXPECT_EQ(marked(t.pane()), QStringLiteral("a[bc]d"));
}

} // namespace

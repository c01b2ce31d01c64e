#include "core/base/program/programstate.h"
#include "core/documents/undo.h"
#include "core/transforms/rtfimport.h"
#include "core/transforms/textimport.h"
#include "testeditor.h"

#include <QFile>

#include <gtest/gtest.h>

#include <optional>

using namespace qhtml;
using namespace qhtml::test;

namespace {

const QString Page = QStringLiteral("<body>\r\n</body>");
constexpr int Caret = 8; // after "<body>" and its line end
const QString TooLarge = QStringLiteral("The file is too large to open.");
const QString TextSpaceShortage =
    QStringLiteral("SORRY TEXT SPACE SHORTAGE\rSAVE WORK NOW!!!!\rAND CONTINUE EDITING IN A WORD PROCESSOR");

class Imports : public ::testing::Test
{
protected:
    Imports()
    {
        t.openWindow(Page);
        resetPage();
    }

    // Puts the page and caret back and forgets recorded messages and dialogs, so that several
    // cases can share one window. Settings stay as they are, so a test sets those itself. The
    // caret is set after the text, as an offset into it.
    void resetPage()
    {
        t.pane().setText(Page);
        t.pane().setSelStart(Caret);
        t.ui.messages.clear();
        t.ui.fileDialogs.clear();
    }

    // A file of the temporary folder holding bytes.
    QString file(const QString& name, const QByteArray& bytes)
    {
        const QString path = t.home.path(name);
        TestHome::write(path, bytes);
        return path;
    }

    // The page after text went in at the caret, with the text selected.
    void expectInserted(const QString& text)
    {
        // Holds for an import at the bare caret; with a selection, the text from Caret on would
        // not come back whole.
        EXPECT_EQ(t.pane().text(), Page.left(Caret) + text + Page.mid(Caret));
        EXPECT_EQ(t.pane().selStart(), Caret);
        EXPECT_EQ(t.pane().selLength(), text.size());
    }

    void expectUnchanged()
    {
        EXPECT_EQ(t.pane().text(), Page);
        EXPECT_EQ(t.pane().selStart(), Caret);
        EXPECT_EQ(t.pane().selLength(), 0);
    }

    TestEditor t;
};

TEST_F(Imports, RichTextGoesInAtTheCaretSelectedAndOneUndoTakesItBack)
{
    t.ui.answerFile(testData(QStringLiteral("rtf/plain.rtf")));
    EXPECT_TRUE(ImportRichText(t.editor));
    expectInserted(QStringLiteral(" Just plain text on one line.\r\n<BR> \r\n"));
    const FileDialogRequest dialog{QStringLiteral("Import a Rich Text File"), QString(), QString(),
                                   QStringLiteral("Rich Text Format (*.rtf)|*.rtf|Text (*.txt)|*.txt|All Files (*.*)|*.*")};
    EXPECT_EQ(t.ui.fileDialogs, QList<FileDialogRequest>{dialog});
    EXPECT_TRUE(t.ui.messages.isEmpty());
    EXPECT_EQ(t.ui.busyDepth, 0);

    UndoLast(t.editor);
    EXPECT_EQ(t.pane().text(), Page);
}

TEST_F(Imports, AnImportReplacesTheSelection)
{
    t.pane().setSelLength(7); // "</body>"
    t.ui.answerFile(file(QStringLiteral("note.txt"), "new"));
    t.state.settings.ImportTextUsingPre = false;
    EXPECT_TRUE(ImportText(t.editor));
    EXPECT_EQ(t.pane().text(), QStringLiteral("<body>\r\nnew"));
    EXPECT_EQ(t.pane().selStart(), Caret);
    EXPECT_EQ(t.pane().selLength(), 3);
}

TEST_F(Imports, CancellingTheDialogChangesNothing)
{
    // The three commands share one signature, so they can run as function pointers. An empty path
    // stands for a cancelled dialog.
    for (bool (*import)(Editor&) : {ImportRichText, ImportText, InsertTextFile}) {
        t.ui.answerFile(QString());
        EXPECT_FALSE(import(t.editor));
        expectUnchanged();
    }
    EXPECT_TRUE(t.ui.messages.isEmpty());
}

TEST_F(Imports, TextFilesAreReadAsDocumentsAndInsertedUnchanged)
{
    struct Case
    {
        const char* what;
        bool usePre;
        QByteArray bytes;
        QString inserted;
    };
    // With PRE the text gets a line end after the opening tag and one before the closing tag,
    // besides its own, so an empty file leaves two. The Windows-1252 bytes E9 and 80 are not valid
    // UTF-8 here, which is what selects that decoding.
    const Case cases[] = {
        {"an empty file in PRE", true, "", QStringLiteral("<PRE>\r\n\r\n</PRE>")},
        {"markup stays as it is", true, "a < b && <i>c</i>\r\n",
         QStringLiteral("<PRE>\r\na < b && <i>c</i>\r\n\r\n</PRE>")},
        {"line feeds become line ends", false, "one\ntwo\n", QStringLiteral("one\r\ntwo\r\n")},
        {"UTF-8 with a byte order mark", false, "\xEF\xBB\xBFna\xC3\xAFve", QStringLiteral(u"na\u00EFve")},
        {"Windows-1252 when not UTF-8", false, "caf\xE9 \x80", QStringLiteral(u"caf\u00E9 \u20AC")},
    };
    const FileDialogRequest dialog{QStringLiteral("Insert Text File"), QString(), QString(),
                                   QStringLiteral("Text (*.txt)|*.txt|All Files (*.*)|*.*")};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetPage();
        t.state.settings.ImportTextUsingPre = c.usePre;
        t.ui.answerFile(file(QStringLiteral("text.txt"), c.bytes));
        EXPECT_TRUE(ImportText(t.editor));
        expectInserted(c.inserted);
        EXPECT_EQ(t.ui.fileDialogs, QList<FileDialogRequest>{dialog});
        EXPECT_TRUE(t.ui.messages.isEmpty());
    }
}

TEST_F(Imports, TheTextFileItemGivesThePaneTheFocus)
{
    // Focus is taken away first, so the check below proves that the command itself gives it back.
    t.pane().clearFocus();
    t.ui.answerFile(file(QStringLiteral("a.txt"), "a"));
    EXPECT_TRUE(InsertTextFile(t.editor));
    EXPECT_TRUE(t.pane().hasFocus());
    expectInserted(QStringLiteral("<PRE>\r\na\r\n</PRE>"));
}

// 65000 bytes are taken; three-byte characters keep them within what a pane holds.
TEST_F(Imports, AFileOf65000BytesIsInsertedAndOneOf65001Refused)
{
    // 21666 characters of three bytes are 64998 bytes, and two more make 65000. Decoded they are
    // 21668 characters, so the limit is on the file's bytes and not on the length of the text. One
    // further x tips it over.
    const QByteArray euros = QByteArray("\xE2\x82\xAC").repeated(21666) + "xx";
    ASSERT_EQ(euros.size(), 65000);
    t.state.settings.ImportTextUsingPre = false;
    t.ui.answerFile(file(QStringLiteral("fits.txt"), euros));
    EXPECT_TRUE(ImportText(t.editor));
    EXPECT_EQ(t.pane().selLength(), 21668);

    t.ui.answerFile(file(QStringLiteral("large.txt"), euros + "x"));
    EXPECT_FALSE(ImportText(t.editor));
    EXPECT_EQ(t.ui.messageTexts(), QStringList{TooLarge});
}

// Whatever the file holds: a message, or the best the converter makes of it; never a crash, a hang
// or more text than the pane holds.
TEST_F(Imports, BadRichTextFiles)
{
    struct Case
    {
        const char* what;
        std::optional<QByteArray> bytes; // nothing: no such file
        QString message;                 // empty: none
        std::optional<QString> inserted; // nothing: the pane is left as it was
    };
    const QString path = t.home.path(QStringLiteral("import.rtf"));
    // The binary case gives its length because its NUL bytes would end a C string. In the damaged
    // case the colour table ends at \deflang1, and its entry 0 has red 255 and a green without a
    // number, read as 0, hence #FF0000. A picture of 300000 bytes is no obstacle, while 30001
    // letters of text are: what counts for Rich Text is the size of the HTML.
    const Case cases[] = {
        {"damaged", "}}{\\rtf1{\\colortbl\\red255\\green;\\deflang1 \\cf0 \\b text{\\i more\\par", QString(),
         QStringLiteral("  <FONT  COLOR=\"#FF0000\"><B> text<I>more<BR></I></B></FONT>")},
        {"truncated in a control word", "{\\rtf1\\ansi{\\colortbl\\red0\\green0\\blue0;}\n\\deflang1033\\pard \\b Half\\fs2",
         QString(), QStringLiteral(" <B> Half</B>")},
        {"binary", QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16), path + QStringLiteral(" is not a text file."),
         std::nullopt},
        {"10000 nested groups",
         QByteArray(10000, '{') + "\\rtf1\\deflang1 \\b deep\\par " + QByteArray(10000, '}'), QString(),
         QStringLiteral(" <B> deep<BR> </B>\r\n")},
        {"a large file whose HTML is small: a letter with a picture",
         "{\\rtf1\\pard Dear Sam,{\\pict\\pngblip " + QByteArray(300000, 'f') + "}\\par}", QString(),
         QStringLiteral(" Dear Sam,<BR>\r\n")},
        {"more HTML than the pane holds", "{\\rtf1\\pard " + QByteArray(30001, 'x') + "}", TextSpaceShortage,
         std::nullopt},
        {"not Rich Text", "Dear Sam,\n<See you> at 10 & after.\n", QString(),
         QStringLiteral("Dear Sam,\r\n&lt;See you&gt; at 10 &amp; after.\r\n")},
        {"no such file", std::nullopt, QStringLiteral("Can't open file: ") + path, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetPage();
        // The path is the same for each case, so a file left by the case before would make the
        // missing-file case find one.
        QFile::remove(path);
        if (c.bytes)
            TestHome::write(path, *c.bytes);
        t.ui.answerFile(path);
        EXPECT_EQ(ImportRichText(t.editor), c.inserted.has_value());
        EXPECT_EQ(t.ui.messageTexts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        if (c.inserted)
            expectInserted(*c.inserted);
        else
            expectUnchanged();
    }
}

TEST_F(Imports, AFolderIsNotAFile)
{
    const QString folder = t.home.path(QStringLiteral("web"));
    // Written for the sake of its folder: with a file inside web, the path given to the dialog is
    // a directory that exists.
    file(QStringLiteral("web/a.htm"), "a");
    t.ui.answerFile(folder);
    EXPECT_FALSE(InsertTextFile(t.editor));
    EXPECT_EQ(t.ui.messageTexts(), QStringList{QStringLiteral("Can't open file: ") + folder});
    expectUnchanged();
}

} // namespace

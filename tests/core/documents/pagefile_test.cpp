#include "shippedtags.h"
#include "core/app/startup.h"
#include "core/base/files/userstore.h"
#include "core/base/program/largedocuments.h"
#include "core/base/program/recentfiles.h"
#include "core/base/program/settingsfile.h"
#include "core/documents/documentcontroller.h"
#include "core/documents/documentwindows.h"
#include "core/documents/largedocumentquestion.h"
#include "core/documents/opendocument.h"
#include "core/documents/pagefile.h"
#include "core/documents/savedocument.h"
#include "testeditor.h"

#include <gtest/gtest.h>

#include <functional>

using namespace qhtml;
using namespace qhtml::test;

namespace {

struct BadPage
{
    const char* name;
    QByteArray bytes;
    PageRefusal refusal;
    // The message, given the file's path.
    std::function<QString(const QString&)> message;
};

// The length 9 is given because a QByteArray built from a bare literal ends at the first null
// byte, which would leave six plain letters and digits. The last row must stay within the byte
// limit, or it would be refused as too large instead.
const BadPage BadPages[] = {
    {"a file that is not text", QByteArray("GIF89a\0\0\1", 9), PageRefusal::NotText,
     [](const QString& path) { return path + QStringLiteral(" is not a text file."); }},
    {"a file of 65001 bytes", QByteArray(65001, 'x'), PageRefusal::TooLarge,
     [](const QString&) { return QStringLiteral("The file is too large to open."); }},
    {"more than a pane holds", QByteArray(TextSpaceLimit + 1, 'x'), PageRefusal::BeyondTextSpace,
     [](const QString&) { return TextSpaceMessage; }},
};

// The question a page reader asks instead of refusing a file only too large for a page.
QString openQuestion(const QString& path, const QByteArray& bytes)
{
    return largeDocumentQuestion(fileTooLargeReason(path, bytes.size(), bytes.size()), LargeDocumentUse::Open);
}

bool tooLargeForAPage(const BadPage& bad)
{
    return bad.refusal != PageRefusal::NotText;
}

TEST(PageFile, RefusesWhatCannotGoIntoAPaneWithItsMessage)
{
    TestEditor t;
    const QString path = t.home.path(QStringLiteral("page.htm"));
    for (const BadPage& bad : BadPages) {
        SCOPED_TRACE(bad.name);
        TestHome::write(path, bad.bytes);
        t.ui.messages.clear();
        const PageFile page = ReadPageFile(t.ui, path, PageLimits);
        EXPECT_EQ(page.refusal, bad.refusal);
        EXPECT_TRUE(page.content.text.isEmpty());
        EXPECT_EQ(t.ui.messageTexts(), QStringList{bad.message(path)});
        EXPECT_EQ(readPageFile(path, LargeDocumentLimits).taken(), tooLargeForAPage(bad));
    }
    const QString missing = t.home.path(QStringLiteral("missing.htm"));
    t.ui.messages.clear();
    EXPECT_EQ(ReadPageFile(t.ui, missing, PageLimits).refusal, PageRefusal::CannotOpen);
    EXPECT_EQ(t.ui.messageTexts(), QStringList{QStringLiteral("Can't open file: ") + missing});
}

// What only reports refusals reads a file too large for a page in steps, keeping none of it, and
// refuses every file as the full read does: text a large document would take, a zero byte far in
// or last, line ends alone, a page that fits.
TEST(PageFile, AReaderWithinTheLimitsRefusesAsTheFullReadDoes)
{
    TestHome home;
    const QString path = home.path(QStringLiteral("page.htm"));
    QByteArray zeroFarIn(200 * 1024, 'x');
    zeroFarIn[150 * 1024] = '\0';
    const QByteArray zeroLast = QByteArray(200 * 1024, 'x') + '\0';
    const std::pair<const char*, QByteArray> files[] = {
        {"a page", QByteArrayLiteral("<p>a\n")},
        {"the first size refused", QByteArray(OpenSizeLimit, 'x')},
        {"text of 200 KB", QByteArray(200 * 1024, 'x')},
        {"line feeds alone", QByteArray(200 * 1024, '\n')},
        {"a zero byte at 150 KB", zeroFarIn},
        {"a zero byte last", zeroLast},
        {"a zero byte in a page", QByteArray("a\0b", 3)},
        {"more characters than a pane holds", QByteArray(TextSpaceLimit + 1, 'x')},
    };
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        TestHome::write(path, bytes);
        const PageFile full = readPageFile(path, PageLimits);
        const PageFile within = readPageFileWithin(path, PageLimits);
        EXPECT_EQ(within.refusal, full.refusal);
        EXPECT_EQ(within.opensAsLargeDocument, full.opensAsLargeDocument);
        EXPECT_TRUE(!full.taken() || within.content.text == full.content.text);
        if (!PageLimits.opens(bytes.size())) {
            EXPECT_TRUE(within.bytes.isEmpty() && within.content.text.isEmpty());
        }
    }
}

TEST(PageFile, Takes65000BytesThatAPaneHolds)
{
    TestEditor t;
    const QString path = t.home.path(QStringLiteral("page.htm"));
    QByteArray euros; // three bytes a character
    for (int i = 0; i < 21666; ++i)
        euros += "\xE2\x82\xAC";
    TestHome::write(path, euros + "xx");
    const PageFile page = ReadPageFile(t.editor, path);
    EXPECT_TRUE(page.taken());
    EXPECT_EQ(page.content.text.size(), 21668);
    EXPECT_TRUE(t.ui.messages.isEmpty());
}

TEST(PageFile, TheQuestionNamesCharactersBeyondTheTextSpaceElseBytes)
{
    EXPECT_EQ(largeDocumentQuestion(fileTooLargeReason(QStringLiteral("/w/a.htm"), 30001, 30001), LargeDocumentUse::Open),
              QStringLiteral("/w/a.htm has 30001 characters, more than a page holds.\n\nOpen it as a large document? "
                             "Tools > Options > Editing keeps that setting."));
    EXPECT_EQ(largeDocumentQuestion(fileTooLargeReason(QStringLiteral("/w/b.htm"), 21667, 65001), LargeDocumentUse::Import),
              QStringLiteral("/w/b.htm has 65001 bytes, more than a page opens.\n\nImport it as a large document? "
                             "Tools > Options > Editing keeps that setting."));
}

// Every way a page comes into a window goes through the one reader: the same file is refused the
// same way, and nothing of it is taken.
struct PageReader
{
    const char* name;
    // Where this reader reads from.
    std::function<QString(TestEditor&)> place;
    std::function<void(TestEditor&, const QString& path)> read;
    // Nothing of the file is in a window.
    std::function<bool(TestEditor&)> nothingTaken;
    // The reader offers a file too large for a page as a large document.
    bool asks = true;
};

// Starting up leaves a window open even when its file is refused, so a window count of zero cannot
// be the check here; the caption and the first tag show that it is the new page.
bool firstWindowHoldsTheNewPage(TestEditor& t)
{
    return t.state.documents.openCount() == 1 && t.state.documents.window(1)->caption() == StartupCaption
        && t.pane().text().startsWith(QStringLiteral("<HTML>"));
}

const PageReader Readers[] = {
    {"the open dialog", [](TestEditor& t) { return t.home.path(QStringLiteral("web/page.htm")); },
     [](TestEditor& t, const QString& path) {
         t.ui.answerFile(path);
         OpenCommand(t.editor);
     },
     [](TestEditor& t) { return t.state.documents.openCount() == 0; }},
    {"a recent file", [](TestEditor& t) { return t.home.path(QStringLiteral("web/page.htm")); },
     [](TestEditor& t, const QString& path) { OpenRecentFile(t.editor, path); },
     [](TestEditor& t) { return t.state.documents.openCount() == 0; }},
    {"the command line", [](TestEditor& t) { return t.home.path(QStringLiteral("web/page.htm")); },
     [](TestEditor& t, const QString& path) { RunStartup(t.editor, path); }, firstWindowHoldsTheNewPage},
    {"the page template", [](TestEditor& t) { return t.home.programFolder() + QStringLiteral("standard.tpl"); },
     [](TestEditor& t, const QString&) { RunStartup(t.editor, QString()); }, firstWindowHoldsTheNewPage, false},
};

// Off, a file too large for a page is not refused with the text-space alarm: the person is asked,
// and No opens nothing.
TEST(PageFile, EveryReaderRefusesTheSameFilesWithTheSameMessages)
{
    for (const PageReader& reader : Readers) {
        for (const BadPage& bad : BadPages) {
            SCOPED_TRACE(std::string(reader.name) + ", " + bad.name);
            TestEditor t;
            installTagReference(t.home.programFolder());
            const QString path = reader.place(t);
            TestHome::write(path, bad.bytes);
            const bool asks = reader.asks && tooLargeForAPage(bad);
            if (asks)
                t.ui.answer({Answer::No});
            reader.read(t, path);
            EXPECT_EQ(t.ui.messageTexts(), QStringList{asks ? openQuestion(path, bad.bytes) : bad.message(path)});
            EXPECT_TRUE(reader.nothingTaken(t));
            EXPECT_FALSE(t.state.largeDocuments.LargeDocuments);
        }
    }
}

// Yes turns the setting on, in the per-user store and not in QHTML.ini, and opens the file whole.
TEST(PageFile, YesOpensALargeDocumentAndKeepsTheSetting)
{
    TestEditor t;
    const QString path = t.home.path(QStringLiteral("web/big.htm"));
    const QByteArray page = QByteArray("<p>line</p>\r\n").repeated(100000);
    TestHome::write(path, page);
    t.ui.answer({Answer::Yes});
    ASSERT_TRUE(OpenFile(t.editor, path));
    EXPECT_EQ(t.ui.messageTexts(), QStringList{openQuestion(path, page)});
    EXPECT_EQ(t.pane().text(), QString::fromLatin1(page));
    EXPECT_TRUE(t.state.largeDocuments.LargeDocuments);
    EXPECT_EQ(UserStore().value(EditorSection, LargeDocumentsKey), QStringLiteral("true"));
    SaveSettings(t.state);
    EXPECT_EQ(TestHome::read(t.home.programFolder() + QStringLiteral("QHTML.ini")).count('\n'), 75);

    // Later files of any size open without a question, and typing into them is not refused.
    const QString other = t.home.path(QStringLiteral("web/other.htm"));
    TestHome::write(other, page + page);
    t.ui.messages.clear();
    ASSERT_TRUE(OpenFile(t.editor, other));
    t.pane().setSelText(QStringLiteral("more"));
    EXPECT_EQ(t.pane().length(), 2 * page.size() + 4);
    EXPECT_TRUE(t.ui.messages.isEmpty());
}

// A page of a megabyte with line feeds alone opens with the setting on, takes an edit and is saved
// byte for byte plus the edit.
TEST(PageFile, ALargePageIsSavedByteForBytePlusTheEdit)
{
    TestEditor t;
    SetLargeDocuments(t.state, true);
    const QString path = t.home.path(QStringLiteral("web/big.htm"));
    const QByteArray line = "<li><a href=\"caf\xc3\xa9.htm\">Caf\xc3\xa9</a></li>\n";
    const QByteArray page = line.repeated(30000);
    TestHome::write(path, page);
    ASSERT_TRUE(OpenFile(t.editor, path));
    // The start of line 15001: each line is its characters and CR LF in the pane.
    t.pane().setSelStart(15000 * int(QString::fromUtf8(line).size() + 1));
    t.pane().setSelText(QStringLiteral("<b>"));
    SaveActive(t.editor);
    EXPECT_EQ(TestHome::read(path), line.repeated(15000) + "<b>" + line.repeated(15000));
    EXPECT_TRUE(t.ui.messages.isEmpty());
}

} // namespace

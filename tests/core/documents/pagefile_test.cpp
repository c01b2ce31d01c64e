#include "shippedtags.h"
#include "core/app/startup.h"
#include "core/base/program/recentfiles.h"
#include "core/documents/documentcontroller.h"
#include "core/documents/documentwindows.h"
#include "core/documents/opendocument.h"
#include "core/documents/pagefile.h"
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

const BadPage BadPages[] = {
    {"a file that is not text", QByteArray("GIF89a\0\0\1", 9), PageRefusal::NotText,
     [](const QString& path) { return path + QStringLiteral(" is not a text file."); }},
    {"a file of 65001 bytes", QByteArray(65001, 'x'), PageRefusal::TooLarge,
     [](const QString&) { return QStringLiteral("The file is too large to open."); }},
    {"more than a pane holds", QByteArray(TextSpaceLimit + 1, 'x'), PageRefusal::BeyondTextSpace,
     [](const QString&) { return TextSpaceMessage; }},
};

TEST(PageFile, RefusesWhatCannotGoIntoAPaneWithItsMessage)
{
    TestEditor t;
    const QString path = t.home.path(QStringLiteral("page.htm"));
    for (const BadPage& bad : BadPages) {
        SCOPED_TRACE(bad.name);
        TestHome::write(path, bad.bytes);
        t.ui.messages.clear();
        const PageFile page = ReadPageFile(t.ui, path);
        EXPECT_EQ(page.refusal, bad.refusal);
        EXPECT_TRUE(page.content.text.isEmpty());
        EXPECT_EQ(t.ui.messageTexts(), QStringList{bad.message(path)});
    }
    const QString missing = t.home.path(QStringLiteral("missing.htm"));
    t.ui.messages.clear();
    EXPECT_EQ(ReadPageFile(t.ui, missing).refusal, PageRefusal::CannotOpen);
    EXPECT_EQ(t.ui.messageTexts(), QStringList{QStringLiteral("Can't open file: ") + missing});
}

TEST(PageFile, Takes65000BytesThatAPaneHolds)
{
    TestEditor t;
    const QString path = t.home.path(QStringLiteral("page.htm"));
    QByteArray euros; // three bytes a character
    for (int i = 0; i < 21666; ++i)
        euros += "\xE2\x82\xAC";
    TestHome::write(path, euros + "xx");
    const PageFile page = ReadPageFile(t.ui, path);
    EXPECT_TRUE(page.taken());
    EXPECT_EQ(page.content.text.size(), 21668);
    EXPECT_TRUE(t.ui.messages.isEmpty());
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
};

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
     [](TestEditor& t, const QString&) { RunStartup(t.editor, QString()); }, firstWindowHoldsTheNewPage},
};

TEST(PageFile, EveryReaderRefusesTheSameFilesWithTheSameMessages)
{
    for (const PageReader& reader : Readers) {
        for (const BadPage& bad : BadPages) {
            SCOPED_TRACE(std::string(reader.name) + ", " + bad.name);
            TestEditor t;
            installTagReference(t.home.programFolder());
            const QString path = reader.place(t);
            TestHome::write(path, bad.bytes);
            reader.read(t, path);
            EXPECT_EQ(t.ui.messageTexts(), QStringList{bad.message(path)});
            EXPECT_TRUE(reader.nothingTaken(t));
        }
    }
}

} // namespace

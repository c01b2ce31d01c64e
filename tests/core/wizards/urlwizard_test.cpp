/*
 * Checks how the URL wizard's fields become one URL, how the resource type decides what the first
 * field means, and what happens to a URL once the wizard gives it back. The first two tests call
 * the building functions with plain values. The UrlPicker tests put a lambda in place of the
 * wizard dialog, so PickUrl and OpenUrlWizard run on a TestEditor with a scripted answer, and the
 * tests then look at the saved URLs and the pane.
 */
#include "core/wizards/urlwizard.h"
#include "core/wizards/wizardcommands.h"
#include "testeditor.h"

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

int typeOf(const char* text)
{
    // The functions under test take a type as its index in this list. A text that is not in the
    // list gives -1, so a type in a case has to be spelt exactly as it is there.
    return int(UrlResourceTypes.indexOf(QString::fromLatin1(text)));
}

TEST(BuildUrl, PutsThePartsTogetherWellFormed)
{
    struct Case
    {
        // The members up to the anchor follow the order of UrlFields, and the last one is the URL
        // expected from them.
        const char* type;
        const char* server;
        const char* port;
        const char* directory;
        const char* file;
        const char* anchor;
        const char* url;
    };
    const Case cases[] = {
        // No type: a relative path, "/" after the server and the directory.
        {"none", "", "", "", "", "", ""},
        {"none", "www", "", "/pub", "a.htm", "", "www/pub/a.htm"},
        {"none", "www", "", "", "", "", "www/"},
        {"none", "", "", "pub", "a.htm", "top", "pub/a.htm#top"},
        {"none", "", "", "", "a.htm", "", "a.htm"},
        {"none", "www", "8080", "", "a.htm", "", "www:8080/a.htm"},
        {"none", "www/", "", "pub/", "", "", "www/pub/"},
        // A type with a path: a "/" between the server and what follows it, none after the last part.
        {"http://", "", "", "", "", "", "http://"},
        {"http://", "www.example.org", "", "", "", "", "http://www.example.org"},
        {"http://", "img.example/a.png", "", "", "", "", "http://img.example/a.png"},
        {"http://", "img.example/a.png", "", "", "", "top", "http://img.example/a.png#top"},
        {"http://", "www.example.org", "", "pub/docs", "a.htm", "top", "http://www.example.org/pub/docs/a.htm#top"},
        {"http://", "www.example.org", "", "", "a.htm", "", "http://www.example.org/a.htm"},
        {"http://", "www.example.org", "8080", "pub", "", "", "http://www.example.org:8080/pub/"},
        {"ftp://", "ftp.example.org/", "", "//pub", "", "", "ftp://ftp.example.org/pub/"},
        {"file://", "", "", "home/ann", "a.htm", "", "file:///home/ann/a.htm"},
        // The types without a path take the first part alone.
        {"mailto:", "someone", "80", "dir", "f", "a", "mailto:someone"},
        {"news:", "comp.lang.c", "", "", "", "", "news:comp.lang.c"},
        {"newsrc:", "", "", "", "", "", "newsrc:"},
        // Whatever is typed stays a well-formed URL.
        {"http://", "www.example.org", "", "my docs", "a \"b\".htm", "", "http://www.example.org/my%20docs/a%20%22b%22.htm"},
    };
    for (const Case& c : cases) {
        // All rows share one check, so the expected URL is added to a failure to tell which row it
        // was.
        SCOPED_TRACE(c.url);
        const UrlFields fields{typeOf(c.type),        QString::fromUtf8(c.server), QString::fromUtf8(c.port),
                               QString::fromUtf8(c.directory), QString::fromUtf8(c.file), QString::fromUtf8(c.anchor)};
        EXPECT_EQ(BuildUrl(fields), QString::fromUtf8(c.url));
    }
}

TEST(UrlWizardParts, TheFirstPartIsNamedByTheType)
{
    // Adding or dropping a type fails here, a reminder that its label and its path rule need a
    // look too.
    EXPECT_EQ(UrlResourceTypes.size(), 12);
    EXPECT_EQ(firstPartLabel(typeOf("none")), QStringLiteral("Server :"));
    EXPECT_EQ(firstPartLabel(typeOf("nntp://")), QStringLiteral("Server :"));
    EXPECT_EQ(firstPartLabel(typeOf("mailto:")), QStringLiteral("E-Mail :"));
    EXPECT_EQ(firstPartLabel(typeOf("news:")), QStringLiteral("Group :"));
    EXPECT_EQ(firstPartLabel(typeOf("newsrc:")), QStringLiteral("Group :"));
    // A type has a path when its first part is a server. For "mailto:" this is false, which
    // matches BuildUrl leaving out the port, directory, file and anchor.
    EXPECT_TRUE(hasPath(typeOf("nntp://")));
    EXPECT_FALSE(hasPath(typeOf("mailto:")));
    // All leading slashes go, but the one at the end stays.
    EXPECT_EQ(directoryPart(QStringLiteral("//pub/docs/")), QStringLiteral("pub/docs/"));
}

// Runs the code around the wizard with a scripted dialog: answer() sets what the dialog returns,
// and startedFrom keeps the text it was opened with.
class UrlPicker : public ::testing::Test
{
protected:
    // A later call replaces the earlier answer, and nullopt stands for a cancelled wizard. The
    // handler holds the fixture's pointer, so it must not be used after the test.
    void answer(std::optional<QString> url)
    {
        t.ui.dialogs.set<Dialog::UrlWizard>([this, url](Editor&, const QString& start) {
            startedFrom = start;
            return url;
        });
    }

    TestEditor t;
    QString startedFrom;
};

TEST_F(UrlPicker, GivesTheUrlWellFormedAndRemembersIt)
{
    // The space in front is trimmed and the one inside becomes %20. The saved entry holds this
    // cleaned form, not the text as typed.
    answer(QStringLiteral(" http://example.org/my page.htm"));
    EXPECT_EQ(PickUrl(t.editor, QStringLiteral("old.htm")), QStringLiteral("http://example.org/my%20page.htm"));
    EXPECT_EQ(startedFrom, QStringLiteral("old.htm"));
    EXPECT_EQ(t.state.urls.saved[0].Url, QStringLiteral("http://example.org/my%20page.htm"));
}

TEST_F(UrlPicker, CancelledGivesNothingAndRemembersNothing)
{
    answer(std::nullopt);
    EXPECT_EQ(PickUrl(t.editor, QString()), std::nullopt);
    EXPECT_EQ(t.state.urls.saved[0].Url, QString());
}

TEST_F(UrlPicker, TheUrlWizardCommandPutsTheUrlInPlaceOfTheSelection)
{
    t.openWindow(QStringLiteral("see here"));
    // Offset 4 and length 4 cover "here", the part the URL must replace.
    t.pane().setSelStart(4);
    t.pane().setSelLength(4);
    answer(QStringLiteral("mailto:someone"));
    EXPECT_TRUE(OpenUrlWizard(t.editor));
    EXPECT_EQ(startedFrom, QString());
    EXPECT_EQ(t.pane().text(), QStringLiteral("see mailto:someone"));

    // The second round starts from the text the first one left, so a cancelled wizard has to
    // return false and leave that URL in the pane.
    answer(std::nullopt);
    EXPECT_FALSE(OpenUrlWizard(t.editor));
    EXPECT_EQ(t.pane().text(), QStringLiteral("see mailto:someone"));
}

} // namespace

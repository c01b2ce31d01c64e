/*
 * Checks the home page wizard, which fills a template's placeholders from the user's fields and
 * opens the result as a new page. Templates are listed and read from a data folder, templateHeader
 * takes their descriptive fields from the top of the text, BuildHomePage replaces the
 * placeholders, and RunHomePageWizard places the finished page in its own window. The tests follow
 * that path, using small templates for the replacement rules and the shipped ones for
 * completeness.
 */
#include "core/base/commands/markers.h"
#include "core/base/text/tagcase.h"
#include "core/documents/memorypane.h"
#include "core/wizards/homepagewizard.h"
#include "testeditor.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

// The time is passed in as text, so the expected pages do not depend on the clock.
const QString Now = QStringLiteral("02/01/2024 10:30");

// Fills fresh fields for each call, so no value carries over from one case to the next.
QString built(const QString& pageTemplate, const std::function<void(HomePageFields&)>& fill)
{
    HomePageFields fields;
    fill(fields);
    return BuildHomePage(pageTemplate, fields, Now);
}

TEST(BuildHomePage, EachPlaceholderGetsItsPart)
{
    struct Case
    {
        const char* what;
        QString pageTemplate;
        std::function<void(HomePageFields&)> fill;
        QString page;
    };
    // Each case uses a tiny template, so the page shows exactly what a placeholder turns into. In
    // the text case both \r\n and a lone \n become <BR> and \r\n, and the last line gets no break.
    const Case cases[] = {
        {"title as typed", "<title>@!TITLE!@</title>", [](HomePageFields& f) { f.title = QStringLiteral("Home"); },
         "<title>Home</title>"},
        {"today", "@!TODAY!@", [](HomePageFields&) {}, "02/01/2024 10:30"},
        {"heading centred", "<h1>@!HEADING!@</h1>",
         [](HomePageFields& f) {
             f.heading = QStringLiteral("Hi");
             // Centring wraps the part itself, so the CENTER tags land inside the template's own
             // h1.
             f.centreHeading = true;
         },
         "<h1><CENTER>Hi</CENTER></h1>"},
        {"background, no blank before it", "<body @!BACKGROUND!@>",
         [](HomePageFields& f) { f.background = QStringLiteral("my sky.gif"); },
         "<body BACKGROUND=\"my%20sky.gif\">"},
        {"picture", "@!PICTURE!@", [](HomePageFields& f) { f.picture = QStringLiteral("me.jpg"); },
         "<IMG SRC=\"me.jpg\" BORDER=0>"},
        {"text lines become breaks", "@!TEXT!@",
         [](HomePageFields& f) { f.text = QStringLiteral("Line one\r\nLine two\nthree"); },
         "Line one<BR>\r\nLine two<BR>\r\nthree"},
        {"link centred", "@!LINK1!@",
         [](HomePageFields& f) {
             f.linkTexts[0] = QStringLiteral("Me");
             f.linkUrls[0] = QStringLiteral("me.htm");
             f.centreLinks = true;
         },
         "<CENTER><A HREF=\"me.htm\">Me</A></CENTER>"},
        {"link without URL, links 2 and 3 without text", "@!LINK1!@@!LINK2!@@!LINK3!@",
         [](HomePageFields& f) {
             // The text decides whether a link appears. Link 1 has text but no URL and still gives
             // an anchor with an empty HREF; link 2 has a URL but no text and vanishes, as does
             // the untouched link 3.
             f.linkTexts[0] = QStringLiteral("A");
             f.linkUrls[1] = QStringLiteral("b.htm");
         },
         "<A HREF=\"\">A</A>"},
        {"e-mail", "@!EMAIL!@", [](HomePageFields& f) { f.email = QStringLiteral("X"); },
         "E-Mail Me At : <A HREF=\"mailto:X\">X</A><BR>"},
        {"author and updated centred", "@!AUTHOR!@@!UPDATED!@",
         [](HomePageFields& f) {
             f.author = QStringLiteral("Ann");
             f.updated = true;
             // One flag centres both the author and the update line, each in its own CENTER pair.
             // The last two cases show that placeholder names are case-sensitive and that inserted
             // text is not scanned: the title @!TEXT joins the following !@ into @!TEXT!@, which
             // stays in the page.
             f.centreAuthor = true;
         },
         "<CENTER>Ann<BR></CENTER><CENTER>Page Last Updated : 02/01/2024 10:30<BR></CENTER>"},
        {"empty parts disappear, other cases stay", "[@!UPDATED!@@!HEADING!@@!title!@]", [](HomePageFields&) {},
         "[@!title!@]"},
        {"a part is not searched again", "@!TITLE!@!@", [](HomePageFields& f) { f.title = QStringLiteral("@!TEXT"); },
         "@!TEXT!@"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(built(c.pageTemplate, c.fill), c.page);
    }
}

TEST(BuildHomePage, TheTagCaseFoldsTagsOnly)
{
    const QString page = built(QStringLiteral("<title>@!TITLE!@</title>"), [](HomePageFields& f) { f.title = QStringLiteral("Home"); });
    EXPECT_EQ(foldTagCase(page, true), QStringLiteral("<TITLE>Home</TITLE>"));
}

TEST(TemplateHeader, ShowsTheThreeFixedFields)
{
    // The fields are found by position: 80 characters come before the title, and a line break
    // separates each field from the next. Trailing blanks belong to the fields, and the final x
    // lies just past the notes and must not be taken in.
    const QString page = QString(80, u'-') + QStringLiteral("My Title            ") + QStringLiteral("\r\n")
        + QStringLiteral("Ann Author       ") + QStringLiteral("\r\n") + QStringLiteral("Notes for you           x");
    EXPECT_EQ(templateHeader(page), (TemplateHeader{QStringLiteral("My Title            "),
                                                    QStringLiteral("Ann Author       "),
                                                    QStringLiteral("Notes for you           ")}));
    // A text too short to hold the fields gives an empty header rather than a partial one.
    EXPECT_EQ(templateHeader(QStringLiteral("short")), TemplateHeader{});
}

TEST(HomePageTemplates, TheShippedTemplatesHaveHeadersAndEveryPlaceholder)
{
    const QStringList names = homePageTemplates(QStringLiteral(QHTML_SOURCE_DATA_DIR));
    // The names come without their folder and in alphabetical order, so adding a template means
    // adding it here in its place.
    EXPECT_EQ(names, (QStringList{QStringLiteral("business.wiz"), QStringLiteral("personal.wiz"),
                                  QStringLiteral("photo.wiz")}));
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const std::optional<QString> page = readHomePageTemplate(QStringLiteral(QHTML_SOURCE_DATA_DIR "/") + name);
        // Stops the test here when a file cannot be read, because the lines below dereference the
        // optional.
        ASSERT_TRUE(page);
        EXPECT_FALSE(templateHeader(*page).title.trimmed().isEmpty());
        EXPECT_FALSE(templateHeader(*page).notes.trimmed().isEmpty());
        // A template without one of these would silently drop what the user typed for it, so each
        // shipped template must hold all eleven.
        for (const char* placeholder : {"@!TITLE!@", "@!HEADING!@", "@!BACKGROUND!@", "@!PICTURE!@", "@!TEXT!@",
                                        "@!UPDATED!@", "@!EMAIL!@", "@!LINK1!@", "@!LINK2!@", "@!LINK3!@", "@!AUTHOR!@"})
            EXPECT_TRUE(page->contains(QLatin1String(placeholder))) << placeholder;
    }
    EXPECT_EQ(readHomePageTemplate(QStringLiteral("/no/such/file.wiz")), std::nullopt);
}

TEST(RunHomePageWizard, OpensThePageInANewWindowWithItsTab)
{
    TestEditor t;
    t.openWindow(QStringLiteral("mine"));
    EXPECT_FALSE(RunHomePageWizard(t.editor, [] { return DialogResult(); }));
    // A cancelled run leaves the general cancel marker, whereas the frames wizard has one of its
    // own.
    EXPECT_EQ(t.state.tags.WizardResult(), Marker::Cancel);
    EXPECT_TRUE(RunHomePageWizard(t.editor, [] { return TagPair{QStringLiteral("<title>Home</title>"), QString()}; }));
    // The original window and the new one make two; the check must stop the test on failure
    // because the last tab is used below.
    ASSERT_EQ(t.state.documents.tabs.size(), 2);
    EXPECT_EQ(t.pane().text(), QStringLiteral("<TITLE>Home</TITLE>"));
    EXPECT_EQ(t.state.frame.currentTab(), 1);
    // Filling the new window must not count as an edit, so neither the document nor the label in
    // the frame reports a change.
    EXPECT_FALSE(t.changed(t.state.documents.tabs.last().slot));
    EXPECT_EQ(t.state.frame.changeLabel(), QStringLiteral("UnChanged"));
}

} // namespace

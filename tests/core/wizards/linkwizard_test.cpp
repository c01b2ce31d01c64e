#include "core/base/text/homepage.h"
#include "core/base/commands/markers.h"
#include "core/base/text/tagcase.h"
#include "core/wizards/linkwizard.h"
#include "core/wizards/urltext.h"
#include "core/wizards/wizardcommands.h"
#include "testeditor.h"

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

TEST(WellFormedUrl, EncodesOnlyWhatAUrlCannotHold)
{
    struct Case
    {
        const char* what;
        QString typed;
        QString url;
    };
    // The percent sign is not encoded, which is what makes a second pass harmless: my%20page.htm
    // would otherwise turn into my%2520page.htm. The literal with \x01 is split in two because a
    // following c is a hex digit and would be read as part of the escape.
    const Case cases[] = {
        {"a plain URL stays", QStringLiteral("http://example.org/a.htm?x=1&y=2#top"),
         QStringLiteral("http://example.org/a.htm?x=1&y=2#top")},
        {"blanks inside are encoded, around it dropped", QStringLiteral("  my page.htm \t"), QStringLiteral("my%20page.htm")},
        {"quotes and angle brackets", QStringLiteral("a\"b<c>d.htm"), QStringLiteral("a%22b%3Cc%3Ed.htm")},
        {"line breaks and control characters", QStringLiteral("a\r\nb\x01" "c\x7F"), QStringLiteral("a%0D%0Ab%01c%7F")},
        {"letters beyond ASCII are kept", QStringLiteral("http://bücher.de/Änne.htm"), QStringLiteral("http://bücher.de/Änne.htm")},
        {"encoding twice changes nothing", QStringLiteral("my%20page.htm"), QStringLiteral("my%20page.htm")},
        {"empty", QString(), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(wellFormedUrl(c.typed), c.url);
    }
}

TEST(BuildLink, WritesTheDestinationWellFormedAndTheTextAsItIs)
{
    struct Case
    {
        const char* what;
        LinkFields fields;
        QString link;
    };
    const QString longUrl = QStringLiteral("http://example.org/") + QString(10000, u'x');
    // Only the destination is encoded. The link text may hold markup such as <b>, so it must reach
    // the anchor untouched, while a quote or angle bracket in the destination would end the
    // attribute or the tag early.
    const Case cases[] = {
        {"a page", {QStringLiteral("Home page"), QStringLiteral("index.htm")},
         QStringLiteral("<a href=\"index.htm\">Home page</a>")},
        {"a place inside the page", {QStringLiteral("Top"), QStringLiteral("#top")}, QStringLiteral("<a href=\"#top\">Top</a>")},
        {"nothing filled in", {}, QStringLiteral("<a href=\"\"></a>")},
        {"a destination that would break the tag",
         {QStringLiteral("<b>R&amp;D</b>"), QStringLiteral("r d\".htm\"><script>")},
         QStringLiteral("<a href=\"r%20d%22.htm%22%3E%3Cscript%3E\"><b>R&amp;D</b></a>")},
        {"letters beyond ASCII", {QStringLiteral("Ärger"), QStringLiteral("ärger.htm")},
         QStringLiteral("<a href=\"ärger.htm\">Ärger</a>")},
        {"ten thousand characters", {QStringLiteral("long"), longUrl},
         QStringLiteral("<a href=\"") + longUrl + QStringLiteral("\">long</a>")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(BuildLink(c.fields), c.link);
    }
    // BuildLink writes small letters whatever the settings say. Folding raises the names A and
    // HREF but must leave the destination and the link text alone.
    EXPECT_EQ(foldTagCase(BuildLink({QStringLiteral("Home page"), QStringLiteral("index.htm")}), true),
              QStringLiteral("<A HREF=\"index.htm\">Home page</A>"));
}

TEST(LinkToUs, IsACreditLineLinkingToTheProgramsHomePage)
{
    EXPECT_EQ(LinkToUs(QStringLiteral("01/02/2024")),
              QStringLiteral("\r\n<! Link to Quorbel HTML Home Page !>\r\n"
                             "<br><h5><b><i>Created using <a href=\"")
                  + MakerHomePage() + QStringLiteral("\">Quorbel HTML</a> on 01/02/2024</i></b></h5>\r\n"
                                                     "<!--------------------------------------->\r\n"));
}

TEST(InternalLink, IsADestinationStartingWithAHash)
{
    EXPECT_TRUE(isInternalLink(QStringLiteral("#top")));
    EXPECT_FALSE(isInternalLink(QStringLiteral("a.htm#top")));
    EXPECT_FALSE(isInternalLink(QString()));
}

class LinkWizardCommand : public ::testing::Test
{
protected:
    LinkWizardCommand()
    {
        // The selection starts at 6 and is 9 long, which is exactly "Home page". With nextSlot at
        // 0, a remembered destination has to appear in saved[0], where the tests look for it.
        t.openWindow(QStringLiteral("Go to Home page now"));
        t.pane().setSelStart(6);
        t.pane().setSelLength(9);
        t.state.urls.nextSlot = 0;
    }

    // The Link Wizard stand-in: what it was opened with, and OK with the destination.
    void okWith(const QString& destination)
    {
        // The handler runs later, inside OpenLinkWizard, so it holds its own copy of the
        // destination. It stores the opening fields in the fixture for the test to check after the
        // dialog has closed.
        t.ui.dialogs.set<Dialog::LinkWizard>([this, destination](Editor& editor) -> DialogResult {
            opened = OpeningLinkFields(editor);
            return TagPair{AcceptLink(editor, {opened.linkText, destination}), QString()};
        });
    }

    TestEditor t;
    // Written by the okWith handler, so it stays empty until the wizard has been opened.
    LinkFields opened;
};

TEST_F(LinkWizardCommand, OkPutsTheLinkInPlaceOfTheSelectionAndRemembersTheDestination)
{
    t.state.settings.UppercaseTags = true;
    okWith(QStringLiteral("index.htm"));
    EXPECT_TRUE(OpenLinkWizard(t.editor));
    EXPECT_EQ(opened.linkText, QStringLiteral("Home page"));
    EXPECT_EQ(t.pane().text(), QStringLiteral("Go to <A HREF=\"index.htm\">Home page</A> now"));
    // The caret stands behind the link: 6 characters come before it and the link is 33 long, which
    // gives 39.
    EXPECT_EQ(t.pane().selStart(), 39);
    // The pair must be empty again after the insertion, so that no tag is left over in the shared
    // state.
    EXPECT_EQ(t.state.tags.tagPair, TagPair());
    EXPECT_EQ(t.state.urls.saved[0].Url, QStringLiteral("index.htm"));
}

TEST_F(LinkWizardCommand, APlaceInsideThePageIsNotRemembered)
{
    okWith(QStringLiteral("#top"));
    EXPECT_TRUE(OpenLinkWizard(t.editor));
    EXPECT_EQ(t.state.urls.saved[0].Url, QString());
}

TEST_F(LinkWizardCommand, TheWellFormedDestinationIsRemembered)
{
    // The list holds the same encoded form that goes into the document, not the text as typed.
    okWith(QStringLiteral(" my page.htm "));
    EXPECT_TRUE(OpenLinkWizard(t.editor));
    EXPECT_EQ(t.state.urls.saved[0].Url, QStringLiteral("my%20page.htm"));
}

TEST_F(LinkWizardCommand, CancelChangesNothing)
{
    // No handler is set for the dialog here, which counts as Cancel. The selection must survive as
    // well as the text.
    EXPECT_FALSE(OpenLinkWizard(t.editor));
    EXPECT_EQ(t.pane().text(), QStringLiteral("Go to Home page now"));
    EXPECT_EQ(t.pane().selLength(), 9);
    EXPECT_EQ(t.state.tags.WizardResult(), Marker::Cancel);
}

} // namespace

/*
 * Tests the round trip of the document wizard: ScanDocument reads title, META tags and body
 * attributes from a page, the wizard's fields hold them, and RewriteDocument puts the fields back
 * into the page text. The main rule under test is that whatever the person left alone returns
 * unchanged, apart from the case and form of the tags that the wizard writes itself. The last
 * tests run the steps around it in a TestEditor: replacing the text, asking before a long document
 * is rewritten, and adding a line from the META wizard. Colours sit in five slots throughout, in
 * the order BGCOLOR, TEXT, LINK, VLINK, ALINK.
 */
#include "core/base/commands/markers.h"
#include "core/documents/memorypane.h"
#include "core/wizards/colourschemes.h"
#include "core/wizards/documentwizard.h"
#include "core/wizards/metawizard.h"
#include "testeditor.h"

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

const QString Crlf = QStringLiteral("\r\n");

// The fields as the wizard opens on a page, with the colours of the normal scheme under it.
DocumentFields openedOn(const QString& page)
{
    const DocumentSettings settings = ScanDocument(page);
    const PageColours colours = coloursOf(settings, NormalScheme);
    // The same colours go in twice, as the opening ones and the current ones. A slot in which the
    // two differ later is one that the person changed, which is how a colour the wizard can't read
    // can be told from one that was edited.
    return {settings.title, settings.metas.join(Crlf), settings.background, settings.fixed, colours, colours};
}

TEST(ScanDocument, ReadsTitleMetasAndBodyAttributes)
{
    // The title and META tag inside the comment must not be taken for the page's own, and the LINK
    // tag must not end up among the META tags. The content with quotes inside quotes has to come
    // back as written, which rules out cutting it at the second quote.
    const QString page = QStringLiteral(
        "<html>\r\n<head>\r\n<!-- <title>old</title> <meta name=\"x\"> -->\r\n<Title>My Page</Title>\r\n"
        "<meta name=\"author\" content=\"Ann, \"B\"\">\r\n<LINK REL=\"stylesheet\" HREF=\"a.css\">\r\n"
        "<meta http-equiv=\"refresh\" content=\"5\">\r\n</head>\r\n"
        "<body background=\"sky.gif\" bgproperties=\"fixed\" BGCOLOR=\"#ffffff\" text=\"#102030\" "
        "vlink=\"#00FF00\" onload=\"go()\">\r\n<p>x</p>\r\n</body>\r\n</html>\r\n");
    const DocumentSettings settings = ScanDocument(page);
    EXPECT_EQ(settings.title, QStringLiteral("My Page"));
    EXPECT_EQ(settings.metas, (QStringList{QStringLiteral("name=\"author\" content=\"Ann, \"B\"\""),
                                           QStringLiteral("http-equiv=\"refresh\" content=\"5\"")}));
    EXPECT_EQ(settings.background, QStringLiteral("sky.gif"));
    EXPECT_TRUE(settings.fixed);
    EXPECT_EQ(settings.colourCodes[0], QStringLiteral("FFFFFF"));
    EXPECT_EQ(settings.colourCodes[1], QStringLiteral("102030"));
    // The body names no LINK colour, so the slot has no code here, and coloursOf fills it from the
    // scheme it is given.
    EXPECT_EQ(settings.colourCodes[2], std::nullopt);
    EXPECT_EQ(settings.colourCodes[3], QStringLiteral("00FF00"));
    const PageColours colours = coloursOf(settings, NormalScheme);
    EXPECT_EQ(colours[0], (ColourComponentValues{255, 255, 255}));
    // The code is read as hexadecimal pairs: 10, 20 and 30 give 16, 32 and 48.
    EXPECT_EQ(colours[1], (ColourComponentValues{16, 32, 48}));
    EXPECT_EQ(colours[2], NormalScheme[2]);
    EXPECT_EQ(colours[3], (ColourComponentValues{0, 255, 0}));
}

// Colour codes are read as browsers read them: six or three digits after "#", in either case,
// quoted or not; the first attribute of a name counts. Anything else names no code.
TEST(ScanDocument, ReadsColourCodesAsBrowsersDo)
{
    struct Case
    {
        const char* value;
        std::optional<QString> code;
    };
    // A three-digit code doubles each digit, so #08f becomes 0088FF. Four digits, letters beyond
    // F, a missing "#" and colour names all give no code.
    const Case cases[] = {
        {"\"#fff\"", QStringLiteral("FFFFFF")},    {"#FFFFFF", QStringLiteral("FFFFFF")},
        {"'#a0B1c2'", QStringLiteral("A0B1C2")},   {"#08f", QStringLiteral("0088FF")},
        {"navy", std::nullopt},                      {"\"#ff00\"", std::nullopt},
        {"\"#gggggg\"", std::nullopt},             {"\"ffffff\"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const DocumentSettings settings = ScanDocument(QStringLiteral("<body text=%1>").arg(QString::fromUtf8(c.value)));
        EXPECT_EQ(settings.colourCodes[1], c.code);
    }
    // The first link attribute is a name and so gives no code. The readable #00f after it must not
    // fill the gap, because a repeated attribute doesn't count.
    const DocumentSettings twice = ScanDocument(QStringLiteral("<body link=navy vlink=#f00 link=#00f>"));
    EXPECT_EQ(twice.colourCodes[2], std::nullopt);
    EXPECT_EQ(twice.colourCodes[3], QStringLiteral("FF0000"));
    EXPECT_EQ(coloursOf(ScanDocument(QStringLiteral("<body bgcolor=\"#fff\">")), NormalScheme)[0],
              (ColourComponentValues{255, 255, 255}));
}

TEST(ScanDocument, ManyMetaTagsAreAllRead)
{
    QString page = QStringLiteral("<HEAD>\r\n");
    for (int i = 0; i < 8; ++i)
        page += QStringLiteral("<META NAME=\"k%1\">\r\n").arg(i);
    // The title stands behind all the META tags, so it also shows that reading them doesn't stop
    // the search for it.
    page += QStringLiteral("<TITLE>T</TITLE>\r\n</HEAD>\r\n<BODY>\r\n");
    const DocumentSettings settings = ScanDocument(page);
    EXPECT_EQ(settings.metas.size(), 8);
    EXPECT_EQ(settings.title, QStringLiteral("T"));
}

TEST(BodyAttributes, OnlyWhatDiffersFromTheNormalScheme)
{
    DocumentFields fields;
    fields.colours = NormalScheme;
    // With no difference the result is empty. Otherwise it starts with a blank, so it can follow
    // the tag name directly.
    EXPECT_EQ(BodyAttributes(fields), QString());
    // Only slots 0 and 4 leave the normal scheme, so only BGCOLOR and ALINK are expected, behind
    // the background attributes.
    fields.colours[0] = {255, 255, 255};
    fields.colours[4] = {255, 0, 0};
    fields.background = QStringLiteral("a b.gif");
    fields.fixed = true;
    EXPECT_EQ(BodyAttributes(fields), QStringLiteral(" BACKGROUND=\"a b.gif\" BGPROPERTIES=FIXED BGCOLOR=\"#FFFFFF\""
                                                      " ALINK=\"#FF0000\""));
}

// Each realistic head section is rewritten with one field changed; everything else must come
// back exactly as it was.
TEST(RewriteDocument, ChangesOnlyWhatTheWizardSets)
{
    // The head mixes what the wizard edits with what it must pass over: a doctype, a META tag
    // inside a comment, a LINK and an ISINDEX.
    const QString head = QStringLiteral(
        "<!DOCTYPE html>\r\n<html>\r\n<!-- Created on 01/02/2024 <meta name=\"old\"> -->\r\n<Head>\r\n"
        "  <meta charset=\"utf-8\">\r\n  <META NAME=\"keywords\" CONTENT=\"a, b, \"c\"\">\r\n"
        "  <LINK REL=\"stylesheet\" HREF=\"site.css\">\r\n  <ISINDEX>\r\n  <title>Old Title</title>\r\n"
        "</head>\r\n");
    // The run of empty lines in the PRE and the title in a comment stand behind the body tag,
    // where nothing may be tidied up or mistaken for the real title.
    const QString body = QStringLiteral("<body bgcolor=\"#FFFFFF\" onload=\"start()\" class=main>\r\n"
                                        "<pre>\r\n\r\n\r\n\r\n\r\n\r\nx</pre>\r\n<!-- <TITLE>no</TITLE> -->\r\n"
                                        "</body>\r\n</html>\r\n");
    const QString page = head + body;
    struct Case
    {
        const char* what;
        std::function<void(DocumentFields&)> change;
        QString expected;
    };
    // The attributes it keeps keep their values: the class is the page's own name.
    const QString rewrittenBody = QStringLiteral("<BODY BGCOLOR=\"#FFFFFF\" ONLOAD=\"start()\" CLASS=main>")
        + body.mid(body.indexOf(u'>') + 1);
    // The wizard writes the start texts of TITLE and META tags in its own case.
    const QString unchangedHead = QString(head)
                                      .replace(QStringLiteral("<title>Old"), QStringLiteral("<TITLE>Old"))
                                      .replace(QStringLiteral("<meta charset"), QStringLiteral("<META charset"));
    // Every case starts from the fields as opened and changes one thing. Dropping the first line
    // of the META box, charset="utf-8", removes that tag with its indent and line end. An added
    // line becomes a tag below the last META tag with the same two-blank indent, and the line
    // break at the end of the box makes no empty tag.
    const Case cases[] = {
        {"nothing changed: the title start tag and the body tag take the tag case", [](DocumentFields&) {},
         unchangedHead + rewrittenBody},
        {"a new title", [](DocumentFields& f) { f.title = QStringLiteral("New & \"Better\""); },
         QString(unchangedHead).replace(QStringLiteral("<TITLE>Old Title"), QStringLiteral("<TITLE>New & \"Better\""))
             + rewrittenBody},
        {"a META tag dropped: its line goes, the other stays",
         [](DocumentFields& f) { f.meta = f.meta.section(Crlf, 1); },
         QString(unchangedHead).remove(QStringLiteral("  <META charset=\"utf-8\">\r\n")) + rewrittenBody},
        {"a META tag added",
         [](DocumentFields& f) { f.meta += Crlf + QStringLiteral("name=\"robots\" content=\"none\"") + Crlf; },
         QString(unchangedHead).replace(QStringLiteral("\"c\"\">\r\n"),
                                        QStringLiteral("\"c\"\">\r\n  <META name=\"robots\" content=\"none\">\r\n"))
             + rewrittenBody},
        {"a background and normal colours",
         [](DocumentFields& f) {
             f.background = QStringLiteral("sky.gif");
             // The page's white background gives way to the normal colour, which is not written,
             // so BGCOLOR disappears while the page's own ONLOAD and CLASS stay.
             f.colours = NormalScheme;
         },
         unchangedHead + QStringLiteral("<BODY BACKGROUND=\"sky.gif\" ONLOAD=\"start()\" CLASS=main>")
             + body.mid(body.indexOf(u'>') + 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DocumentFields fields = openedOn(page);
        c.change(fields);
        EXPECT_EQ(RewriteDocument(page, fields, true), c.expected);
    }
}

TEST(RewriteDocument, TheMetaStartTagIsWrittenAsTheWizardWritesIt)
{
    const QString page = QStringLiteral("<head>\r\n<meta name=\"a\">\r\n</head>\r\n<body>\r\n");
    // Passing false asks for lower-case tags and the body tag follows it, but the META start tag
    // is written in upper case all the same.
    EXPECT_EQ(RewriteDocument(page, openedOn(page), false),
              QStringLiteral("<head>\r\n<META name=\"a\">\r\n</head>\r\n<body>\r\n"));
}

TEST(RewriteDocument, WhiteBackgroundComesBackAloneAndNormalColoursGiveABareBodyTag)
{
    const QString page = QStringLiteral("<BODY BGCOLOR=\"#FFFFFF\">\r\nHi\r\n</BODY>");
    // The body holds nothing but the white background, and unlike a normal colour it has to be
    // written out again.
    EXPECT_EQ(RewriteDocument(page, openedOn(page), true), page);
    DocumentFields fields = openedOn(page);
    fields.colours = NormalScheme;
    // Only the start tag is rewritten. The end tag keeps the upper case of the page although lower
    // case was asked for.
    EXPECT_EQ(RewriteDocument(page, fields, false), QStringLiteral("<body>\r\nHi\r\n</BODY>"));
}

// OK with nothing changed gives back a page's colours as it named them: a code in the wizard's own
// form, and a colour it cannot read as written. A colour the person changed is written anew.
TEST(RewriteDocument, ColoursComeBackAsThePageNamedThem)
{
    struct Case
    {
        const char* what;
        QString body;
        std::function<void(DocumentFields&)> change;
        QString expected;
    };
    // Unchanged slots fall into two groups: a readable code returns as six quoted digits, and
    // anything else keeps the page's own spelling, down to the missing quotes. A changed slot
    // replaces the old attribute, and attributes the wizard writes come in front of those it
    // keeps.
    const Case cases[] = {
        {"a three-digit code", QStringLiteral("<body bgcolor=\"#fff\">"), [](DocumentFields&) {},
         QStringLiteral("<body bgcolor=\"#FFFFFF\">")},
        {"an unquoted code", QStringLiteral("<BODY BGCOLOR=#FFFFFF>"), [](DocumentFields&) {},
         QStringLiteral("<BODY BGCOLOR=\"#FFFFFF\">")},
        {"names and a code the wizard cannot read", QStringLiteral("<body text=navy link=\"#12\" class=x>"),
         [](DocumentFields&) {}, QStringLiteral("<body text=navy link=\"#12\" class=x>")},
        {"a name whose colour was changed", QStringLiteral("<body text=navy onload=\"go()\">"),
         [](DocumentFields& f) { f.colours[1] = {255, 0, 0}; },
         QStringLiteral("<body text=\"#FF0000\" onload=\"go()\">")},
        {"a name whose colour was changed to the normal one", QStringLiteral("<body text=navy>"),
         [](DocumentFields& f) {
             // The name navy can't be read, so both sets of colours open with the normal one and
             // setting that again would look like no change. Giving the slot an opening colour of
             // 0, 0, 128 makes the step to the normal colour a real change, and the attribute is
             // then dropped.
             f.openingColours[1] = {0, 0, 128};
             f.colours[1] = NormalScheme[1];
         },
         QStringLiteral("<body>")},
        {"another colour changed beside a name", QStringLiteral("<body bgcolor=white>"),
         [](DocumentFields& f) { f.colours[4] = {0, 255, 0}; },
         QStringLiteral("<body alink=\"#00FF00\" bgcolor=white>")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString page = c.body + QStringLiteral("\r\nHi\r\n</body>");
        DocumentFields fields = openedOn(page);
        c.change(fields);
        // The tag case follows the page's own body tag, so that a difference in the result can
        // only come from the attributes.
        const bool upper = c.body.startsWith(QStringLiteral("<BODY"));
        EXPECT_EQ(RewriteDocument(page, fields, upper), c.expected + QStringLiteral("\r\nHi\r\n</body>"));
    }
}

TEST(RewriteDocument, MissingTagsAreAdded)
{
    struct Case
    {
        const char* what;
        QString page;
        QString expected;
    };
    DocumentFields fields;
    fields.title = QStringLiteral("Home");
    fields.meta = QStringLiteral("name=\"a\"");
    fields.colours = NormalScheme;
    fields.colours[0] = {255, 255, 255};
    // Both pages are rewritten with lower case asked for. The bare text gets lower-case title and
    // body tags, while the page already written in upper case gets upper-case ones.
    const Case cases[] = {
        {"no head, title or body: in front of the text", QStringLiteral("Just text"),
         QStringLiteral("<title>Home</title>\r\n<body bgcolor=\"#FFFFFF\">\r\n\r\n</body><meta name=\"a\">\r\nJust text")},
        {"after the html, head and end of head tags",
         QStringLiteral("<HTML>\r\n<HEAD>\r\n</HEAD>\r\n</HTML>"),
         QStringLiteral("<HTML>\r\n<META name=\"a\">\r\n\r\n<HEAD>\r\n<TITLE>Home</TITLE>\r\n\r\n</HEAD>\r\n"
                        "<BODY  BGCOLOR=\"#FFFFFF\">\r\n\r\n</BODY>\r\n</HTML>")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(RewriteDocument(c.page, fields, false), c.expected);
    }
}

TEST(RewriteDocument, UnclosedTagsKeepTheRestOfThePage)
{
    // The title has no end tag and the META tag no ">", so neither has an end up to which it could
    // be replaced. The page must come back character for character, including the text behind the
    // stray end tag.
    const QString page = QStringLiteral("<TITLE>Half\r\n<META NAME=x\r\n</BODY>\r\nafter");
    DocumentFields fields = openedOn(page);
    fields.colours = NormalScheme;
    EXPECT_EQ(RewriteDocument(page, fields, true), page);
}

TEST(ColourValueText, DecimalWithBlanksOrHexWithoutLeadingZeros)
{
    // In decimal each number has a blank in front, the first one too. In hexadecimal there are no
    // blanks and no padding: 10 is written as "A", not "0A".
    EXPECT_EQ(colourValueText({192, 192, 192}, false), QStringLiteral(" 192, 192, 192"));
    EXPECT_EQ(colourValueText({192, 0, 10}, true), QStringLiteral("C0,0,A"));
}

TEST(RunDocumentWizard, ReplacesTheTextAndPutsTheCaretBack)
{
    TestEditor t;
    t.openWindow(QStringLiteral("<TITLE>a</TITLE>"));
    // The caret position 3 must survive the replacement of the whole text, but the selection of
    // four characters must not.
    t.pane().setSelStart(3);
    t.pane().setSelLength(4);
    EXPECT_TRUE(RunDocumentWizard(t.editor, [] { return TagPair{QStringLiteral("<TITLE>b</TITLE>"), QString()}; }));
    EXPECT_EQ(t.pane().text(), QStringLiteral("<TITLE>b</TITLE>"));
    EXPECT_EQ(t.pane().selStart(), 3);
    EXPECT_EQ(t.pane().selLength(), 0);
    // An empty DialogResult stands for a cancelled dialog: the command returns false, records
    // Cancel and leaves the text of the first run alone.
    EXPECT_FALSE(RunDocumentWizard(t.editor, [] { return DialogResult(); }));
    EXPECT_EQ(t.state.tags.WizardResult(), Marker::Cancel);
    EXPECT_EQ(t.pane().text(), QStringLiteral("<TITLE>b</TITLE>"));
}

TEST(AcceptDocument, ALongDocumentIsRewrittenOnlyAfterOk)
{
    TestEditor t;
    // The filler alone has LongDocumentLength characters, so together with the title the page is
    // longer than that and the question is asked.
    t.openWindow(QStringLiteral("<TITLE>a</TITLE>") + QString(LongDocumentLength, u'x'));
    DocumentFields fields;
    fields.title = QStringLiteral("b");
    fields.colours = NormalScheme;
    // The answers are used in order, one for each call: Cancel for the first, which yields no
    // text, and Ok for the second.
    t.ui.answer({Answer::Cancel, Answer::Ok});
    EXPECT_EQ(AcceptDocument(t.editor, fields), std::nullopt);
    // The new title element is exactly 16 characters long, so the comparison leaves out the long
    // filler.
    EXPECT_EQ(AcceptDocument(t.editor, fields)->left(16), QStringLiteral("<TITLE>b</TITLE>"));
    EXPECT_EQ(t.ui.messages.first(), (Message{LongDocumentQuestion, QStringLiteral("Are you sure ?"),
                                              MessageIcon::Question, MessageButtons::OkCancel}));
}

TEST(MetaBoxWithWizardLine, AddsTheMetaWizardsTextOnALineOfItsOwnOrNothingWhenCancelled)
{
    TestEditor t;
    const QString box = QStringLiteral("name=\"author\" content=\"Ann\"");
    // No META dialog has been set yet, so this call takes the cancelled path. Having no value is
    // different from an unchanged box.
    EXPECT_EQ(MetaBoxWithWizardLine(t.editor, box), std::nullopt);
    t.ui.dialogs.set<Dialog::MetaWizard>([](Editor&) { return std::optional<QString>(QStringLiteral("name=\"KeyWords\"")); });
    // The box doesn't end in a line break, so one is put in front of the new line as well as
    // behind it.
    EXPECT_EQ(MetaBoxWithWizardLine(t.editor, box), box + QStringLiteral("\nname=\"KeyWords\"\n"));
}

} // namespace

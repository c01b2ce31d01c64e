#include "core/base/text/tagcase.h"
#include "core/transforms/documenttransforms.h"
#include "core/transforms/swearfilter.h"
#include "qstringprinter.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace qhtml;

namespace {

QString lines(const QStringList& list)
{
    return list.join(QStringLiteral("\r\n"));
}

TEST(FormatAllHtml, LaysOutTheWorkedExampleInThirteenLines)
{
    const QString page = QStringLiteral(
        "<html><head><title>My page</title></head><body><table><tr><td>a</td></tr></table></body></html>");
    EXPECT_EQ(formattedHtml(page), lines({
                                       QStringLiteral("<HTML>"),
                                       QStringLiteral("<HEAD>"),
                                       QStringLiteral("<!-- **** Title Of Document **** --!>"),
                                       QStringLiteral("          <TITLE>My page</TITLE>"),
                                       QStringLiteral("</HEAD>"),
                                       QStringLiteral("    <BODY>"),
                                       QStringLiteral("    <TABLE>"),
                                       QStringLiteral("        <TR>"),
                                       QStringLiteral("            <TD>a</TD>"),
                                       QStringLiteral("        </TR>"),
                                       QStringLiteral("    </TABLE>"),
                                       QStringLiteral("</BODY>"),
                                       QStringLiteral("</HTML>"),
                                   }));
}

TEST(FormatAllHtml, ASecondRunIndentsAgainWithoutNewLineBreaks)
{
    const QString once = formattedHtml(QStringLiteral("<head><title>T</title></head><table><tr><td>a</td></tr></table>"));
    // The first title comment sits in a "tag" for the case conversion, so the second run upper-cases it.
    EXPECT_EQ(formattedHtml(once), lines({
                                       QStringLiteral("<HEAD>"),
                                       QStringLiteral("<!-- **** TITLE OF DOCUMENT **** --!>"),
                                       QStringLiteral("          <!-- **** Title Of Document **** --!>"),
                                       QStringLiteral("          <TITLE>T</TITLE>"),
                                       QStringLiteral("</HEAD>"),
                                       QStringLiteral("        <TABLE>"),
                                       QStringLiteral("                <TR>"),
                                       QStringLiteral("                        <TD>a</TD>"),
                                       QStringLiteral("                </TR>"),
                                       QStringLiteral("        </TABLE>"),
                                   }));
}

TEST(FormatAllHtml, Cases)
{
    struct Case
    {
        QString text;
        QString formatted;
    };
    const Case cases[] = {
        {QStringLiteral("<ul>\t<li>one\t<li>two</ul>"),
         QStringLiteral("<UL>          <LI>one          <LI>two</UL>")},                        // tabs go everywhere
        {QStringLiteral("<pre>a\tb</pre>"), QStringLiteral("<PRE>ab</PRE>")},                     // also in preformatted text
        {QStringLiteral("<link rel=x><img src=\"a.gif\"><br>"),
         QStringLiteral("          <LINK REL=X>\r\n  <IMG SRC=\"a.gif\">\r\n<BR>")},                 // "<LI" starts "<LINK"
        {QStringLiteral("<p>\r\n  <b>x</b> <i>y</i>"), QStringLiteral("<P>\r\n  <B>x</B> <I>y</I>")}, // only adds
        {QStringLiteral("no tags at all"), QStringLiteral("no tags at all")},
        {QString(), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(formattedHtml(c.text), c.formatted);
    }
}

TEST(TagCaseConversion, ChangesOnlyTheAsciiLettersOfTagsOutsideQuotes)
{
    struct Case
    {
        bool upper;
        QString text;
        QString converted;
    };
    const Case cases[] = {
        {true, QStringLiteral("<a href=\"Page.htm\" target=main>Go</a>"), QStringLiteral("<A HREF=\"Page.htm\" TARGET=MAIN>Go</A>")},
        {false, QStringLiteral("<IMG SRC=\"LOGO.GIF\" ALT=Logo>"), QStringLiteral("<img src=\"LOGO.GIF\" alt=logo>")},
        // A ">" inside quotes ends the tag: what follows it keeps its case.
        {false, QStringLiteral("<IMG ALT=\"a>b\" SRC=x>"), QStringLiteral("<img alt=\"a>b\" SRC=x>")},
        {true, QStringLiteral("Plain text, no tags"), QStringLiteral("Plain text, no tags")},
        {false, QStringLiteral("Plain TEXT, \"no\" tags>"), QStringLiteral("Plain TEXT, \"no\" tags>")},
        {true, QStringLiteral("<!-- a note -->"), QStringLiteral("<!-- A NOTE -->")},
        // A "<" inside quotes starts a new tag, and its ">" ends it.
        {true, QStringLiteral("<a title=\"x<b>y\">"), QStringLiteral("<A TITLE=\"x<B>y\">")},
        // Letters of other scripts stay as written, in unquoted values too.
        {true, QStringLiteral("<p title=Größe class=\"Ä\">Ärger</p>"), QStringLiteral("<P TITLE=GRößE CLASS=\"Ä\">Ärger</P>")},
        {false, QStringLiteral("<P TITLE=ΣΟΦΙΑ>"), QStringLiteral("<p title=ΣΟΦΙΑ>")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(foldTagCase(c.text, c.upper), c.converted);
    }
}

TEST(LineBreakRemoval, JoinsTheLinesWithoutABlank)
{
    EXPECT_EQ(withoutLineBreaks(QStringLiteral("one\r\ntwo\r\n\r\nthree\r\n")), QStringLiteral("onetwothree"));
    EXPECT_EQ(withoutLineBreaks(QStringLiteral("a\rb\nc")), QStringLiteral("abc"));
}

TEST(SwearFilter, ReplacesListedWordsFollowedByABlank)
{
    struct Case
    {
        QString text;
        QString replacement;
        QString filtered;
    };
    const Case cases[] = {
        {QStringLiteral("What a load of crap today"), QStringLiteral("xxx"), QStringLiteral("What a load of xxx today")},
        {QStringLiteral("that is crap"), QStringLiteral("xxx"), QStringLiteral("that is crap")}, // no blank after it
        {QStringLiteral("Crap CRAP crap "), QStringLiteral("xxx"), QStringLiteral("xxx xxx xxx ")},
        {QStringLiteral("a pickarse here"), QStringLiteral("xxx"), QStringLiteral("a pickxxx here")}, // end of a word
        {QStringLiteral("shiter shit fucking "), QStringLiteral("*"), QStringLiteral("* * * ")},
        {QStringLiteral("crap day"), QString(), QStringLiteral(" day")}, // a cancelled answer
        // A replacement holding a listed word is not searched again for that word.
        {QStringLiteral("crap crap day"), QStringLiteral("crap"), QStringLiteral("crap crap day")},
        {QStringLiteral("crap day"), QStringLiteral("CRAP CRAP"), QStringLiteral("CRAP CRAP day")},
        // Nor by a later word of the list, nor with the letters before it.
        {QStringLiteral("shit day"), QStringLiteral("a fart"), QStringLiteral("a fart day")},
        {QStringLiteral("pickarshit day"), QStringLiteral("se"), QStringLiteral("pickarse day")},
        {QStringLiteral("arse Twat twats "), QStringLiteral("-"), QStringLiteral("- - - ")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(withoutSwearWords(c.text, c.replacement), c.filtered);
    }
    EXPECT_EQ(SwearWords().size(), 19);
}

} // namespace

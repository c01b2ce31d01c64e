#include "core/base/text/tagcase.h"
#include "core/transforms/documenttransforms.h"
#include "core/transforms/swearfilter.h"
#include "qstringprinter.h"

#include <QStringList>

#include <functional>

#include <gtest/gtest.h>

using namespace qhtml;

namespace {

// Puts CR LF between the lines but none after the last, so an expected text built with it also
// states that the formatter adds no final line end.
QString lines(const QStringList& list)
{
    return list.join(QStringLiteral("\r\n"));
}

// The input has no white space between its tags, so each break, each indent and the title comment
// in the result was added by the formatter. Nesting shows in the blanks: 4 before TABLE, 8 before
// TR and 12 before TD.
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
    // The first title comment stays as it was written: comments keep their case.
    EXPECT_EQ(formattedHtml(once), lines({
                                       QStringLiteral("<HEAD>"),
                                       QStringLiteral("<!-- **** Title Of Document **** --!>"),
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

struct RewriteCase
{
    QString text;
    QString result;
};

void expectEach(const std::initializer_list<RewriteCase>& cases, const std::function<QString(const QString&)>& rewrite)
{
    for (const RewriteCase& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(rewrite(c.text), c.result);
    }
}

TEST(FormatAllHtml, Cases)
{
    expectEach({
                   {QStringLiteral("<ul>\t<li>one\t<li>two</ul>"),
                    QStringLiteral("<UL>          <LI>one          <LI>two</UL>")}, // tabs go
                   {QStringLiteral("<link rel=x><img src=\"a.gif\"><br>"),
                    QStringLiteral("          <LINK REL=x>\r\n  <IMG SRC=\"a.gif\">\r\n<BR>")}, // "<LI" starts "<LINK"
                   {QStringLiteral("<p>\r\n  <b>x</b> <i>y</i>"), QStringLiteral("<P>\r\n  <B>x</B> <I>y</I>")}, // only adds
                   {QStringLiteral("no tags at all"), QStringLiteral("no tags at all")},
                   {QString(), QString()},
               },
               formattedHtml);
}

// Pages as they are written today come through whole: the content of PRE, TEXTAREA, SCRIPT and
// STYLE as written, and no blank or line end where a browser would show it.
TEST(FormatAllHtml, KeepsWhatABrowserShows)
{
    expectEach(
        {
            // Code listings keep their tabs and get no line ends.
            {QStringLiteral("<pre>\tif (x)\r\n\t\ty();</pre>"), QStringLiteral("<PRE>\tif (x)\r\n\t\ty();</PRE>")},
            {QStringLiteral("<pre><b>a</b><i>b</i></pre><p>"), QStringLiteral("<PRE><B>a</B><I>b</I></PRE>\r\n<P>")},
            {QStringLiteral("<textarea>\ta</textarea>"), QStringLiteral("<TEXTAREA>\ta</TEXTAREA>")},
            {QStringLiteral("<head><script>if (a<b)\tgo();</script><style>p\t{}</style></head>"),
             QStringLiteral("<HEAD>\r\n<SCRIPT>if (a<b)\tgo();</SCRIPT><STYLE>p\t{}</STYLE>\r\n</HEAD>")},
            {QStringLiteral("<script src=x.js></script>"), QStringLiteral("<SCRIPT SRC=x.js></SCRIPT>")},
            // Between two inline elements, and inside a word, a line end would show as a blank.
            {QStringLiteral("<code><a>Listen</a></code>, <b>so</b><i>on</i>"),
             QStringLiteral("<CODE><A>Listen</A></CODE>, <B>so</B><I>on</I>")},
            {QStringLiteral("<p>a<img src=x.gif>b</p>"), QStringLiteral("<P>a<IMG SRC=x.gif>b</P>")},
            {QStringLiteral("<li><a href=x>one</a></li>"), QStringLiteral("          <LI>\r\n<A HREF=x>one</A>\r\n</LI>")},
            // A tab between two words leaves a blank; one inside a tag too.
            {QStringLiteral("<td>one\ttwo</td>"), QStringLiteral("            <TD>one two</TD>")},
            {QStringLiteral("<title>My\tpage</title>"), QStringLiteral("<!-- **** Title Of Document **** --!>\r\n          <TITLE>My page</TITLE>")},
            {QStringLiteral("<a\thref=x>"), QStringLiteral("<A HREF=x>")},
            {QStringLiteral("<img alt=\"a\tb\">"), QStringLiteral("<IMG ALT=\"a\tb\">")},
            // Only real tags are laid out: not a "<" in text, a value or a comment.
            {QStringLiteral("1 <2 <td>x"), QStringLiteral("1 <2             <TD>x")},
            {QStringLiteral("<img alt=\"a><td>\"><!-- <td><tr> -->"), QStringLiteral("<IMG ALT=\"a><td>\"><!-- <td><tr> -->")},
        },
        formattedHtml);
}

TEST(TagCaseConversion, ChangesOnlyElementAndAttributeNames)
{
    struct Case
    {
        bool upper;
        QString text;
        QString converted;
    };
    const Case cases[] = {
        {true, QStringLiteral("<a href=\"Page.htm\" target=main>Go</a>"), QStringLiteral("<A HREF=\"Page.htm\" TARGET=main>Go</A>")},
        {false, QStringLiteral("<IMG SRC=\"LOGO.GIF\" ALT=Logo>"), QStringLiteral("<img src=\"LOGO.GIF\" alt=Logo>")},
        // A ">" inside quotes belongs to the value, as in HTML: what follows it is the same tag.
        {false, QStringLiteral("<IMG ALT=\"a>b\" SRC=x>"), QStringLiteral("<img alt=\"a>b\" src=x>")},
        {true, QStringLiteral("Plain text, no tags"), QStringLiteral("Plain text, no tags")},
        {false, QStringLiteral("Plain TEXT, \"no\" tags>"), QStringLiteral("Plain TEXT, \"no\" tags>")},
        // Values, quoted or not, keep their case: file names on a server that tells case apart,
        // classes, scripts.
        {true, QStringLiteral("<img src=../../images/left.gif width=10>"), QStringLiteral("<IMG SRC=../../images/left.gif WIDTH=10>")},
        {true, QStringLiteral("<body class=main onload=init()>"), QStringLiteral("<BODY CLASS=main ONLOAD=init()>")},
        {true, QStringLiteral("<a title='Ann Lee' href = Page.htm>"), QStringLiteral("<A TITLE='Ann Lee' HREF = Page.htm>")},
        {true, QStringLiteral("<a title=\"x<b>y\">"), QStringLiteral("<A TITLE=\"x<b>y\">")},
        // The content of SCRIPT, STYLE, TITLE and TEXTAREA holds no tags.
        {true, QStringLiteral("<script>if (a<b) x = \"<p>\";</script>"), QStringLiteral("<SCRIPT>if (a<b) x = \"<p>\";</SCRIPT>")},
        {false, QStringLiteral("<STYLE>P<B {}</Style >"), QStringLiteral("<style>P<B {}</style >")},
        {true, QStringLiteral("<title>A <b> title</title><textarea><i>x</i></textarea>"),
         QStringLiteral("<TITLE>A <b> title</TITLE><TEXTAREA><i>x</i></TEXTAREA>")},
        // A "<" starts a tag only before a letter, "/", "!" or "?".
        {true, QStringLiteral("1 <2 caf&eacute; <b>x</b>"), QStringLiteral("1 <2 caf&eacute; <B>x</B>")},
        {true, QStringLiteral("a < b <= c"), QStringLiteral("a < b <= c")},
        // Comments and declarations stay as written: a server include names a file.
        {true, QStringLiteral("<!--#include virtual=header.html --><!-- a note --><!DOCTYPE html>"),
         QStringLiteral("<!--#include virtual=header.html --><!-- a note --><!DOCTYPE html>")},
        {true, QStringLiteral("<!-- a -- b --><p>"), QStringLiteral("<!-- a -- b --><P>")},
        // Where a quote was left open, the rest of the tag stays as written: what HTML takes for
        // names there are the author's values.
        {true, QStringLiteral("<a href=\"x.htm>Go</a> <b class=\"new\" id=x>"), QStringLiteral("<A HREF=\"x.htm>Go</a> <b class=\"new\" id=x>")},
        // A tag never closed folds to the end, as far as it goes.
        {true, QStringLiteral("<a href=x"), QStringLiteral("<A HREF=x")},
        // Letters of other scripts stay as written.
        {true, QStringLiteral("<p title=Größe class=\"Ä\">Ärger</p>"), QStringLiteral("<P TITLE=Größe CLASS=\"Ä\">Ärger</P>")},
        {false, QStringLiteral("<P TITLE=ΣΟΦΙΑ>"), QStringLiteral("<p title=ΣΟΦΙΑ>")},
        // Names compare as in HTML, by ASCII letters: ending in a long s this is no NOFRAMES
        // element, and what follows it holds tags.
        {true, QStringLiteral("<noframeſ><b>x</b></noframeſ>"), QStringLiteral("<NOFRAMEſ><B>x</B></NOFRAMEſ>")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(foldTagCase(c.text, c.upper), c.converted);
    }
}

// No two words run together: a line end between two characters that are not blanks leaves one
// blank, unless it stands beside the tag of a block, where a browser shows none.
TEST(LineBreakRemoval, NeverJoinsTwoWords)
{
    expectEach(
        {
            {QStringLiteral("one\r\ntwo\r\n\r\nthree"), QStringLiteral("one two three")},
            {QStringLiteral("a\rb\nc"), QStringLiteral("a b c")},
            {QStringLiteral("so \r\nmany\r\n  more"), QStringLiteral("so many  more")},
            // Inside a tag too.
            {QStringLiteral("<META\r\nNAME=x>"), QStringLiteral("<META NAME=x>")},
            {QStringLiteral("<b>x</b>\r\n<i>y</i>"), QStringLiteral("<b>x</b> <i>y</i>")},
            {QStringLiteral("<title>My\r\npage</title>"), QStringLiteral("<title>My page</title>")},
            {QStringLiteral("<tr>\r\n<td>a</td>\r\n</tr>\r\n"), QStringLiteral("<tr><td>a</td></tr>")},
            // A selection's edges count as words: the text beyond them is not known.
            {QStringLiteral("line\r\n"), QStringLiteral("line ")},
            // PRE, TEXTAREA, SCRIPT and STYLE keep their lines.
            {QStringLiteral("<pre>a\r\n\tb</pre>\r\n<p>"), QStringLiteral("<pre>a\r\n\tb</pre><p>")},
            {QStringLiteral("<script>// note\r\nrun();</script>"), QStringLiteral("<script>// note\r\nrun();</script>")},
            {QStringLiteral("<style>p {\r\n}</style><textarea>a\r\nb</textarea>"),
             QStringLiteral("<style>p {\r\n}</style><textarea>a\r\nb</textarea>")},
        },
        withoutLineBreaks);
}

TEST(SwearFilter, ReplacesListedWordsFollowedByABlank)
{
    struct Case
    {
        QString text;
        QString replacement;
        QString filtered;
    };
    // A match ignores case, needs a blank after the word and leaves that blank in place; letters
    // before the word don't prevent it. In "pickarshit day" the last four letters of the first
    // word become "se", which spells another listed ending before a blank, yet the result stands
    // because replaced text is not searched again. An empty replacement simply deletes the word.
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
    // Pins the length of the list, so adding or removing a word has to be matched here.
    EXPECT_EQ(SwearWords().size(), 19);
}

} // namespace

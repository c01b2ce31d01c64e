/*
 * Checks the conversion of Rich Text bytes to HTML by comparing the whole output string, blanks,
 * line ends and tag order included. Tests hand named cases to one helper, which converts each
 * input and compares; a second helper loads inputs kept as files in the test data folder. The
 * converter is called as a plain function from bytes to text, so no editor or window is set up. A
 * change to the spacing or nesting rules shows up in many cases at once.
 */
#include "core/transforms/rtfconverter.h"
#include "testhome.h"

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

// One input and the exact HTML it must give. QByteArray built from a C string stops at the first
// NUL, so an input holding one would need its length given.
struct Conversion
{
    const char* what;
    QByteArray rtf;
    QString html;
};

void expectConversions(const std::vector<Conversion>& cases)
{
    for (const Conversion& c : cases) {
        // The cases share one comparison line, so this trace is what tells a failing case apart;
        // it ends with the loop body.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(RichTextToHtml(c.rtf), c.html);
    }
}

QString convertedFile(const char* name)
{
    return RichTextToHtml(TestHome::read(testData(QStringLiteral("rtf/") + QLatin1String(name))));
}

// Files written by hand for these tests, each with every line ended by a line feed only.
TEST(RichTextConverter, HandWrittenFilesConvertExactly)
{
    // The files hold bare line feeds but the results hold CR LF, so the change of line ends is
    // checked along with the tags. A FONT with a colour and no size has two blanks before COLOR;
    // with a size, SIZE=+1 stands between them.
    const std::pair<const char*, QString> files[] = {
        {"plain.rtf", QStringLiteral(" Just plain text on one line.\r\n<BR> \r\n")},
        {"bold-italic.rtf",
         QStringLiteral(" Some <B> bold</B>  and <I> italic</I>  and <U> underlined</U>  words.\r\n"
                        "<BR> <B><I> Both at once</I></B> \r\n"
                        "<BR> \r\n")},
        {"colours.rtf",
         QStringLiteral(" Black, <FONT  COLOR=\"#FF0000\"> red</FONT>, <FONT  COLOR=\"#008000\"> green</FONT>  and "
                        "<FONT SIZE=+1 COLOR=\"#0000FF\"> big blue</FONT>  text.\r\n"
                        "<BR> \r\n")},
        {"letter.rtf",
         QStringLiteral("<P ALIGN=CENTER><FONT SIZE=+2 COLOR=\"#000080\"> Harbour Street Books\r\n"
                        "<BR> </FONT></P> <P ALIGN=RIGHT> 12 March 1998\r\n<BR> </P> <FONT SIZE=+1> "
                        "Dear Mrs Ashdown,\r\n<BR> \r\n<BR> Thank you for your letter of<TAB> 3 March. "
                        "Your order left today.\r\n<BR> \r\n<BR> Yours sincerely,\r\n<BR> <I> Tom Reed</I> "
                        "\r\n"
                        "<BR> </FONT>\r\n")},
        {"escapes.rtf", QStringLiteral(u" Caf\u00e9 cr\u00e8me br\u00fbl\u00e9e, a backslash \\ and braces { } here.\r\n<BR> \r\n")},
    };
    for (const auto& [name, html] : files) {
        SCOPED_TRACE(name);
        EXPECT_EQ(convertedFile(name), html);
    }
}

// Written by LibreOffice 7.4 (libreoffice --headless --infilter="HTML (StarWriter)" --convert-to rtf) from
// libreoffice-letter-source.html: a heading, bold, italic, underline, two colours, a list and the
// tables, styles and list definitions of a real header. Its colour table starts with the default
// colour; it has no language word, so the body starts at the first paragraph's defaults.
TEST(RichTextConverter, AFileWrittenByAWordProcessor)
{
    const QString expected = QString::fromUtf8(TestHome::read(testData(QStringLiteral("rtf/libreoffice-letter.htm"))));
    EXPECT_EQ(convertedFile("libreoffice-letter.rtf"), expected);
    // These look at the expected page, not at the conversion: if the file on disk were replaced by
    // one that lacks the heading's size, the colour or the list item, the comparison above could
    // still agree, but these would fail.
    EXPECT_TRUE(expected.startsWith(QStringLiteral("  <P ALIGN=CENTER><B><FONT SIZE=+4>Harbour Street Books\r\n")));
    EXPECT_TRUE(expected.contains(QStringLiteral("<FONT  COLOR=\"#CC0000\">out of print</FONT>")));
    EXPECT_TRUE(expected.contains(QStringLiteral("<LI> The Sea Road")));
}

TEST(RichTextConverter, WorkedExample)
{
    expectConversions({
        {"three lines",
         "{\\colortbl\\red0\\green0\\blue0;\\red255\\green0\\blue0;}\r\n\\deflang2057"
         "\\pard\\plain\\fs20 Plain \\b bold\\b0  and \\i\\fs28\\cf1 big\\i0\\fs20  end\r\n"
         "\\par }",
         QStringLiteral(" Plain <B> bold</B>  and <I><FONT SIZE=+1 COLOR=\"#FF0000\"> big</FONT></I>  end\r\n<BR> \r\n")},
        {"line feeds and lone carriage returns end lines too",
         "{\\colortbl\\red0\\green0\\blue0;\\red255\\green0\\blue0;}\r\\deflang2057\\pard"
         "\\plain\\fs20 Plain \\b bold\\b0  and \\i\\fs28\\cf1 big\\i0\\fs20  end\n\\par "
         "}\n",
         QStringLiteral(" Plain <B> bold</B>  and <I><FONT SIZE=+1 COLOR=\"#FF0000\"> big</FONT></I>  end\r\n<BR> \r\n")},
    });
}

// Blanks and line breaks before the body are what stands between the header's tables; the body
// starts at the first paragraph mark, paragraph defaults, language word or text.
TEST(RichTextConverter, TheBodysStart)
{
    // A blank after \pard or \par is kept as text, while the one after \rtf1 comes before the body
    // and is dropped. A final CR LF follows input that ends in text or a brace, but not input that
    // ends right after \par; it stands before the closing tags of formatting still on. With \b\par
    // the BR precedes B, since the element opens when text comes.
    expectConversions({
        {"text before the first paragraph mark is kept", "{\\rtf1 Hello\\par World}",
         QStringLiteral(u"Hello<BR> World\r\n")},
        {"the blanks and line breaks between the header's tables are dropped",
         "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\n{\\colortbl;\\red255\\green0\\blue0;}\n\\pard Text\\par}",
         QStringLiteral(u" Text<BR>\r\n")},
        {"formatting in effect when the body starts is kept", "\\b\\par Text",
         QStringLiteral(u"<BR><B> Text\r\n</B>")},
        {"and so it is when the body starts with the first paragraph's defaults",
         "{\\rtf1\\ansi\\b{\\fonttbl{\\f0 Arial;}}\\pard Bold\\par}",
         QStringLiteral(u"<B> Bold<BR></B>\r\n")},
        {"an empty file", "", QString()},
    });
}

// Formatting follows the file's groups and its words that turn it off: an element closes where
// what it stands for ends, and what it held that still applies opens again.
TEST(RichTextConverter, Formatting)
{
    // Apart from P, elements nest in the order they open, so ending an outer one closes the inner
    // one too and opens it again. \pard ends the alignment but leaves bold on, hence B returns in
    // the paragraph after the title. Among the sizes, 20 and 26 give no tag, 22 gives a bare FONT,
    // and neighbours on one step, such as 24 and 28, share an element. The 150 \b words must give
    // one B, and the \i behind them must still be seen.
    expectConversions({
        {"a group's end ends what the group set", "\\pard a {\\b bold} b\\par",
         QStringLiteral(u" a <B> bold</B> b<BR>")},
        {"off words", "\\pard \\b a\\b0 b \\i c\\i0 d \\ul e\\ulnone f \\ul g\\ul0 h \\b\\i\\ul i\\plain j",
         QStringLiteral(u" <B> a</B>b <I> c</I>d <U> e</U>f <U> g</U>h <B><I><U> i</U></I></B>j\r\n")},
        {"what an element that ends held inside it is opened again", "\\pard \\b a \\i b\\b0  c\\i0  d",
         QStringLiteral(u" <B> a <I> b</I></B><I>  c</I>  d\r\n")},
        {"the alignment is outermost", "\\pard\\b\\qc Title\\par\\pard Text\\par",
         QStringLiteral(u"<P ALIGN=CENTER><B> Title<BR></B></P><B> Text<BR></B>")},
        {"hidden text is not shown", "\\pard a {\\v hidden}b\\par",
         QStringLiteral(u" a b<BR>")},
        {"LibreOffice's associated bold and italic",
         "\\pard {\\b0\\dbch\\ab\\loch one} {\\rtlch\\ab \\ltrch\\b0 two} {\\ai three}",
         QStringLiteral(u" <B> one</B>   two <I> three</I>\r\n")},
        {"every size of the table, one FONT tag at a time",
         "\\deflang1 \\fs16 a\\fs18 a\\fs22 a\\fs24 a\\fs28 a\\fs32 a\\fs36 a\\fs40 a"
         "\\fs44 a\\fs48 a\\fs52 a\\fs56 a\\fs72 a\\fs96 a\\fs144 a\\fs20 a\\fs26 a",
         QStringLiteral(u" <FONT SIZE=-2> a</FONT><FONT SIZE=-1>a</FONT><FONT>a</FONT><FONT SIZE=+1>aa</FONT><FONT "
                        u"SIZE=+2>aa</FONT><FONT SIZE=+3>aa</FONT><FONT SIZE=+4>a</FONT><FONT SIZE=+5>a</FONT><FONT "
                        u"SIZE=+6>a</FONT><FONT SIZE=+7>aa</FONT><FONT SIZE=+8>a</FONT>aa\r\n")},
        {"a colour word alone makes the FONT tag with two blanks",
         "{\\colortbl;\\red255\\green0\\blue0;}\\pard \\cf1 red\\cf0 plain",
         QStringLiteral(u" <FONT  COLOR=\"#FF0000\"> red</FONT>plain\r\n")},
        {"a size named without a colour ends the colour its group named, not its parent's",
         "{\\colortbl;\\red255\\green0\\blue0;}\\pard \\cf1 red \\fs28 big\\fs20  {\\cf1 red {\\fs28 big red}}\n",
         QStringLiteral(u" <FONT  COLOR=\"#FF0000\"> red </FONT><FONT SIZE=+1> big</FONT>  <FONT "
                        u" COLOR=\"#FF0000\"> red </FONT><FONT SIZE=+1 COLOR=\"#FF0000\"> big red</FONT>\r\n")},
        {"words are compared whole and case-sensitively", "\\deflang1 \\B a\\bold b\\fs2 c\\TAB d",
         QStringLiteral(u"  abcd\r\n")},
        {"formatting still open at the end is closed", "\\deflang1 \\b\\i\\ul x",
         QStringLiteral(" <B><I><U> x\r\n</U></I></B>")},
        {"a control run of more than 100 words counts every word",
         "\\pard " + QByteArray("\\b").repeated(150) + "\\i x",
         QStringLiteral(" <B><I> x\r\n</I></B>")},
    });
}

// Groups that hold no text of the document are skipped whole.
TEST(RichTextConverter, Destinations)
{
    // Skipping does not depend on \* alone: \pict, \header and \fonttbl go by their own word. Nor
    // does \* settle it, as \shpinst is marked so but is entered to reach the paragraph in
    // \shptxt, while its \sp properties are dropped. For a list item the whole \listtext or
    // \pntext group, bullet and tab included, is replaced by one LI tag.
    expectConversions({
        {"a group marked \\* with a word the converter does not know",
         "\\pard a{\\*\\generator Writer 7.4;}{\\*\\abilist\\abilistid1 NULL NULL %L Bullet List}b",
         QStringLiteral(u" ab\r\n")},
        {"bookmarks, their names with braces written as escapes",
         "\\pard {\\*\\bkmkstart s\\{1\\}}{\\*\\bkmkend s\\{1\\}}Heading",
         QStringLiteral(u" Heading\r\n")},
        {"the tables and properties of the header",
         "{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\stylesheet{\\s1 Heading 1;}}{\\info{\\title "
         "A title}{\\author Ann}}{\\*\\listtable{\\list{\\listlevel{\\leveltext \\'01"
         "\\u8226 ?;}}}}{\\*\\pgdsctbl{\\pgdsc0 Default Page Style;}}\\pard Body\\par}",
         QStringLiteral(u" Body<BR>\r\n")},
        {"headers, footers, notes and index entries",
         "\\pard {\\header Page head}{\\footer Page foot}Text{\\footnote A note}{\\xe entry}{\\*\\annotation remark}.",
         QStringLiteral(u" Text.\r\n")},
        {"pictures, and an object's data but not its result",
         "\\pard a{\\pict\\pngblip 89504e47}b {\\object{\\*\\objdata 0105}{\\result shown}}",
         QStringLiteral(u" ab shown\r\n")},
        {"a shape's properties but not its text",
         "\\pard {\\shp{\\*\\shpinst{\\sp{\\sn shapeType}{\\sv 202}}{\\sp{\\sn dxWrapDistLeft}{"
         "\\sv 72390}}{\\shptxt \\pard Framed\\par}}}after",
         QStringLiteral(u"  Framed<BR>after\r\n")},
        {"the number or bullet of a list item, for which LI stands",
         "\\pard {\\listtext\\pard\\plain \\u8226\\'95\\tab}First\\par{\\*\\pn\\pnlvlblt{"
         "\\pntxtb \\'b7}}{\\pntext \\'b7\\tab}Second\\par\n",
         QStringLiteral(u" <LI>First<BR><LI>Second<BR>")},
    });
}

// A field is an instruction group, followed here by a result group in most cases. The page shows
// the result, and for HYPERLINK the instruction supplies the address of the A element around it;
// MACROBUTTON has no result here, so the words after the macro's name None are shown.
TEST(RichTextConverter, Fields)
{
    // A backslash inside an instruction is itself escaped in the file, so the converter must undo
    // that to find the switch \l. Its argument follows the address after a #, giving
    // notes.htm#part2, or #top without a file; the \o tip is dropped. An ampersand or quote in the
    // address is written as an entity, which keeps the attribute's value whole.
    expectConversions({
        {"a hyperlink's result in an A element, its instruction not shown",
         "{\\colortbl;\\red0\\green0\\blue128;}\\pard See {\\field{\\*\\fldinst HYPERLINK "
         "\"https://example.org/a?b=1&c=2\" }{\\fldrslt {\\ul\\cf1 the page}}}.",
         QStringLiteral(u" See <A HREF=\"https://example.org/a?b=1&amp;c=2\"><U><FONT  COLOR=\"#000080\"> "
                        u"the page</FONT></U></A>.\r\n")},
        {"an anchor, with the file or alone",
         "\\pard {\\field{\\*\\fldinst HYPERLINK \"notes.htm\" \\\\l \"part2\" \\\\o "
         "\"tip\"}{\\fldrslt Part 2}} {\\field{\\*\\fldinst HYPERLINK \\\\l \"top\"}{"
         "\\fldrslt Top}}",
         QStringLiteral(u" <A HREF=\"notes.htm#part2\">Part 2</A> <A HREF=\"#top\">Top</A>\r\n")},
        {"a target that would run in the page gives no link",
         "\\pard {\\field{\\*\\fldinst HYPERLINK \"javascript:alert(1)\"}{\\fldrslt click}} "
         "{\\field{\\*\\fldinst HYPERLINK x\"onclick=\"y}{\\fldrslt quoted}}",
         QStringLiteral(u" click <A HREF=\"x&quot;onclick=&quot;y\">quoted</A>\r\n")},
        {"other fields give their result",
         "\\pard Page {\\field{\\*\\fldinst PAGE }{\\fldrslt 3}} of {\\field{\\*\\fldinst NUMPAGES}{\\fldrslt 7}}",
         QStringLiteral(u" Page 3 of 7\r\n")},
        {"a field a template leaves to be filled in shows its text",
         "\\pard Dear {\\field{\\*\\fldinst MACROBUTTON None <Recipient's name>}},\n",
         QStringLiteral(u" Dear &lt;Recipient's name&gt;,\r\n")},
    });
}

TEST(RichTextConverter, SymbolsEscapesAndCodePages)
{
    expectConversions({
        {"symbol words give their characters, their blank no space",
         "\\pard 10\\endash 20, a\\emdash b, \\lquote one\\rquote  \\ldblquote two\\rdblquote , \\bullet  item",
         QStringLiteral(u" 10\u201320, a\u2014b, \u2018one\u2019 \u201ctwo\u201d, \u2022 item\r\n")},
        {"escaped symbols", "\\pard a\\~b, non\\_breaking, soft\\-hyphen, back\\\\slash \\{braces\\}",
         QStringLiteral(u" a&nbsp;b, non\u2011breaking, soft&shy;hyphen, back\\slash {braces}\r\n")},
        {"a tab and a line break", "\\pard a\\tab b\\line c\\tab}d",
         QStringLiteral(u" a<TAB> b<BR> c<TAB> d\r\n")},
        {"a Unicode character and the character standing in for it",
         "\\pard na\\u239?ve caf\\u233\\'e9 \\u8220\"quoted\\u8221\"",
         QStringLiteral(u" na\u00efve caf\u00e9 \u201cquoted\u201d\r\n")},
        {"no stand-in, and two of them", "\\pard {\\uc0\\u8364 5} {\\uc2\\u8364\\'80\\'80 6} \\u8364?7",
         QStringLiteral(u" \u20ac5 \u20ac 6 \u20ac7\r\n")},
        {"a character beyond the first plane, written as a pair; a half alone gives nothing",
         "\\pard \\u-10179?\\u-8694? and \\u-10179? alone",
         QStringLiteral(u" \U0001f60a and  alone\r\n")},
        {"escaped control characters give nothing", "\\pard a\\'01\\'0d\\u7?b",
         QStringLiteral(u" ab\r\n")},
        {"escaped bytes in the document's code page",
         "{\\rtf1\\ansi\\ansicpg1251\\pard \\'cf\\'f0\\'e8\\'e2\\'e5\\'f2\\par}",
         QStringLiteral(u" \u041f\u0440\u0438\u0432\u0435\u0442<BR>\r\n")},
        {"two bytes make one character in a code page of two-byte characters",
         "{\\rtf1\\ansi\\ansicpg932\\pard \\'82\\'a0\\'82\\'a2\\par}",
         QStringLiteral(u" \u3042\u3044<BR>\r\n")},
        {"Windows-1252 without a code page, and for one the system does not know",
         "{\\rtf1\\ansi\\ansicpg99999\\pard caf\\'e9 \\'80\\par}",
         QStringLiteral(u" caf\u00e9 \u20ac<BR>\r\n")},
        {"the document's <, > and & are text", "\\pard <title> a < b && c > d\n",
         QStringLiteral(u" &lt;title&gt; a &lt; b &amp;&amp; c &gt; d\r\n")},
    });
}

// A backslash at the end of a line counts as a paragraph mark, as between four and five. \sect
// adds a BR just when text stands before it: one\sect gives one, two\par\sect gives no second.
TEST(RichTextConverter, ParagraphsAndTables)
{
    // One TABLE spans consecutive rows and closes at a paragraph without \intbl or at the end of
    // the input. Bold left on at \cell is closed in that TD and opened again in the next one with
    // text. Nested cells make no inner table: \nestcell ends a line with BR and \nestrow adds
    // nothing.
    expectConversions({
        {"a paragraph mark wherever it stands", "{\\pard one\\par}{\\pard two\\par\\pard three\\par\nfour\\\nfive}",
         QStringLiteral(u" one<BR> two<BR> three<BR>four<BR>five\r\n")},
        {"a section break ends a paragraph that has text", "\\pard one\\sect\\sectd two\\par\\sect\\sectd three",
         QStringLiteral(u" one<BR> two<BR> three\r\n")},
        {"a table, and the paragraph after it",
         "\\pard before\\par\\trowd\\cellx1000\\cellx2000\\pard\\intbl {\\b a}\\cell "
         "b\\cell\\row\\trowd\\cellx1000\\cellx2000\\pard\\intbl c\\cell\\cell\\row\\pard "
         "after\\par",
         QStringLiteral(u" before<BR>  <TABLE><TR><TD><B>a</B></TD> <TD>b</TD></TR> <TR><TD>c</TD><TD></TD></TR> "
                        u"</TABLE>after<BR>")},
        {"formatting goes on from cell to cell, each cell holding its own tags",
         "\\pard\\intbl \\b bold\\cell plain\\b0\\cell\\row",
         QStringLiteral(u"  <TABLE><TR><TD><B>bold</B></TD> <TD><B>plain</B></TD></TR></TABLE>")},
        {"a nested table's cells are lines of the cell around it",
         "\\pard\\intbl a\\nestcell b\\nestcell{\\*\\nesttableprops\\nestrow}\\cell\\row",
         QStringLiteral(u" <TABLE><TR><TD>a<BR> b<BR></TD></TR></TABLE>")},
    });
}

// A control word's blank and the file's line breaks are no text to a reader.
TEST(RichTextConverter, LooseSpace)
{
    // A line break is dropped between two letters, as in Hel and lo, but kept as CR LF where a
    // blank stands on one side, as after one and before three. The blank that ends \f1 would part
    // Bold from ness, so it goes too. Input that is not Rich Text keeps its line breaks even
    // between two characters.
    expectConversions({
        {"a blank that ends a control word, or a line break, never parts two characters",
         "{\\rtf1\\pard {\\b Bold}{\\f1 ness} Hel\nlo wor\\loch\nld}",
         QStringLiteral(u" <B> Bold</B>ness Hello world\r\n")},
        {"elsewhere they stay, as in the file", "{\\rtf1\\pard one \ntwo\n three \\b four\n\\par}",
         QStringLiteral(u" one \r\ntwo\r\n three <B> four\r\n<BR></B>\r\n")},
        {"a file of other text keeps its lines", "Dear Sam,\nSee you at 10.\n",
         QStringLiteral(u"Dear Sam,\r\nSee you at 10.\r\n")},
    });
}

// Colour words number the entries as written; an entry without a colour component is the default
// colour, which gives no tag.
TEST(RichTextConverter, ColourTable)
{
    // Entry i has red i and no green or blue, so the tag tells which entry was read: index 20 is
    // 14 in hexadecimal, hence #140000. The lambda is called at once so that the finished table
    // can be const.
    const QByteArray twentyOne = [] {
        QByteArray table = "{\\colortbl";
        for (int i = 0; i < 21; ++i)
            table += "\\red" + QByteArray::number(i) + "\\green0\\blue0;";
        return table + "}\r\n";
    }();
    // Components become two digits by cutting the hexadecimal text: 256 is 100, giving 10, and
    // 4095 is FFF, giving FF. For blue the first four characters count, so 65535 is read as 6553,
    // which is 1999, giving 19. An entry without components still takes a number, so in the table
    // with two of them \cf3 is the fourth entry. \cf01 means 1 and \cf without a number means 0.
    expectConversions({
        {"elsewhere they stay, as in the file", "\\pard one \ntwo\n three \\b four\n\\par",
         QStringLiteral(u" one \r\ntwo\r\n three <B> four\r\n<BR></B>")},
        {"an empty first entry is the default colour and keeps its number",
         "{\\colortbl ;\\red255\\green0\\blue0;}\\deflang1 \\cf1 red\\cf0 plain",
         QStringLiteral(u" <FONT  COLOR=\"#FF0000\"> red</FONT>plain\r\n")},
        {"no colour table: a colour word gives nothing", "\\deflang1 \\b a\\cf0 b\\cf1 c",
         QStringLiteral(u" <B> abc\r\n</B>")},
        {"without a language word the table is read all the same", "{\\colortbl\\red255\\green0\\blue0;}\\par \\cf0 a",
         QStringLiteral(u"<BR> <FONT  COLOR=\"#FF0000\"> a\r\n</FONT>")},
        {"an index past the table gives no colour",
         "{\\colortbl\\red1\\green2\\blue3;\\red4\\green5\\blue6;}\\deflang1 \\cf2 a\\cf01 b\\cf c\\cf1x d",
         QStringLiteral(u"  a<FONT  COLOR=\"#040506\">b</FONT><FONT  COLOR=\"#010203\">c</FONT><FONT "
                        u" COLOR=\"#040506\">x d\r\n</FONT>")},
        {"components in another order, or left out",
         "{\\colortbl\\blue255\\red1\\green128;\\red255;\\ctint10\\green17\\blue18;}\\deflang1 \\cf0 a\\cf1 b\\cf2 c",
         QStringLiteral(u" <FONT  COLOR=\"#0180FF\"> a</FONT><FONT  COLOR=\"#FF0000\">b</FONT><FONT "
                        u" COLOR=\"#001112\">c\r\n</FONT>")},
        {"entries that name no component, anywhere in the table",
         "{\\colortbl\\red1\\green1\\blue1;;\\ctint10 ;\\red2\\green2\\blue2;}\\deflang1 \\cf1 a\\cf2 b\\cf3 c",
         QStringLiteral(u"  ab<FONT  COLOR=\"#020202\">c\r\n</FONT>")},
        {"values above 255 keep the first two hexadecimal digits; blue is read from four characters",
         "{\\colortbl\\red256\\green4095\\blue65535;}\\deflang1 \\cf0 a",
         QStringLiteral(u" <FONT  COLOR=\"#10FF19\"> a\r\n</FONT>")},
        {"a language word before the colour table: the table ends with its group",
         "{\\rtf1\\deflang1033{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\n"
         "\\cf1 red\\cf2 blue\\cf0 plain",
         QStringLiteral(u"\r\n<FONT  COLOR=\"#FF0000\"> red</FONT><FONT  COLOR=\"#0000FF\">blue</FONT>plain\r\n")},
        {"a table that ends at the language word, its group left open",
         "{\\colortbl\\red0\\green0\\blue255;\n\\deflang1 \\cf0 a",
         QStringLiteral(u" <FONT  COLOR=\"#0000FF\"> a\r\n</FONT>")},
        {"a table with no entry after its word", "{\\colortbl}\\deflang1 \\cf0 a\\cf1 b\n",
         QStringLiteral(u"  ab\r\n")},
        {"more than 17 entries: every entry counts", twentyOne + "\\deflang1 \\cf20 a",
         QStringLiteral(" <FONT  COLOR=\"#140000\"> a\r\n</FONT>")},
    });
}

TEST(RichTextConverter, DamagedFiles)
{
    // \bin6 and its blank are followed by six raw bytes, }{\b}z here; read as Rich Text they would
    // close the picture early and let z into the page. Surplus closing braces are passed over, and
    // bold in a group left open gets its end tag after the final line end. Of the cut-off escape
    // \'e the e remains as text.
    expectConversions({
        {"a colour table outside any group ends at the first word that has no place in it",
         "\\colortbl;\\red255;\\par x", QStringLiteral("<BR> x\r\n")},
        {"binary data is skipped whatever it holds", "\\pard a{\\pict\\bin6 }{\\b}z}b",
         QStringLiteral(u" ab\r\n")},
        {"closing braces too many, and groups left open", "}}\\pard a}}{{{\\b b",
         QStringLiteral(u" a<B>b\r\n</B>")},
        {"a backslash, an escape or a word cut off by the end", "\\pard a\\'e",
         QStringLiteral(u" ae\r\n")},
    });
}

} // namespace

/*
 * Pins the exact HTML, down to blanks and line ends, that the Rich Text converter makes from the
 * bytes of a file. Larger samples are read from the test data folder, and single rules are shown
 * by short inline snippets that go through one shared helper. Many snippets start with \deflang1
 * because the converter drops what comes before the first language word, which lets a row show
 * just the rule it is about. Output that isn't empty ends with a line end, and tags still open at
 * that point are closed after it.
 */
#include "core/transforms/rtfconverter.h"
#include "testhome.h"

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

// One snippet with its result. The input is held as bytes, as a file would supply it, since the
// converter itself decodes the character escapes.
struct Conversion
{
    const char* what;
    QByteArray rtf;
    QString html;
};

// Runs each row even after one has failed, because EXPECT_EQ does not stop the loop; the trace
// names the row.
void expectConversions(const std::vector<Conversion>& cases)
{
    for (const Conversion& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(RichTextToHtml(c.rtf), c.html);
    }
}

// Files written by hand for these tests, each with every line ended by a line feed only.
TEST(RichTextConverter, HandWrittenFilesConvertExactly)
{
    // A colour without a size leaves two blanks after FONT, where the size would stand, while size
    // and colour set together share one tag. Text in black gets no colour tag here. In letter.rtf
    // the FONT opened before the greeting stays open across the line breaks and is closed only
    // after the signature.
    const std::pair<const char*, QString> files[] = {
        {"plain.rtf", QStringLiteral(" Just plain text on one line.\r\n<BR> \r\n")},
        {"bold-italic.rtf",
         QStringLiteral(" Some <B> bold</B>  and <I> italic</I>  and <U> underlined</U>  words.\r\n"
                        "<BR> <B><I> Both at once</I></B> \r\n"
                        "<BR> \r\n")},
        {"colours.rtf",
         QStringLiteral(" Black, <FONT  COLOR=\"#FF0000\"> red</FONT> , <FONT  COLOR=\"#008000\"> green</FONT>  and "
                        "<FONT SIZE=+1 COLOR=\"#0000FF\"> big blue</FONT>  text.\r\n"
                        "<BR> \r\n")},
        {"letter.rtf",
         QStringLiteral("<P ALIGN=CENTER><FONT SIZE=+2 COLOR=\"#000080\"> Harbour Street Books\r\n"
                        "<BR> </FONT></P> <P ALIGN=RIGHT> 12 March 1998\r\n"
                        "<BR> </P> <FONT SIZE=+1> Dear Mrs Ashdown,\r\n"
                        "<BR> \r\n"
                        "<BR> Thank you for your letter of<TAB> 3 March. Your order left today.\r\n"
                        "<BR> \r\n"
                        "<BR> Yours sincerely,\r\n"
                        "<BR> <I> Tom Reed</I></FONT> \r\n"
                        "<BR> \r\n")},
        // Hexadecimal escapes keep their character and the letters after it; escaped backslashes
        // and braces are control runs that give nothing.
        {"escapes.rtf", QStringLiteral(" Caf\u00e9 cr\u00e8me br\u00fbl\u00e9e, a backslash  and braces   here.\r\n<BR> \r\n")},
    };
    for (const auto& [name, html] : files) {
        SCOPED_TRACE(name);
        EXPECT_EQ(RichTextToHtml(TestHome::read(testData(QStringLiteral("rtf/") + QLatin1String(name)))), html);
    }
}

// Written by LibreOffice 7.4 (libreoffice --headless --infilter="HTML (StarWriter)" --convert-to rtf) from
// libreoffice-letter-source.html. It has no language word, so the body starts at the first
// paragraph's defaults; its colour table starts with the default colour; its list items are not
// the kind the converter marks, but their bullets, written as escapes, are kept.
TEST(RichTextConverter, AFileWrittenByAWordProcessor)
{
    // The expected page is read as UTF-8 from a stored file. The two checks after the comparison
    // look at that file rather than at the converter, so replacing it with an empty or poorly made
    // one fails even if the converter agrees with it.
    const QString expected = QString::fromUtf8(TestHome::read(testData(QStringLiteral("rtf/libreoffice-letter.htm"))));
    EXPECT_EQ(RichTextToHtml(TestHome::read(testData(QStringLiteral("rtf/libreoffice-letter.rtf")))), expected);
    EXPECT_TRUE(expected.startsWith(QStringLiteral("  <B><P ALIGN=CENTER><FONT SIZE=+4>\r\nHarbour Street Books\r\n")));
    EXPECT_TRUE(expected.contains(QStringLiteral("<FONT  COLOR=\"#CC0000\">\r\nout of print</FONT>")));
}

// \cf1 picks the second colour entry, red, and \fs28 gives SIZE=+1; as they stand in one run they
// make a single FONT tag. The run \i0\fs20 gives no tag, so it closes what is owed, newest first:
// FONT, then I. The second row repeats the text with a lone carriage return and lone line feeds
// and must give the same result.
TEST(RichTextConverter, WorkedExample)
{
    expectConversions({
        {"three lines",
         "{\\colortbl\\red0\\green0\\blue0;\\red255\\green0\\blue0;}\r\n"
         "\\deflang2057\\pard\\plain\\fs20 Plain \\b bold\\b0  and \\i\\fs28\\cf1 big\\i0\\fs20  end\r\n"
         "\\par }",
         QStringLiteral(" Plain <B> bold</B>  and <I><FONT SIZE=+1 COLOR=\"#FF0000\"> big</FONT></I>  end\r\n<BR> \r\n")},
        {"line feeds and lone carriage returns end lines too",
         "{\\colortbl\\red0\\green0\\blue0;\\red255\\green0\\blue0;}\r"
         "\\deflang2057\\pard\\plain\\fs20 Plain \\b bold\\b0  and \\i\\fs28\\cf1 big\\i0\\fs20  end\n"
         "\\par }\n",
         QStringLiteral(" Plain <B> bold</B>  and <I><FONT SIZE=+1 COLOR=\"#FF0000\"> big</FONT></I>  end\r\n<BR> \r\n")},
    });
}

TEST(RichTextConverter, ControlWordsAndRuns)
{
    expectConversions({
        {"no language word: everything before the first paragraph mark is dropped", "{\\rtf1 Hello\\par World}",
         QStringLiteral("<BR> World\r\n")},
        {"without a language word the first paragraph's defaults start the body, keeping the first paragraph",
         "{\\rtf1{\\fonttbl{\\f0 Arial;}}\\pard\\plain \\qc Heading\\par \\pard Body\\par }",
         QStringLiteral(" <P ALIGN=CENTER> Heading<BR> </P> Body<BR> \r\n")},
        {"with a language word they do not", "{\\fonttbl{\\f0 Arial;}}\\pard Lost\\deflang1 kept",
         QStringLiteral(" kept\r\n")},
        {"the closing tags owed for dropped text are dropped with it", "{\\stylesheet\\b\\i Strong;}\\par Text",
         QStringLiteral("<BR> Text\r\n")},
        {"and so is what the run made before the word", "\\b\\par Text", QStringLiteral("<BR> Text\r\n")},
        {"a word with a brace after it is not recognised", "\\deflang1 a\\par}b", QStringLiteral(" a\r\n")},
        {"a list-item number group", "\\deflang1 {\\pntext\\f1\\'b7\\tab}Item one\r\n",
         QStringLiteral(" <LI>Item one\r\n")},
        {"two size changes open two FONT tags and close one", "\\deflang1 \\fs24 a\\fs32 b\\fs20 c",
         QStringLiteral(" <FONT SIZE=+1> a<FONT SIZE=+2> b</FONT> c\r\n")},
        {"every size of the table, one FONT closer for a row of them; the last size of a run counts",
         "\\deflang1 \\fs16 \\fs18 \\fs22 \\fs24 \\fs28 \\fs32 \\fs36 \\fs40 \\fs44 \\fs48 \\fs52 \\fs56 \\fs72 \\fs96 "
         "\\fs144 \\fs16\\fs22 .",
         QStringLiteral(" <FONT SIZE=-2> <FONT SIZE=-1> <FONT> <FONT SIZE=+1> <FONT SIZE=+1> <FONT SIZE=+2> <FONT SIZE=+2> "
                        "<FONT SIZE=+3> <FONT SIZE=+3> <FONT SIZE=+4> <FONT SIZE=+5> <FONT SIZE=+6> <FONT SIZE=+7> "
                        "<FONT SIZE=+7> <FONT SIZE=+8> <FONT> .\r\n</FONT>")},
        {"a size word closes nothing: \\fs20 alone gives no tag and so closes", "\\deflang1 \\b a\\fs20 b",
         QStringLiteral(" <B> a</B> b\r\n")},
        {"a run that gives a tag closes nothing", "\\deflang1 \\i a\\par b\\tab c\\plain d",
         QStringLiteral(" <I> a<BR> b<TAB> c</I> d\r\n")},
        {"alignment and underline", "\\deflang1 \\qc a\\pard \\qr\\ul b\\pard c",
         QStringLiteral(" <P ALIGN=CENTER> a</P> <P ALIGN=RIGHT><U> b</U></P> c\r\n")},
        {"words are compared whole and case-sensitively", "\\deflang1 \\B a\\bold b\\fs2 c\\TAB d",
         QStringLiteral("  a b c d\r\n")},
        {"formatting still open at the end is closed", "\\deflang1 \\b\\i\\ul x", QStringLiteral(" <B><I><U> x\r\n</U></I></B>")},
        {"a control run of more than 100 words counts every word",
         "\\deflang1 " + QByteArray("\\b").repeated(150) + " x",
         QStringLiteral(" ") + QStringLiteral("<B>").repeated(150) + QStringLiteral(" x\r\n")
             + QStringLiteral("</B>").repeated(150)},
        {"only the first language word drops what came before", "a\\deflang1 b\\deflang2 c\\par d",
         QStringLiteral(" b c<BR> d\r\n")},
        {"an empty file", "", QString()},
        {"escaped characters are kept with the letters after them, and close nothing",
         "\\deflang1 \\b caf\\'e9 cr\\'e8me \\'80 na\\u239?ve \\u-4064?x",
         QStringLiteral(" <B> caf\u00e9 cr\u00e8me \u20ac na\u00efve \uf020x\r\n</B>")},
        {"a Unicode escape's stand-in may be an escape of its own", "\\deflang1 \\u8226\\'95\\tab Item \\'95",
         QStringLiteral(" \u2022<TAB> Item \u2022\r\n")},
        {"a bad escape is dropped like any unknown word", "\\deflang1 a\\'zz b\\u c\\u99999 d\\u0 e",
         QStringLiteral(" a b c d e\r\n")},
    });
}

// Colour words number the entries as written; an entry without a colour component is the default
// colour, which gives no tag (and so closes what is owed, like any run without one).
TEST(RichTextConverter, ColourTable)
{
    // Builds a table of 21 entries in which the red value equals the entry's number, so the colour
    // in the result tells which entry was picked. \cf20 must give red 20, which is 14 in
    // hexadecimal, hence #140000.
    const QByteArray twentyOne = [] {
        QByteArray table = "{\\colortbl";
        for (int i = 0; i < 21; ++i)
            table += "\\red" + QByteArray::number(i) + "\\green0\\blue0;";
        return table + "}\r\n";
    }();
    // An entry's number is its place between the semicolons, and entries without a colour still
    // count: with 1,1,1, an empty entry, a \ctint10 entry and 2,2,2, it is \cf3 that gives
    // #020202. Components left out are zero. For large values 256 is hexadecimal 100 and keeps 10,
    // and 4095 is FFF and keeps FF. Blue 65535 is read as 6553, which is 1999 and keeps 19. Unlike
    // sizes, each colour tag that was opened gets its own closing tag.
    expectConversions({
        {"an empty first entry is the default colour and keeps its number",
         "{\\colortbl ;\\red255\\green0\\blue0;}\\deflang1 \\cf1 red\\cf0 plain",
         QStringLiteral(" <FONT  COLOR=\"#FF0000\"> red</FONT> plain\r\n")},
        {"no colour table: a colour word gives nothing", "\\deflang1 \\b a\\cf0 b\\cf1 c",
         QStringLiteral(" <B> a</B> b c\r\n")},
        {"without a language word the table is read all the same", "{\\colortbl\\red255\\green0\\blue0;}\\par \\cf0 a",
         QStringLiteral("<BR> <FONT  COLOR=\"#FF0000\"> a\r\n</FONT>")},
        {"more than 17 entries: every entry counts", twentyOne + "\\deflang1 \\cf20 a",
         QStringLiteral(" <FONT  COLOR=\"#140000\"> a\r\n</FONT>")},
        {"an index past the table, or written with a leading zero, gives no colour",
         "{\\colortbl\\red1\\green2\\blue3;\\red4\\green5\\blue6;}\\deflang1 \\cf2 a\\cf01 b\\cf c\\cf1x d",
         QStringLiteral("  a b c d\r\n")},
        {"components in another order, or left out",
         "{\\colortbl\\blue255\\red1\\green128;\\red255;\\ctint10\\green17\\blue18;}\\deflang1 \\cf0 a\\cf1 b\\cf2 c",
         QStringLiteral(" <FONT  COLOR=\"#0180FF\"> a<FONT  COLOR=\"#FF0000\"> b<FONT  COLOR=\"#001112\"> c\r\n"
                        "</FONT></FONT></FONT>")},
        {"entries that name no component, anywhere in the table",
         "{\\colortbl\\red1\\green1\\blue1;;\\ctint10 ;\\red2\\green2\\blue2;}\\deflang1 \\cf1 a\\cf2 b\\cf3 c",
         QStringLiteral("  a b<FONT  COLOR=\"#020202\"> c\r\n</FONT>")},
        {"values above 255 keep the first two hexadecimal digits; blue is read from four characters",
         "{\\colortbl\\red256\\green4095\\blue65535;}\\deflang1 \\cf0 a",
         QStringLiteral(" <FONT  COLOR=\"#10FF19\"> a\r\n</FONT>")},
        {"a language word before the colour table: the table ends with its group",
         "{\\rtf1\\deflang1033{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}\r\n\\cf1 red\\cf2 blue\\cf0 plain",
         QStringLiteral(" ;\r\n<FONT  COLOR=\"#FF0000\"> red<FONT  COLOR=\"#0000FF\"> blue</FONT></FONT> plain\r\n")},
        {"a table that ends at the language word, its group left open",
         "{\\colortbl\\red0\\green0\\blue255;\r\n\\deflang1 \\cf0 a",
         QStringLiteral(" <FONT  COLOR=\"#0000FF\"> a\r\n</FONT>")},
        {"a table with no entry after its word", "{\\colortbl}\\deflang1 \\cf0 a\\cf1 b", QStringLiteral("  a b\r\n")},
    });
}

} // namespace

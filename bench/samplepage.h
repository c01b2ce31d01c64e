/*
 * Builds the page in memory from fixed text, the head once and then whole copies of one section,
 * so the same length gives the same page on every call and timings can be compared.
 */
#pragma once

#include <QString>

// A hand-written page of about the given length: head, headings, paragraphs with links and
// emphasis, a table with attributes, comments and a form, repeated.
inline QString samplePage(int length)
{
    const QString head = QStringLiteral(
        "<HTML>\r\n<HEAD>\r\n<TITLE>Walking in the hills</TITLE>\r\n"
        "<META NAME=\"keywords\" CONTENT=\"walks, hills, maps\">\r\n</HEAD>\r\n"
        "<BODY BGCOLOR=\"#FFFFFF\" TEXT=\"#000000\" LINK=\"#0000E1\">\r\n");
    const QString section = QStringLiteral(
        "<!-- ***** a day out ***** -->\r\n"
        "<H2>A day out on the ridge</H2>\r\n"
        "<P>We left the car at <A HREF=\"maps/ridge.htm\">the old quarry</A> and followed the "
        "<B>stone wall</B> up to the cairn. The path is <I>steep</I> in places, so take care after "
        "rain &amp; wear good boots.</P>\r\n"
        "<TABLE BORDER=1 CELLPADDING=4 BGCOLOR=\"#C0C0C0\">\r\n"
        "<TR><TH>Leg</TH><TH>Miles</TH><TH>Climb</TH></TR>\r\n"
        "<TR><TD>Quarry to cairn</TD><TD>2.5</TD><TD>1200 ft</TD></TR>\r\n"
        "<TR><TD>Cairn to tarn</TD><TD>1.8</TD><TD>300 ft</TD></TR>\r\n"
        "</TABLE>\r\n"
        "<IMG SRC=\"images/tarn.jpg\" ALT=\"The tarn at noon\" WIDTH=320 HEIGHT=200 ALIGN=LEFT>\r\n"
        "<FORM ACTION=\"/cgi-bin/guest\" METHOD=\"POST\"><INPUT TYPE=\"text\" NAME=\"name\" SIZE=\"20\"></FORM>\r\n"
        "<UL>\r\n<LI>Map: OS Explorer 5\r\n<LI>Start: 9am\r\n</UL>\r\n<HR WIDTH=50% ALIGN=CENTER>\r\n");
    QString page = head;
    // Stops before a section would bring the page up to the length, so the result can fall short
    // by almost one section. The closing tags are not counted here.
    while (page.size() + section.size() < length)
        page += section;
    page += QStringLiteral("</BODY>\r\n</HTML>\r\n");
    // The cut keeps the page from exceeding the length, at the cost of closing tags that do not
    // fit; a length of 100 gives just the first 100 characters of the head.
    return page.left(length);
}

#pragma once

#include <QByteArray>

#include <array>

// A Rich Text file of exactly the given size, as an older word processor writes a report: a font
// table, a colour table and the language word, then paragraphs with bold, italic, underline, font
// sizes, colours, alignment, tabs, list items and hexadecimal escapes, repeated; the last one is
// cut to fit before the closing paragraph mark.
inline QByteArray richTextSample(qsizetype size)
{
    const QByteArray header =
        "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fswiss MS Sans Serif;}{\\f1\\froman\\fcharset2 Symbol;}"
        "{\\f2\\froman Times New Roman;}{\\f3\\fswiss Arial;}}\r\n"
        "{\\colortbl\\red0\\green0\\blue0;\\red255\\green0\\blue0;\\red0\\green128\\blue0;\\red0\\green0\\blue255;"
        "\\red128\\green0\\blue128;\\red128\\green128\\blue128;}\r\n"
        "\\deflang2057\\pard\\plain\\f2\\fs20 ";
    const std::array<QByteArray, 5> paragraphs{
        "\\pard\\qc\\plain\\f3\\fs32\\cf3\\b Annual Report of the Village Hall Committee\\plain\\f2\\fs20 \r\n\\par ",
        "\\pard\\plain\\f2\\fs24 The committee met on \\b Tuesday\\b0  evening to discuss the budget for the coming "
        "year. Members agreed that the \\i library corner\\i0  should stay open on Saturdays, and that the "
        "\\ul heating\\ulnone  be serviced before the winter.\r\n\\par ",
        "{\\pntext\\f1\\'b7\\tab}\\pard\\plain\\f2\\fs24 Repairs to the roof, costing \\'a3 2,400, were finished "
        "in March by \\cf1 Smith & Sons\\cf0 , two weeks early.\r\n\\par ",
        "\\pard\\plain\\f2\\fs20 Caf\\'e9 evenings raised \\fs28\\cf2 \\'a3 310\\fs20\\cf0  for the new chairs;"
        "\\tab the jumble sale raised a further \\b\\i \\'a3 95\\plain\\f2\\fs20 .\r\n\\par ",
        "\\pard\\qr\\plain\\f2\\fs18 Signed:\\tab \\i A. Wheeler, Secretary\\i0\\tab 12 March 1998\r\n\\par \\pard ",
    };
    const QByteArray closing = "\r\n\\par }\r\n";
    QByteArray rtf = header;
    for (std::size_t i = 0; rtf.size() + closing.size() < size; ++i)
        rtf += paragraphs[i % paragraphs.size()];
    rtf.truncate(size - closing.size());
    return rtf + closing;
}

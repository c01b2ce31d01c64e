#pragma once

#include <QLatin1StringView>
#include <QString>
#include <QStringView>

#include <vector>

namespace qhtml {

// An element that formats text: the tag that opens it (which also tells two elements apart) and
// the tag that closes it.
struct HtmlElement
{
    QString opener;
    QLatin1StringView closer;

    bool operator==(const HtmlElement& other) const { return opener == other.opener; }
};

// What the text written next should stand in: the elements around it, outermost first, and
// whether it belongs in a table cell.
struct HtmlPlacement
{
    const std::vector<HtmlElement>& elements;
    bool inTable = false;
};

// The HTML fragment of a Rich Text file as the reader finds its parts, in order.
//
// Elements are opened only for text that shows (not for blanks and line breaks), at the end of
// the last control word before that text, so that an element holds the blank the Rich Text file
// has after its word; an element that no longer applies is closed before whatever is written
// next, innermost first, and the elements inside it that still apply are opened again. Before the
// body starts, blanks and line breaks are dropped: they are what stands between the header's
// tables. Text is escaped, so the file's "<", ">" and "&" never become markup.
//
// Loose space (the blank that ends a control word, a line break of the file) is written as the
// page's source keeps the file's layout, and taken out again when the text that follows would
// join what came before it: readers take neither for text, so they never part two characters.
class RtfHtmlWriter
{
public:
    void startBody() { m_bodyStarted = true; }
    // A control word ended here: elements opened for the text that follows start here.
    void markControlWord() { m_openAt = m_html.size(); }

    void writeText(QStringView text, const HtmlPlacement& placement);
    void writeLooseSpace(QStringView space, const HtmlPlacement& placement);
    // A tag that stands in the text (a line break, a tab), followed by text of its own if any.
    void writeTag(QLatin1StringView tag, QLatin1StringView after, const HtmlPlacement& placement);
    void writeListItem();

    // The end of a table cell and of a table row.
    void endCell();
    void endRow();

    // The last character of text written, a blank after a tag that breaks the line.
    QChar lastText() const { return m_lastText; }
    // The fragment, with every element and the table closed.
    QString finish();

private:
    void keepLooseSpace();
    void dropLooseSpaceBefore(QChar next);
    void closeUnwanted(const std::vector<HtmlElement>& wanted);
    void openWanted(const std::vector<HtmlElement>& wanted);
    void closeAll();
    void placeIn(bool inTable);
    void closeTable();
    void append(QLatin1StringView markup);
    void appendEscaped(QStringView text);

    QString m_html;
    std::vector<qsizetype> m_looseSpace; // where loose space stands since the last text
    std::vector<HtmlElement> m_open; // outermost first
    qsizetype m_openAt = 0;
    bool m_bodyStarted = false;
    bool m_inTable = false;
    bool m_inRow = false;
    bool m_inCell = false;
    QChar m_lastText = u' ';
};

} // namespace qhtml

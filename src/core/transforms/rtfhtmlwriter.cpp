#include "core/transforms/rtfhtmlwriter.h"

#include <algorithm>

namespace qhtml {

namespace {

using namespace Qt::StringLiterals;

constexpr QLatin1StringView ListItemTag = "<LI>"_L1;
constexpr QLatin1StringView TableOpener = "<TABLE>"_L1;
constexpr QLatin1StringView TableCloser = "</TABLE>"_L1;
constexpr QLatin1StringView RowOpener = "<TR>"_L1;
constexpr QLatin1StringView RowCloser = "</TR>"_L1;
constexpr QLatin1StringView CellOpener = "<TD>"_L1;
constexpr QLatin1StringView CellCloser = "</TD>"_L1;

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

bool shows(QStringView text)
{
    return !std::all_of(text.begin(), text.end(), isBlank);
}

// The entity a character of the text is written as, or nothing when it stands for itself. The
// no-break space and the soft hyphen would be invisible in the page's source.
QLatin1StringView entityOf(QChar c)
{
    switch (c.unicode()) {
    case u'<':
        return "&lt;"_L1;
    case u'>':
        return "&gt;"_L1;
    case u'&':
        return "&amp;"_L1;
    case 0x00A0:
        return "&nbsp;"_L1;
    case 0x00AD:
        return "&shy;"_L1;
    default:
        return {};
    }
}

} // namespace

void RtfHtmlWriter::writeText(QStringView text, const HtmlPlacement& placement)
{
    if (text.isEmpty())
        return;
    const bool visible = shows(text);
    if (!m_bodyStarted && !visible)
        return;
    m_bodyStarted = true;
    if (visible)
        placeIn(placement.inTable);
    closeUnwanted(placement.elements);
    dropLooseSpaceBefore(text.front());
    if (visible)
        openWanted(placement.elements);
    appendEscaped(text);
    m_lastText = text.back();
    m_openAt = m_html.size();
}

void RtfHtmlWriter::writeLooseSpace(QStringView space, const HtmlPlacement& placement)
{
    if (!m_bodyStarted)
        return;
    closeUnwanted(placement.elements);
    for (QChar c : space) {
        m_looseSpace.push_back(m_html.size());
        m_html += c;
    }
}

void RtfHtmlWriter::writeTag(QLatin1StringView tag, QLatin1StringView after, const HtmlPlacement& placement)
{
    m_bodyStarted = true;
    placeIn(placement.inTable);
    closeUnwanted(placement.elements);
    keepLooseSpace();
    append(tag);
    m_html += after;
    m_lastText = u' ';
}

void RtfHtmlWriter::writeListItem()
{
    m_bodyStarted = true;
    closeAll();
    keepLooseSpace();
    append(ListItemTag);
    m_lastText = u' ';
}

void RtfHtmlWriter::endCell()
{
    m_bodyStarted = true;
    placeIn(true);
    closeAll();
    append(CellCloser);
    m_inCell = false;
    m_lastText = u' ';
}

void RtfHtmlWriter::endRow()
{
    if (!m_inTable)
        return;
    closeAll();
    if (m_inCell)
        append(CellCloser);
    if (m_inRow)
        append(RowCloser);
    m_inCell = m_inRow = false;
    m_lastText = u' ';
}

QString RtfHtmlWriter::finish()
{
    closeAll();
    closeTable();
    return std::move(m_html);
}

void RtfHtmlWriter::keepLooseSpace()
{
    m_looseSpace.clear();
}

// The loose space since the last text goes when it stands between that text and next.
void RtfHtmlWriter::dropLooseSpaceBefore(QChar next)
{
    if (!isBlank(next) && !isBlank(m_lastText)) {
        for (auto at = m_looseSpace.rbegin(); at != m_looseSpace.rend(); ++at) {
            m_html.remove(*at, 1);
            if (m_openAt > *at)
                --m_openAt;
        }
    }
    m_looseSpace.clear();
}

// The elements open stay as long as they begin the wanted ones, in the same order; the rest are
// closed, innermost first.
void RtfHtmlWriter::closeUnwanted(const std::vector<HtmlElement>& wanted)
{
    const auto kept = std::mismatch(m_open.begin(), m_open.end(), wanted.begin(), wanted.end()).first;
    for (auto element = m_open.rbegin(); element.base() != kept; ++element)
        append(element->closer);
    m_open.erase(kept, m_open.end());
}

void RtfHtmlWriter::openWanted(const std::vector<HtmlElement>& wanted)
{
    if (m_open.size() == wanted.size())
        return;
    QString openers;
    for (auto element = wanted.begin() + qsizetype(m_open.size()); element != wanted.end(); ++element) {
        openers += element->opener;
        m_open.push_back(*element);
    }
    m_html.insert(m_openAt, openers);
    m_openAt += openers.size();
}

void RtfHtmlWriter::closeAll()
{
    closeUnwanted({});
}

// Text of a table cell goes in one, opening the table and the row when needed; other text ends
// the table.
void RtfHtmlWriter::placeIn(bool inTable)
{
    if (!inTable) {
        closeTable();
        return;
    }
    if (m_inCell)
        return;
    closeAll();
    if (!m_inTable)
        append(TableOpener);
    if (!m_inRow)
        append(RowOpener);
    append(CellOpener);
    m_inTable = m_inRow = m_inCell = true;
}

void RtfHtmlWriter::closeTable()
{
    if (!m_inTable)
        return;
    endRow();
    append(TableCloser);
    m_inTable = false;
}

// Markup: elements opened later go after it.
void RtfHtmlWriter::append(QLatin1StringView markup)
{
    m_html += markup;
    m_openAt = m_html.size();
}

void RtfHtmlWriter::appendEscaped(QStringView text)
{
    qsizetype from = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QLatin1StringView entity = entityOf(text[i]);
        if (entity.isEmpty())
            continue;
        m_html += text.sliced(from, i - from);
        m_html += entity;
        from = i + 1;
    }
    m_html += text.sliced(from);
}

} // namespace qhtml

#include "core/app/reportwriter.h"

#include <QIODevice>

#include <algorithm>
#include <charconv>
#include <cstring>

namespace qhtml {

namespace {

// What is held before it is written.
constexpr qsizetype Stretch = 16 * 1024;
// The most digits of a line number.
constexpr qsizetype LineDigits = 20;
constexpr QLatin1StringView Separator(": ");

char* copied(char* out, const char* from, qsizetype size)
{
    std::memcpy(out, from, std::size_t(size));
    return out + size;
}

} // namespace

ReportWriter::ReportWriter(QIODevice& out, const QString& file) : m_out(out), m_file(file.toUtf8())
{
}

// The line is put straight into what is held: a page's report runs to thousands of lines.
void ReportWriter::add(qsizetype line, QLatin1StringView kind, const QString& text)
{
    const qsizetype most = m_file.size() + 1 + LineDigits + 2 * Separator.size() + kind.size()
                           + m_utf8.requiredSpace(text.size()) + 1;
    if (m_held.size() < m_used + most)
        m_held.resize(std::max(m_used + most, Stretch + Stretch / 4));
    char* out = copied(m_held.data() + m_used, m_file.constData(), m_file.size());
    *out++ = ':';
    out = std::to_chars(out, out + LineDigits, line).ptr;
    out = copied(out, Separator.data(), Separator.size());
    out = copied(out, kind.data(), kind.size());
    out = copied(out, Separator.data(), Separator.size());
    out = m_utf8.appendToBuffer(out, text);
    *out++ = '\n';
    m_used = out - m_held.constData();
    m_reported = true;
    if (m_used >= Stretch)
        finish();
}

void ReportWriter::finish()
{
    if (m_used > 0)
        m_out.write(m_held.constData(), m_used);
    m_used = 0;
}

} // namespace qhtml

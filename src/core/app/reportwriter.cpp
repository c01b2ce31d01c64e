#include "core/app/reportwriter.h"

#include <QIODevice>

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
    const qsizetype start = m_held.size();
    const qsizetype most = m_file.size() + 1 + LineDigits + 2 * Separator.size() + kind.size()
                           + m_utf8.requiredSpace(text.size()) + 1;
    if (m_held.capacity() < Stretch)
        m_held.reserve(Stretch + Stretch / 4);
    m_held.resize(start + most);
    char* out = copied(m_held.data() + start, m_file.constData(), m_file.size());
    *out++ = ':';
    out = std::to_chars(out, out + LineDigits, line).ptr;
    out = copied(out, Separator.data(), Separator.size());
    out = copied(out, kind.data(), kind.size());
    out = copied(out, Separator.data(), Separator.size());
    out = m_utf8.appendToBuffer(out, text);
    *out++ = '\n';
    m_held.resize(out - m_held.constData());
    m_reported = true;
    if (m_held.size() >= Stretch) {
        m_out.write(m_held);
        m_held.resize(0);
    }
}

void ReportWriter::finish()
{
    if (!m_held.isEmpty())
        m_out.write(m_held);
    m_held.resize(0);
}

} // namespace qhtml

#include "core/base/files/datafile.h"

#include "core/base/files/datalines.h"
#include "core/base/files/regularfile.h"
#include "core/base/files/textcodec.h"
#include "core/base/files/wholefile.h"
#include "core/base/text/lineends.h"

#include <QFile>

#include <algorithm>

namespace qhtml {

namespace {

constexpr qint64 DataFileReadLimit = 4 * 1024 * 1024;

// The lines as the file gives them back: a line break inside a value would shift every later
// line, so it becomes a blank.
QStringList asWritten(QStringList lines)
{
    for (QString& line : lines) {
        for (QChar& c : line) {
            if (c == u'\r' || c == u'\n')
                c = u' ';
        }
    }
    return lines;
}

} // namespace

std::optional<QStringList> readDataLines(const QString& path)
{
    QFile file(path);
    if (openRegularFile(file) != ReadRefusal::None)
        return std::nullopt;
    return dataFileLines(readAtMost(file, DataFileReadLimit + 1));
}

QStringList dataFileLines(QByteArray bytes)
{
    if (bytes.size() > DataFileReadLimit)
        bytes.truncate(bytes.lastIndexOf('\n', DataFileReadLimit - 1) + 1);
    const QString text = decodeText(bytes).text;
    if (text.isEmpty())
        return QStringList();
    QStringList lines = text.split(LineEnd);
    if (text.endsWith(LineEnd))
        lines.removeLast();
    return lines;
}

bool writeDataLines(const QString& path, const QStringList& lines)
{
    const QByteArray bytes = dataFileBytes(lines);
    // A file that already holds exactly these bytes is left alone: nothing to sync to the disk.
    QFile existing(path);
    if (existing.size() == bytes.size() && openRegularFile(existing) == ReadRefusal::None && existing.readAll() == bytes)
        return true;
    return WriteWholeFile(path, bytes).isEmpty();
}

QByteArray dataFileBytes(const QStringList& lines)
{
    QString text;
    for (const QString& line : asWritten(lines))
        text += line + LineEnd;
    return *encodeText(text, TextEncoding::Utf8, LineEndStyle::CrLf);
}

std::optional<QStringList> DataFiles::current(const QString& path) const
{
    const auto waiting = m_waiting.find(path);
    return waiting != m_waiting.end() ? waiting->second : readDataLines(path);
}

std::optional<QStringList> DataFiles::read(const QString& path)
{
    std::optional<QStringList> lines = current(path);
    if (lines)
        m_synced[path] = *lines;
    return lines;
}

bool DataFiles::write(const QString& path, const QStringList& lines)
{
    m_synced[path] = asWritten(lines);
    if (!m_held)
        return writeDataLines(path, lines);
    m_waiting[path] = m_synced[path];
    return true;
}

bool DataFiles::writeOwnChanges(const QString& path, const QStringList& lines, int recordLines)
{
    const QStringList own = asWritten(lines);
    QStringList merged = own;
    const auto synced = m_synced.find(path);
    const std::optional<QStringList> now = current(path);
    if (synced != m_synced.end() && synced->second.size() == own.size() && now && now->size() == own.size()) {
        for (qsizetype record = 0; record < own.size(); record += recordLines) {
            if (own.mid(record, recordLines) == synced->second.mid(record, recordLines)) {
                for (qsizetype line = record; line < std::min(record + recordLines, own.size()); ++line)
                    merged[line] = now->at(line);
            }
        }
    }
    const bool written = write(path, merged);
    // What this run holds is what it has now written; what it took from the file stays the
    // other editor's until this run changes it.
    m_synced[path] = own;
    return written;
}

bool DataFiles::release()
{
    m_held = false;
    bool written = true;
    for (const auto& [path, lines] : m_waiting)
        written = writeDataLines(path, lines) && written;
    m_waiting.clear();
    return written;
}

} // namespace qhtml

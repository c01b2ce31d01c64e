/*
 * Converts between a file and a list of lines, one value per line. Reading caps the size, decodes
 * and splits; writing flattens each value to a single line, joins them, and replaces the file only
 * when its bytes would differ.
 */
#include "core/base/datafile.h"

#include "core/base/lineends.h"
#include "core/base/textcodec.h"
#include "core/base/wholefile.h"

#include <QFile>

namespace qhtml {

namespace {

constexpr qint64 DataFileReadLimit = 4 * 1024 * 1024;

QString singleLine(QString value)
{
    for (QChar& c : value) {
        if (c == u'\r' || c == u'\n')
            c = u' ';
    }
    return value;
}

} // namespace

std::optional<QStringList> readDataLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.read(DataFileReadLimit + 1);
    // The extra byte read tells an oversized file from one exactly at the limit. The cut falls
    // after the last line feed within the limit; with none, lastIndexOf gives -1 and nothing is
    // kept.
    if (bytes.size() > DataFileReadLimit)
        bytes.truncate(bytes.lastIndexOf('\n', DataFileReadLimit - 1) + 1);
    const QString text = decodeText(bytes).text;
    if (text.isEmpty())
        return QStringList();
    QStringList lines = text.split(LineEnd);
    // Splitting a text of two ended lines gives three pieces, the last one empty; an unended last
    // line is kept.
    if (text.endsWith(LineEnd))
        lines.removeLast();
    return lines;
}

bool writeDataLines(const QString& path, const QStringList& lines)
{
    QString text;
    for (const QString& line : lines)
        text += singleLine(line) + LineEnd;
    const QByteArray bytes = text.toUtf8();
    // A file that already holds exactly these bytes is left alone: nothing to sync to the disk.
    QFile existing(path);
    // The sizes are compared first, so a file of another length is never read.
    if (existing.size() == bytes.size() && existing.open(QIODevice::ReadOnly) && existing.readAll() == bytes)
        return true;
    return WriteWholeFile(path, bytes).isEmpty();
}

} // namespace qhtml

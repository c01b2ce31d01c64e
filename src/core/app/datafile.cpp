/*
 * Keeps small data files as lists of text lines. A file that cannot be opened gives nothing,
 * whereas an empty one gives an empty list.
 */
#include "app/datafile.h"

#include "documents/lineends.h"
#include "documents/textcodec.h"

#include <QFile>
#include <QSaveFile>

namespace qhtml {

namespace {

constexpr qint64 DataFileReadLimit = 4 * 1024 * 1024;

// A line break inside a value would make it come back as two lines.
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
    // The extra byte tells a file over the limit from one that just fits. The cut then falls after
    // the last whole line, or leaves nothing if there is none.
    QByteArray bytes = file.read(DataFileReadLimit + 1);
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
    QString text;
    for (const QString& line : lines)
        text += singleLine(line) + LineEnd;
    const std::optional<QByteArray> bytes = encodeText(text, TextEncoding::Utf8, LineEndStyle::CrLf);
    // Unbuffered, so that a short write (a full disk) shows in the count: QSaveFile would otherwise
    // commit the cut file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    // After cancelWriting, commit returns false and the old file stays.
    if (file.write(*bytes) != bytes->size())
        file.cancelWriting();
    return file.commit();
}

} // namespace qhtml

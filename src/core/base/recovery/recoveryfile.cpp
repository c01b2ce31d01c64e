/*
 * Turns a recovery record into bytes and back. The writer puts the format line first, then path,
 * encoding, line ends and text size, then the raw text; the reader takes them in that same order
 * and gives up on the first thing that does not fit. Names for the enum values come from tables
 * that both directions share, so the two stay in step.
 */
#include "core/base/recovery/recoveryfile.h"

#include "core/base/text/decimaldigits.h"
#include "core/base/text/lineends.h"

#include <QList>
#include <QStringDecoder>

#include <array>
#include <utility>

namespace qhtml {

namespace {

// The first line names the format and its version; a later version gets a new first line.
const QByteArray FormatLine = QByteArrayLiteral("Quorbel HTML recovery 1");
const QByteArray PathField = QByteArrayLiteral("path");
const QByteArray EncodingField = QByteArrayLiteral("encoding");
const QByteArray LineEndsField = QByteArrayLiteral("line-ends");
const QByteArray TextField = QByteArrayLiteral("text");
constexpr char FieldEnd = '\n';
constexpr char NameEnd = ' ';
constexpr int CountDigits = 7; // the text's byte count; the limit has fewer

// A name changed here would make recovery files already written unreadable, since reading looks
// for the exact bytes.
const std::array<std::pair<TextEncoding, QByteArray>, 3> EncodingNames{{
    {TextEncoding::Utf8, "utf-8"},
    {TextEncoding::Utf8WithBom, "utf-8-bom"},
    {TextEncoding::Windows1252, "windows-1252"},
}};
const std::array<std::pair<LineEndStyle, QByteArray>, 2> LineEndNames{{
    {LineEndStyle::CrLf, "crlf"},
    {LineEndStyle::Lf, "lf"},
}};

template <class Value, std::size_t Count>
QByteArray nameOf(const std::array<std::pair<Value, QByteArray>, Count>& names, Value value)
{
    for (const auto& [known, name] : names) {
        if (known == value)
            return name;
    }
    // A value absent from the table is written as an empty name, which valueOf then refuses on
    // reading.
    return {};
}

template <class Value, std::size_t Count>
std::optional<Value> valueOf(const std::array<std::pair<Value, QByteArray>, Count>& names, const QByteArray& name)
{
    for (const auto& [value, known] : names) {
        if (known == name)
            return value;
    }
    return std::nullopt;
}

// A path may hold any character but NUL: the percent sign and line ends are written as "%25",
// "%0D" and "%0A", so the path keeps to its line and stays readable.
QByteArray encodedPath(const QString& path)
{
    QByteArray encoded;
    for (const char byte : path.toUtf8()) {
        // Escaping the percent sign itself keeps a path that really contains "%0A" apart from one
        // with a line end: it is written as "%250A" and decodes once to "%0A". Working on bytes is
        // sound because UTF-8 never uses these three values inside a longer sequence.
        if (byte == '%' || byte == '\r' || byte == '\n')
            encoded += '%' + QByteArray(1, byte).toHex().toUpper();
        else
            encoded += byte;
    }
    return encoded;
}

QByteArray field(const QByteArray& name, const QByteArray& value)
{
    return name + NameEnd + value + FieldEnd;
}

// Reads the header line by line from the front of the bytes.
class HeaderReader
{
public:
    explicit HeaderReader(const QByteArray& bytes) : m_bytes(bytes) {}

    std::optional<QByteArray> line()
    {
        // A line without its closing FieldEnd counts as missing, and the position stays where it
        // was.
        const qsizetype end = m_bytes.indexOf(FieldEnd, m_position);
        if (end < 0)
            return std::nullopt;
        QByteArray found = m_bytes.mid(m_position, end - m_position);
        m_position = end + 1;
        return found;
    }

    // The value of the next line, which must be the named field.
    std::optional<QByteArray> value(const QByteArray& name)
    {
        // The line is used up even when its name is wrong, so fields have to be asked for in file
        // order.
        const std::optional<QByteArray> next = line();
        const QByteArray prefix = name + NameEnd;
        if (!next || !next->startsWith(prefix))
            return std::nullopt;
        return next->mid(prefix.size());
    }

    QByteArray rest() const { return m_bytes.mid(m_position); }

private:
    // Held by reference: the bytes must outlive the reader.
    const QByteArray& m_bytes;
    qsizetype m_position = 0;
};

std::optional<QString> strictUtf8(const QByteArray& bytes)
{
    // Stateless makes a sequence cut off at the end an error instead of input waiting for more.
    // ConvertInitialBom keeps a leading byte order mark as a character, so the text comes back as
    // it was written.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

} // namespace

QByteArray recoveryFileBytes(const RecoveryRecord& record)
{
    // Converted first because the header needs the size in bytes, not characters: "é" counts as 2.
    const QByteArray text = record.text.toUtf8();
    return FormatLine + FieldEnd + field(PathField, encodedPath(record.path))
        + field(EncodingField, nameOf(EncodingNames, record.encoding))
        + field(LineEndsField, nameOf(LineEndNames, record.lineEnds))
        + field(TextField, QByteArray::number(text.size())) + text;
}

std::optional<RecoveryRecord> readRecoveryFile(const QByteArray& bytes)
{
    HeaderReader header(bytes);
    // An empty result from line() also differs from FormatLine, so a file without a first line is
    // refused here.
    if (header.line() != FormatLine)
        return std::nullopt;
    const std::optional<QByteArray> path = header.value(PathField);
    const std::optional<QByteArray> encodingName = header.value(EncodingField);
    const std::optional<QByteArray> lineEndsName = header.value(LineEndsField);
    const std::optional<QByteArray> textSize = header.value(TextField);
    if (!path || !encodingName || !lineEndsName || !textSize)
        return std::nullopt;
    const std::optional<TextEncoding> encoding = valueOf(EncodingNames, *encodingName);
    const std::optional<LineEndStyle> lineEnds = valueOf(LineEndNames, *lineEndsName);
    const std::optional<qint64> size = decimalDigits(*textSize, CountDigits);
    // Everything after the size line is text, so line ends inside it need no escaping.
    const QByteArray textBytes = header.rest();
    // The size must match exactly: with "text 5", four bytes mean a truncated file and six mean
    // something was added, and both are refused.
    if (!encoding || !lineEnds || !size || *size > RecoveryTextByteLimit || textBytes.size() != *size)
        return std::nullopt;
    const std::optional<QString> pathText = strictUtf8(QByteArray::fromPercentEncoding(*path));
    const std::optional<QString> text = strictUtf8(textBytes);
    // The check for NUL follows the decoding because "%00" would bring one in unseen.
    if (!pathText || pathText->isEmpty() || pathText->contains(QChar(0)) || !text)
        return std::nullopt;
    return RecoveryRecord{*pathText, *encoding, *lineEnds, withCrLf(*text)};
}

} // namespace qhtml

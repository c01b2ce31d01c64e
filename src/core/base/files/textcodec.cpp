#include "core/base/files/textcodec.h"

#include "core/base/text/lineends.h"

#include <QStringDecoder>

#include <algorithm>
#include <array>

namespace qhtml {

namespace {

const QByteArray Utf8Bom = QByteArrayLiteral("\xEF\xBB\xBF");
constexpr QChar ZeroWidthNoBreakSpace(0xFEFF);

// Windows-1252 bytes 0x80 to 0x9F. The five bytes the code page leaves undefined stand for the
// control characters of the same number, so that every byte reads back as itself.
constexpr std::array<char16_t, 32> Windows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The Windows-1252 byte of a character, or nothing when the code page lacks it.
std::optional<char> windows1252Byte(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return char(c);
    const auto* found = std::find(Windows1252High.begin(), Windows1252High.end(), c);
    if (found == Windows1252High.end())
        return std::nullopt;
    return char(0x80 + (found - Windows1252High.begin()));
}

std::optional<QByteArray> toWindows1252(const QString& text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char* out = bytes.data();
    for (const QChar c : text) {
        // Most characters of a page are ASCII, and are their own byte.
        if (c.unicode() < 0x80) {
            *out++ = char(c.unicode());
            continue;
        }
        const std::optional<char> byte = windows1252Byte(c.unicode());
        if (!byte)
            return std::nullopt;
        *out++ = *byte;
    }
    return bytes;
}

// Every character of the bytes, a leading U+FEFF too: the byte order mark itself is taken off
// before, once. The bytes are checked first, which stops at the first byte that is not UTF-8: a
// page in another encoding is not decoded to its end only to be read again.
std::optional<QString> fromUtf8(const QByteArray& bytes)
{
    if (!bytes.isValidUtf8())
        return std::nullopt;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

} // namespace

QString fromWindows1252(const QByteArray& bytes)
{
    // Every byte is first taken as the character of its number, in a loop the compiler widens;
    // the bytes 0x80 to 0x9F, rare in a page, are then put right.
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    const auto inHighRange = [](unsigned char byte) { return (byte & 0xE0) == 0x80; };
    std::copy(in, in + n, out);
    unsigned char high = 0;
    for (qsizetype i = 0; i < n; ++i)
        high |= inHighRange(in[i]);
    for (qsizetype i = 0; high && i < n; ++i) {
        if (inHighRange(in[i]))
            out[i] = Windows1252High[in[i] - 0x80];
    }
    return text;
}

DecodedText decodeText(const QByteArray& bytes)
{
    DecodedText decoded;
    const bool bom = bytes.startsWith(Utf8Bom);
    if (std::optional<QString> utf8 = fromUtf8(bom ? bytes.mid(Utf8Bom.size()) : bytes)) {
        decoded.text = *utf8;
        decoded.encoding = bom ? TextEncoding::Utf8WithBom : TextEncoding::Utf8;
    } else {
        decoded.text = fromWindows1252(bytes);
        decoded.encoding = TextEncoding::Windows1252;
    }
    decoded.lineEnds = decoded.text.contains(u'\n') && !decoded.text.contains(u'\r') ? LineEndStyle::Lf
                                                                                     : LineEndStyle::CrLf;
    decoded.text = withCrLf(decoded.text);
    return decoded;
}

QStringList charactersOutsideWindows1252(const QString& text, int most)
{
    QStringList lacking;
    for (qsizetype i = 0; i < text.size() && lacking.size() < most; ++i) {
        if (windows1252Byte(text.at(i).unicode()))
            continue;
        const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        const QString character = text.mid(i, pair ? 2 : 1);
        if (!lacking.contains(character))
            lacking << character;
        if (pair)
            ++i;
    }
    return lacking;
}

std::optional<QByteArray> encodeText(const QString& text, TextEncoding encoding, LineEndStyle lineEnds)
{
    const QString written = lineEnds == LineEndStyle::Lf ? withLf(text) : withCrLf(text);
    switch (encoding) {
    case TextEncoding::Utf8:
        // Without a mark before it, a leading U+FEFF would read back as the mark.
        return (written.startsWith(ZeroWidthNoBreakSpace) ? Utf8Bom : QByteArray()) + written.toUtf8();
    case TextEncoding::Utf8WithBom:
        return Utf8Bom + written.toUtf8();
    case TextEncoding::Windows1252:
        return toWindows1252(written);
    }
    return std::nullopt;
}

} // namespace qhtml

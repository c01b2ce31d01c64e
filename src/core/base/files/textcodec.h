#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace qhtml {

enum class TextEncoding { Utf8, Utf8WithBom, Windows1252 };
enum class LineEndStyle { CrLf, Lf };

// A document's bytes as pane text (CR LF line ends), with what it takes to write them back alike.
struct DecodedText
{
    QString text;
    TextEncoding encoding = TextEncoding::Utf8;
    LineEndStyle lineEnds = LineEndStyle::CrLf;
};

// Valid UTF-8 (with or without a byte order mark) is read as UTF-8, anything else as Windows-1252.
// A text whose line ends are all line feeds is written back with line feeds. Only the first byte
// order mark is taken off: a U+FEFF after it is a character of the text.
DecodedText decodeText(const QByteArray& bytes);

// Bytes in Windows-1252, every byte a character (the five the code page leaves undefined stand
// for the control characters of the same number).
QString fromWindows1252(const QByteArray& bytes);

// The pane text as bytes in the given encoding and line ends; nothing when a character cannot be
// written in Windows-1252. UTF-8 that starts with U+FEFF gets a byte order mark, so that reading
// it back keeps the character.
std::optional<QByteArray> encodeText(const QString& text, TextEncoding encoding, LineEndStyle lineEnds);

// The characters of the text that Windows-1252 cannot write, each once, in the order they first
// stand, at most the number given.
QStringList charactersOutsideWindows1252(const QString& text, int most);

} // namespace qhtml

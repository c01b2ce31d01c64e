#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>

// What every fuzz target shares: libFuzzer's input as bytes or as text, and the check that stops a
// run when a property of the program does not hold.
namespace qhtml::fuzz {

// The input as bytes, not copied: a read past its end is caught by AddressSanitizer.
QByteArray inputBytes(const uint8_t* data, size_t size);

// The input as text an edit pane holds: decoded as a document is (UTF-8, else Windows-1252), every
// line end a CR LF.
QString inputText(const uint8_t* data, size_t size);

// Ends the run as a crash, naming the property, when it does not hold; libFuzzer keeps the input.
void require(bool holds, const char* property);

// True when a carriage return or a line feed stands outside a CR LF pair: a text a pane never holds.
bool hasLoneLineBreak(const QString& text);

// The lines as a data file of the program keeps them: written, then read back.
QStringList dataFileRoundTrip(const QStringList& lines);

} // namespace qhtml::fuzz

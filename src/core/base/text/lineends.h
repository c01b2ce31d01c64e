#pragma once

#include <QString>

namespace qhtml {

inline const QString LineEnd = QStringLiteral("\r\n");
inline const QString QuotePair = QStringLiteral("\"\"");

// Every line end of text (CR LF, a lone LF or a lone CR) written as CR LF.
QString withCrLf(const QString& text);
// Every line end of text written as a lone LF.
QString withLf(const QString& text);

// Moves position off the line feed of a CR LF pair: down to the carriage return, or up past the pair.
int snapDown(const QString& text, int position);
int snapUp(const QString& text, int position);

} // namespace qhtml

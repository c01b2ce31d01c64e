#pragma once

#include <QString>

namespace qhtml {

// A URL as it can stand in a page, between double quotes or on its own: without the blanks
// around it (a browser drops them), and with the characters a URL cannot hold percent-encoded:
// blanks, line breaks and other control characters, double quotes, "<" and ">". Everything else
// stays as typed, letters beyond ASCII and "%" included, so a well-formed URL is left alone and
// encoding twice changes nothing.
QString wellFormedUrl(const QString& text);

} // namespace qhtml

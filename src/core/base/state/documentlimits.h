#pragma once

#include <QtGlobal>

namespace qhtml {

// Most characters a pane holds, as a page.
constexpr int TextSpaceLimit = 30000;
// Files of this many bytes or more are not opened as a page.
constexpr qint64 OpenSizeLimit = 65001;
// How far a large document may grow: positions in a pane stay within an int, line ends counted
// as two, and memory is what runs out first.
constexpr qint64 LargeDocumentLimit = qint64(1) << 30;

// The most a document may be: the bytes of a file the editor opens, and the characters a pane
// holds. Every check of a file's size or of a pane's length asks one of these, and the editor's
// are those LimitsInEffect (programstate.h) gives.
struct DocumentLimits
{
    qint64 openSize = OpenSizeLimit;        // files of this many bytes or more are not opened
    qint64 textSpace = TextSpaceLimit;      // the most characters a pane holds

    bool opens(qint64 bytes) const { return bytes < openSize; }
    bool holds(qint64 characters) const { return characters <= textSpace; }
    bool operator==(const DocumentLimits&) const = default;
};

// A page as the editor has always held one.
inline constexpr DocumentLimits PageLimits{OpenSizeLimit, TextSpaceLimit};
// With the setting "Large documents" (or --large): anything memory allows.
inline constexpr DocumentLimits LargeDocumentLimits{LargeDocumentLimit, LargeDocumentLimit};

constexpr DocumentLimits documentLimits(bool largeDocuments)
{
    return largeDocuments ? LargeDocumentLimits : PageLimits;
}

// The setting "Large documents (no 30000-character limit)", kept in the per-user store rather
// than in QHTML.ini (largedocuments.h).
struct LargeDocumentsSetting
{
    bool LargeDocuments = false;
};

} // namespace qhtml

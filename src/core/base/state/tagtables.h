#pragma once

#include <QList>
#include <QString>

namespace qhtml {

// One tag of the tag reference (tags.dat): what the extras bar lists and the tag editor keeps.
struct TagRecord
{
    QString category; // one of the reference's eleven category names
    QString title;    // never empty for a stored record
    QString comment;
    QString startTag; // put before the selection
    QString endTag;   // put after it; may be empty
    QString type;     // the HTML dialect, or any text

    bool operator==(const TagRecord&) const = default;
};

// The most tags the reference holds.
inline constexpr int TagReferenceCapacity = 300;

// The tag reference in memory, with real double quotes in its texts. The file keeps one spare record
// after the tags, which belongs to no list but is read and written with them.
struct TagReference
{
    QList<TagRecord> tags;
    TagRecord spare;

    bool operator==(const TagReference&) const = default;
};

// One of the user's own tags (Custom.tgs).
struct CustomTag
{
    QString caption;     // at most CustomTagCaptionLength characters, never empty
    QString description; // may be empty
    QString startTag;    // inserted exactly as written, never empty
    QString closingTag;  // may be empty

    bool operator==(const CustomTag&) const = default;
};

inline constexpr int CustomTagCapacity = 50;
inline constexpr int CustomTagCaptionLength = 20;

// The user's custom tags in file order.
using CustomTagTable = QList<CustomTag>;

// The tag tables loaded at start-up and kept for the whole run.
struct TagTables
{
    TagReference reference;
    CustomTagTable custom;
};

} // namespace qhtml

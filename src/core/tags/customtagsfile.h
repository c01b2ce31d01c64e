#pragma once

#include "core/base/state/tagtables.h"

#include <QByteArray>
#include <QStringList>

namespace qhtml {

struct ProgramState;

inline const QString CustomTagsFileName = QStringLiteral("Custom.tgs");

// What reading Custom.tgs gave: the tags it holds and whether it held them as written. A file that
// is not whole (cut short, a count that is no number, not text) is written again from the tags read.
struct CustomTagsRead
{
    CustomTagTable tags;
    bool whole = true;

    bool operator==(const CustomTagsRead&) const = default;
};

// Custom.tgs as lines: the count, then caption, description, start tag and closing tag of each tag.
// At most CustomTagCapacity tags are taken. A count that is no number takes as many tags as the
// lines hold, and a last tag that lacks only its closing tag keeps an empty one, so a damaged file
// loses nothing that can still be read. A file holding a NUL character is not a tag file.
CustomTagsRead readCustomTagLines(const QStringList& lines);
QStringList customTagLines(const CustomTagTable& tags);

// The same over the file's bytes.
CustomTagsRead readCustomTags(const QByteArray& bytes);
QByteArray customTagBytes(const CustomTagTable& tags);

// Reads the file into state.tagTables.custom; a file that is missing or not whole is written again
// at once from what was read (a missing file becomes a file of no tags).
void LoadCustomTags(ProgramState& state);
// Writes state.tagTables.custom to the file; a failure leaves the tags in memory only.
void SaveCustomTags(ProgramState& state);

} // namespace qhtml

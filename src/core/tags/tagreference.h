#pragma once

#include "core/base/state/tagtables.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace qhtml {

struct Editor;

// The tag reference file, tags.dat in the program folder: the number of tags N, then N + 1
// records of six lines each (category, title, comment, start tag, end tag, type), the last being
// the spare record. A double quote is written as "|" and every "|" read becomes a double quote, so
// a tag's attributes keep their quotes and the file keeps one value per line.

inline const QString TagReferenceFileName = QStringLiteral("tags.dat");

inline const QString NoTagsMessage = QStringLiteral("No Tags in memory");
inline const QString NoTagsCaption = QStringLiteral("Tag File Not Found");

// The file's lines for the reference: N, the tags, the spare record; quotes written as "|".
QStringList tagReferenceLines(const TagReference& reference);
QByteArray tagReferenceBytes(const TagReference& reference);

// The reference a file's lines hold, "|" read as a double quote. Nothing when the file is damaged:
// a count that is not a number from 0 to TagReferenceCapacity, fewer lines than its records take,
// or a character that is no text (a control character other than a tab). Lines after the spare
// record are not read.
std::optional<TagReference> parseTagReferenceLines(const QStringList& lines);
// The same for the file's bytes, decoded as every data file of the program.
std::optional<TagReference> parseTagReference(const QByteArray& bytes);

// Every "|" of the reference's texts as a double quote, as the editor holds them.
void quotesFromBars(TagReference& reference);

// Reads tags.dat into the reference. When it cannot be read, says so and writes the file at once
// from the reference as it stands; a damaged file is first kept beside it as "tags.dat.damaged".
void LoadTagReference(Editor& editor);

// Writes tags.dat from the reference. False when it could not be written.
bool SaveTagReference(Editor& editor);

} // namespace qhtml

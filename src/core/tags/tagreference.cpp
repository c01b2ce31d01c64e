/*
 * Converts the tag reference between memory and its line-based data file, and loads and saves it.
 * Both directions go through fieldsOf, which fixes the order of a record's lines, and swap double
 * quotes and bars on the way. Parsing checks the count, the number of lines and their characters
 * before it builds a record, so LoadTagReference replaces the reference in memory only with a
 * complete one.
 */
#include "core/tags/tagreference.h"

#include "core/base/files/damagedfile.h"
#include "core/base/files/datalines.h"
#include "core/base/ports/editor.h"
#include "core/base/ports/ui.h"
#include "core/base/program/programstate.h"

#include <algorithm>
#include <array>

namespace qhtml {

namespace {

constexpr int LinesPerRecord = 6;
constexpr QChar FileQuote = u'|';
constexpr QChar Quote = u'"';

QString tagReferencePath(const ProgramState& state)
{
    return state.paths.ProgramFolder + TagReferenceFileName;
}

// The pointers lead into the given record and are valid only while it lives. Their order is the
// file format: another order would read existing files into the wrong fields.
std::array<QString*, LinesPerRecord> fieldsOf(TagRecord& record)
{
    return {&record.category, &record.title, &record.comment, &record.startTag, &record.endTag, &record.type};
}

// Takes the record by value, because replace changes the fields in place and the reference in
// memory must keep its quotes. A bar already in a text comes back as a quote after a reload.
void appendRecord(QStringList& lines, TagRecord record)
{
    for (QString* field : fieldsOf(record))
        lines << field->replace(Quote, FileQuote);
}

TagRecord recordAt(const QStringList& lines, qsizetype first)
{
    TagRecord record;
    qsizetype line = first;
    for (QString* field : fieldsOf(record))
        *field = QString(lines.at(line++)).replace(FileQuote, Quote);
    return record;
}

// The count line: a decimal number, blanks around it allowed.
std::optional<int> tagCountOf(const QString& line)
{
    const QString digits = line.trimmed();
    // toInt alone would also accept a sign, as in "+5" or "-1". An empty line passes this test but
    // fails in toInt.
    const bool decimal = std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    bool ok = false;
    const int count = digits.toInt(&ok);
    return decimal && ok && count <= TagReferenceCapacity ? std::optional<int>(count) : std::nullopt;
}

bool isText(const QString& line)
{
    return std::none_of(line.begin(), line.end(), [](QChar c) { return c.unicode() < 0x20 && c != u'\t'; });
}

} // namespace

QStringList tagReferenceLines(const TagReference& reference)
{
    QStringList lines{QString::number(reference.tags.size())};
    for (const TagRecord& record : reference.tags)
        appendRecord(lines, record);
    appendRecord(lines, reference.spare);
    return lines;
}

QByteArray tagReferenceBytes(const TagReference& reference)
{
    return dataFileBytes(tagReferenceLines(reference));
}

std::optional<TagReference> parseTagReferenceLines(const QStringList& lines)
{
    const std::optional<int> count = lines.isEmpty() ? std::nullopt : tagCountOf(lines.first());
    if (!count)
        return std::nullopt;
    // The extra record is the spare one. A count of 2 needs 1 + 3 * 6 = 19 lines: the tags start
    // at 1 and 7, the spare record at 19 - 6 = 13.
    const qsizetype needed = 1 + qsizetype(*count + 1) * LinesPerRecord;
    if (lines.size() < needed || !std::all_of(lines.begin(), lines.begin() + needed, isText))
        return std::nullopt;
    TagReference reference;
    for (int k = 0; k < *count; ++k)
        reference.tags.append(recordAt(lines, 1 + qsizetype(k) * LinesPerRecord));
    reference.spare = recordAt(lines, needed - LinesPerRecord);
    return reference;
}

std::optional<TagReference> parseTagReference(const QByteArray& bytes)
{
    return parseTagReferenceLines(dataFileLines(bytes));
}

void quotesFromBars(TagReference& reference)
{
    const auto unbar = [](TagRecord& record) {
        for (QString* field : fieldsOf(record))
            field->replace(FileQuote, Quote);
    };
    std::for_each(reference.tags.begin(), reference.tags.end(), unbar);
    unbar(reference.spare);
}

void LoadTagReference(Editor& editor)
{
    ProgramState& state = editor.state;
    const QString path = tagReferencePath(state);
    const std::optional<QStringList> lines = state.dataFiles.read(path);
    // A file that could not be read and one that fails to parse are handled alike from here on.
    const std::optional<TagReference> read = lines ? parseTagReferenceLines(*lines) : std::nullopt;
    if (read) {
        state.tagTables.reference = *read;
        return;
    }
    editor.ui.message(NoTagsMessage, MessageIcon::None, MessageButtons::Ok, NoTagsCaption);
    // The file is written only when keepDamagedFile returns true, with the reference that memory
    // held before the call.
    if (keepDamagedFile(path))
        SaveTagReference(editor);
}

bool SaveTagReference(Editor& editor)
{
    return editor.state.dataFiles.write(tagReferencePath(editor.state), tagReferenceLines(editor.state.tagTables.reference));
}

} // namespace qhtml

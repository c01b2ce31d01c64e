#include "core/tags/customtagsfile.h"

#include "core/base/files/datafile.h"
#include "core/base/files/datalines.h"
#include "core/base/program/programstate.h"

#include <algorithm>

namespace qhtml {

namespace {

constexpr int LinesPerTag = 4;
// The lines a last tag must have to be taken: its closing tag may be missing.
constexpr int LinesOfShortestTag = 3;

QString customTagsPath(const ProgramState& state)
{
    return state.paths.ProgramFolder + CustomTagsFileName;
}

bool holdsNul(const QStringList& lines)
{
    return std::any_of(lines.begin(), lines.end(), [](const QString& line) { return line.contains(QChar(0)); });
}

// The tags the lines after the count can give, at most `wanted`.
CustomTagTable tagsOf(const QStringList& lines, int wanted)
{
    CustomTagTable tags;
    for (qsizetype first = 1; int(tags.size()) < wanted && lines.size() - first >= LinesOfShortestTag;
         first += LinesPerTag) {
        tags.append({lines.at(first), lines.at(first + 1), lines.at(first + 2), lines.value(first + 3)});
    }
    return tags;
}

} // namespace

CustomTagsRead readCustomTagLines(const QStringList& lines)
{
    if (lines.isEmpty() || holdsNul(lines))
        return {{}, false};
    bool isNumber = false;
    const int count = lines.first().trimmed().toInt(&isNumber);
    if (!isNumber || count < 0) {
        // No count to go by: every tag the lines hold.
        return {tagsOf(lines, CustomTagCapacity), false};
    }
    CustomTagsRead read{tagsOf(lines, std::min(count, CustomTagCapacity)), true};
    // A count beyond the capacity keeps the file as it is: rewriting it would drop the tags past it.
    read.whole = lines.size() >= 1 + qsizetype(read.tags.size()) * LinesPerTag
                 && read.tags.size() == std::min(count, CustomTagCapacity);
    return read;
}

QStringList customTagLines(const CustomTagTable& tags)
{
    QStringList lines{u' ' + QString::number(tags.size())};
    for (const CustomTag& tag : tags)
        lines << tag.caption << tag.description << tag.startTag << tag.closingTag;
    return lines;
}

CustomTagsRead readCustomTags(const QByteArray& bytes)
{
    return readCustomTagLines(dataFileLines(bytes));
}

QByteArray customTagBytes(const CustomTagTable& tags)
{
    return dataFileBytes(customTagLines(tags));
}

void LoadCustomTags(ProgramState& state)
{
    const std::optional<QStringList> lines = state.dataFiles.read(customTagsPath(state));
    const CustomTagsRead read = lines ? readCustomTagLines(*lines) : CustomTagsRead{{}, false};
    state.tagTables.custom = read.tags;
    if (!read.whole)
        SaveCustomTags(state);
}

void SaveCustomTags(ProgramState& state)
{
    state.dataFiles.write(customTagsPath(state), customTagLines(state.tagTables.custom));
}

} // namespace qhtml

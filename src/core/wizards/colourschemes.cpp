/*
 * Keeps the stored colour schemes in step with their text file. Reading goes from readDataLines
 * through parseSchemeLines and schemeAt to state.documentWizard.storedSchemes; writing goes back
 * through schemeLines. Both sides rely on the same fixed layout, one count line and then
 * LinesPerScheme lines for each scheme, so a change to one needs the same change to the other.
 * Parsing touches neither state nor file; the messages and the renewal of a missing or damaged
 * file are in LoadSchemes.
 */
#include "core/wizards/colourschemes.h"

#include "core/base/files/damagedfile.h"
#include "core/base/files/datafile.h"
#include "core/base/ports/ui.h"
#include "core/base/program/programstate.h"
#include "core/base/text/signposition.h"

#include <QFileInfo>

#include <algorithm>
#include <optional>

namespace qhtml {

namespace {

// Three components for each of five elements make 15 values, and 16 lines with the description.
constexpr int ValuesPerScheme = 3 * ColourElementCount;
constexpr int LinesPerScheme = 1 + ValuesPerScheme;

QString schemesPath(const ProgramState& state)
{
    return state.paths.ProgramFolder + SchemesFileName;
}

std::optional<int> numberOf(const QString& line)
{
    bool ok = false;
    const int number = line.trimmed().toInt(&ok);
    return ok ? std::optional<int>(number) : std::nullopt;
}

// The scheme whose description stands at line first; nothing when one of its values is not a
// number from 0 to 255.
std::optional<StoredScheme> schemeAt(const QStringList& lines, qsizetype first)
{
    // lines.at does not allow an index out of range, so the caller must have checked that all
    // LinesPerScheme lines from first on exist.
    StoredScheme scheme{lines.at(first), {}};
    int values[ValuesPerScheme];
    for (int i = 0; i < ValuesPerScheme; ++i) {
        const std::optional<int> value = numberOf(lines.at(first + 1 + i));
        if (!value || *value < 0 || *value > 255)
            return std::nullopt;
        values[i] = *value;
    }
    for (int e = 0; e < ColourElementCount; ++e)
        scheme.colours[e] = {values[3 * e], values[3 * e + 1], values[3 * e + 2]};
    return scheme;
}

} // namespace

SchemesRead parseSchemeLines(const QStringList& lines)
{
    SchemesRead read;
    const std::optional<int> count = lines.isEmpty() ? std::nullopt : numberOf(lines.first());
    if (!count || *count < 0 || *count > MaxStoredSchemes) {
        read.whole = false;
        return read;
    }
    for (int n = 0; n < *count; ++n) {
        const qsizetype first = 1 + qsizetype(n) * LinesPerScheme;
        const std::optional<StoredScheme> scheme =
            first + LinesPerScheme <= lines.size() ? schemeAt(lines, first) : std::nullopt;
        if (!scheme) {
            // Later schemes are not tried, since their places are counted from the start and a
            // lost or extra line shifts them all.
            read.whole = false;
            break;
        }
        read.schemes.append(*scheme);
    }
    return read;
}

QStringList schemeLines(const QList<StoredScheme>& schemes)
{
    QStringList lines{withSignPosition(schemes.size())};
    for (const StoredScheme& scheme : schemes) {
        lines << scheme.description;
        for (const ColourComponentValues& c : scheme.colours)
            lines << withSignPosition(c.red) << withSignPosition(c.green) << withSignPosition(c.blue);
    }
    return lines;
}

void LoadSchemes(ProgramState& state, Ui& ui)
{
    const QString path = schemesPath(state);
    const std::optional<QStringList> lines = readDataLines(path);
    if (!lines) {
        ui.message(SchemesMissingMessage, MessageIcon::Critical, MessageButtons::Ok, SchemesMissingCaption);
        // A file that is there but cannot be read may still hold the person's schemes.
        if (!QFileInfo::exists(path))
            SaveSchemes(state);
        return;
    }
    const SchemesRead read = parseSchemeLines(*lines);
    // The schemes read are stored before anything is written, because SaveSchemes takes its lines
    // from the state.
    state.documentWizard.storedSchemes = read.schemes;
    if (read.whole)
        return;
    ui.message(SchemesDamagedMessage, MessageIcon::Exclamation);
    // The schemes after the damage may still be in the file: it is kept before it is written anew.
    if (keepDamagedFile(path))
        SaveSchemes(state);
}

bool SaveSchemes(const ProgramState& state)
{
    return writeDataLines(schemesPath(state), schemeLines(state.documentWizard.storedSchemes));
}

bool StoreScheme(ProgramState& state, Ui& ui, const StoredScheme& scheme)
{
    QList<StoredScheme>& schemes = state.documentWizard.storedSchemes;
    if (schemes.size() >= MaxStoredSchemes) {
        ui.message(SchemesFullMessage, MessageIcon::Exclamation);
        return false;
    }
    schemes.append(scheme);
    // A failed write does not undo the append: the scheme stays in memory, the result is true and
    // the next save includes it.
    if (!SaveSchemes(state))
        ui.message(SchemesNotSavedMessage, MessageIcon::Exclamation);
    return true;
}

} // namespace qhtml

#pragma once

#include "core/base/state/pagecolours.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace qhtml {

class Ui;
struct Editor;
struct ProgramState;

// The document wizard's named colour schemes and their file, schemes.dat in the program folder:
// the number of schemes, then for each its description and its fifteen values (red, green and
// blue of background, text, link, visited link and active link), one per line.

inline const QString SchemesFileName = QStringLiteral("schemes.dat");
constexpr int MaxStoredSchemes = 100;

// The colours a page has when its BODY tag names none.
inline const PageColours NormalScheme = {{{192, 192, 192}, {0, 0, 0}, {0, 0, 225}, {225, 0, 225}, {225, 0, 0}}};

inline const QString SchemesMissingMessage = QStringLiteral("Using Default values");
inline const QString SchemesMissingCaption = QStringLiteral("Setup File Not Found");
inline const QString SchemesDamagedMessage =
    QStringLiteral("The colour schemes file is damaged: only the schemes before the damage are offered. "
                   "The file as it was is kept as schemes.dat.damaged.");
inline const QString SchemesFullMessage =
    QStringLiteral("100 colour schemes are stored already: no more can be saved.");
inline const QString SchemesNotSavedMessage = QStringLiteral("The colour schemes could not be saved.");

// What a schemes file holds: the whole schemes it lists (at most 100), and whether it was read
// whole. A damaged file gives the schemes before the damage. Descriptions are whole lines, so
// commas and quotes in them are kept.
struct SchemesRead
{
    QList<StoredScheme> schemes;
    bool whole = true;
};
SchemesRead parseSchemeLines(const QStringList& lines);

// The file's lines for the schemes.
QStringList schemeLines(const QList<StoredScheme>& schemes);

// Reads schemes.dat into the stored schemes. A missing file is said and written anew from the
// schemes held; a damaged one is said, kept as schemes.dat.damaged and written anew from the
// schemes before the damage.
void LoadSchemes(ProgramState& state, Ui& ui);

// Writes schemes.dat whole from the stored schemes. False when it could not be written.
bool SaveSchemes(const ProgramState& state);

// Adds a scheme after the stored ones and writes the file; with 100 stored it says so and adds
// nothing. True when the scheme was added.
bool StoreScheme(ProgramState& state, Ui& ui, const StoredScheme& scheme);

} // namespace qhtml

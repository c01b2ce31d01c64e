#pragma once

#include <QString>
#include <QStringList>

namespace qhtml {

class Ui;
struct AppSettings;
struct ProgramState;

// The settings file QHTML.ini in the program folder: one value per line in a fixed order, closed
// by an end marker.
inline const QString SettingsFileName = QStringLiteral("QHTML.ini");

inline const QString SettingsRebuiltCaption = QStringLiteral("Setup file Format Error/Not Found");
inline const QString SettingsRebuiltMessage = QStringLiteral("File Reconstructed and Saved");
inline const QString SettingsRebuiltUnsavedMessage = QStringLiteral("File Reconstructed but could not be Saved");

// Reads the file's lines into the settings, value by value. True when every value and the end
// marker were read; otherwise the values before the damage have been taken and the rest left alone.
bool readSettingsLines(const QStringList& lines, AppSettings& settings);
// The file's lines for the settings, the end marker last.
QStringList settingsLines(const AppSettings& settings);

// Reloads the saved URL list, then reads the settings file into the settings. A missing or damaged
// file is rebuilt: the values read before the damage stay, the colours and font flags return to
// their defaults, the person is told (except on the first run of a version) and the file is saved.
void LoadSettings(ProgramState& state, Ui& ui);

// Writes the whole settings file, then the saved URL list. The previous file stays whole when the
// new one cannot be written; false then.
bool SaveSettings(ProgramState& state);

} // namespace qhtml

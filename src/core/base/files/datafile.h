#pragma once

#include <QString>
#include <QStringList>

#include <map>
#include <optional>

namespace qhtml {

// The program's own data files (settings, saved URLs, ...): one value per line, written as UTF-8
// with CR LF line ends.

// The file's lines, read as UTF-8 (Windows-1252 when the bytes are not valid UTF-8); lone line
// feeds end lines too. Only the first few megabytes are read, so a runaway file cannot exhaust
// memory: a line cut short there is left out. Nothing when the file cannot be opened.
std::optional<QStringList> readDataLines(const QString& path);

// Replaces the file with the lines, each followed by CR LF. A line break inside a value would
// shift every later line, so it is written as a blank. The previous file stays whole unless the
// new one was written completely; false when it was not.
bool writeDataLines(const QString& path, const QStringList& lines);

// The data files the settings keep (the settings file, the saved URL list), read and written
// through one place so that a first start can write them once, after its window is shown: while
// held, what is written to a file waits in memory and reading it gives what waits.
class DataFiles
{
public:
    std::optional<QStringList> read(const QString& path);
    // True when written, or held.
    bool write(const QString& path, const QStringList& lines);
    // Writes only what this run changed, for a file that another editor on the same program folder
    // may write too: each record (of recordLines lines, in place) that still reads as this run last
    // read or wrote it takes its value from the file as it is now, so the other editor's change
    // stays. A file of another length is written whole.
    bool writeOwnChanges(const QString& path, const QStringList& lines, int recordLines = 1);

    void hold() { m_held = true; }
    // Writes what waits, each file once, and stops holding. False when a file was not written.
    bool release();

private:
    std::optional<QStringList> current(const QString& path) const;

    bool m_held = false;
    std::map<QString, QStringList> m_waiting;
    std::map<QString, QStringList> m_synced; // each file as this run last read or wrote it
};

} // namespace qhtml

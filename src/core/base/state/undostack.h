#pragma once

#include <QString>

#include <deque>

namespace qhtml {

// One remembered state of a pane: its text and selection.
struct PaneSnapshot
{
    QString text;
    int selStart = 0;
    int selLength = 0;
};

// A window's undo history: at most six snapshots, oldest first.
//
// Only the newest is kept whole. Each older one is kept as what it has apart from the one after
// it (the text between the start and the end they share), so that six snapshots of a large page
// that differ by a keystroke hold the page about once, not six times.
class UndoStack
{
public:
    static constexpr int Capacity = 6;

    int count() const { return int(m_entries.size()); }
    bool isEmpty() const { return m_entries.empty(); }
    const PaneSnapshot& newest() const { return m_entries.back().snapshot; }

    void push(PaneSnapshot snapshot);
    PaneSnapshot popNewest();
    void clear() { m_entries.clear(); }

private:
    struct Entry
    {
        PaneSnapshot snapshot; // the newest whole; an older one holds only its own middle as text
        qsizetype sharedStart = 0; // an older one: characters it shares with the next at the start
        qsizetype sharedEnd = 0;   // and at the end
    };

    std::deque<Entry> m_entries;
};

} // namespace qhtml

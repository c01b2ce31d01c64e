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
class UndoStack
{
public:
    static constexpr int Capacity = 6;

    int count() const { return int(m_entries.size()); }
    bool isEmpty() const { return m_entries.empty(); }
    const PaneSnapshot& newest() const { return m_entries.back(); }

    void push(PaneSnapshot snapshot);
    PaneSnapshot popNewest();
    void clear() { m_entries.clear(); }

private:
    std::deque<PaneSnapshot> m_entries;
};

} // namespace qhtml

#pragma once

#include <QElapsedTimer>
#include <QString>

namespace qhtml {

// Long work done in the windows' own thread (painting a long page's colours, many replacements):
// it asks step() often, and step() lets the windows repaint at least every tenth of a second
// (pending events run, the person's input waits), shows the busy pointer once the work has taken
// a moment, and past a second says how far it has come in the main window's status bar.
class BusyWork
{
public:
    explicit BusyWork(const QString& what);
    ~BusyWork();
    BusyWork(const BusyWork&) = delete;
    BusyWork& operator=(const BusyWork&) = delete;

    // Whether step() would let the windows repaint now; cheap, for work that must first reach a
    // point where it may.
    bool due() const;
    // The work has done so much of its total.
    void step(qint64 done, qint64 total);

private:
    QString m_what;
    QElapsedTimer m_started;
    QElapsedTimer m_sinceRepaint;
    bool m_busyPointer = false;
    bool m_progressShown = false;
};

} // namespace qhtml

#pragma once

#include "core/base/recovery/recoverysession.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <map>
#include <memory>

class QTimer;

namespace qhtml {

class DocumentTable;

// How long after a window's last change its recovery file is written.
constexpr std::chrono::milliseconds RecoveryDelay{3000};

// Crash recovery while the program runs: a window with unsaved changes gets a recovery file of
// its own in this editor's session, written a while after its last change (one single-shot timer
// per window, restarted by every change, so typing costs no disk work). Saving or closing the
// window removes its file. Off until it is given a recovery folder.
class RecoveryKeeper : public QObject
{
    Q_OBJECT

public:
    explicit RecoveryKeeper(DocumentTable& documents);
    ~RecoveryKeeper() override;

    // Turns recovery on, keeping its files under the folder.
    void setRecoveryFolder(const QString& folder);
    bool isOn() const { return !m_session.recoveryFolder().isEmpty(); }
    RecoverySession& session() { return m_session; }

    // The text of a slot's window changed: its file is written once the changes pause.
    void documentChanged(int slot);
    // A slot's window was saved or closed: nothing of it is waiting and its file goes.
    void documentClean(int slot);
    // Writes a slot's file at once when its window has unsaved changes, else removes it.
    void writeNow(int slot);
    // A clean exit: every file of this session goes, and the session with it.
    void finish();

    // The recovery file of a slot's window.
    QString fileOf(int slot) const;
    // The timer of a slot's window while a write is waiting, else nullptr.
    QTimer* waitingTimer(int slot) const;

private:
    DocumentTable& m_documents;
    RecoverySession m_session;
    std::map<int, std::unique_ptr<QTimer>> m_timers;
};

} // namespace qhtml

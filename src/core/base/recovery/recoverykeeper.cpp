/*
 * Keeps a recovery file for each changed window by way of one timer per slot. documentChanged
 * starts the timer, its timeout calls writeNow, and that writes the record or, for a window that
 * is gone or unchanged, passes on to documentClean. The session is opened only when a write is
 * due, so removal and finish first check that it is open.
 */
#include "core/base/recovery/recoverykeeper.h"

#include "core/base/files/wholefile.h"
#include "core/base/ports/editpane.h"
#include "core/base/recovery/recoveryfile.h"
#include "core/base/state/documenttable.h"

#include <QFile>
#include <QTimer>

namespace qhtml {

namespace {
const QString WindowFilePrefix = QStringLiteral("window-");
}

RecoveryKeeper::RecoveryKeeper(DocumentTable& documents) : m_documents(documents) {}

RecoveryKeeper::~RecoveryKeeper() = default;

void RecoveryKeeper::setRecoveryFolder(const QString& folder)
{
    m_session = RecoverySession(folder);
}

void RecoveryKeeper::documentChanged(int slot)
{
    if (!isOn())
        return;
    // The lookup adds an empty entry for a new slot, which the next lines fill once; later changes
    // reuse the timer.
    std::unique_ptr<QTimer>& timer = m_timers[slot];
    if (!timer) {
        timer = std::make_unique<QTimer>();
        timer->setSingleShot(true);
        timer->setInterval(RecoveryDelay);
        connect(timer.get(), &QTimer::timeout, this, [this, slot] { writeNow(slot); });
    }
    // Starting a running timer begins its interval again, so a change 2 seconds after the last
    // moves the write to 3 seconds from now.
    timer->start();
}

void RecoveryKeeper::documentClean(int slot)
{
    // The timer stays for the slot's next change: this may run from its own timeout.
    if (const auto found = m_timers.find(slot); found != m_timers.end())
        found->second->stop();
    if (m_session.isOpen())
        QFile::remove(fileOf(slot));
}

void RecoveryKeeper::writeNow(int slot)
{
    // A direct call makes the waiting write needless.
    if (QTimer* timer = waitingTimer(slot))
        timer->stop();
    DocumentWindow* window = m_documents.window(slot);
    if (!window || !m_documents.slot(slot).changed) {
        documentClean(slot);
        return;
    }
    if (!m_session.open())
        return;
    const RecoveryRecord record{window->caption(), window->encoding, window->lineEnds, window->visiblePane().text()};
    // A failed write leaves the last good file; the next change tries again.
    WriteWholeFile(fileOf(slot), recoveryFileBytes(record), PrivateFileMode);
}

void RecoveryKeeper::finish()
{
    if (!m_session.isOpen())
        return;
    // Slots count from 1. The files go before the session closes, as documentClean removes nothing
    // once it is closed.
    for (int slot = 1; slot <= m_documents.slotCount(); ++slot)
        documentClean(slot);
    m_timers.clear();
    m_session.close();
}

QString RecoveryKeeper::fileOf(int slot) const
{
    return m_session.folder() + WindowFilePrefix + QString::number(slot) + RecoveryFileSuffix;
}

QTimer* RecoveryKeeper::waitingTimer(int slot) const
{
    const auto found = m_timers.find(slot);
    return found != m_timers.end() && found->second->isActive() ? found->second.get() : nullptr;
}

} // namespace qhtml

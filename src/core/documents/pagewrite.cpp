/*
 * Saves a page's bytes and, when asked, a backup beside it. WritePage picks the order by whether
 * the page already exists: backup first for an existing page, page first for a new one. A failed
 * backup can stop the save only in the first case, and then only if the person does not agree to
 * go on.
 */
#include "core/documents/pagewrite.h"

#include "core/base/files/wholefile.h"
#include "core/base/ports/editor.h"
#include "core/base/ports/ui.h"
#include "core/base/text/lineends.h"

#include <QFileInfo>

namespace qhtml {

namespace {

QString writeBackup(const QString& name, const QByteArray& bytes)
{
    // The mode is read from the page itself, so the page must exist by the time this runs.
    return WriteWholeFile(name + BackupSuffix, bytes, fileMode(name));
}

bool shown(Editor& editor, const QString& error)
{
    if (!error.isEmpty())
        editor.ui.message(error, MessageIcon::Exclamation);
    return !error.isEmpty();
}

} // namespace

QString BackupFailedQuestion(const QString& error)
{
    return error + LineEnd + LineEnd + QStringLiteral("The backup copy could not be written. Save the page without it?");
}

bool WritePage(Editor& editor, const QString& name, const QByteArray& bytes, bool backup)
{
    // Must be asked before the page is written, since afterwards the file would exist in either
    // case.
    const bool onDisk = QFileInfo::exists(name);
    if (backup && onDisk) {
        QString error;
        {
            // The inner block ends the busy cursor before the question is shown.
            BusyCursor busy(editor.ui);
            error = writeBackup(name, bytes);
        }
        if (!error.isEmpty()
            && editor.ui.showMessage({BackupFailedQuestion(error), ProgramTitle, MessageIcon::Exclamation,
                                      MessageButtons::YesNo, Answer::No})
                != Answer::Yes)
            return false;
    }
    BusyCursor busy(editor.ui);
    // shown returns true for a failure, having displayed it; an empty error text means success.
    if (shown(editor, WriteWholeFile(name, bytes)))
        return false;
    // A new page is written whole by a rename, so its backup may follow it, with the mode it got.
    if (backup && !onDisk)
        shown(editor, writeBackup(name, bytes));
    return true;
}

} // namespace qhtml

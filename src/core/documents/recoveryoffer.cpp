/*
 * Offers documents left in recovery files at start-up and either reopens or deletes them.
 * OfferRecovery adopts the files, readRecoveryFiles sorts out the ones that can be used, and
 * reopen turns each record into a changed window through showInNewWindow. A recovery file is
 * removed only once its document is open again or the person has confirmed the deletion; otherwise
 * it stays on the disk.
 */
#include "core/documents/recoveryoffer.h"

#include "core/base/commands/buttonkeys.h"
#include "core/base/commands/framecommands.h"
#include "core/base/commands/snapshot.h"
#include "core/base/files/regularfile.h"
#include "core/base/ports/editor.h"
#include "core/base/ports/ui.h"
#include "core/base/program/programstate.h"
#include "core/base/recovery/recoveryfile.h"
#include "core/colouring/colourview.h"
#include "core/documents/diskchanges.h"
#include "core/documents/largedocumentquestion.h"
#include "core/documents/opendocument.h"

#include <QFile>

#include <vector>

namespace qhtml {

namespace {

struct FoundRecovery
{
    // Kept beside the record so that OfferRecovery can remove exactly the file whose document was
    // dealt with.
    QString file;
    RecoveryRecord record;
};

QString unsavedDocuments(int count)
{
    return count == 1 ? QStringLiteral("1 unsaved document")
                      : QString::number(count) + QStringLiteral(" unsaved documents");
}

// The readable files; the others are set aside under a name that is never adopted again.
std::vector<FoundRecovery> readRecoveryFiles(const QStringList& files)
{
    std::vector<FoundRecovery> found;
    for (const QString& file : files) {
        QFile in(file);
        // Stays empty when the file cannot be opened as a regular file or its content is not a
        // valid record; both are set aside like a text that is too long.
        std::optional<RecoveryRecord> record;
        if (openRegularFile(in) == ReadRefusal::None)
            record = readRecoveryFile(readAtMost(in, RecoveryTextByteLimit + 4096));
        // Measured against the largest document, not the limits in effect, because reopen can
        // still offer a longer text as a large document.
        if (record && LargeDocumentLimits.holds(record->text.size()))
            found.push_back({file, *record});
        else
            QFile::rename(file, file + DamagedRecoverySuffix);
    }
    return found;
}

// Reopens a recovered document as a changed window; one larger than a page while large documents
// are off is offered as a large document first, and kept for the next start when it is not taken.
bool reopen(Editor& editor, const RecoveryRecord& record)
{
    ProgramState& state = editor.state;
    const qint64 characters = record.text.size();
    // Asked before any window is made, so a refusal leaves nothing to undo.
    if (!LimitsInEffect(state).holds(characters)
        && !MayTakeAsLargeDocument(editor, fileTooLargeReason(record.path, characters, characters),
                                   LargeDocumentUse::Open))
        return false;
    DocumentWindow& window = showInNewWindow(editor, record.path, {record.text, record.encoding, record.lineEnds});
    NoteDiskFile(editor, window);
    EmptyUndo(editor, window);
    if (state.settings.AutoColourHtml)
        ColourHtml(editor);
    // showInNewWindow marks the window unchanged, but this text has not been saved to its page.
    // The flag is set after colouring so that it is the last word.
    state.documents.slot(window.slot()).changed = true;
    SetChangeState(editor, ChangeState::Changed);
    // Written now, before OfferRecovery removes the old file, so that the text is not left without
    // a recovery copy until the next edit.
    state.recovery.writeNow(window.slot());
    return true;
}

// Any answer other than Yes counts as no.
bool asked(Editor& editor, const QString& question, Answer defaultButton)
{
    return editor.ui.showMessage({question, ProgramTitle, MessageIcon::Question, MessageButtons::YesNo, defaultButton})
        == Answer::Yes;
}

} // namespace

QString RecoverQuestion(int count)
{
    return QStringLiteral("Recover ") + unsavedDocuments(count) + u'?';
}

QString DeleteRecoveredQuestion(int count)
{
    return QStringLiteral("Delete ") + unsavedDocuments(count)
        + QStringLiteral(" for good? This cannot be undone.");
}

void OfferRecovery(Editor& editor)
{
    RecoveryKeeper& recovery = editor.state.recovery;
    if (!recovery.isOn())
        return;
    const std::vector<FoundRecovery> found = readRecoveryFiles(recovery.session().adoptStaleFiles());
    if (found.empty())
        return;
    const int count = int(found.size());
    // Yes is the default here and No for the deletion, so accepting both defaults never destroys a
    // document.
    const bool recover = asked(editor, RecoverQuestion(count), Answer::Yes);
    // Declining both questions leaves the adopted files where they are.
    if (!recover && !asked(editor, DeleteRecoveredQuestion(count), Answer::No))
        return;
    for (const FoundRecovery& each : found) {
        // When recovering, a file goes only if reopen succeeded: of three documents with one large
        // one declined, two files are removed and one stays. When deleting, reopen is not called
        // and all the files found go.
        if (!recover || reopen(editor, each.record))
            QFile::remove(each.file);
    }
}

} // namespace qhtml

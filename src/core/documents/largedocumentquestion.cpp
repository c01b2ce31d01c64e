/*
 * Words the reasons why a file or an import is too large and asks whether to take it as a large
 * document. A reason is built first, then becomes the opening of the question, and only a Yes
 * changes the setting. The strings are joined with QStringBuilder's % operator and turned into a
 * QString on return.
 */
#include "core/documents/largedocumentquestion.h"

#include "core/base/ports/editor.h"
#include "core/base/ports/ui.h"
#include "core/base/program/largedocuments.h"
#include "core/base/program/programstate.h"

#include <QStringBuilder>

namespace qhtml {

QString fileTooLargeReason(const QString& path, qint64 characters, qint64 bytes)
{
    // Characters are tested first, so a file over both limits is explained by its characters. The
    // byte count is named only when the characters would fit.
    if (!PageLimits.holds(characters))
        return path % QStringLiteral(" has ") % QString::number(characters)
            % QStringLiteral(" characters, more than a page holds.");
    return path % QStringLiteral(" has ") % QString::number(bytes) % QStringLiteral(" bytes, more than a page opens.");
}

// The number is the length the page would reach with the import in it, not the size of the
// imported file.
QString importTooLargeReason(const QString& path, qint64 pageCharacters)
{
    return QStringLiteral("With ") % path % QStringLiteral(" the page would have ") % QString::number(pageCharacters)
        % QStringLiteral(" characters, more than a page holds.");
}

QString largeDocumentQuestion(const QString& reason, LargeDocumentUse use)
{
    const QString verb = use == LargeDocumentUse::Open ? QStringLiteral("Open") : QStringLiteral("Import");
    return reason % QStringLiteral("\n\n") % verb
        % QStringLiteral(" it as a large document? Tools > Options > Editing keeps that setting.");
}

bool MayTakeAsLargeDocument(Editor& editor, const QString& reason, LargeDocumentUse use)
{
    const Answer answer
        = editor.ui.message(largeDocumentQuestion(reason, use), MessageIcon::Question, MessageButtons::YesNo);
    // Whatever is not a Yes counts as a refusal and leaves the setting alone.
    if (answer != Answer::Yes)
        return false;
    // The setting is switched before returning true, so the caller can go on under the new limits.
    SetLargeDocuments(editor.state, true);
    return true;
}

} // namespace qhtml

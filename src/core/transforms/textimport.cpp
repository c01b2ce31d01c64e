/*
 * Brings a file's text into the active pane. ImportText and InsertTextFile go through importFile,
 * which runs in a fixed order: snapshot, open dialog, reading, conversion, insertion. No pane, no
 * path or no bytes ends it with false before the text is touched. The conversion is passed in as a
 * function, so importFile itself knows only bytes in and text out.
 */
#include "core/transforms/textimport.h"

#include "core/base/commands/activepane.h"
#include "core/base/files/textcodec.h"
#include "core/base/ports/editor.h"
#include "core/base/ports/editpane.h"
#include "core/base/ports/ui.h"
#include "core/base/program/programstate.h"
#include "core/base/text/lineends.h"
#include "core/transforms/paneedits.h"

#include <optional>

namespace qhtml {

namespace {

// Puts text in place of the pane's selection and leaves it selected, unless the pane could not
// hold it: then nothing is cut, the text is refused whole.
bool insertSelected(Editor& editor, EditPane& pane, const QString& text)
{
    if (!importedTextFits(pane.length(), pane.selLength(), text.size())) {
        editor.ui.message(TextSpaceMessage);
        return false;
    }
    // Read before setSelText, since replacing the selection moves it; the new text is then
    // selected from the old start.
    const int start = pane.selStart();
    pane.setSelText(text);
    pane.setSelStart(start);
    pane.setSelLength(int(text.size()));
    return true;
}

} // namespace

bool importedTextFits(qsizetype textLength, qsizetype replaced, qsizetype imported, qsizetype limit)
{
    // With 100 characters, 20 of them selected and 30 imported, 110 must be within limit; a sum
    // equal to limit still fits.
    return textLength - replaced + imported <= limit;
}

bool importFile(Editor& editor, const ImportDialog& dialog, const ImportConversion& convert)
{
    EditPane* pane = SnapshotActivePane(editor);
    if (!pane)
        return false;
    const QString path = editor.ui.openFileDialog({dialog.title, QString(), QString(), dialog.filter});
    if (path.isEmpty())
        return false;
    const std::optional<QByteArray> bytes = ReadTextFileBytes(editor.ui, path, dialog.byteLimit);
    if (!bytes)
        return false;
    QString text;
    {
        // The inner block takes the hourglass away before insertSelected can show its message.
        BusyCursor busy(editor.ui);
        text = convert(*bytes);
    }
    return insertSelected(editor, *pane, text);
}

QString importedText(const QByteArray& bytes, bool usePre)
{
    const QString text = decodeText(bytes).text;
    if (!usePre)
        return text;
    return QStringLiteral("<PRE>") + LineEnd + text + LineEnd + QStringLiteral("</PRE>");
}

bool ImportText(Editor& editor)
{
    const bool usePre = editor.state.settings.ImportTextUsingPre;
    return importFile(editor, {InsertTextFileTitle, TextFileFilter},
                      [usePre](const QByteArray& bytes) { return importedText(bytes, usePre); });
}

bool InsertTextFile(Editor& editor)
{
    const bool inserted = ImportText(editor);
    FocusVisiblePane(editor);
    return inserted;
}

} // namespace qhtml

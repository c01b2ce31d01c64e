#include "core/transforms/textimport.h"

#include "core/base/activepane.h"
#include "core/base/editor.h"
#include "core/base/editpane.h"
#include "core/base/lineends.h"
#include "core/base/programstate.h"
#include "core/base/textcodec.h"
#include "core/base/ui.h"
#include "core/documents/documentcontroller.h"
#include "core/documents/opendocument.h"
#include "core/transforms/paneedits.h"

#include <QFile>
#include <QFileInfo>

#include <optional>

namespace qhtml {

namespace {

// The file's bytes, or nothing with the reason shown. At most OpenSizeLimit bytes are read, so a
// file that grows meanwhile is refused, not waited for.
std::optional<QByteArray> readImportFile(Editor& editor, const QString& path)
{
    const QFileInfo info(path);
    if (info.size() >= OpenSizeLimit) {
        editor.ui.message(FileTooLargeMessage);
        return std::nullopt;
    }
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        editor.ui.message(CantOpenFilePrefix + path);
        return std::nullopt;
    }
    QByteArray bytes;
    {
        BusyCursor busy(editor.ui);
        bytes = file.read(OpenSizeLimit);
    }
    if (bytes.size() >= OpenSizeLimit) {
        editor.ui.message(FileTooLargeMessage);
        return std::nullopt;
    }
    if (bytes.contains('\0')) {
        editor.ui.message(path + NotTextMessage);
        return std::nullopt;
    }
    return bytes;
}

// Puts text in place of the pane's selection and leaves it selected, unless the pane could not
// hold it: then nothing is cut, the text is refused whole.
bool insertSelected(Editor& editor, EditPane& pane, const QString& text)
{
    if (pane.length() - pane.selLength() + text.size() > TextSpaceLimit) {
        editor.ui.message(TextSpaceMessage);
        return false;
    }
    const int start = pane.selStart();
    pane.setSelText(text);
    pane.setSelStart(start);
    pane.setSelLength(int(text.size()));
    return true;
}

} // namespace

bool importFile(Editor& editor, const ImportDialog& dialog, const ImportConversion& convert)
{
    EditPane* pane = SnapshotActivePane(editor);
    if (!pane)
        return false;
    const QString path = editor.ui.openFileDialog({dialog.title, QString(), QString(), dialog.filter});
    if (path.isEmpty())
        return false;
    const std::optional<QByteArray> bytes = readImportFile(editor, path);
    return bytes && insertSelected(editor, *pane, convert(*bytes));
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

#include "core/analysis/previewfiles.h"

#include "core/base/files/wholefile.h"
#include "core/base/ports/editor.h"
#include "core/base/ports/editpane.h"
#include "core/base/ports/ui.h"
#include "core/base/program/programstate.h"
#include "core/base/state/documentwindow.h"
#include "core/base/text/lineends.h"
#include "core/base/text/pathtext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace qhtml {

namespace {

const QString PreviewFilePrefix = QStringLiteral("!H$");
const QString PreviewFileSuffix = QStringLiteral(".htm");
constexpr int CounterEnd = 100000;  // a count that reaches it starts again
constexpr int CounterRestart = 10001;

// The page as the browser reads it: in the document's encoding where that can hold it.
QByteArray previewBytes(const DocumentWindow& window, const QString& text)
{
    const QString page = text + LineEnd;
    if (std::optional<QByteArray> bytes = encodeText(page, window.encoding, LineEndStyle::CrLf))
        return *bytes;
    // Reached when the document's own encoding gave no bytes; the UTF-8 result is taken as always
    // present.
    return *encodeText(page, TextEncoding::Utf8, LineEndStyle::CrLf);
}

// A preview is never readable by more people than its page: it takes the page's mode, readable
// and writable by its owner and never executable. A page never saved leaves the usual mode.
std::optional<QFileDevice::Permissions> previewMode(const DocumentWindow& window)
{
    constexpr QFileDevice::Permissions Others{QFileDevice::ReadGroup | QFileDevice::WriteGroup
                                              | QFileDevice::ReadOther | QFileDevice::WriteOther};
    const std::optional<QFileDevice::Permissions> page = fileMode(window.caption());
    if (!page || !QDir::isAbsolutePath(window.caption()))
        return std::nullopt;
    return (*page & Others) | PrivateFileMode;
}

} // namespace

bool isPreviewFileName(const QString& name)
{
    // Matches "!H$10001.htm" but not "!H$notes.htm". The fixed name has letters in place of the
    // digits, so it is compared separately.
    static const QRegularExpression pattern(QStringLiteral("^!H\\$[0-9]{5}\\.htm$"));
    return name == FixedPreviewFileName || pattern.match(name).hasMatch();
}

QString previewFolder(const QString& caption, const QString& htmlFolder)
{
    // An absolute path in the caption is what marks the document as having a folder of its own.
    const bool saved = QDir::isAbsolutePath(caption);
    return withClosingSlash(saved ? folderPart(caption) : htmlFolder);
}

QString nextPreviewFileName(PreviewState& preview, bool fixedName)
{
    // The count moves on and is stored even when the fixed name is used. After 99999 the sum is
    // 100000, which becomes 10001 and so keeps five digits.
    int count = preview.PreviewCounter.toInt() + 1;
    if (count >= CounterEnd)
        count = CounterRestart;
    preview.PreviewCounter = QString::number(count);
    return fixedName ? FixedPreviewFileName : PreviewFilePrefix + preview.PreviewCounter + PreviewFileSuffix;
}

void deletePreviewFiles(const QString& folder)
{
    const QDir dir(folder);
    // The wildcard only narrows the listing; the exact name check below decides what is deleted.
    const QFileInfoList entries = dir.entryInfoList({PreviewFilePrefix + u'*'}, QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo& entry : entries) {
        if (isPreviewFileName(entry.fileName()))
            QFile::remove(entry.filePath());
    }
}

QString WritePreviewFile(Editor& editor, DocumentWindow& window)
{
    ProgramState& state = editor.state;
    const QString folder = previewFolder(window.caption(), state.settings.HtmlFolder);
    const QString path = folder + nextPreviewFileName(state.preview, state.settings.FixedPreviewName);
    BusyCursor busy(editor.ui);
    if (state.settings.DeletePreviewsOnExit)
        deletePreviewFiles(folder);
    // The file is replaced, never written through a link of that name to a file elsewhere.
    if (QFileInfo(path).isSymLink())
        QFile::remove(path);
    WriteWholeFile(path, previewBytes(window, window.visiblePane().text()), previewMode(window));
    return path;
}

} // namespace qhtml

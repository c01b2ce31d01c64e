#include "core/analysis/browserpreview.h"

#include "core/analysis/previewfiles.h"
#include "core/base/commands/activepane.h"
#include "core/base/ports/editor.h"
#include "core/base/ports/ui.h"
#include "core/base/program/programstate.h"
#include "core/base/program/settingsfile.h"

#include <QUrl>

#include <array>
#include <utility>

namespace qhtml {

namespace {

// Starts the browser on one argument: BrowserPath with it, or the desktop's default browser on the
// file's URL when no browser is set.
bool startBrowser(Editor& editor, const QString& argument, const QString& file)
{
    const QString& browser = editor.state.settings.BrowserPath;
    if (browser.isEmpty())
        return editor.ui.openUrl(fileUrlOf(file));
    return editor.ui.startProgram(browser, {argument});
}

// NETSCAPE would first be asked through DDE, which is not to be had here, so it is started with the
// file like MICROSOFT; the other kinds take the file's URL.
QString browserArgument(const QString& kind, const QString& file)
{
    const bool takesPath = kind == BrowserKind::Netscape || kind == BrowserKind::Microsoft;
    return takesPath ? file : fileUrlOf(file);
}

} // namespace

QString browserKindOfProgram(const QString& path)
{
    static const std::array<std::pair<QString, QString>, 3> programs{{
        {QStringLiteral("NETSCAPE.EXE"), BrowserKind::Netscape},
        {QStringLiteral("IEXPLORE.EXE"), BrowserKind::Microsoft},
        {QStringLiteral("IE20.EXE"), BrowserKind::Micro2},
    }};
    for (const auto& [name, kind] : programs) {
        if (path.endsWith(name, Qt::CaseInsensitive))
            return kind;
    }
    return QString();
}

QString fileUrlOf(const QString& path)
{
    return QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
}

bool AskForBrowser(Editor& editor)
{
    const QString path = editor.ui.openFileDialog({BrowserQuestionTitle, QString(), QString(), ProgramFileFilter});
    if (path.isEmpty())
        return false;
    AppSettings& settings = editor.state.settings;
    settings.BrowserPath = path;
    const QString kind = browserKindOfProgram(path);
    settings.BrowserKind = kind.isEmpty() ? BrowserKind::Other : kind;
    SaveSettings(editor.state);
    return true;
}

void PreviewInBrowser(Editor& editor)
{
    DocumentWindow* window = ActiveWindow(editor);
    if (!window)
        return;
    const QString file = WritePreviewFile(editor, *window);
    const QString kind = editor.state.settings.BrowserKind;
    if (startBrowser(editor, browserArgument(kind, file), file) || !AskForBrowser(editor))
        return;
    if (kind != BrowserKind::Netscape && editor.state.settings.BrowserKind != BrowserKind::Other)
        PreviewInBrowser(editor);
}

} // namespace qhtml

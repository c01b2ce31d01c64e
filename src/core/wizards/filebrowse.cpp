/*
 * Opens the file dialogs behind the wizards' Browse buttons. The page, picture and sound pickers
 * differ only in title, start folder, filter and link kind, and share one helper that turns the
 * chosen path into link text. The picker for any file goes straight to the dialog and returns the
 * path unconverted. An empty path from the dialog counts as a cancel and becomes an empty
 * optional.
 */
#include "core/wizards/filebrowse.h"

#include "core/base/ports/editor.h"
#include "core/base/ports/ui.h"
#include "core/base/program/programstate.h"
#include "core/base/state/appsettings.h"
#include "core/wizards/linkpaths.h"

namespace qhtml {

namespace {

// Captions and patterns alternate between the bars, and semicolons join the patterns of one entry,
// so a new file type needs both halves.
const QString PageFilter = QStringLiteral(
    "All Web Documents (*.htm,*.html)|*.htm;*.html|PC HTML (*.htm)|*.htm|UNIX HTML (*.html)|*.html|"
    "MINI HTML (*.h)|*.h|HTML+ (*.xbm)|*.xbm|Text (*.txt)|*.txt|Template Files (*.tpl)|*.tpl|All Files (*.*)|*.*");
const QString PictureFilter = QStringLiteral(
    "All Picture Types|*.gif;*.bmp;*.ico;*.jpg;*.mov;*.avi;*.iff;*.cdr;*.cgm;*.clp;*.cut;*.dib;*.drw;*.dxf;"
    "*.gem;*.hgl;*.img;*.jif;*.lbm;*.mac;*.msp;*.pdm;*.pcd;*.pcx;*.pgm;*.pic;*.png;*.ppm;*.psd;*.ras;*.raw;"
    "*.rle;*.tga;*.tif;*.wmf;*.wpg|All Files (*.*)|*.*");
const QString SoundFilter =
    QStringLiteral("Media Files (*.MID)|*.mid|WAV Files (*.WAV)|*.wav|All Files (*.*)|*.*");
const QString PictureTitle = QStringLiteral("Picture ?");
const QString SoundTitle = QStringLiteral("Sound ?");

// The file dialog starts in the folder with no file name proposed.
std::optional<BrowsedFile> browse(Ui& ui, const AppSettings& settings, const FileDialogRequest& request,
                                  LinkKind kind)
{
    const QString path = ui.openFileDialog(request);
    if (path.isEmpty())
        return std::nullopt;
    // ResolveLinkPath works on what localLinkText returns, not on the raw path; the first member
    // keeps the path as the dialog gave it.
    return BrowsedFile{path, ResolveLinkPath(localLinkText(path), kind, settings)};
}

} // namespace

std::optional<BrowsedFile> BrowseForPage(Ui& ui, const AppSettings& settings, const QString& title)
{
    return browse(ui, settings, {title, settings.HtmlFolder, QString(), PageFilter}, LinkKind::PageLink);
}

std::optional<BrowsedFile> BrowseForPicture(Ui& ui, const AppSettings& settings)
{
    return browse(ui, settings, {PictureTitle, settings.PicturesFolder, QString(), PictureFilter},
                  LinkKind::PictureLink);
}

std::optional<BrowsedFile> BrowseForSound(Ui& ui, const AppSettings& settings)
{
    // Sounds share the pictures' folder and link kind, so a change to how PictureLink resolves
    // reaches them too.
    return browse(ui, settings, {SoundTitle, settings.PicturesFolder, QString(), SoundFilter}, LinkKind::PictureLink);
}

std::optional<QString> BrowseForFile(Ui& ui, const QString& title, const QString& filter)
{
    const QString path = ui.openFileDialog({title, QString(), QString(), filter});
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

std::optional<QString> BrowsePageLink(Editor& editor, const QString& title)
{
    if (const std::optional<BrowsedFile> file = BrowseForPage(editor.ui, editor.state.settings, title))
        return file->link;
    return std::nullopt;
}

} // namespace qhtml

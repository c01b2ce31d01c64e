#include "core/documents/opendocument.h"

#include "core/base/buttonkeys.h"
#include "core/base/editor.h"
#include "core/base/editpane.h"
#include "core/base/folderoffer.h"
#include "core/base/framecommands.h"
#include "core/base/modaldialog.h"
#include "core/base/pathtext.h"
#include "core/base/programstate.h"
#include "core/base/recentfiles.h"
#include "core/base/snapshot.h"
#include "core/base/textcodec.h"
#include "core/base/ui.h"
#include "core/colouring/colourview.h"
#include "core/documents/documentcontroller.h"
#include "core/documents/documentwindows.h"
#include "core/documents/filetypes.h"
#include "core/documents/undo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace qhtml {

namespace {

const QString HomeFolderQuestion = QStringLiteral("Set this folder as the home folder ? ");
const QString HomeFolderTitle = QStringLiteral("Home Folder ?");

QString withoutLeadingBlanks(const QString& text)
{
    qsizetype blanks = 0;
    while (blanks < text.size() && text.at(blanks) == u' ')
        ++blanks;
    return text.mid(blanks);
}

// Shows the window already holding path, if any.
bool showIfOpen(Editor& editor, const QString& path)
{
    bool found = false;
    for (DocumentWindow* window : editor.state.documents.openWindows()) {
        if (window->caption() != path)
            continue;
        found = true;
        editor.ui.message(FileAlreadyOpenMessage, MessageIcon::Critical);
        ActivateDocumentWindow(editor, *window);
    }
    return found;
}

// The file's text, or nothing (with the reason shown) when it cannot go into a pane.
std::optional<DecodedText> readDocument(Editor& editor, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        editor.ui.message(CantOpenFilePrefix + path);
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    if (bytes.contains('\0')) {
        editor.ui.message(path + NotTextMessage);
        return std::nullopt;
    }
    DecodedText decoded = decodeText(bytes);
    if (decoded.text.size() > TextSpaceLimit) {
        editor.ui.message(TextSpaceMessage);
        return std::nullopt;
    }
    return decoded;
}

DocumentWindow& showInNewWindow(Editor& editor, const QString& path, const DecodedText& decoded)
{
    DocumentTable& documents = editor.state.documents;
    const int slot = documents.FindFreeSlot();
    DocumentWindow& window = LoadDocumentWindow(editor, slot);
    window.setCaption(path);
    window.encoding = decoded.encoding;
    window.lineEnds = decoded.lineEnds;
    window.view().showWindow();
    ActivateDocumentWindow(editor, window);
    window.visiblePane().setText(decoded.text);
    documents.slot(slot).changed = false;
    documents.tabs.append({slot, fileNamePart(path)});
    RefreshTabs(editor);
    SelectTabOf(editor, slot);
    return window;
}

} // namespace

void FollowHtmlFolder(Editor& editor, const QString& folder)
{
    OfferFolder(editor, &AppSettings::HtmlFolder, folder, HomeFolderQuestion, HomeFolderTitle);
}

bool OpenFile(Editor& editor, const QString& requested)
{
    ProgramState& state = editor.state;
    QDir::setCurrent(state.settings.HtmlFolder);
    if (showIfOpen(editor, requested))
        return false;
    const QString path = withoutLeadingBlanks(requested);
    BusyCursor busy(editor.ui);
    const std::optional<DecodedText> decoded = readDocument(editor, path);
    if (!decoded)
        return false;
    DocumentWindow& window = showInNewWindow(editor, path, *decoded);
    FollowHtmlFolder(editor, folderPart(path));
    EmptyUndo(editor, window);
    if (state.settings.AutoColourHtml)
        ColourHtml(editor);
    state.documents.slot(window.slot()).changed = false;
    SetChangeState(editor, ChangeState::UnChanged);
    return true;
}

bool OpenCommand(Editor& editor)
{
    ProgramState& state = editor.state;
    QDir::setCurrent(state.settings.HtmlFolder);
    const QString path = editor.ui.openFileDialog(
        {QStringLiteral("Open Web Document"), state.settings.HtmlFolder, QString(), WebDocumentFilter});
    bool opened = false;
    if (!path.isEmpty()) {
        const QFileInfo info(path);
        if (!info.exists() || info.size() >= OpenSizeLimit) {
            editor.ui.message(FileTooLargeMessage);
            return false;
        }
        opened = OpenFile(editor, path);
        AddRecentFile(editor, path);
    }
    state.frame.setCaption(ProgramTitle + u' ');
    ShowActiveChangeState(editor);
    return opened;
}

bool OpenRecentFile(Editor& editor, const QString& path)
{
    ExtrasBarForModal(editor, false);
    const bool opened = OpenFile(editor, path);
    if (opened)
        RebuildRecentMenus(editor);
    LayoutBars(editor);
    ExtrasBarForModal(editor, true);
    return opened;
}

} // namespace qhtml

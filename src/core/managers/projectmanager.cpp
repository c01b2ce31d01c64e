/*
 * Carries out what the project manager dialog asks for: filling its fields, loading and saving
 * projects, deleting and renaming files, and building the link to paste. The settings in
 * ProgramState are the shared store: opening reads them, loading a project overwrites them, and
 * pasting or finishing puts the dialog's folders into them and saves. RunProjectManager has the
 * dialog's result inserted into the document, while ShowProjectManager drops it. File names arrive
 * apart from their folder, so the operations join the two themselves.
 */
#include "core/managers/projectmanager.h"

#include "core/base/commands/framecommands.h"
#include "core/base/commands/markers.h"
#include "core/base/ports/editor.h"
#include "core/base/ports/ui.h"
#include "core/base/program/programstate.h"
#include "core/base/program/settingsfile.h"
#include "core/base/text/lineends.h"
#include "core/base/text/pathtext.h"
#include "core/base/text/signposition.h"
#include "core/managers/projectfile.h"
#include "core/tags/tagprimitives.h"

#include <QFile>
#include <QFileInfo>

namespace qhtml {

namespace {

const QString DeleteQuestion = QStringLiteral("Delete This File ?");
const QString DeleteCaption = QStringLiteral("Delete File?");
const QString RenamePrompt = QStringLiteral("New Filename ?");
const QString RenameCaption = QStringLiteral("Rename");
const QString CommentPrompt = QStringLiteral("Enter a comment for this link");
const QString CommentCaption = QStringLiteral("Comment ?");
const QString OpenProjectTitle = QStringLiteral("Open A Project");
const QString SaveProjectTitle = QStringLiteral("Save Project As ?");
const QString UntitledProject = QStringLiteral("Untitled.prj");

// No slash is put between the two names, so ProgramFolder has to end in one: "/opt/q/" gives
// "/opt/q/projects/".
QString projectsFolder(const ProgramState& state)
{
    return state.paths.ProgramFolder + ProjectsFolderName + u'/';
}

void takeProjectFile(ProgramState& state, const QString& path)
{
    state.settings.ProjectFile = path;
}

// True means stop: the message has been shown and the caller only has to return.
bool noFileSelected(Editor& editor, const QString& file)
{
    if (!file.isEmpty())
        return false;
    editor.ui.message(NoFileSelectedMessage);
    return true;
}

} // namespace

ProjectManagerFields OpenProjectManager(ProgramState& state)
{
    AppSettings& s = state.settings;
    // Shortened before the fields are gathered, so the dialog and the settings hold the same name.
    // Opening again is harmless: "/p/site.prj" becomes "site", and "site" has no slash and stays
    // "site".
    s.ProjectFile = ProjectName(s.ProjectFile);
    return {s.HtmlFolder, s.PicturesFolder, s.ProjectHomeWebPath, s.ProjectImagesWebPath, s.FullWebPaths, s.ProjectFile};
}

bool LoadProject(Editor& editor)
{
    ProgramState& state = editor.state;
    const QString path = editor.ui.openFileDialog({OpenProjectTitle, projectsFolder(state), QString(), ProjectFilter});
    if (path.isEmpty())
        return false;
    applyProjectLines(state.settings, ReadProjectFile(path));
    // The full path is kept here until OpenProjectManager next cuts it down to the name.
    takeProjectFile(state, path);
    return true;
}

bool SaveProjectAs(Editor& editor)
{
    ProgramState& state = editor.state;
    const QString path = editor.ui.saveFileDialog({SaveProjectTitle, projectsFolder(state), UntitledProject, ProjectFilter});
    if (path.isEmpty())
        return false;
    WriteProjectFile(path, projectOf(state.settings));
    takeProjectFile(state, path);
    return true;
}

bool DeleteSideFile(Editor& editor, const QString& folder, const QString& file)
{
    if (noFileSelected(editor, file))
        return false;
    const QString path = withClosingSlash(folder) + file;
    // Anything but a clear Yes leaves the file alone. The question shows the joined path, the same
    // string that is then removed.
    if (editor.ui.message(DeleteQuestion + LineEnd + LineEnd + path, MessageIcon::Question, MessageButtons::YesNo,
                          DeleteCaption) != Answer::Yes)
        return false;
    if (!QFile::remove(path)) {
        editor.ui.message(DeleteErrorMessage);
        return false;
    }
    return true;
}

bool RenameSideFile(Editor& editor, const QString& folder, const QString& file)
{
    if (noFileSelected(editor, file))
        return false;
    const QString name = editor.ui.inputBox(RenamePrompt, RenameCaption, file);
    if (name.isEmpty())
        return false;
    const QString target = withClosingSlash(folder) + name;
    // This test comes first, so confirming the prompt with the old name unchanged also ends here,
    // with the message that the name exists.
    if (QFileInfo::exists(target)) {
        editor.ui.message(FileExistsMessage);
        return false;
    }
    // The new name stays in the file's folder.
    QFile source(withClosingSlash(folder) + file);
    // A name with a slash would move the file to another folder. It is refused before rename()
    // runs, so the file object then still reports NoError.
    if (name.contains(u'/') || !source.rename(target)) {
        // Puts RenameError in place of NoError, so that a name refused for its slash is reported
        // with an error number like a rename that failed.
        const int error = source.error() == QFileDevice::NoError ? QFileDevice::RenameError : source.error();
        editor.ui.message(RenameErrorMessage + withSignPosition(error));
        return false;
    }
    return true;
}

bool MayOpenSideFile(Editor& editor, ProjectSide side, const QString& file)
{
    // Only pages can be opened: on the picture side the answer is no even with a file selected.
    if (side == ProjectSide::Pages && !file.isEmpty())
        return true;
    editor.ui.message(NoHtmlFileSelectedMessage);
    return false;
}

DialogResult PasteProjectLink(Editor& editor, ProjectSide side, const QString& file, const QString& pageFolder,
                              const QString& pictureFolder)
{
    if (noFileSelected(editor, file))
        return std::nullopt;
    ProgramState& state = editor.state;
    const QString folder = side == ProjectSide::Pages ? pageFolder : pictureFolder;
    // The tags are made from the settings as they stand before the two folders are replaced below.
    const TagPair tags = FileLinkTags(state.settings, side, withClosingSlash(folder) + file);
    QString element = tags.StartTag;
    // A page link is closed here, with the comment as its text; a picture is the start tag alone
    // and asks nothing.
    if (side == ProjectSide::Pages)
        element += editor.ui.inputBox(CommentPrompt, CommentCaption, QString()) + tags.EndTag;
    state.settings.HtmlFolder = withClosingSlash(pageFolder);
    state.settings.PicturesFolder = withClosingSlash(pictureFolder);
    SaveSettings(state);
    // The whole element travels as the start tag and the end tag stays empty, because the link
    // already holds its own text and closing tag.
    return TagPair{element, QString()};
}

void FinishProjectManager(Editor& editor, const ProjectManagerFields& fields)
{
    ProgramState& state = editor.state;
    AppSettings& s = state.settings;
    // The project name in the fields is not taken over; ProjectFile changes only through opening,
    // loading and saving.
    s.HtmlFolder = withClosingSlash(fields.pageFolder);
    s.PicturesFolder = withClosingSlash(fields.pictureFolder);
    s.ProjectHomeWebPath = fields.homeWebPath;
    s.ProjectImagesWebPath = fields.imagesWebPath;
    s.FullWebPaths = fields.fullWebPaths;
    SaveSettings(state);
    // Comes last, when the settings already hold the new folders.
    PointFilePanes(editor);
}

bool RunProjectManager(Editor& editor)
{
    if (!RunModalDialog(editor, Marker::ProjectCancel, [&editor] { return editor.ui.dialogs.run<Dialog::ProjectManager>(editor); }))
        return false;
    InsertWizardResult(editor);
    return true;
}

void ShowProjectManager(Editor& editor)
{
    editor.ui.dialogs.run<Dialog::ProjectManager>(editor);
}

} // namespace qhtml

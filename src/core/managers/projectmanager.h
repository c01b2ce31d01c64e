#pragma once

#include "core/base/commands/modaldialog.h"
#include "core/managers/filelinks.h"

#include <QString>

#include <functional>

namespace qhtml {

struct Editor;
struct ProgramState;

namespace Dialog {
// The project manager "Folderwiz": what "&Paste Link" made, nothing after "&Done" or "&Cancel".
struct ProjectManager
{
    using Show = std::function<DialogResult(Editor&)>;
};
} // namespace Dialog

inline const QString ProjectManagerCaption = QStringLiteral(" Project Manager");
inline const QString BuiltInProjectName = QStringLiteral("Built in Project");
inline const QString ProjectInfoText = QStringLiteral(
    "Setting up a project for each web project you are doing will make editing and creating web pages a much easier "
    "task.  Fill in all the details required and save your project for future use.");
inline const QString NoFileSelectedMessage = QStringLiteral("NO FILE SELECTED");
inline const QString NoHtmlFileSelectedMessage = QStringLiteral("NO HTML FILE SELECTED");
inline const QString FileExistsMessage = QStringLiteral("Filename already Exists");
inline const QString RenameErrorMessage = QStringLiteral("Error in renaming file");
inline const QString DeleteErrorMessage = QStringLiteral("Error in deleting file");

// What the dialog shows when it opens, from the settings.
struct ProjectManagerFields
{
    QString pageFolder;
    QString pictureFolder;
    QString homeWebPath;
    QString imagesWebPath;
    bool fullWebPaths = true;
    QString projectName = BuiltInProjectName;
};

// Opening: the fields from the settings; ProjectFile becomes the project's name, as shown.
ProjectManagerFields OpenProjectManager(ProgramState& state);

// "&Load Project": the open dialog in the projects folder, then the values read into the settings
// (as many as the file holds) and ProjectFile set to the file. False when nothing was chosen.
bool LoadProject(Editor& editor);
// "&Save Project As": the settings' project (not the dialog's unconfirmed fields) written to the
// file chosen, which becomes ProjectFile. False when nothing was chosen.
bool SaveProjectAs(Editor& editor);

// The file operations of the active side on a file of a folder (empty: none selected). Each
// shows its messages and tells whether the folder's files changed.
bool DeleteSideFile(Editor& editor, const QString& folder, const QString& file);
bool RenameSideFile(Editor& editor, const QString& folder, const QString& file);
// "&Open File": true when the page side has a file to open; else "NO HTML FILE SELECTED".
bool MayOpenSideFile(Editor& editor, ProjectSide side, const QString& file);

// "&Paste Link": the link to a page (with a comment asked for) or the image element of a picture;
// the two sides' folders become HtmlFolder and PicturesFolder and are saved. Nothing, after
// "NO FILE SELECTED", when no file is selected.
DialogResult PasteProjectLink(Editor& editor, ProjectSide side, const QString& file, const QString& pageFolder,
                              const QString& pictureFolder);

// "&Done": the folders, web paths and FullWebPaths into the settings, saved, and the main
// window's lists pointed at the folders.
void FinishProjectManager(Editor& editor, const ProjectManagerFields& fields);

// File > "&Project Manager" and the toolbar's "project": the dialog, then what "&Paste Link" made
// in place of the selection. True when something was inserted.
bool RunProjectManager(Editor& editor);
// The status bar's second panel: the dialog alone, nothing inserted.
void ShowProjectManager(Editor& editor);

} // namespace qhtml

#pragma once

#include "core/base/commands/modaldialog.h"
#include "core/managers/projectmanager.h"
#include "ui/base/widgets/centreddialog.h"

#include <array>

class QCheckBox;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace qhtml {

struct Editor;
class FolderPicker;
class UrlBox;

// The project manager "Folderwiz": the project's web paths on "Project Details", the two folders
// and their files on "File Management". Every rule is core's (projectmanager.h); the dialog shows
// the fields and hands each button to it.
class ProjectManagerDialog : public CentredDialog
{
    Q_OBJECT

public:
    ProjectManagerDialog(Editor& editor, QWidget* parent = nullptr);

    // What "&Paste Link" made; nothing after "&Done", "&Cancel" or "&Open File".
    const DialogResult& result() const { return m_result; }
    // The page "&Open File" chose, opened once the dialog is closed.
    const QString& pageToOpen() const { return m_pageToOpen; }
    ProjectSide activeSide() const { return m_activeSide; }
    ProjectManagerFields fields() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Side
    {
        QFrame* frame = nullptr;
        FolderPicker* folders = nullptr;
        QListWidget* files = nullptr;
    };

    QWidget* createDetailsPage();
    QWidget* createFilesPage();
    QFrame* createSide(ProjectSide which, const QString& caption, const QString& frameName);
    QPushButton* addButton(const QString& name, const QString& text, void (ProjectManagerDialog::*pressed)());
    void showSettings();
    void showProjectName();
    void listFiles(ProjectSide side);
    void setActiveSide(ProjectSide side);
    Side& side(ProjectSide which) { return m_sides[static_cast<size_t>(which)]; }
    QString selectedFile() const;
    QString activeFolder() const;

    void loadProject();
    void saveProject();
    void deleteFile();
    void renameFile();
    void openFile();
    void pasteLink();
    void done();

    Editor& m_editor;
    QTabWidget* m_tabs;
    QLabel* m_projectName = nullptr;
    UrlBox* m_homePath = nullptr;
    UrlBox* m_imagesPath = nullptr;
    QCheckBox* m_fullWebPaths = nullptr;
    std::array<Side, 2> m_sides;
    ProjectSide m_activeSide = ProjectSide::Pages;
    DialogResult m_result;
    QString m_pageToOpen;
};

// Shows the project manager; opens the page "&Open File" chose after it closed.
DialogResult runProjectManager(Editor& editor, QWidget* parent);

} // namespace qhtml

#pragma once

#include <QString>
#include <QWidget>

class QComboBox;
class QFileSystemModel;
class QTreeView;

namespace qhtml {

struct Editor;

// A drive list (the mounted volumes) above a folder list (the folders of that drive) as the
// folder chooser and the project manager show them. The chosen folder is reported as it changes.
class FolderPicker : public QWidget
{
    Q_OBJECT

public:
    FolderPicker(Editor& editor, const QString& driveName, const QString& folderName, QWidget* parent = nullptr);

    // Shows the folder, on its drive; a folder that does not exist leaves the lists as they were.
    void setFolder(const QString& folder);
    // The folder shown, without a closing "/" unless it is the root.
    const QString& folder() const { return m_folder; }
    QComboBox& driveList() const { return *m_drives; }
    QTreeView& folderList() const { return *m_folders; }

Q_SIGNALS:
    void folderChanged(const QString& folder);

private:
    void showDrive(const QString& root);
    void driveChosen(int index);
    void folderChosen(const QString& folder);
    int driveIndexOf(const QString& folder) const;

    Editor& m_editor;
    QComboBox* m_drives;
    QTreeView* m_folders;
    QFileSystemModel* m_model;
    QString m_folder;
};

} // namespace qhtml

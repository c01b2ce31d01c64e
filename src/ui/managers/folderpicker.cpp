/*
 * Keeps a drive list, a folder tree and the remembered folder in step. A choice in either list, or
 * a call of setFolder, ends in folderChosen, the one place that stores m_folder and emits
 * folderChanged. showDrive has to run before a folder of another drive is made current, so that
 * the tree shows that drive.
 */
#include "ui/managers/folderpicker.h"

#include "core/base/ports/editor.h"
#include "core/base/ports/ui.h"
#include "core/base/program/programstate.h"

#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QStorageInfo>
#include <QTreeView>
#include <QVBoxLayout>

namespace qhtml {

namespace {

const QString DriveNotAvailableMessage = QStringLiteral("Drive Not Avilable");
const QString DriveErrorCaption = QStringLiteral("Drive Error");

// The mounted volumes a person keeps files on, by their root folders; the root itself first.
QStringList driveRoots()
{
    // The root is put in by hand, so the list is never empty and row 0, the fallback of
    // driveIndexOf, is always there.
    QStringList roots{QDir::rootPath()};
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && !roots.contains(volume.rootPath()))
            roots.append(volume.rootPath());
    }
    return roots;
}

QString withoutClosingSlash(const QString& folder)
{
    // The length check keeps "/" whole, as chopping it would leave an empty path.
    return folder.size() > 1 && folder.endsWith(u'/') ? folder.chopped(1) : folder;
}

} // namespace

FolderPicker::FolderPicker(Editor& editor, const QString& driveName, const QString& folderName, QWidget* parent)
    : QWidget(parent), m_editor(editor), m_drives(new QComboBox(this)), m_folders(new QTreeView(this)),
      m_model(new QFileSystemModel(this))
{
    m_drives->setObjectName(driveName);
    m_folders->setObjectName(folderName);
    for (const QString& root : driveRoots())
        m_drives->addItem(root, root);
    m_model->setFilter(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Drives);
    m_model->setRootPath(QDir::rootPath());
    m_folders->setModel(m_model);
    for (int column = 1; column < m_model->columnCount(); ++column)
        m_folders->hideColumn(column);
    m_folders->header()->hide();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_drives);
    layout->addWidget(m_folders, 1);
    connect(m_drives, &QComboBox::activated, this, &FolderPicker::driveChosen);
    // The model reads folders in the background: the folder shown comes into view once it is read.
    connect(m_model, &QFileSystemModel::directoryLoaded, this,
            [this] { m_folders->scrollTo(m_folders->currentIndex(), QAbstractItemView::PositionAtCenter); });
    // The connection comes after setModel, which gives the view a new selection model; one made
    // earlier would listen to the old one.
    connect(m_folders->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { folderChosen(m_model->filePath(current)); });
}

int FolderPicker::driveIndexOf(const QString& folder) const
{
    const QString root = QStorageInfo(folder).rootPath();
    const int index = m_drives->findData(root);
    return index >= 0 ? index : 0;
}

void FolderPicker::setFolder(const QString& folder)
{
    const QString shown = withoutClosingSlash(QDir::cleanPath(folder));
    // The empty string needs its own test, because QDir takes an empty path for the working
    // directory, which exists.
    if (folder.isEmpty() || !QDir(shown).exists())
        return;
    const QSignalBlocker blocker(m_drives);
    m_drives->setCurrentIndex(driveIndexOf(shown));
    showDrive(m_drives->currentData().toString());
    const QModelIndex index = m_model->index(shown);
    m_folders->setCurrentIndex(index);
    m_folders->scrollTo(index);
    // Making the row current has usually reported the folder already, and folderChosen then drops
    // this repeat. It counts when the row was current before and no change was signalled.
    folderChosen(shown);
}

void FolderPicker::showDrive(const QString& root)
{
    // The view is rooted at the parent of the drive's folder, so the drive itself is a row that
    // can be chosen, with its folders opened beneath it.
    m_folders->setRootIndex(m_model->index(root).parent());
    m_folders->expand(m_model->index(root));
}

// A drive that cannot be read sends the drive list back to the drive of the HTML folder.
void FolderPicker::driveChosen(int index)
{
    const QString root = m_drives->itemData(index).toString();
    const QStorageInfo volume(root);
    if (!volume.isReady() || !QDir(root).isReadable()) {
        // activated is sent only for a user's choice, so setting the row here does not call
        // driveChosen again. The tree and m_folder still hold the folder shown before.
        m_drives->setCurrentIndex(driveIndexOf(m_editor.state.settings.HtmlFolder));
        m_editor.ui.message(DriveNotAvailableMessage, MessageIcon::Critical, MessageButtons::Ok, DriveErrorCaption);
        return;
    }
    showDrive(root);
    m_folders->setCurrentIndex(m_model->index(root));
}

void FolderPicker::folderChosen(const QString& folder)
{
    // An invalid index has an empty path, which is no choice.
    if (folder.isEmpty() || folder == m_folder)
        return;
    // Stored before the signal, so a listener that calls folder() gets the new value.
    m_folder = folder;
    Q_EMIT folderChanged(folder);
}

} // namespace qhtml

/*
 * Holds the state of the file panes, announcing changes by signal, and lists the files of a folder
 * for them.
 */
#include "core/base/state/filepanes.h"

#include <QCollator>
#include <QDir>

#include <algorithm>

namespace qhtml {

void FilePaneState::setOpen(bool open, bool left)
{
    // Side and visibility share one signal, so a change of either sends it.
    if (m_open == open && m_left == left)
        return;
    m_open = open;
    m_left = left;
    Q_EMIT openChanged();
}

void FilePaneState::setPageFolder(const QString& folder)
{
    m_pageFolder = folder;
    Q_EMIT foldersChanged();
}

void FilePaneState::setPictureFolder(const QString& folder)
{
    m_pictureFolder = folder;
    Q_EMIT foldersChanged();
}

QString FilePaneSwitchCaption(const FilePaneState& panes)
{
    return panes.open() ? FilePanesOpenCaption : FilePanesClosedCaption;
}

QStringList listedFiles(const QString& folder, const QString& patterns)
{
    // QDir takes an empty path as the current directory, so no folder must be caught first.
    if (folder.isEmpty())
        return {};
    QDir dir(folder);
    dir.setNameFilters(patterns.split(u';', Qt::SkipEmptyParts));
    dir.setFilter(QDir::Files);
    QStringList names = dir.entryList();
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Names the collator finds equal, such as those differing only in case, keep the order
    // entryList gave them.
    std::stable_sort(names.begin(), names.end(), collator);
    return names;
}

} // namespace qhtml

#pragma once

#include "core/managers/filelinks.h"

#include <QWidget>

class QLabel;
class QListWidget;
class QPushButton;

namespace qhtml {

struct Editor;

// The main window's file panes (Picture4): the pages of the page list's folder (yellow) under the
// "HTML" button and its link icon, the pictures of the picture list's folder (green) under the
// "Images" button and its image icon. The lists follow the folders FrameState names; presses,
// drags and double-clicks go to core (filepanecommands.h).
class FilePanes : public QWidget
{
    Q_OBJECT

public:
    explicit FilePanes(Editor& editor, QWidget* parent = nullptr);

    QListWidget& list(ProjectSide side) const { return side == ProjectSide::Pages ? *m_pages : *m_pictures; }
    QLabel& icon(ProjectSide side) const { return side == ProjectSide::Pages ? *m_linkIcon : *m_imageIcon; }
    // Reads both folders again.
    void showFolders();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QWidget* createHeader(ProjectSide side, const QString& buttonName, const QString& text, const QString& iconName);
    QListWidget* createList(ProjectSide side, const QString& name, const QColor& colour);
    QString currentFile(ProjectSide side) const;

    Editor& m_editor;
    QLabel* m_linkIcon = nullptr;
    QLabel* m_imageIcon = nullptr;
    QListWidget* m_pages = nullptr;
    QListWidget* m_pictures = nullptr;
};

} // namespace qhtml

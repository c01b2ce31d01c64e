#pragma once

#include <QObject>
#include <QStringList>

class QMimeData;
class QWidget;

namespace qhtml {

struct Editor;

// The local files a drag from the desktop's file manager carries (text/uri-list), in order.
QStringList droppedLocalFiles(const QMimeData* data);

// Takes what is dropped onto the panes and the main window: a tag pair dragged from the program's
// own lists goes around the selection of the active pane (not where the mouse is), and files from
// the desktop's file manager open as "&Open" opens them. Anything else is left to the widget.
class DropTarget : public QObject
{
public:
    DropTarget(Editor& editor, QObject* parent);

    // A pane (its viewport) takes tag pairs and files.
    void watchPane(QWidget& viewport);
    // The main window takes files.
    void watchWindow(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool takes(const QObject* watched, const QMimeData* data) const;

    Editor& m_editor;
};

} // namespace qhtml

#pragma once

#include <QObject>

class QMenu;
class QWidget;

namespace qhtml {

// Shows the panes' pop-up menu where the right mouse button is released over a pane. (A pane
// shows no context menu of its own.)
class PanePopup : public QObject
{
public:
    PanePopup(QMenu& menu, QObject* parent);

    // A pane's viewport.
    void watch(QWidget& viewport);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QMenu& m_menu;
};

} // namespace qhtml

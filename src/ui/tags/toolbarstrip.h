#pragma once

#include "core/tags/toolbardispatcher.h"

#include <QWidget>

class QAction;
class QPushButton;
class QToolBar;

namespace qhtml {

class CommandTable;
struct Editor;
struct Palette;

// The main window's toolbar strip: the file-and-edit toolbar and the tag toolbar side by side,
// and below them the file panes' switch and the palette buttons. Every button press goes to the dispatcher by key.
class ToolbarStrip : public QWidget
{
    Q_OBJECT

public:
    // A button whose key has no command in the table stays disabled.
    ToolbarStrip(Editor& editor, const CommandTable& commands, QWidget* parent = nullptr);

    QAction* button(const QString& key) const;
    QPushButton* paletteButton(const QString& name) const;
    // Shows or hides the buttons' tips, as ShowButtonTips says.
    void showTips(bool on);

Q_SIGNALS:
    // A palette button was pressed.
    void paletteRequested(const Palette& palette, QPushButton* button);
    // The file panes' switch ("&Open" / "&Close") was pressed.
    void paneSwitchPressed();

private:
    QToolBar* addToolbar(const QString& name, const std::vector<struct ToolbarButton>& buttons);
    QWidget* createPaletteButtons();
    QPushButton* createPaneSwitch(QWidget* row);
    void followFrameState();

    Editor& m_editor;
    ToolbarDispatcher m_dispatcher;
    QList<QToolBar*> m_toolbars;
};

} // namespace qhtml

#pragma once

#include <QTextEdit>

#include <functional>

namespace qhtml {

// The text control on screen: plain text only, no undo of its own (the program keeps the
// history), no context menu of its own. Typed characters are offered to keyFilter first. Pasted,
// middle-clicked and dropped data goes in as plain text; data without text inserts nothing.
class PaneWidget : public QTextEdit
{
    Q_OBJECT

public:
    explicit PaneWidget(QWidget* parent = nullptr);

    // Called with each typed character before it goes in; returning false swallows it.
    std::function<bool(QChar)> keyFilter;

Q_SIGNALS:
    void focusGained();
    void mouseMoved();
    // After the control's own double-click (which selects the word under the mouse).
    void doubleClicked();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
};

} // namespace qhtml

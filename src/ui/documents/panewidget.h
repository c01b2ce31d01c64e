#pragma once

#include <QPlainTextEdit>
#include <QString>

#include <functional>

namespace qhtml {

// The text control on screen: plain text only, no undo of its own (the program keeps the
// history), no context menu of its own. Typed characters are offered to keyFilter first. Pasted,
// middle-clicked and dropped data goes in as plain text; data without text inserts nothing.
//
// A QPlainTextEdit, which lays out only the lines it shows, so a page of megabytes opens, scrolls
// and takes a keystroke as fast as a short one. It keeps the pane's text (CR LF line ends, every
// character as it went in) beside the control's own, following each change, so that reading the
// whole text costs nothing.
class PaneWidget : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit PaneWidget(QWidget* parent = nullptr);

    // Called with each typed character before it goes in; returning false swallows it.
    std::function<bool(QChar)> keyFilter;

    // The pane's text, as the control holds it now.
    const QString& paneText() const { return m_text; }
    // Runs a change of the characters' formats alone: the text is not followed meanwhile.
    void changeFormats(const std::function<void()>& change);
    // Runs a change of the text whose outcome is known beforehand, without following it piece by
    // piece and without signals on the way; the caller tells of the change afterwards.
    void changeTextTo(const QString& text, const std::function<void()>& change);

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

private:
    void followChange(int position, int removed, int added);

    QString m_text;
    bool m_formatting = false;
};

} // namespace qhtml

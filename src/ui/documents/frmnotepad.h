#pragma once

#include "ui/documents/qteditpane.h"

#include <QWidget>

namespace qhtml {

class PaneWidget;

// A document window on screen: one text control shown through its two panes, Text1 (lines
// unwrapped) and text2 (lines wrapped).
class frmNotePad : public QWidget
{
    Q_OBJECT

public:
    explicit frmNotePad(int slot, QWidget* parent = nullptr);
    ~frmNotePad() override;

    int slot() const { return m_slot; }
    QtEditPane& Text1() { return *m_text1; }
    QtEditPane& text2() { return *m_text2; }
    QtEditPane& visiblePane() { return m_text1->isVisible() ? *m_text1 : *m_text2; }
    PaneWidget& paneWidget() const { return *m_widget; }

Q_SIGNALS:
    void paneFocused(int slot);
    void mouseOverPane(int slot);
    // A double-click in the pane, once the control has finished with it.
    void paneDoubleClicked(int slot);

private:
    int m_slot;
    PaneWidget* m_widget;
    std::unique_ptr<QtEditPane> m_text1;
    std::unique_ptr<QtEditPane> m_text2;
};

} // namespace qhtml

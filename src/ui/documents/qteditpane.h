#pragma once

#include "core/base/ports/editpane.h"

#include <QFont>
#include <QMetaObject>
#include <QTextOption>

class QTextCharFormat;
class QTextDocument;

namespace qhtml {

class PaneWidget;

// An edit pane on screen: a view of a PaneWidget that either wraps lines or does not.
//
// A document window's two panes, Text1 and text2, are two views of one control: the one shown sets
// the control's wrapping, and the text both hold is the same text, so copying it between them is
// free. Positions are translated between the pane's CR LF counting and the control's single
// position per line break.
class QtEditPane : public EditPane
{
public:
    QtEditPane(PaneWidget& widget, QTextOption::WrapMode wrapping);
    ~QtEditPane() override;
    QtEditPane(const QtEditPane&) = delete;
    QtEditPane& operator=(const QtEditPane&) = delete;

    QString text() const override;
    void setText(const QString& text) override;
    int length() const override;

    int selStart() const override;
    void setSelStart(int position) override;
    int selLength() const override;
    void setSelLength(int length) override;
    QString selText() const override;
    void setSelText(const QString& text) override;
    void removeText(int start, int length) override;
    void replaceStretches(const std::vector<TextChange>& changes) override;

    void setSelColor(ColourNumber colour) override;
    ColourNumber colourAt(int position) const override;
    void setEditorFont(const EditorFont& font) override;
    void paintRuns(const std::vector<ColourRun>& runs) override;

    bool isVisible() const override { return m_visible; }
    void setVisible(bool visible) override;
    void setFocus() override;

    // Offers a typed character to the document window; false swallows it.
    bool keyPress(QChar character);
    PaneWidget& widget() const { return m_widget; }

private:
    QTextDocument& document() const;
    int toDocument(int position, bool selectionEnd = false) const;
    int toPane(int documentPosition) const;
    // Merges the format into the selection, or with nothing selected into the style of what is
    // typed next.
    void mergeFormat(const QTextCharFormat& format);

    PaneWidget& m_widget;
    QTextOption::WrapMode m_wrapping;
    bool m_visible = true;
    QMetaObject::Connection m_textChanged;
    QMetaObject::Connection m_selectionChanged;
    QMetaObject::Connection m_cursorMoved;
};

} // namespace qhtml

#pragma once

#include "core/base/files/filestamp.h"
#include "core/base/files/textcodec.h"
#include "core/base/ports/documentview.h"
#include "core/base/state/undostack.h"

#include <QObject>

#include <memory>
#include <optional>

namespace qhtml {

class EditPane;

// One document window (frmNotePad): its slot in the document table, caption, panes and undo history.
// The window on screen is its view; closing the window releases the view, the record stays.
class DocumentWindow : public QObject
{
    Q_OBJECT

public:
    DocumentWindow(int slot, std::unique_ptr<DocumentView> view);
    ~DocumentWindow() override;

    int slot() const { return m_slot; }
    QString tag() const { return QString::number(m_slot); }
    bool isOpen() const { return m_view != nullptr; }

    const QString& caption() const { return m_caption; }
    void setCaption(const QString& caption);

    EditPane& Text1() { return m_view->Text1(); }
    EditPane& text2() { return m_view->text2(); }
    // The pane that WordWrap shows: text2 when on, Text1 when off.
    EditPane& paneFor(bool wordWrap) { return wordWrap ? text2() : Text1(); }
    EditPane& visiblePane();
    EditPane& otherPane(const EditPane& pane);
    DocumentView& view() { return *m_view; }
    void close();

    // How the window's file is written: the encoding and line ends it was read with.
    TextEncoding encoding = TextEncoding::Utf8;
    LineEndStyle lineEnds = LineEndStyle::CrLf;
    // The window's file as it was when the window last read or wrote it (or was told of its last
    // change); nothing for a window without a file.
    std::optional<FileStamp> diskStamp;

    UndoStack& undoStack() { return m_undo; }
    PaneSnapshot& redoBuffer() { return m_redo; }

    // The window's "&Undo" and "&Redo" menu items.
    bool undoItemEnabled() const { return m_undoItemEnabled; }
    void setUndoItemEnabled(bool enabled);
    bool redoItemEnabled() const { return m_redoItemEnabled; }
    void setRedoItemEnabled(bool enabled);

Q_SIGNALS:
    void menuStateChanged();
    void captionChanged(const QString& caption);

private:
    int m_slot;
    std::unique_ptr<DocumentView> m_view;
    QString m_caption;
    UndoStack m_undo;
    PaneSnapshot m_redo;
    bool m_undoItemEnabled = false;
    bool m_redoItemEnabled = false;
};

} // namespace qhtml

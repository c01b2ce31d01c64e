#pragma once

#include "core/base/ports/editpane.h"

#include <optional>
#include <vector>

namespace qhtml {

// An edit pane held in memory: the text, one colour per character, the selection and the style of
// what is typed next. Core tests use it in place of the on-screen pane; both pass the same contract.
class MemoryPane : public EditPane
{
public:
    QString text() const override { return m_text; }
    void setText(const QString& text) override;
    int length() const override { return int(m_text.size()); }

    int selStart() const override { return m_selStart; }
    void setSelStart(int position) override;
    int selLength() const override { return m_selLength; }
    void setSelLength(int length) override;
    QString selText() const override { return m_text.mid(m_selStart, m_selLength); }
    void setSelText(const QString& text) override;
    void removeText(int start, int length) override;
    void replaceStretches(const std::vector<TextChange>& changes) override;

    void setSelColor(ColourNumber colour) override;
    ColourNumber colourAt(int position) const override;
    void setEditorFont(const EditorFont& font) override { m_font = font; }
    void paintRuns(const std::vector<ColourRun>& runs) override;

    bool isVisible() const override { return m_visible; }
    void setVisible(bool visible) override { m_visible = visible; }
    void setFocus() override { m_focused = true; }
    bool hasFocus() const { return m_focused; }
    // The font as it was last set: the name, and the style of what is typed next.
    const EditorFont& editorFont() const { return m_font; }
    void clearFocus() { m_focused = false; }

    // Types one character as the keyboard would: the key press event first, then the character
    // (a carriage return types a line end, a backspace deletes backwards).
    void type(QChar character);
    void typeText(const QString& text);

private:
    void replaceSelection(const QString& text, ColourNumber colour);
    ColourNumber insertionColour() const;
    void notifyTextChanged();
    void notifySelectionChanged();

    QString m_text;
    std::vector<ColourNumber> m_colours;
    int m_selStart = 0;
    int m_selLength = 0;
    std::optional<ColourNumber> m_typingColour;
    EditorFont m_font;
    bool m_visible = true;
    bool m_focused = false;
};

} // namespace qhtml

#pragma once

#include "ui/wizards/wizarddialog.h"

#include <optional>

class QComboBox;
class QGridLayout;
class QLabel;
class QPlainTextEdit;

namespace qhtml {

class ColourBars;

// "Tag Editor" (form Editclick): a tag's text between "<" and ">" to edit, the attribute entries
// that append to it, a colour mixed on three bars or chosen, and links to pages, URLs and
// pictures. "&Replace tag" gives the tag in the tag case. Cancel, Escape and the close box ask
// "Quit Tag Editor ?" after a change.
class TagEditorDialog : public WizardDialog
{
    Q_OBJECT

public:
    TagEditorDialog(Editor& editor, const QString& tag, QWidget* parent = nullptr);

    QString tagText() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* attributeEntries(const QString& caption);
    QWidget* colourPart();
    QWidget* linkPart();
    // Appends to the tag text, the caret at its end and the focus in it.
    void append(const QString& text);
    void setTagText(const QString& text);
    void showColour();
    // A link button: its picker gives the new text, or nothing when cancelled.
    void addLinkButton(QGridLayout& grid, int column, const QString& text, const QString& name,
                       std::optional<QString> (*pick)(Editor&, const QString&));

    QPlainTextEdit* m_text;
    ColourBars* m_bars;
    QLabel* m_code;
    QComboBox* m_colourAttribute;
};

// Shows the Tag Editor on a whole tag: the new tag in the tag case, nothing when it was cancelled.
std::optional<QString> runTagEditor(Editor& editor, const QString& tag, QWidget* parent);

} // namespace qhtml

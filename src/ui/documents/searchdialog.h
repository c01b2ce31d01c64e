#pragma once

#include "core/documents/searchdialogs.h"
#include "ui/base/widgets/centreddialog.h"

#include <functional>

class QButtonGroup;
class QCheckBox;
class QGridLayout;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace qhtml {

struct Editor;

// What the Find and Replace dialogs share: the find box, "Match &Case", "Regular e&xpression", the
// three direction buttons, "&Ignore Tags" (not offered), and the buttons Cancel and Help (not offered) in a column
// on the right under the dialog's own button. Both are modeless and stand centred on the screen.
//
// A direction button, the case box or the regular expression box counts as soon as it is clicked. Cancel and Escape keep the
// find text and the case for the next search and close the dialog; the close box just closes it.
class SearchDialog : public CentredDialog
{
    Q_OBJECT

protected:
    SearchDialog(Editor& editor, const QString& caption, const QString& findLabel, const SearchFields& fields,
                 QWidget* parent);

    Editor& editor() const { return m_editor; }
    QString findText() const;
    SearchDirection direction() const;

    // A labelled text box under the find box, next after it in the Tab order.
    QLineEdit* addTextRow(const QString& label, const QString& name);
    // A check box under the options.
    QCheckBox* addOption(const QString& text, const QString& name);
    // The dialog's own button, at the top of the column: it can be pressed while the find box
    // holds a text.
    QPushButton* addActionButton(const QString& text, const QString& name, const std::function<void()>& action);

    void reject() override;
    void closeEvent(QCloseEvent* event) override;

private:
    Editor& m_editor;
    QGridLayout* m_rows;
    QVBoxLayout* m_options;
    QVBoxLayout* m_buttons;
    QLineEdit* m_findBox;
    QLineEdit* m_lastBox; // the text box Tab leaves last before the options
    QCheckBox* m_matchCase;
    QButtonGroup* m_directions;
};

} // namespace qhtml

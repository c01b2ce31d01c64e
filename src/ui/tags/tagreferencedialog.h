#pragma once

#include "core/tags/tagreferenceeditor.h"
#include "ui/base/widgets/centreddialog.h"

class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace qhtml {

struct Editor;

// "Edit Tag Information" (form addtags): the tag reference by category and title, and the fields of
// the tag shown. Every click and every typed field goes to the TagReferenceEditor; the dialog shows
// what it then holds. The close box and Escape are Cancel.
class TagReferenceDialog : public CentredDialog
{
    Q_OBJECT

public:
    explicit TagReferenceDialog(Editor& editor, QWidget* parent = nullptr);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* addField(QFormLayout& layout, const QString& label, const QString& name);
    TagFields typedFields() const;
    void typed();
    // Shows what the editor holds after a click.
    void showEditor();
    void cancel();

    TagReferenceEditor m_editor;
    QListWidget* m_categories;
    QListWidget* m_titles;
    QLineEdit* m_title;
    QLineEdit* m_comment;
    QLineEdit* m_startTag;
    QLineEdit* m_endTag;
    QLabel* m_typeLabel;
    QComboBox* m_type;
    QPushButton* m_store;
};

// Shows "Edit Tag Information" modally.
void runTagReferenceEditor(Editor& editor, QWidget* parent);

} // namespace qhtml

#pragma once

#include "core/wizards/formwizard.h"
#include "ui/wizards/wizarddialog.h"

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLineEdit;
class QTabWidget;
class QTableWidget;

namespace qhtml {

class OptionButtons;
class PlainLabel;
class UrlBox;

// "Form Wizard": form elements built one at a time on "Form Elements", collected on "Form
// Contents" and inserted alone or as a whole form with the method, action and encoding of "Form
// Setup".
class FormDialog : public WizardDialog
{
    Q_OBJECT

public:
    FormDialog(Editor& editor, QWidget* parent = nullptr);

    FormSetup setup() const;
    FormElementFields element() const;
    // The HTML of the elements added so far, in order.
    const QStringList& elements() const { return m_elements; }

private:
    QWidget* setupPage();
    QWidget* elementsPage();
    QWidget* contentsPage();
    QWidget* kindButtons();
    QWidget* elementFields();
    QPushButton* pageButton(const QString& text, int page);
    void chooseKind(FormElementKind kind);
    void addElement();
    void quick();

    QTabWidget* m_pages;
    UrlBox* m_url;
    OptionButtons* m_method;
    QComboBox* m_encoding;
    FormElementKind m_kind = FormElementKind::TextBox;
    PlainLabel* m_title;
    QFormLayout* m_fields;
    QLineEdit* m_name;
    PlainLabel* m_valueLabel;
    QLineEdit* m_value;
    QLineEdit* m_maxLength;
    QComboBox* m_alignment;
    PlainLabel* m_sizeLabel;
    QLineEdit* m_size;
    QLineEdit* m_rows;
    QLineEdit* m_visibleRows;
    QCheckBox* m_multiple;
    QComboBox* m_wrap;
    QTableWidget* m_grid;
    QStringList m_elements;
};

// Shows the form wizard; an element, the form or the empty form, nothing when it was cancelled.
DialogResult runFormDialog(Editor& editor, QWidget* parent);

} // namespace qhtml

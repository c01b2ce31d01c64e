#pragma once

#include "core/base/commands/modaldialog.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace qhtml {

struct Editor;

// The kinds of form element, numbered as their buttons.
enum class FormElementKind {
    TextBox = 1,
    TextArea,
    CheckBox,
    RadioButton,
    DropdownList,
    Image,
    FileTransfer,
    Password,
    HiddenBox,
    SubmitButton,
    ResetButton
};
// The buttons of the kinds, in FormElementKind order; the caption is also the element's title.
inline const QStringList FormElementTitles = {
    QStringLiteral("Text Box"),      QStringLiteral("Text Area"), QStringLiteral("Check Box"),
    QStringLiteral("Radio Button"),  QStringLiteral("Dropdown List"), QStringLiteral("Image"),
    QStringLiteral("File Transfer"), QStringLiteral("Password"),  QStringLiteral("Hidden Box"),
    QStringLiteral("Submit Button"), QStringLiteral("Reset Button")};
inline const QStringList FormAlignments = {QStringLiteral("left"),     QStringLiteral("right"),  QStringLiteral("top"),
                                           QStringLiteral("texttop"),  QStringLiteral("middle"), QStringLiteral("absmiddle"),
                                           QStringLiteral("baseline"), QStringLiteral("bottom"), QStringLiteral("absbottom")};
inline const QStringList FormWraps = {QStringLiteral("DEFAULT"), QStringLiteral("VERTICAT"), QStringLiteral("PHISICAL")};
inline const QStringList FormEncodings = {QStringLiteral("application/x-www-form-urlencoded"),
                                          QStringLiteral("multipart/form-data")};
inline const QStringList FormGridHeadings = {
    QStringLiteral("Item"), QStringLiteral("Type"),  QStringLiteral("Name"),    QStringLiteral("Default"),
    QStringLiteral("Length"), QStringLiteral("Align"), QStringLiteral("Size"),  QStringLiteral("Rows"),
    QStringLiteral("Visible"), QStringLiteral("Multiple"), QStringLiteral("Wrap"), QStringLiteral("HTML")};

// What the person filled in for the current element, as typed.
struct FormElementFields
{
    FormElementKind kind = FormElementKind::TextBox;
    QString name;
    QString value;
    QString maxLength;
    QString alignment;
    QString size; // "Size/Columns", or the picture's URL for an image
    QString rows;
    QString visibleRows;
    bool multiple = false;
    QString wrap;
};

// Which fields a kind shows besides the name, the value and the alignment, how the value and size
// fields are labelled, and what the value starts as when the kind is chosen.
struct FormElementLayout
{
    bool maxLength = false;
    bool size = false;
    bool rows = false;
    bool visibleRows = false;
    bool multiple = false;
    bool wrap = false;
    QString valueLabel = QStringLiteral("Default Value");
    QString sizeLabel = QStringLiteral("Size/Columns");
    QString value;
};
FormElementLayout formElementLayout(FormElementKind kind);

enum class FormMethod { None, Post, Get };

// The "Form Setup" page, as typed or chosen.
struct FormSetup
{
    QString url;
    FormMethod method = FormMethod::None;
    QString encoding;
};

inline const QString FormWizardCaption = QStringLiteral("Form Wizard");
inline const QString FormCancelQuestion = QStringLiteral("Quit Form Wizard ?");
inline const QString QuickFormQuestion = QStringLiteral("Lose all changes");
inline const QString FormElementsInfo = QStringLiteral(
    "This page is for constructing a single element to enter into the form content,  constuct your form element "
    "then click the add element button to add the current eliment into your form.");
// What "&Quick" gives: an empty form.
inline const QString QuickForm = QStringLiteral(
    "\r\n<!-- *** FORM *** -->\r\n<FORM ACTION=\"\" METHOD=\"\" ENCTYPE=\"\">\r\n<INPUT TYPE=\"\" NAME=\"\" VALUE=\"\">\r\n"
    "</FORM>\r\n<!-- ************* -->\r\n");
// A dropdown list gets at most this many options: more would never fit in a page.
constexpr int MostDropdownOptions = 3000;

namespace Dialog {
struct FormWizard
{
    using Show = std::function<DialogResult(Editor&)>;
};
} // namespace Dialog

// The current element, before the tag case; a dropdown list's lines are ended by CR LF.
QString BuildFormElement(const FormElementFields& fields);

// The whole form around the collected elements, each on its own line followed by <br>, before the
// tag case. With no element collected the form holds one line with <br> alone.
QString BuildForm(const FormSetup& setup, const QStringList& elements);

// An element's row in the form's contents grid, one text per heading.
QStringList formGridRow(int item, const FormElementFields& fields, const QString& html);

} // namespace qhtml

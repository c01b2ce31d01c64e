/*
 * Turns the answers about form elements into HTML text. formElementLayout says which fields a kind
 * offers and what its value starts as; BuildFormElement writes the tags of one element, handing
 * dropdown lists to a helper. BuildForm joins element texts that were built beforehand into a
 * FORM, and formGridRow lays the fields out as table cells. Nothing is kept between calls.
 */
#include "core/wizards/formwizard.h"

#include "core/base/text/leadingnumber.h"
#include "core/base/text/lineends.h"
#include "core/base/text/signposition.h"
#include "core/wizards/htmlattributes.h"

#include <algorithm>

namespace qhtml {

namespace {

// The TYPE words of the kinds written as a plain INPUT.
QString inputType(FormElementKind kind)
{
    // The switch has no default, so a compiler that checks enum switches can point at a kind added
    // later without a case. Text areas and dropdown lists are written with tags of their own and
    // get the empty string.
    switch (kind) {
    case FormElementKind::TextBox:
        return QStringLiteral("TEXT");
    case FormElementKind::CheckBox:
        return QStringLiteral("CHECKBOX");
    case FormElementKind::RadioButton:
        return QStringLiteral("RADIO");
    case FormElementKind::Image:
        return QStringLiteral("IMAGE");
    case FormElementKind::FileTransfer:
        return QStringLiteral("FILE");
    case FormElementKind::Password:
        return QStringLiteral("PASSWORD");
    case FormElementKind::HiddenBox:
        return QStringLiteral("HIDDEN");
    case FormElementKind::SubmitButton:
        return QStringLiteral("SUBMIT");
    case FormElementKind::ResetButton:
        return QStringLiteral("RESET");
    case FormElementKind::TextArea:
    case FormElementKind::DropdownList:
        break;
    }
    return QString();
}

int optionCount(const QString& rows)
{
    // Limiting comes before rounding, so a huge number never reaches the conversion to int: 5000
    // becomes 3000 and -4 becomes 0. A half goes to the even neighbour, so 2.5 gives 2 options and
    // 3.5 gives 4.
    const double wanted = std::clamp(leadingNumber(rows), 0.0, double(MostDropdownOptions));
    return roundHalfEven(wanted);
}

QString dropdownList(const FormElementFields& f)
{
    // SIZE comes from the visible rows, while the rows field sets how many OPTION lines follow.
    QString list = QStringLiteral("<SELECT") + (f.multiple ? QStringLiteral(" MULTIPLE") : QString())
        + quotedAttribute(QStringLiteral("NAME"), f.name) + quotedAttribute(QStringLiteral("VALUE"), f.value)
        + optionalAttribute(QStringLiteral("SIZE"), f.visibleRows) + optionalAttribute(QStringLiteral("ALIGN"), f.alignment)
        + u'>' + LineEnd;
    const QString option = QStringLiteral("<OPTION>") + LineEnd;
    // With a count of 0 this adds nothing, and the end tag follows directly on the line after the
    // start tag.
    list += option.repeated(optionCount(f.rows));
    return list + QStringLiteral("</SELECT>");
}

} // namespace

FormElementLayout formElementLayout(FormElementKind kind)
{
    // The flags start off and the labels hold their usual texts, so a case sets only what differs.
    FormElementLayout layout;
    switch (kind) {
    case FormElementKind::TextBox:
    case FormElementKind::Password:
        layout.maxLength = layout.size = true;
        break;
    case FormElementKind::TextArea:
        layout.maxLength = layout.size = layout.rows = layout.wrap = true;
        break;
    case FormElementKind::DropdownList:
        layout.rows = layout.visibleRows = layout.multiple = true;
        break;
    case FormElementKind::Image:
        layout.size = true;
        // For an image the size field holds the picture's URL, which BuildFormElement writes as
        // SRC.
        layout.sizeLabel = QStringLiteral("URL");
        break;
    case FormElementKind::SubmitButton:
    case FormElementKind::ResetButton:
        layout.valueLabel = QStringLiteral("Button Title");
        layout.value = kind == FormElementKind::SubmitButton ? QStringLiteral("Submit") : QStringLiteral("Reset");
        break;
    case FormElementKind::CheckBox:
    case FormElementKind::RadioButton:
    case FormElementKind::FileTransfer:
    case FormElementKind::HiddenBox:
        break;
    }
    return layout;
}

QString BuildFormElement(const FormElementFields& f)
{
    const QString name = quotedAttribute(QStringLiteral("NAME"), f.name);
    const QString value = quotedAttribute(QStringLiteral("VALUE"), f.value);
    const QString maxLength = quotedAttribute(QStringLiteral("SIZE"), f.maxLength);
    const QString columns = optionalAttribute(QStringLiteral("COLS"), f.size);
    const QString alignment = optionalAttribute(QStringLiteral("ALIGN"), f.alignment);
    // Built before the kind is looked at. Text areas and dropdown lists return other tags and
    // leave this start unused.
    const QString input = QStringLiteral("<INPUT") + name + QStringLiteral(" TYPE=\"") + inputType(f.kind) + u'"' + value;
    switch (f.kind) {
    case FormElementKind::TextBox:
        return input + maxLength + columns + alignment + u'>';
    case FormElementKind::Password:
        return input + columns + maxLength + alignment + u'>';
    case FormElementKind::Image:
        return input + urlAttribute(QStringLiteral("SRC"), f.size) + alignment + u'>';
    case FormElementKind::TextArea:
        return QStringLiteral("<TEXTAREA") + name + value + maxLength + optionalAttribute(QStringLiteral("ROWS"), f.rows)
            + columns + optionalAttribute(QStringLiteral("WRAP"), f.wrap) + alignment + QStringLiteral("></TEXTAREA>");
    case FormElementKind::DropdownList:
        return dropdownList(f);
    case FormElementKind::CheckBox:
    case FormElementKind::RadioButton:
    case FormElementKind::FileTransfer:
    case FormElementKind::HiddenBox:
    case FormElementKind::SubmitButton:
    case FormElementKind::ResetButton:
        break;
    }
    // The kinds that broke out of the switch write only name, type, value and alignment; whatever
    // the size, rows or wrap fields hold is ignored.
    return input + alignment + u'>';
}

QString BuildForm(const FormSetup& setup, const QStringList& elements)
{
    QString form = QStringLiteral("<FORM");
    if (setup.method == FormMethod::Post)
        form += QStringLiteral(" METHOD=post");
    else if (setup.method == FormMethod::Get)
        form += QStringLiteral(" METHOD=get");
    form += urlAttribute(QStringLiteral("ACTION"), setup.url) + quotedAttribute(QStringLiteral("ENCTYPE"), setup.encoding)
        + u'>' + LineEnd;
    // An empty list is swapped for one holding a single empty string, so the loop still runs once
    // and writes the lone break line.
    for (const QString& element : elements.isEmpty() ? QStringList{QString()} : elements)
        form += element + QStringLiteral("<br>") + LineEnd;
    return form + QStringLiteral("</FORM>") + LineEnd;
}

QStringList formGridRow(int item, const FormElementFields& f, const QString& html)
{
    // The cells must stay in the order of FormGridHeadings. Kinds count from 1 and titles from 0,
    // hence the minus 1: TextArea is 2 and takes title 1, "Text Area". For a kind outside the list
    // value() gives an empty text.
    return {withSignPosition(item), FormElementTitles.value(int(f.kind) - 1), f.name, f.value, f.maxLength,
            f.alignment, f.size, f.rows, f.visibleRows, withSignPosition(f.multiple ? 1 : 0), f.wrap, html};
}

} // namespace qhtml

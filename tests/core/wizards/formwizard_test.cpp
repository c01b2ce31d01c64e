/*
 * Checks how the form wizard turns fields into HTML and how the finished form reaches the page. An
 * element's kind selects a layout, which says what fields are shown, their labels and the starting
 * value; BuildFormElement writes one element from the fields, formGridRow lists it in a table row,
 * and BuildForm puts the written elements inside a FORM. The last test sends a ready-made form
 * through the launcher into a pane. Most cases start from the element helper and alter just the
 * fields they are about.
 */
#include "core/base/text/tagcase.h"
#include "core/wizards/formwizard.h"
#include "core/wizards/wizardcommands.h"
#include "testeditor.h"

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

FormElementFields element(FormElementKind kind, std::function<void(FormElementFields&)> fill = {})
{
    FormElementFields fields;
    fields.kind = kind;
    // The value starts from the layout's default, as for an untouched dialog. That is where
    // VALUE="Submit" comes from in the submit button case, which fills in nothing.
    fields.value = formElementLayout(kind).value;
    // Calling an empty std::function would throw, so cases without a fill step skip it.
    if (fill)
        fill(fields);
    return fields;
}

TEST(BuildFormElement, WritesEachKindInItsOwnAttributeOrder)
{
    struct Case
    {
        const char* what;
        FormElementFields fields;
        QString html;
    };
    using K = FormElementKind;
    // Each expected string fixes the attribute order as well as the values, and a field left empty
    // writes no attribute. The same field can mean different things by kind, so changing how one
    // is written for one kind needs a look at the others.
    const Case cases[] = {
        {"text box", element(K::TextBox, [](FormElementFields& f) {
             f.name = QStringLiteral("q");
             // The length goes into SIZE and the size into COLS, so 20 and 30 come out as
             // SIZE="20" COLS=30.
             f.maxLength = QStringLiteral("20");
             f.size = QStringLiteral("30");
             f.alignment = QStringLiteral("left");
         }),
         QStringLiteral("<INPUT NAME=\"q\" TYPE=\"TEXT\" SIZE=\"20\" COLS=30 ALIGN=left>")},
        {"submit button untouched", element(K::SubmitButton), QStringLiteral("<INPUT TYPE=\"SUBMIT\" VALUE=\"Submit\">")},
        {"reset button untouched", element(K::ResetButton), QStringLiteral("<INPUT TYPE=\"RESET\" VALUE=\"Reset\">")},
        {"dropdown list", element(K::DropdownList, [](FormElementFields& f) {
             f.name = QStringLiteral("c");
             // For a list, rows is not written as an attribute but sets how many OPTION lines
             // appear, here two. The visible rows are what goes into SIZE.
             f.rows = QStringLiteral("2");
             f.multiple = true;
         }),
         QStringLiteral("<SELECT MULTIPLE NAME=\"c\">\r\n<OPTION>\r\n<OPTION>\r\n</SELECT>")},
        {"dropdown list with every field", element(K::DropdownList, [](FormElementFields& f) {
             f.value = QStringLiteral("v");
             f.visibleRows = QStringLiteral("3");
             f.alignment = QStringLiteral("top");
             // A fractional count is accepted: 1.5 gives two options. Text that is no number, and
             // a negative count, give an empty SELECT instead.
             f.rows = QStringLiteral("1.5");
         }),
         QStringLiteral("<SELECT VALUE=\"v\" SIZE=3 ALIGN=top>\r\n<OPTION>\r\n<OPTION>\r\n</SELECT>")},
        {"dropdown list with rows not a number", element(K::DropdownList, [](FormElementFields& f) { f.rows = QStringLiteral("x"); }),
         QStringLiteral("<SELECT>\r\n</SELECT>")},
        {"dropdown list with negative rows", element(K::DropdownList, [](FormElementFields& f) { f.rows = QStringLiteral("-4"); }),
         QStringLiteral("<SELECT>\r\n</SELECT>")},
        {"text area", element(K::TextArea, [](FormElementFields& f) {
             // Here rows is written as typed into ROWS, unlike the dropdown list, where it is a
             // count of lines to produce.
             f.rows = QStringLiteral("4");
             f.size = QStringLiteral("40");
         }),
         QStringLiteral("<TEXTAREA ROWS=4 COLS=40></TEXTAREA>")},
        {"text area with every field", element(K::TextArea, [](FormElementFields& f) {
             f.name = QStringLiteral("n");
             f.value = QStringLiteral("v");
             f.maxLength = QStringLiteral("9");
             f.wrap = QStringLiteral("PHISICAL");
             f.alignment = QStringLiteral("middle");
         }),
         QStringLiteral("<TEXTAREA NAME=\"n\" VALUE=\"v\" SIZE=\"9\" WRAP=PHISICAL ALIGN=middle></TEXTAREA>")},
        {"password, columns before size", element(K::Password, [](FormElementFields& f) {
             // The same two fields as in the text box come out in the opposite order, COLS=10
             // before SIZE="8".
             f.maxLength = QStringLiteral("8");
             f.size = QStringLiteral("10");
         }),
         QStringLiteral("<INPUT TYPE=\"PASSWORD\" COLS=10 SIZE=\"8\">")},
        {"image", element(K::Image, [](FormElementFields& f) {
             f.name = QStringLiteral("go");
             // For an image the size field holds the picture's address. It is written as SRC with
             // the blank escaped, so go button.gif becomes go%20button.gif.
             f.size = QStringLiteral("go button.gif");
             f.alignment = QStringLiteral("bottom");
         }),
         QStringLiteral("<INPUT NAME=\"go\" TYPE=\"IMAGE\" SRC=\"go%20button.gif\" ALIGN=bottom>")},
        {"check box", element(K::CheckBox, [](FormElementFields& f) { f.value = QStringLiteral("yes"); }),
         QStringLiteral("<INPUT TYPE=\"CHECKBOX\" VALUE=\"yes\">")},
        {"radio button", element(K::RadioButton), QStringLiteral("<INPUT TYPE=\"RADIO\">")},
        {"file transfer", element(K::FileTransfer), QStringLiteral("<INPUT TYPE=\"FILE\">")},
        {"hidden box", element(K::HiddenBox, [](FormElementFields& f) { f.name = QStringLiteral("id"); }),
         QStringLiteral("<INPUT NAME=\"id\" TYPE=\"HIDDEN\">")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(BuildFormElement(c.fields), c.html);
    }
}

TEST(BuildFormElement, AHugeRowCountGivesNoMoreOptionsThanAPageHolds)
{
    const QString html = BuildFormElement(element(FormElementKind::DropdownList, [](FormElementFields& f) {
        // The number is too large for a 64-bit integer, so it must end at the upper limit, neither
        // wrapping round nor falling back to zero like text that is no number.
        f.rows = QStringLiteral("99999999999999999999999");
    }));
    EXPECT_EQ(html.count(QStringLiteral("<OPTION>")), MostDropdownOptions);
}

TEST(FormElementLayout, ShowsTheFieldsOfEachKind)
{
    const FormElementLayout image = formElementLayout(FormElementKind::Image);
    // An image shows the size field under the label URL, matching BuildFormElement, which writes
    // that field as SRC.
    EXPECT_TRUE(image.size);
    EXPECT_FALSE(image.maxLength);
    EXPECT_EQ(image.sizeLabel, QStringLiteral("URL"));
    const FormElementLayout area = formElementLayout(FormElementKind::TextArea);
    EXPECT_TRUE(area.maxLength && area.size && area.rows && area.wrap);
    EXPECT_FALSE(area.visibleRows || area.multiple);
    const FormElementLayout list = formElementLayout(FormElementKind::DropdownList);
    // A list has both rows and visible rows, the number of options and the height shown, but no
    // size field; a text area has rows without visible rows.
    EXPECT_TRUE(list.rows && list.visibleRows && list.multiple);
    EXPECT_FALSE(list.size);
    EXPECT_EQ(formElementLayout(FormElementKind::ResetButton).valueLabel, QStringLiteral("Button Title"));
    EXPECT_EQ(formElementLayout(FormElementKind::CheckBox).valueLabel, QStringLiteral("Default Value"));
}

TEST(BuildForm, PutsEachElementOnItsOwnLineWithABreak)
{
    // BuildForm writes its breaks as lower case <br>. Folding to upper case turns them into <BR>
    // while the attribute value post keeps its case, as the comparison without folding below shows
    // from the other side.
    EXPECT_EQ(foldTagCase(BuildForm({QStringLiteral("cgi/send"), FormMethod::Post, QString()}, {}), true),
              QStringLiteral("<FORM METHOD=post ACTION=\"cgi/send\">\r\n<BR>\r\n</FORM>\r\n"));
    EXPECT_EQ(BuildForm({QString(), FormMethod::Get, QStringLiteral("multipart/form-data")},
                        {QStringLiteral("<INPUT TYPE=\"TEXT\">"), QStringLiteral("<INPUT TYPE=\"SUBMIT\">")}),
              QStringLiteral("<FORM METHOD=get ENCTYPE=\"multipart/form-data\">\r\n<INPUT TYPE=\"TEXT\"><br>\r\n"
                             "<INPUT TYPE=\"SUBMIT\"><br>\r\n</FORM>\r\n"));
    // Without elements there is still one line holding a break, and fields left at their defaults
    // add no attributes to the FORM tag.
    EXPECT_EQ(BuildForm({}, {}), QStringLiteral("<FORM>\r\n<br>\r\n</FORM>\r\n"));
}

TEST(FormGridRow, HoldsEveryColumnOfTheElement)
{
    const FormElementFields fields = element(FormElementKind::DropdownList, [](FormElementFields& f) {
        f.name = QStringLiteral("c");
        f.rows = QStringLiteral("2");
        f.multiple = true;
    });
    // The row has twelve cells, and empty ones must stay so that later values keep their columns:
    // rows is the eighth and multiple the tenth. The element number and the multiple flag are
    // padded to two characters, giving " 3" and " 1".
    EXPECT_EQ(formGridRow(3, fields, QStringLiteral("html")),
              (QStringList{QStringLiteral(" 3"), QStringLiteral("Dropdown List"), QStringLiteral("c"), QString(), QString(),
                           QString(), QString(), QStringLiteral("2"), QString(), QStringLiteral(" 1"), QString(),
                           QStringLiteral("html")}));
}

TEST(FormWizardLauncher, TheQuickFormReplacesTheSelection)
{
    TestEditor t;
    t.openWindow(QStringLiteral("ab"));
    // No length is set, so nothing is selected and the form goes in at the caret, between a and b.
    t.pane().setSelStart(1);
    // The whole form travels in the opening half of the pair; the empty closing half adds nothing
    // after it.
    t.ui.dialogs.set<Dialog::FormWizard>([](Editor&) { return DialogResult(TagPair{QuickForm, QString()}); });
    EXPECT_TRUE(OpenFormWizard(t.editor));
    EXPECT_EQ(t.pane().text(), QStringLiteral("a\r\n<!-- *** FORM *** -->\r\n<FORM ACTION=\"\" METHOD=\"\" ENCTYPE=\"\">\r\n"
                                              "<INPUT TYPE=\"\" NAME=\"\" VALUE=\"\">\r\n</FORM>\r\n<!-- ************* -->\r\nb"));
}

} // namespace

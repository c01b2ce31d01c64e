#include "ui/wizards/newdocumentdialog.h"

#include "core/base/text/today.h"
#include "core/wizards/wizardframe.h"
#include "ui/base/widgets/plainlabel.h"
#include "ui/wizards/buttontexts.h"
#include "ui/wizards/fieldboxes.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLineEdit>

namespace qhtml {

namespace {

// The boxes start as the fields' defaults.
const NewDocumentFields Defaults;

} // namespace

// The checkBox helper runs while the members are still being initialised. That works because it
// uses only its arguments and the already constructed base as parent; it must not read any member
// set here.
NewDocumentDialog::NewDocumentDialog(Editor& editor, QWidget* parent)
    : WizardDialog(editor, NewDocumentWizardCaption, parent),
      m_htmlTags(checkBox(QStringLiteral("<HTML> </HTML>"), QStringLiteral("HtmlTags"), Defaults.htmlTags)),
      m_bodyTags(checkBox(QStringLiteral("<BODY> </BODY>"), QStringLiteral("BodyTags"), Defaults.bodyTags)),
      m_headTags(checkBox(QStringLiteral("<HEAD> </HEAD>"), QStringLiteral("HeadTags"), Defaults.headTags)),
      m_addressTags(checkBox(QStringLiteral("<ADDRESS> </ADDRESS>"), QStringLiteral("AddressTags"), Defaults.addressTags)),
      m_dateCreated(checkBox(QStringLiteral("DATE CREATED"), QStringLiteral("DateCreated"), Defaults.dateCreated)),
      m_netscapeHeader(checkBox(QStringLiteral("NETSCAPE HEADER"), QStringLiteral("NetscapeHeader"), Defaults.netscapeHeader)),
      m_pageTitle(textBox(QStringLiteral("PageTitle"), this)), m_baseUrl(textBox(QStringLiteral("BaseUrl"), this)),
      m_comments(textBox(QStringLiteral("Comments"), this))
{
    setObjectName(QStringLiteral("Newdoc"));
    auto* choices = new QGridLayout;
    const QList<QCheckBox*> boxes = {m_htmlTags, m_bodyTags, m_headTags, m_addressTags, m_dateCreated, m_netscapeHeader};
    // Fills two columns row by row: place 3, the address box, lands in row 1, column 1. A box
    // added to the list takes the next free cell.
    for (int place = 0; place < boxes.size(); ++place)
        choices->addWidget(boxes.at(place), place / 2, place % 2);
    auto* form = new QFormLayout;
    form->addRow(new PlainLabel(QStringLiteral("Page Title"), this), m_pageTitle);
    form->addRow(new PlainLabel(QStringLiteral("Base URL"), this), m_baseUrl);
    form->addRow(new PlainLabel(QStringLiteral("Comments"), this), m_comments);
    fieldsLayout().addLayout(choices);
    fieldsLayout().addSpacing(12);
    m_pageTitle->setMinimumWidth(280);
    fieldsLayout().addLayout(form);
    fieldsLayout().addStretch();

    // Both the fields and today's date are read when OK is pressed, not when the dialog opens.
    addButton(ButtonText::Ok, [this] { finishWith(BuildNewDocument(fields(), shortDateToday())); });
    // Ignores whatever has been ticked or typed.
    addButton(QStringLiteral("&Blank"), [this] { finishWith(blankNewDocument()); });
    addHelpButton(HelpContext::NewDocumentWizard);
    addCancelButton(NewDocumentCancelQuestion);

    // The NETSCAPE HEADER box alone is not a change worth asking about on Cancel.
    for (QCheckBox* box : {m_htmlTags, m_bodyTags, m_headTags, m_addressTags, m_dateCreated})
        connect(box, &QCheckBox::toggled, this, &NewDocumentDialog::markDirty);
    // Connected after the boxes have their opening ticks, so the defaults do not count as changes.
    for (QLineEdit* box : {m_pageTitle, m_baseUrl, m_comments})
        connect(box, &QLineEdit::textChanged, this, &NewDocumentDialog::markDirty);
}

NewDocumentFields NewDocumentDialog::fields() const
{
    NewDocumentFields fields;
    fields.htmlTags = m_htmlTags->isChecked();
    fields.bodyTags = m_bodyTags->isChecked();
    fields.headTags = m_headTags->isChecked();
    fields.addressTags = m_addressTags->isChecked();
    fields.dateCreated = m_dateCreated->isChecked();
    fields.netscapeHeader = m_netscapeHeader->isChecked();
    fields.pageTitle = m_pageTitle->text();
    fields.baseUrl = m_baseUrl->text();
    fields.comments = m_comments->text();
    return fields;
}

QCheckBox* NewDocumentDialog::checkBox(const QString& text, const QString& name, bool ticked)
{
    auto* box = new QCheckBox(text, this);
    box->setObjectName(name);
    QFont bold = box->font();
    // Works on a copy of the box's own font, so the family and size stay and only the weight
    // changes.
    bold.setBold(true);
    box->setFont(bold);
    box->setChecked(ticked);
    return box;
}

void NewDocumentDialog::finishWith(const NewDocument& page)
{
    // The page has to be stored as well as the dialog accepted: page is what the caller looks at,
    // and accepting alone would look like a cancel.
    m_page = page;
    accept();
}

std::optional<NewDocument> runNewDocumentDialog(Editor& editor, QWidget* parent)
{
    NewDocumentDialog dialog(editor, parent);
    // The result code is not needed, since only finishWith sets the page.
    dialog.exec();
    return dialog.page();
}

} // namespace qhtml

#include "ui/wizards/linkwizarddialog.h"

#include "core/base/ports/editor.h"
#include "core/base/text/today.h"
#include "core/wizards/anchors.h"
#include "core/wizards/filebrowse.h"
#include "core/wizards/wizardframe.h"
#include "ui/base/widgets/plainlabel.h"
#include "ui/wizards/buttontexts.h"
#include "ui/wizards/fieldboxes.h"
#include "ui/wizards/urlbox.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLineEdit>

namespace qhtml {

LinkWizardDialog::LinkWizardDialog(Editor& editor, QWidget* parent)
    : WizardDialog(editor, LinkWizardCaption, parent), m_linkText(textBox(QStringLiteral("LinkText"), this)),
      m_destination(new UrlBox(editor, QStringLiteral("Destination"), UrlBox::Field::SavedUrls, this)),
      m_internal(new PlainLabel(InternalLinkLabel, this))
{
    setObjectName(QStringLiteral("URLwiz"));
    // Set before the connections below, so the opening text does not mark the wizard as changed.
    m_linkText->setText(OpeningLinkFields(editor).linkText);
    // The pickers keep a reference to the editor itself, which must therefore outlive the dialog.
    m_destination->addPickButton(QStringLiteral("&Anchor"), QStringLiteral("Anchor"),
                                 [&editor] { return PickLocalAnchor(editor); });
    m_destination->addUrlButton(QStringLiteral("&URL"));
    m_destination->addPickButton(QStringLiteral("&Browse"), QStringLiteral("Browse"),
                                 [&editor] { return BrowsePageLink(editor, LinkToFileTitle); });
    m_internal->setObjectName(QStringLiteral("Internal"));
    // Stays hidden until a change of the destination finds isInternalLink true.
    m_internal->hide();

    auto* linkTextLabel = new PlainLabel(QStringLiteral("Link Text :"), this);
    linkTextLabel->setBuddy(m_linkText);
    auto* destinationLabel = new PlainLabel(QStringLiteral("URL Destination (HREF) :"), this);
    destinationLabel->setBuddy(m_destination->field());
    auto* grid = new QGridLayout;
    grid->addWidget(linkTextLabel, 0, 0);
    grid->addWidget(m_linkText, 1, 0, 1, 2);
    grid->addWidget(destinationLabel, 2, 0);
    grid->addWidget(m_internal, 2, 1, Qt::AlignRight);
    grid->addWidget(m_destination, 3, 0, 1, 2);
    fieldsLayout().addLayout(grid);
    fieldsLayout().addStretch();

    // OK goes through AcceptLink, which is also given the editor; the preview below hands
    // BuildLink the fields alone.
    addButton(ButtonText::Ok, [this] { finish({AcceptLink(this->editor(), fields()), QString()}); });
    addQuickButton(QuickLink);
    // The date is taken at the click, not when the wizard opens.
    addButton(QStringLiteral("Link to US!"), [this] { finish({LinkToUs(shortDateToday()), QString()}); });
    addPreviewButton([this] { return TagPair{BuildLink(fields()), QString()}; });
    addHelpButton(HelpContext::LinkWizard);
    addCancelButton();

    connect(m_linkText, &QLineEdit::textChanged, this, &LinkWizardDialog::markDirty);
    connect(m_destination, &UrlBox::changed, this, [this](const QString& destination) {
        m_internal->setVisible(isInternalLink(destination));
        markDirty();
    });
    resize(560, sizeHint().height());
}

LinkFields LinkWizardDialog::fields() const
{
    // The values are given by position: link text first, destination second.
    return {m_linkText->text(), m_destination->text()};
}

DialogResult runLinkWizard(Editor& editor, QWidget* parent)
{
    LinkWizardDialog wizard(editor, parent);
    return wizard.run();
}

} // namespace qhtml

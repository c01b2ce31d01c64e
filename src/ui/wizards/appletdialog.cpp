/*
 * Collects the values of one applet element and turns them into its text. fields() reads the
 * widgets afresh on each call, and one build function passes that reading to BuildApplet for both
 * the Done and the Preview button, so the two work from the same input. The text boxes and the
 * source box report their changes to markDirty.
 */
#include "ui/wizards/appletdialog.h"

#include "core/base/ports/editor.h"
#include "ui/wizards/fieldboxes.h"
#include "ui/wizards/optionbuttons.h"
#include "ui/wizards/urlbox.h"

#include <QFormLayout>
#include <QLineEdit>

namespace qhtml {

AppletDialog::AppletDialog(Editor& editor, QWidget* parent)
    : WizardDialog(editor, JavaWizardCaption, parent), m_name(textBox(QStringLiteral("JavaName"), this)),
      m_source(new UrlBox(editor, QStringLiteral("Source"), UrlBox::Field::Text, this)),
      m_height(textBox(QStringLiteral("Height"), this)), m_width(textBox(QStringLiteral("Width"), this)),
      m_attributes(textBox(QStringLiteral("Attributes"), this)),
      m_alignment(new OptionButtons(QStringLiteral("Alignment"), BoxAlignmentNames, Qt::Horizontal, this))
{
    setObjectName(QStringLiteral("Java"));
    // The lambda keeps a reference to the editor, so the editor must outlive the dialog.
    m_source->addPickButton(QStringLiteral("..."), QStringLiteral("BrowseSource"),
                            [&editor] { return BrowseForAppletSource(editor.ui); });
    // The opening choice is the default of AppletFields; a new default there shows up here too.
    m_alignment->choose(int(AppletFields().alignment));
    auto* form = new QFormLayout;
    addFieldRow(*form, QStringLiteral("Java Name :"), m_name);
    addFieldRow(*form, QStringLiteral("Source :"), m_source);
    addFieldRow(*form, QStringLiteral("Height :"), m_height);
    addFieldRow(*form, QStringLiteral("Width :"), m_width);
    addFieldRow(*form, QStringLiteral("Attributes :"), m_attributes);
    addFieldRow(*form, QStringLiteral("Alignment :"), m_alignment);
    fieldsLayout().addLayout(form);
    fieldsLayout().addStretch();

    const BuildText build = [this] { return TagPair{BuildApplet(fields()), QString()}; };
    addOkButton(build, QStringLiteral("&Done"));
    addPreviewButton(build);
    addCancelButton(JavaCancelQuestion);
    addDisabledHelpButton();
    for (QLineEdit* box : {m_name, m_height, m_width, m_attributes})
        connect(box, &QLineEdit::textChanged, this, &AppletDialog::markDirty);
    connect(m_source, &UrlBox::changed, this, &AppletDialog::markDirty);
    resize(480, sizeHint().height());
}

AppletFields AppletDialog::fields() const
{
    // The values stand in the member order of AppletFields, height before width. The chosen
    // button's number is cast straight to BoxAlignment, so BoxAlignmentNames must keep the order
    // of the enum.
    return {m_name->text(),  m_source->text(),     m_height->text(),
            m_width->text(), m_attributes->text(), BoxAlignment(m_alignment->chosen())};
}

DialogResult runAppletDialog(Editor& editor, QWidget* parent)
{
    AppletDialog dialog(editor, parent);
    return dialog.run();
}

} // namespace qhtml

/*
 * Lays out a modal dialog with fields on the left and a button column on the right, and keeps what
 * the pressed button produced. Buttons that give a result go through finish, which stores it and
 * accepts; cancelling rejects and leaves the stored result empty. run therefore tells the two
 * apart by the result, not by exec's return code. The text is built when a button is pressed, by
 * calling the function the wizard handed over.
 */
#include "ui/wizards/wizarddialog.h"

#include "core/base/commands/help.h"
#include "core/base/ports/editor.h"
#include "core/base/program/programstate.h"
#include "core/wizards/wizardframe.h"
#include "ui/wizards/buttontexts.h"
#include "ui/wizards/codepreviewdialog.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace qhtml {

WizardDialog::WizardDialog(Editor& editor, const QString& caption, QWidget* parent)
    : CentredDialog(parent), m_editor(editor), m_fields(new QVBoxLayout), m_buttons(new QVBoxLayout)
{
    setWindowTitle(caption);
    m_buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(m_fields, 1);
    layout->addSpacing(8);
    layout->addLayout(m_buttons);
}

DialogResult WizardDialog::run()
{
    exec();
    return m_result;
}

std::optional<QString> WizardDialog::runForText()
{
    if (const DialogResult result = run())
        return result->StartTag;
    return std::nullopt;
}

QPushButton* WizardDialog::addButton(const QString& text, const std::function<void()>& action)
{
    auto* button = new QPushButton(text, this);
    // Enter in a field does not press a button behind the person's back.
    button->setAutoDefault(false);
    // An empty action, as the disabled Help button passes, is left unconnected, because calling an
    // empty std::function throws.
    if (action)
        connect(button, &QPushButton::clicked, this, action);
    // The constructor's stretch is the last item, so count() - 1 puts the button just above it and
    // below the earlier ones: the first goes to index 0, the second to index 1.
    m_buttons->insertWidget(m_buttons->count() - 1, button);
    return button;
}

void WizardDialog::addOkButton(const BuildText& build, const QString& text)
{
    addButton(text, [this, build] { finish(build()); });
}

void WizardDialog::addPreviewButton(const BuildText& build, const QString& text)
{
    addButton(text, [this, build] { showPreview(build()); });
}

void WizardDialog::showPreview(const TagPair& built)
{
    CodePreviewDialog preview(PreviewText(m_editor, built), this);
    preview.exec();
}

void WizardDialog::addQuickButton(const QString& quickText)
{
    addButton(ButtonText::Quick, [this, quickText] { finish({quickText, QString()}); });
}

QPushButton* WizardDialog::addHelpButton(int context)
{
    return addButton(ButtonText::Help, [this, context] {
        ShowHelp(m_editor, context);
    });
}

void WizardDialog::addDisabledHelpButton()
{
    addButton(ButtonText::Help, {})->setEnabled(false);
}

void WizardDialog::addCancelButton(const QString& question)
{
    m_cancelQuestion = question;
    addButton(ButtonText::Cancel, [this] { cancel(); });
}

void WizardDialog::finish(const DialogResult& result)
{
    m_result = result;
    accept();
}

void WizardDialog::cancel()
{
    if (wizardMayCancel(m_editor.ui, m_wizardDirty, m_cancelQuestion))
        reject();
}

void WizardDialog::showEvent(QShowEvent* event)
{
    CentredDialog::showEvent(event);
    // The opening ends clean: setting the defaults was no change of the person's.
    if (!m_opened)
        m_wizardDirty = false;
    // Only the first showing clears the dirty mark; a dialog hidden and shown again keeps the
    // person's changes marked.
    m_opened = true;
}

void WizardDialog::keyPressEvent(QKeyEvent* event)
{
    // QDialog rejects on Escape by itself, which would skip the question, so the plain key is
    // handled here and not passed on.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cancel();
        return;
    }
    CentredDialog::keyPressEvent(event);
}

} // namespace qhtml

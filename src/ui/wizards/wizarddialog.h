#pragma once

#include "core/base/commands/modaldialog.h"
#include "core/tags/tagprimitives.h"
#include "ui/base/widgets/centreddialog.h"
#include "ui/wizards/buttontexts.h"

#include <functional>

class QBoxLayout;
class QPushButton;

namespace qhtml {

struct Editor;

// The frame every wizard dialog shares: its fields on the left, its buttons in a column on the
// right, WizardDirty, and the buttons OK, Preview, Quick, Help and Cancel. A wizard lays out its
// fields, calls markDirty when the person changes one, and adds the buttons it has.
//
// Cancel (and Escape) asks the wizard's question after a change; No keeps the dialog open as it
// was. The window's close box closes it with nothing, without a question. WizardDirty is false
// when the dialog appears, whatever its defaults set while it was built.
class WizardDialog : public CentredDialog
{
    Q_OBJECT

public:
    // The text a wizard built for its caller.
    using BuildText = std::function<TagPair()>;

    // Shows the dialog modally; what OK or Quick gave, nothing when it was cancelled or closed.
    DialogResult run();
    // As run, for a dialog that gives one text: what OK gave, nothing when it was cancelled.
    std::optional<QString> runForText();
    // What the dialog gave once it closed.
    const DialogResult& dialogResult() const { return m_result; }
    bool wizardDirty() const { return m_wizardDirty; }

protected:
    WizardDialog(Editor& editor, const QString& caption, QWidget* parent);

    Editor& editor() const { return m_editor; }
    // Where the wizard lays out its fields.
    QBoxLayout& fieldsLayout() const { return *m_fields; }
    // Called when the person changes a field.
    void markDirty() { m_wizardDirty = true; }

    QPushButton* addButton(const QString& text, const std::function<void()>& action);
    // "&OK" (or the wizard's own text for it): the built text is the result and the dialog closes.
    void addOkButton(const BuildText& build, const QString& text);
    void addPreviewButton(const BuildText& build, const QString& text = ButtonText::Preview);
    // Shows a built text in the Preview dialog, in the tag case, over the wizard.
    void showPreview(const TagPair& built);
    // The wizard's fixed text, whatever the fields hold, without a question.
    void addQuickButton(const QString& quickText);
    QPushButton* addHelpButton(int context);
    // The Help button of a wizard that has no help topic: shown, never enabled.
    void addDisabledHelpButton();
    // A wizard without a question closes on Cancel at once.
    void addCancelButton(const QString& question = QString());
    // Closes the dialog as OK does, with the result (nothing: OK gave no text).
    void finish(const DialogResult& result);
    void finish(const TagPair& result) { finish(DialogResult(result)); }

    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Cancel: after a change, closes only when the person answers Yes to the wizard's question.
    void cancel();

private:

    Editor& m_editor;
    QBoxLayout* m_fields;
    QBoxLayout* m_buttons;
    QString m_cancelQuestion;
    bool m_wizardDirty = false;
    bool m_opened = false;
    DialogResult m_result;
};

} // namespace qhtml

/*
 * Collects a sound file and a loop count and turns them into one background sound tag. The file
 * field is a UrlBox whose picker button fills it, and the loop is a list that also takes free
 * text. OK and Preview share one build function, so both make their tag from the same fields in
 * the same way.
 */
#include "ui/wizards/sounddialog.h"

#include "core/base/ports/editor.h"
#include "core/base/program/programstate.h"
#include "core/wizards/filebrowse.h"
#include "ui/wizards/fieldboxes.h"
#include "ui/wizards/urlbox.h"

#include <QComboBox>
#include <QFormLayout>

namespace qhtml {

SoundDialog::SoundDialog(Editor& editor, QWidget* parent)
    : WizardDialog(editor, SoundDialogCaption, parent),
      m_file(new UrlBox(editor, QStringLiteral("SoundFile"), UrlBox::Field::Text, this)),
      m_loop(emptyListWithFreeText(QStringLiteral("Loop"), SoundLoops, this))
{
    setObjectName(QStringLiteral("BGSound"));
    // Only the browsed file's link goes on to the field; without a file the empty result leaves
    // the typed text alone.
    m_file->addPickButton(QStringLiteral("..."), QStringLiteral("BrowseSound"), [&editor]() -> std::optional<QString> {
        if (const std::optional<BrowsedFile> sound = BrowseForSound(editor.ui, editor.state.settings))
            return sound->link;
        return std::nullopt;
    });
    auto* form = new QFormLayout;
    addFieldRow(*form, QStringLiteral("Sound File :"), m_file);
    addFieldRow(*form, QStringLiteral("Loop :"), m_loop);
    fieldsLayout().addLayout(form);
    fieldsLayout().addStretch();

    // The fields are read whenever build runs, not now. The pair's second half stays empty because
    // this tag encloses nothing.
    const BuildText build = [this] { return TagPair{BuildBackgroundSound(fields()), QString()}; };
    addOkButton(build, QStringLiteral("&Done"));
    addPreviewButton(build);
    addCancelButton();
    addDisabledHelpButton();
    resize(480, sizeHint().height());
}

SoundFields SoundDialog::fields() const
{
    return {m_file->text(), m_loop->currentText()};
}

DialogResult runSoundDialog(Editor& editor, QWidget* parent)
{
    SoundDialog dialog(editor, parent);
    return dialog.run();
}

} // namespace qhtml

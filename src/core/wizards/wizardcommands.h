#pragma once

#include "core/base/commands/modaldialog.h"

#include <QString>

#include <functional>

namespace qhtml {

class CommandTable;
struct Editor;

// The colour code dialog: the code of the chosen colour, nothing when cancelled.
namespace Dialog {
struct ColourCode
{
    using Show = std::function<DialogResult(Editor&)>;
};
} // namespace Dialog

// The commands that open a wizard, each through its dialog of the dialog table.
bool OpenNewWebDocument(Editor& editor);
bool OpenDocumentWizard(Editor& editor);
bool OpenFramesWizard(Editor& editor);
bool OpenHomePageWizard(Editor& editor);
bool OpenTableWizard(Editor& editor);
bool OpenFormWizard(Editor& editor);
bool OpenFontWizard(Editor& editor);
bool OpenListWizard(Editor& editor);
bool OpenImageWizard(Editor& editor);
bool OpenRuleWizard(Editor& editor);
bool OpenColourCodeWizard(Editor& editor);
bool OpenLinkWizard(Editor& editor);
bool OpenUrlWizard(Editor& editor);
bool InsertHypertextAnchor(Editor& editor);
bool OpenMetaWizard(Editor& editor);
bool OpenJavaWizard(Editor& editor);
bool OpenMarqueeWizard(Editor& editor);
bool InsertBackgroundSound(Editor& editor);
bool InsertEmbeddedDocument(Editor& editor);

// Registers the wizard commands of the menus and the toolbar.
void AddWizardCommands(CommandTable& commands);

} // namespace qhtml

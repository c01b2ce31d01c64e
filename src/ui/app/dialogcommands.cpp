/*
 * The wizard commands hand a launcher the editor and a lambda that runs the dialog over the parent
 * window, so the launcher decides if and when the dialog appears, and its bool goes straight back
 * to the caller. The insert commands share one launcher, a new document has its own, and help
 * passes on the topic it is given.
 */
#include "ui/app/dialogcommands.h"

#include "core/base/editor.h"
#include "core/base/programstate.h"
#include "core/wizards/newdocumentwizard.h"
#include "core/wizards/rulewizard.h"
#include "core/wizards/wizardframe.h"
#include "ui/base/helpwindow.h"
#include "ui/wizards/colour.h"
#include "ui/wizards/hr.h"
#include "ui/wizards/newdoc.h"
#include "ui/wizards/tablewiz.h"

namespace qhtml {

bool DialogCommands::newWebDocument()
{
    return RunNewDocumentWizard(m_editor, [this] { return runNewDocumentDialog(m_editor, &m_parent); });
}

bool DialogCommands::tableWizard()
{
    return RunInsertWizard(m_editor, [this] { return runTableWizard(m_editor, &m_parent); });
}

bool DialogCommands::ruleWizard()
{
    return RunInsertWizard(m_editor, [this] { return runRuleDialog(m_editor, &m_parent); });
}

bool DialogCommands::colourCode()
{
    return RunInsertWizard(m_editor, [this] { return runColourCodeDialog(m_editor, &m_parent); });
}

void DialogCommands::help(int context)
{
    openWizardHelp(m_editor.ui, context, [this](int topic) {
        return openHelpWindow(m_editor.state.paths.ProgramFolder, topic, &m_parent);
    });
}

} // namespace qhtml

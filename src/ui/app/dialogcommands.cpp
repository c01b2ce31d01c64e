#include "app/dialogcommands.h"

#include "app/editor.h"
#include "app/helpwindow.h"
#include "app/programstate.h"
#include "wizards/colour.h"
#include "wizards/hr.h"
#include "wizards/newdoc.h"
#include "wizards/newdocumentwizard.h"
#include "wizards/rulewizard.h"
#include "wizards/tablewiz.h"
#include "wizards/wizardframe.h"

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

#pragma once

class QWidget;

namespace qhtml {

struct Editor;

// The commands that open a dialog window, for the menus, the toolbar and the palettes alike. Each
// is the program's launcher with the dialog as its show step; true when the dialog gave a result.
class DialogCommands
{
public:
    DialogCommands(Editor& editor, QWidget& parent) : m_editor(editor), m_parent(parent) {}

    bool newWebDocument();
    bool tableWizard();
    bool ruleWizard();
    bool colourCode();
    // The help file at a topic (0: its contents).
    void help(int context);

private:
    Editor& m_editor;
    QWidget& m_parent;
};

} // namespace qhtml

#pragma once

#include "core/managers/options.h"
#include "ui/base/widgets/centreddialog.h"

#include <functional>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace qhtml {

class ColourSample;
class CommandTable;
class OptionButtons;
class PlainLabel;

// "Quorbel HTML - Options" (form Options): the settings on five tabs, loaded when it opens and
// stored by OK. It only shows the fields: what each button does, and what OK stores and applies,
// is core's (core/managers/options.h). The tag editor and the shell registration are commands of
// the table it is given.
class OptionsDialog : public CentredDialog
{
    Q_OBJECT

public:
    OptionsDialog(Editor& editor, const CommandTable& commands, QWidget* parent = nullptr);

    // Every control as it stands.
    OptionsFields fields() const;
    // What OK gave, nothing while the dialog was not closed by OK.
    const std::optional<OptionsFields>& result() const { return m_result; }

private:
    QWidget* programTab();
    QWidget* editingTab();
    QWidget* locationsTab();
    QWidget* otherTab();
    QWidget* addonTab();
    QLayout* buttonRow();
    QGroupBox* fontFrame();
    QGroupBox* menuColours();
    // Check boxes by their text, object name and field.
    using CheckBoxes = std::vector<std::tuple<QString, QString, bool OptionsFields::*>>;
    QGridLayout* checkBoxes(const CheckBoxes& boxes, int columns, QWidget* parent);
    QCheckBox* checkBox(const QString& text, const QString& name, bool OptionsFields::* field, QWidget* parent);
    QLineEdit* textField(const QString& name, QString OptionsFields::* field, QWidget* parent);
    ColourSample* colourSample(ColourSample* sample, const QString& name, ColourNumber OptionsFields::* field);
    QPushButton* button(const QString& name, const QString& text, QWidget* parent, const std::function<void()>& act);
    QPushButton* editButton(const QString& name, const QString& text, QWidget* parent,
                            const std::function<void(OptionsFields&)>& edit);
    void load(const OptionsFields& fields);
    void showFontStyle();
    void restoreDefaults();
    void finish(const OptionsFields& fields);

    Editor& m_editor;
    const CommandTable& m_commands;
    OptionsFields m_loaded; // what the dialog opened with: the values it has no control for
    std::vector<std::pair<QCheckBox*, bool OptionsFields::*>> m_checks;
    std::vector<std::pair<QLineEdit*, QString OptionsFields::*>> m_texts;
    std::vector<std::pair<ColourSample*, ColourNumber OptionsFields::*>> m_colours;
    OptionButtons* m_toolbarPosition = nullptr;
    OptionButtons* m_tabBarPosition = nullptr;
    OptionButtons* m_sideBar = nullptr;
    OptionButtons* m_browserKind = nullptr;
    std::vector<QLineEdit*> m_addonNames;
    std::vector<QLineEdit*> m_addonPaths;
    PlainLabel* m_fontStyle = nullptr;
    PlainLabel* m_fontSize = nullptr;
    QTabWidget* m_tabs = nullptr;
    std::optional<OptionsFields> m_result;
};

// Shows the options dialog; the fields after OK, nothing when it was cancelled or closed.
std::optional<OptionsFields> runOptionsDialog(Editor& editor, const CommandTable& commands, QWidget* parent);

// The font dialog of the desktop's fonts, preset with the editor font (a name the desktop lacks
// shows its fixed-width font); nothing when it was cancelled.
std::optional<EditorFont> chooseEditorFont(const EditorFont& start, QWidget* parent);

} // namespace qhtml

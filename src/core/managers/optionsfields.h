#pragma once

#include "core/base/program/programstate.h"

#include <QString>

#include <array>
#include <optional>

namespace qhtml {

// The options dialog's texts.
inline const QString OptionsCaption = QStringLiteral("Quorbel HTML - Options");
inline const QString RestoreDefaultsQuestion = QStringLiteral("Restore default settings ?");
inline const QString RestoreDefaultsCaption = QStringLiteral("Are you sure ?");
inline const QString AddonLocationTitle = QStringLiteral("Program Location ?");
inline const QString AddonNamePrompt = QStringLiteral("Enter the Program Name");
inline const QString AddonNameTitle = QStringLiteral("Program ?");
// The longest add-on name the "&Addons" menu shows.
constexpr int AddonNameLength = 20;

// The two places a bar can stand, as ToolbarPosition and TabBarPosition store them.
enum class BarPosition { Top = 1, Bottom = 2 };

// Every control of the options dialog, as the person leaves it. The settings are copied in when
// the dialog opens and stored back only by OK; the option groups are empty while none of their
// buttons is marked.
struct OptionsFields
{
    // "Program"
    bool showToolbar = false;
    bool loadBlankPage = false;
    bool maximizePad = false;
    bool maximizeEditor = false;
    bool autoActivateUnderMouse = false;
    bool saveBackup = false;
    bool openFloatingToolbar = false;
    bool saveWindowSettings = false;
    bool showWelcomeTips = false;
    bool showButtonTips = false;
    bool deletePreviewsOnExit = false;
    bool openSideBar = false;
    bool lowercaseFilenames = false;
    std::optional<BarPosition> toolbarPosition;
    std::optional<BarPosition> tabBarPosition;
    bool sideBarLeft = false;
    ColourNumber menuBackColour = 0;
    ColourNumber menuSelectedColour = 0;
    ColourNumber menuPressedColour = 0;

    // "Editing"
    bool wordWrap = false;
    bool keepSelectedText = false;
    bool uppercaseTags = false;
    bool askForComment = false;
    bool paragraphAlign = false;
    bool fixedPreviewName = false;
    bool importTextUsingPre = false;
    bool keepLocalFileRefs = false;
    bool fullWebPaths = false;
    bool largeDocuments = false; // kept in the per-user store, not in the settings file
    bool autoColourHtml = false;
    bool underlineMisspelt = false;
    ColourNumber normalTextColour = 0;
    ColourNumber tagColour = 0;
    ColourNumber containerColour = 0;
    ColourNumber commentColour = 0;
    ColourNumber errorColour = 0;

    // "Locations"; the home wizards folder and AutosaveHomeFolder have no visible control and
    // go back as they came.
    QString browserPath;
    QString browserKind; // one of the four kinds, empty while none is marked
    QString htmlFolder;
    QString picturesFolder;
    QString homeWizardsFolder;
    bool autosaveHomeFolder = false;

    // "Other Information"
    QString userFullName;
    QString userCompany;
    QString userNickName;
    QString userEmail;

    // "Addon Applications"
    std::array<QString, AppSettings::AddonCount> addonName;
    std::array<QString, AppSettings::AddonCount> addonPath;

    bool operator==(const OptionsFields&) const = default;
};

// The browser kinds in the order of the "Browser Name :" buttons.
const std::array<QString, 4>& BrowserKindChoices();

// Loads every control from the settings. An option group whose setting matches none of its buttons
// keeps the button it had marked (none, in a dialog just opened).
void LoadOptionsFields(const AppSettings& settings, OptionsFields& fields);
OptionsFields LoadOptionsFields(const AppSettings& settings);
// The dialog's fields as it opens: the settings, and large documents from the per-user store.
OptionsFields OptionsFieldsOf(const ProgramState& state);

// OK's store: every control into its setting (an option group with no button marked leaves its
// setting alone; an add-on name is cut to its length), and the two swatch colours the dialog has
// no control for set to white and black.
void StoreOptionsFields(const OptionsFields& fields, AppSettings& settings);

// "Style :" of the editor font: "Normal", "Bold", "Italics" or "Bold + Italics".
QString EditorFontStyle(const AppSettings& settings);

// "&Reset": the editor font's size and style and the five colours of the colour view back to their
// defaults, in the settings at once and in the dialog's samples; the font's name stays.
void ResetEditorFontAndColours(AppSettings& settings, OptionsFields& fields);

// The name an add-on program is offered under: its file name, or the whole path when it has no
// folder.
QString ProposedAddonName(const QString& path);

} // namespace qhtml

#pragma once

#include "core/base/ports/editorfont.h"
#include "core/base/ports/windowgeometry.h"
#include "core/base/text/colournumber.h"

#include <QString>

#include <array>

namespace qhtml {

// The project file while no project was saved or loaded.
inline const QString NewProjectFile = QStringLiteral("-- NEW --");

// Every persisted preference, in the order of the settings file. A member's initialiser is its
// default; members marked "kept" have none and keep their value when defaults are applied.
struct AppSettings
{
    static constexpr int AddonCount = 5;

    bool ShowToolbar = true;
    QString BrowserPath;                       // kept
    QString HtmlFolder;                        // kept
    QString HomeWizardsFolder;                 // kept
    bool WordWrap = true;
    bool ShowWelcomeTips = false;
    int UseParagraphAlign = 0;                 // kept; 1 = on
    QString EditorFontName = QStringLiteral("MS Sans Serif");
    int EditorFontSize = 10;
    bool EditorFontBold = false;
    bool EditorFontItalic = false;
    bool KeepSelectedText = true;
    bool FixedPreviewName = false;
    QString SwatchColourA = QStringLiteral("&HFFFFFF");
    QString SwatchColourB = QStringLiteral("&H0&");
    bool MaximizePad = true;
    bool ImportTextUsingPre = true;
    QString LoadBlankPage = QStringLiteral("False");
    bool AutoActivateUnderMouse = false;
    bool ShowButtonTips = true;
    bool SaveBackup = true;
    bool UppercaseTags = true;
    bool AskForComment = false;
    QString PicturesFolder;                    // kept
    bool MaximizeEditor = false;
    std::array<QString, AddonCount> AddonName; // kept
    std::array<QString, AddonCount> AddonPath; // kept
    bool AutosaveHomeFolder = true;
    bool DeletePreviewsOnExit = true;
    QString BrowserKind;
    int TabBarPosition = 0;
    int ToolbarPosition = 1;
    int KeepLocalFileRefs = 0;                 // 1 = on
    QString ProjectHomeWebPath;
    QString ProjectImagesWebPath;
    QString ProjectFile = NewProjectFile;
    bool OpenFloatingToolbar = false;
    bool LowercaseFilenames = true;
    int WindowTop = 0;                         // twips; the default is computed from the screen
    int WindowLeft = 0;
    int WindowHeight = 0;
    int WindowWidth = 0;
    bool SaveWindowSettings = false;
    int SpareValueA = 0;                       // kept
    int SpareValueB = 0;                       // kept
    bool FullWebPaths = true;
    ColourNumber TagColour = 0xFF0000;
    ColourNumber ContainerColour = 0x8000;
    ColourNumber ErrorColour = 0xFF;
    ColourNumber NormalTextColour = 0;
    ColourNumber CommentColour = 0xC000C0;
    bool AutoColourHtml = false;
    QString UserFullName;
    QString UserCompany;
    QString UserNickName;
    QString UserEmail = QStringLiteral("Please enter your e-mail address");
    ColourNumber MenuBackColour = 0xFFFFFF;
    ColourNumber MenuSelectedColour = 0xFFFF;
    ColourNumber MenuPressedColour = 0xFF00;
    bool OpenSideBar = false;
    bool SideBarLeft = true;
    // Not in the settings file, whose lines are fixed, but in the per-user store.
    bool UnderlineMisspelt = false;            // misspelt words underlined as they are typed

    bool operator==(const AppSettings&) const = default;

    // The two settings stored as 1 (on) and 0 (off).
    bool paragraphAlign() const { return UseParagraphAlign == 1; }
    bool keepLocalFileRefs() const { return KeepLocalFileRefs == 1; }
};

inline EditorFont editorFont(const AppSettings& settings)
{
    return {settings.EditorFontName, settings.EditorFontSize, settings.EditorFontBold, settings.EditorFontItalic};
}

// Sets every field that has a default, and the window geometry to the given centred one.
void ApplyDefaultSettings(AppSettings& settings, const WindowGeometry& centred);

// The settings file keeps the window geometry in 16-bit numbers, which a large screen's twips
// exceed: each value is held to that range, so that the file can always be read back.
void storeWindowGeometry(AppSettings& settings, const WindowGeometry& geometry);
WindowGeometry storedWindowGeometry(const AppSettings& settings);

// The editor font rules: a size outside 6..100 becomes 10.
int normalisedFontSize(int points);

} // namespace qhtml

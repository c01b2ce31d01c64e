#pragma once

#include <QString>

#include <array>

namespace qhtml {

// The keys of the menu commands: menus, the pop-up menu and palettes place commands by them, and
// each is the objectName of the command's QAction. The toolbar's commands are keyed by their
// buttons (ButtonKey).
namespace CommandKey {
// File
inline const QString NewWebDocument = QStringLiteral("filenew");
inline const QString FrameNewWebDocument = QStringLiteral("framenew");
inline const QString Open = QStringLiteral("fileopen");
inline const QString FrameOpen = QStringLiteral("frameopen");
inline const QString Save = QStringLiteral("filesave");
inline const QString SaveAs = QStringLiteral("filesaveas");
inline const QString SaveAll = QStringLiteral("filesaveall");
inline const QString Close = QStringLiteral("fileclose");
inline const QString Exit = QStringLiteral("fileexit");
inline const QString FrameExit = QStringLiteral("frameexit");
// Edit
inline const QString Undo = QStringLiteral("editundo");
inline const QString Redo = QStringLiteral("editredo");
// View
inline const QString Toolbar = QStringLiteral("viewtoolbar");
inline const QString QuickView = QStringLiteral("QV");
inline const QString PreviewInBrowser = QStringLiteral("prvinbrow");
inline const QString ColourView = QStringLiteral("cltesx");
inline const QString PlainView = QStringLiteral("Noss");
// Insert
inline const QString ColourCode = QStringLiteral("colourcode");
// Wizards
inline const QString DocumentWizard = QStringLiteral("docwiz");
inline const QString HomePageWizard = QStringLiteral("homewiz");
inline const QString TableWizard = QStringLiteral("tablewiz");
inline const QString FormWizard = QStringLiteral("formwiz");
inline const QString FontWizard = QStringLiteral("fontwiz");
inline const QString LinkWizard = QStringLiteral("linkwiz");
inline const QString ListWizard = QStringLiteral("listwiz");
inline const QString RuleWizard = QStringLiteral("hrwiz");
// Addons: the five add-on programs, in menu order
inline const std::array<QString, 5> AddonPrograms{QStringLiteral("prog1"), QStringLiteral("prog2"), QStringLiteral("prog3"),
                                                  QStringLiteral("prog4"), QStringLiteral("prog5")};
// Window
inline const QString Cascade = QStringLiteral("windowcascade");
inline const QString TileHorizontal = QStringLiteral("windowtilehorizontal");
inline const QString TileVertical = QStringLiteral("windowtilevertical");
inline const QString ArrangePads = QStringLiteral("windowarrange");
inline const QString CloseAll = QStringLiteral("windowcloseall");
inline const QString MaximizeWebDocument = QStringLiteral("windowmaximize");
inline const QString MinimizeAll = QStringLiteral("windowminimizeall");
// Help
inline const QString HelpContents = QStringLiteral("helpcontents");
inline const QString FrameHelpContents = QStringLiteral("framehelpcontents");
inline const QString About = QStringLiteral("helpabout");
} // namespace CommandKey

} // namespace qhtml

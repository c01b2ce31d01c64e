/*
 * Gives each menu command one fixed string by which it is registered, placed in menus and found
 * again. The string is the identity, so the code that adds a command and the menu that places it
 * should both use the constant and not a typed copy. The values are all different and must stay
 * so, since two commands with one key could not be told apart. Being inline, each constant is a
 * single object shared by the whole program.
 */
#pragma once

#include <QString>

namespace qhtml {

// The keys of the menu commands: menus, the pop-up menu and palettes place commands by them, and
// each is the objectName of the command's QAction. The toolbar's commands are keyed by their
// buttons (ButtonKey).
namespace CommandKey {
// File
inline const QString NewWebDocument = QStringLiteral("filenew");
// A key apart from NewWebDocument, so the two can differ in caption and action. Open, Exit and
// HelpContents have such a Frame twin as well; Save and Close have none.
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
// The value need not resemble the constant's name: this is "caps" and the next is "lower". Search
// for both when tracing a command.
inline const QString UppercaseSelection = QStringLiteral("caps");
inline const QString LowercaseSelection = QStringLiteral("lower");
// View
inline const QString Toolbar = QStringLiteral("viewtoolbar");
// The pane's pop-up menu places this same key, so it needs no Popup twin.
inline const QString ColourView = QStringLiteral("cltesx");
// The capital counts, as it does in "Caphtm" below: QString compares with case, and "noss" would
// be another key.
inline const QString PlainView = QStringLiteral("Noss");
inline const QString PageStats = QStringLiteral("sts");
// Insert
inline const QString ColourCode = QStringLiteral("colourcode");
inline const QString HypertextAnchor = QStringLiteral("hypancor");
inline const QString BackgroundSound = QStringLiteral("bgsnd");
inline const QString EmbeddedDocument = QStringLiteral("embdoc");
// Wizards
inline const QString DocumentWizard = QStringLiteral("docwiz");
inline const QString HomePageWizard = QStringLiteral("homewiz");
inline const QString TableWizard = QStringLiteral("tablewiz");
inline const QString FormWizard = QStringLiteral("formwiz");
// The pop-up menu uses PopupFontWizard instead, because its item has its own table entry.
inline const QString FontWizard = QStringLiteral("fontwiz");
inline const QString LinkWizard = QStringLiteral("linkwiz");
// Easily mixed up with UrlManager, whose value is "urlmng"; they are two commands.
inline const QString UrlWizard = QStringLiteral("urlc");
inline const QString ListWizard = QStringLiteral("listwiz");
inline const QString RuleWizard = QStringLiteral("hrwiz");
inline const QString ImageWizard = QStringLiteral("imagewiz");
// Wizards, "&Advanced"
inline const QString MetaWizard = QStringLiteral("metawiz");
inline const QString JavaWizard = QStringLiteral("javawiz");
inline const QString MarqueeWizard = QStringLiteral("marqwiz");
// Tools
inline const QString HtmlChecker = QStringLiteral("htmlcheck");
// Tools, "All of document"
inline const QString CompactDocument = QStringLiteral("cmpdoc");
// Not to be confused with "formwiz", the form wizard's key: this one belongs to the commands on
// the whole document.
inline const QString FormatAllHtml = QStringLiteral("formh");
inline const QString UppercaseAllHtml = QStringLiteral("Caphtm");
inline const QString LowercaseAllHtml = QStringLiteral("lweb");
inline const QString RemoveSwearWords = QStringLiteral("swer");
// Tools, "&Selected Text"
inline const QString StripHtml = QStringLiteral("remove");
// Ends in "sts", which is the whole key of PageStats, so keys must be compared in full and not by
// a part.
inline const QString SortSelectedLines = QStringLiteral("sotsts");
// This and the next key are an opposed pair that differs in one letter, "rcr" for removing and
// "acr" for adding; a slip between them still gives a valid key.
inline const QString RemoveCarriageReturns = QStringLiteral("rcr");
inline const QString AddCarriageReturns = QStringLiteral("acr");
inline const QString AddLineBreaks = QStringLiteral("albal");
inline const QString ConvertBackslashes = QStringLiteral("cnvrtty");
// Tools, "&Special Text"
inline const QString BigFirstLetter = QStringLiteral("bfl");
// Contains the key before it, "bfl", with one letter in front: another reason to compare whole
// strings.
inline const QString AllBigFirstLetter = QStringLiteral("abfl");
inline const QString WaveLetters = QStringLiteral("wave");
inline const QString BlinkingText = QStringLiteral("blnk");
// Tools
inline const QString UrlManager = QStringLiteral("urlmng");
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
// The Frame twin of HelpContents; About has a single key.
inline const QString FrameHelpContents = QStringLiteral("framehelpcontents");
inline const QString About = QStringLiteral("helpabout");
// The pane's pop-up menu, "&Special": the twins of Tools > "&Selected Text" items
inline const QString PopupStripHtml = QStringLiteral("popstriphtml");
// Pairs with SortSelectedLines, as the other three pair with StripHtml, AddLineBreaks and
// ConvertBackslashes. The two carriage return commands have no twin here. The twins need values of
// their own because a shared key would mean a shared table entry, and so a shared caption.
inline const QString PopupSort = QStringLiteral("popsort");
inline const QString PopupAddLineBreaks = QStringLiteral("popaddlinebreaks");
inline const QString PopupConvertBackslashes = QStringLiteral("popconvertslashes");
} // namespace CommandKey

} // namespace qhtml

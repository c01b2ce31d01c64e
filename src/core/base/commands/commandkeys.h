/*
 * Gives the menu commands one shared set of string keys, so that code registering a command and
 * code placing it can name it by the same constant. A MenuItem carries such a key, and
 * CommandTable::find matches it against Command::key by exact, case-sensitive comparison. A
 * misspelled constant fails to compile, whereas a misspelled literal compiles and makes
 * CommandTable::run return Stopped without running a command. The values differ from each other
 * and from those in ButtonKey, so both sets can live in one table.
 */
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
// Needs a value of its own because CommandTable::add asserts that a key is not yet taken. With two
// keys, "filenew" and "framenew" can carry different captions, shortcuts and rules.
inline const QString FrameNewWebDocument = QStringLiteral("framenew");
inline const QString Open = QStringLiteral("fileopen");
inline const QString FrameOpen = QStringLiteral("frameopen");
inline const QString FileHomePageWizard = QStringLiteral("filehomewiz");
// Home page wizard keys come in three: "filehomewiz", "framehomewiz" and "homewiz" under Wizards.
// Looking up one does not find the others, so a change meant for all of them has to be made for
// each key.
inline const QString FrameHomePageWizard = QStringLiteral("framehomewiz");
// Not the key of the toolbar button: SetChangeState switches that one through ButtonKey::Save,
// whose value is "save", and does not pass "filesave".
inline const QString Save = QStringLiteral("filesave");
// Keys are compared whole, not by prefix, so "filesaveas" is not mistaken for "filesave", nor
// "abfl" for "bfl".
inline const QString SaveAs = QStringLiteral("filesaveas");
inline const QString SaveAll = QStringLiteral("filesaveall");
inline const QString Print = QStringLiteral("fileprint");
inline const QString PrintSetup = QStringLiteral("fileprintsetup");
inline const QString Close = QStringLiteral("fileclose");
inline const QString ImportRichText = QStringLiteral("richtext");
inline const QString ImportText = QStringLiteral("texttre");
// The value is not spelled like the constant. When tracing an objectName back to its command,
// search for the string; when changing a string, change any place that uses the literal text as
// well.
inline const QString ProjectManager = QStringLiteral("pojmng");
inline const QString Exit = QStringLiteral("fileexit");
inline const QString FrameExit = QStringLiteral("frameexit");
// Edit
inline const QString Undo = QStringLiteral("editundo");
// TakeSnapshot turns redo off through the window's setRedoItemEnabled and not by looking up this
// key.
inline const QString Redo = QStringLiteral("editredo");
inline const QString UppercaseSelection = QStringLiteral("caps");
inline const QString LowercaseSelection = QStringLiteral("lower");
inline const QString Cut = QStringLiteral("editcut");
inline const QString Copy = QStringLiteral("editcopy");
inline const QString Paste = QStringLiteral("editpaste");
inline const QString Append = QStringLiteral("editappend");
inline const QString Delete = QStringLiteral("editdelete");
inline const QString SelectAll = QStringLiteral("editselectall");
inline const QString Find = QStringLiteral("editfind");
inline const QString FindNext = QStringLiteral("editfindnext");
inline const QString Replace = QStringLiteral("editreplace");
inline const QString GotoLine = QStringLiteral("editgotoline");
inline const QString Refresh = QStringLiteral("editrefresh");
// View
inline const QString Toolbar = QStringLiteral("viewtoolbar");
inline const QString ExtraTagBar = QStringLiteral("viewextratagbar");
inline const QString Tags = QStringLiteral("viewtags");
// Capitals are part of the key: "qv" would not be found. The same goes for "Noss", "Caphtm" and
// "Under".
inline const QString QuickView = QStringLiteral("QV");
inline const QString PreviewInBrowser = QStringLiteral("prvinbrow");
inline const QString ColourView = QStringLiteral("cltesx");
inline const QString PlainView = QStringLiteral("Noss");
inline const QString PageStats = QStringLiteral("sts");
// Insert
inline const QString ColourCode = QStringLiteral("colourcode");
inline const QString HypertextAnchor = QStringLiteral("hypancor");
inline const QString InsertTextFile = QStringLiteral("texfil");
inline const QString BackgroundSound = QStringLiteral("bgsnd");
inline const QString EmbeddedDocument = QStringLiteral("embdoc");
// Insert, "&Special"
inline const QString InsertTimeDate = QStringLiteral("timedate");
inline const QString InsertVersionCredit = QStringLiteral("qhtmlver");
inline const QString InsertFileName = QStringLiteral("curfilename");
inline const QString InsertUserName = QStringLiteral("username");
inline const QString InsertCompanyName = QStringLiteral("compname");
inline const QString InsertCopyright = QStringLiteral("copyright");
inline const QString InsertEmailLink = QStringLiteral("emaillink");
// Wizards
inline const QString DocumentWizard = QStringLiteral("docwiz");
inline const QString HomePageWizard = QStringLiteral("homewiz");
inline const QString TableWizard = QStringLiteral("tablewiz");
inline const QString FormWizard = QStringLiteral("formwiz");
inline const QString FontWizard = QStringLiteral("fontwiz");
inline const QString LinkWizard = QStringLiteral("linkwiz");
inline const QString UrlWizard = QStringLiteral("urlc");
inline const QString ListWizard = QStringLiteral("listwiz");
inline const QString RuleWizard = QStringLiteral("hrwiz");
inline const QString ImageWizard = QStringLiteral("imagewiz");
// Wizards, "&Advanced"
inline const QString MetaWizard = QStringLiteral("metawiz");
inline const QString JavaWizard = QStringLiteral("javawiz");
inline const QString MarqueeWizard = QStringLiteral("marqwiz");
// A prefix does not tell which menu a key belongs to: "framewiz" stands under Wizards while
// "framenew" stands under File, and "editopts" below stands under Tools.
inline const QString FramesWizard = QStringLiteral("framewiz");
// Tools
inline const QString HtmlChecker = QStringLiteral("htmlcheck");
inline const QString CheckSpelling = QStringLiteral("spellcheck");
// Tools, "All of document"
inline const QString CompactDocument = QStringLiteral("cmpdoc");
inline const QString FormatAllHtml = QStringLiteral("formh");
inline const QString UppercaseAllHtml = QStringLiteral("Caphtm");
inline const QString LowercaseAllHtml = QStringLiteral("lweb");
inline const QString RemoveSwearWords = QStringLiteral("swer");
// Tools, "&Selected Text"
inline const QString StripHtml = QStringLiteral("remove");
inline const QString SortSelectedLines = QStringLiteral("sotsts");
inline const QString RemoveCarriageReturns = QStringLiteral("rcr");
inline const QString AddCarriageReturns = QStringLiteral("acr");
inline const QString AddLineBreaks = QStringLiteral("albal");
inline const QString ConvertBackslashes = QStringLiteral("cnvrtty");
// Tools, "&Special Text"
inline const QString SpecialBold = QStringLiteral("bldf");
inline const QString SpecialItalics = QStringLiteral("italdf");
inline const QString SpecialUnderline = QStringLiteral("Under");
inline const QString BigFirstLetter = QStringLiteral("bfl");
inline const QString AllBigFirstLetter = QStringLiteral("abfl");
inline const QString WaveLetters = QStringLiteral("wave");
inline const QString BlinkingText = QStringLiteral("blnk");
// Tools, "&Current Line"
inline const QString DeleteCurrentLine = QStringLiteral("toolsdeletecurrentline");
// Tools
inline const QString CustomTags = QStringLiteral("custtags");
inline const QString UrlManager = QStringLiteral("urlmng");
inline const QString Options = QStringLiteral("editopts");
// Opened from the options dialog
inline const QString EditSystemTags = QStringLiteral("editsystags");
inline const QString RegisterShell = QStringLiteral("regshell");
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
// Separate from "helpcontents", so enabling rules or captions given to one of the two commands
// have no effect on the other.
inline const QString FrameHelpContents = QStringLiteral("framehelpcontents");
inline const QString About = QStringLiteral("helpabout");
// The pane's pop-up menu, "&Special": the twins of Tools > "&Selected Text" items
inline const QString PopupStripHtml = QStringLiteral("popstriphtml");
// Each twin is its own table entry: "popsort" here and "sotsts" under Tools. A rule or function
// changed for one has to be changed for the other too if they are to stay alike.
inline const QString PopupSort = QStringLiteral("popsort");
inline const QString PopupAddLineBreaks = QStringLiteral("popaddlinebreaks");
inline const QString PopupConvertBackslashes = QStringLiteral("popconvertslashes");
// The pane's pop-up menu: its own items, or its captions for the commands of other menus
inline const QString PopupLink = QStringLiteral("poplink");
inline const QString PopupImage = QStringLiteral("popimage");
// The helper command() leaves MenuItem::caption empty, so a placed command takes its text from its
// Command. A different caption in the pop-up menu therefore needs another Command with another
// key, which is why "popcut" exists beside "editcut".
inline const QString PopupCut = QStringLiteral("popcut");
inline const QString PopupDelete = QStringLiteral("popdelete");
inline const QString PopupFontWizard = QStringLiteral("popfontwiz");
// Spelled "popcentre", while the toolbar's key is "center"; deriving one from the other by adding
// "pop" would give a key that matches nothing.
inline const QString PopupCentre = QStringLiteral("popcentre");
inline const QString PopupBold = QStringLiteral("popbold");
inline const QString PopupItalics = QStringLiteral("popitalics");
inline const QString PopupPreformatted = QStringLiteral("poppre");
inline const QString PopupLineBreak = QStringLiteral("popbr");
inline const QString PopupParagraph = QStringLiteral("poppara");
// A key added to this list must differ from the values above and from those in ButtonKey, as the
// lookup stops at the first match.
inline const QString PopupSelectAll = QStringLiteral("popselectall");
} // namespace CommandKey

} // namespace qhtml

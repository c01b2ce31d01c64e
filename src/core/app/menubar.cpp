/*
 * Describes the two menu bars as plain data, which other code can turn into real menus. Each menu
 * has a name, a caption and a list of items, and an item is a command, a separator, a submenu with
 * items of its own, or a place where a list such as the recent files goes. Commands appear only by
 * their CommandKey, so their captions and actions are not settled here. The order in the source is
 * the order of the menus and items.
 */
#include "core/app/menubar.h"

#include "core/base/commands/commandkeys.h"

namespace qhtml {

// Submenus go one level deep: their items are commands, separators or a list. The recent files
// have a submenu to themselves, while the open windows are listed straight in the Window menu,
// after its last separator. The Addons menu names AddonPrograms 0 to 4 one by one, so that array
// needs at least five entries, and a sixth would show up only when added here.
const std::vector<Menu>& DocumentMenuBar()
{
    using Kind = MenuItem::Kind;
    // Built on the first call and kept for later ones, so the CommandKey values are read only then
    // and not while the program's other constants are still being initialised. In each menu and
    // submenu the first text is the name and the second the caption, where "&" marks the letter
    // that opens it from the keyboard.
    static const std::vector<Menu> menus{
        {QStringLiteral("mnuFile"), QStringLiteral("&File"),
         {command(CommandKey::NewWebDocument), command(CommandKey::FileHomePageWizard), command(CommandKey::Open),
          separator(),
          command(CommandKey::Save), command(CommandKey::SaveAs), command(CommandKey::SaveAll),
          separator(), command(CommandKey::Print), command(CommandKey::PrintSetup),
          separator(), command(CommandKey::Close), separator(),
          submenu(QStringLiteral("mnuImport"), QStringLiteral("&Import"),
                  {command(CommandKey::ImportRichText), command(CommandKey::ImportText)}),
          separator(), command(CommandKey::ProjectManager), separator(),
          submenu(QStringLiteral("mnuRecent"), QStringLiteral("&Recent Files"), {listOf(Kind::RecentFiles)}),
          separator(), command(CommandKey::Exit)}},
        {QStringLiteral("mnuEdit"), QStringLiteral("&Edit"),
         {command(CommandKey::Undo), command(CommandKey::Redo), separator(), command(CommandKey::Cut),
          command(CommandKey::Copy), command(CommandKey::Paste), command(CommandKey::Append),
          command(CommandKey::Delete), separator(), command(CommandKey::SelectAll), separator(),
          command(CommandKey::Find), command(CommandKey::FindNext), command(CommandKey::Replace),
          command(CommandKey::GotoLine), separator(), command(CommandKey::UppercaseSelection),
          command(CommandKey::LowercaseSelection), separator(), command(CommandKey::Refresh)}},
        {QStringLiteral("mnuView"), QStringLiteral("&View"),
         {command(CommandKey::Toolbar), command(CommandKey::ExtraTagBar), command(CommandKey::Tags),
          separator(), command(CommandKey::ColourView),
          command(CommandKey::PlainView), separator(), command(CommandKey::QuickView),
          command(CommandKey::PreviewInBrowser), separator(), command(CommandKey::PageStats)}},
        {QStringLiteral("mnuInsert"), QStringLiteral("&Insert"),
         {command(CommandKey::ColourCode), command(CommandKey::HypertextAnchor), command(CommandKey::InsertTextFile),
          separator(), command(CommandKey::BackgroundSound), command(CommandKey::EmbeddedDocument), separator(),
          submenu(QStringLiteral("mnuSpecial"), QStringLiteral("&Special"),
                  {command(CommandKey::InsertTimeDate), command(CommandKey::InsertVersionCredit),
                   command(CommandKey::InsertFileName), command(CommandKey::InsertUserName),
                   command(CommandKey::InsertCompanyName), command(CommandKey::InsertCopyright),
                   command(CommandKey::InsertEmailLink)})}},
        {QStringLiteral("mnuWizards"), QStringLiteral("&Wizards"),
         {command(CommandKey::DocumentWizard), command(CommandKey::HomePageWizard), command(CommandKey::TableWizard),
          command(CommandKey::FormWizard), command(CommandKey::FontWizard), command(CommandKey::ImageWizard),
          command(CommandKey::ListWizard), command(CommandKey::LinkWizard), command(CommandKey::UrlWizard),
          command(CommandKey::RuleWizard), separator(),
          submenu(QStringLiteral("mnuAdvanced"), QStringLiteral("&Advanced"),
                  {command(CommandKey::FramesWizard), command(CommandKey::MetaWizard), command(CommandKey::JavaWizard),
                   command(CommandKey::MarqueeWizard)})}},
        {QStringLiteral("mnuTools"), QStringLiteral("&Tools"),
         {command(CommandKey::HtmlChecker), command(CommandKey::CheckSpelling), separator(),
          submenu(QStringLiteral("Alhem"), QStringLiteral("All of document"),
                  {command(CommandKey::CompactDocument), command(CommandKey::FormatAllHtml),
                   command(CommandKey::UppercaseAllHtml), command(CommandKey::LowercaseAllHtml),
                   command(CommandKey::RemoveSwearWords)}),
          submenu(QStringLiteral("nxtbr1"), QStringLiteral("&Selected Text"),
                  {command(CommandKey::StripHtml), command(CommandKey::SortSelectedLines),
                   command(CommandKey::RemoveCarriageReturns), command(CommandKey::AddCarriageReturns),
                   command(CommandKey::AddLineBreaks), command(CommandKey::ConvertBackslashes)}),
          submenu(QStringLiteral("Extra"), QStringLiteral("&Special Text"),
                  {command(CommandKey::SpecialBold), command(CommandKey::SpecialItalics),
                   command(CommandKey::SpecialUnderline), separator(), command(CommandKey::BigFirstLetter), command(CommandKey::AllBigFirstLetter),
                   command(CommandKey::WaveLetters), command(CommandKey::BlinkingText)}),
          submenu(QStringLiteral("mnuCurrentLine"), QStringLiteral("&Current Line"),
                  {command(CommandKey::DeleteCurrentLine)}),
          separator(), command(CommandKey::CustomTags), command(CommandKey::UrlManager),
          command(CommandKey::Options)}},
        {QStringLiteral("User"), QStringLiteral("&Addons"),
         {command(CommandKey::AddonPrograms[0]), command(CommandKey::AddonPrograms[1]),
          command(CommandKey::AddonPrograms[2]), command(CommandKey::AddonPrograms[3]),
          command(CommandKey::AddonPrograms[4])}},
        {QStringLiteral("mnuWindow"), QStringLiteral("&Window"),
         {command(CommandKey::Cascade), command(CommandKey::TileHorizontal),
          command(CommandKey::TileVertical), command(CommandKey::ArrangePads),
          command(CommandKey::CloseAll), command(CommandKey::MaximizeWebDocument),
          command(CommandKey::MinimizeAll), separator(), listOf(Kind::WindowList)}},
        {QStringLiteral("mnuHelp"), QStringLiteral("&Help"), {command(CommandKey::HelpContents), command(CommandKey::About)}},
    };
    // The reference stays good after the call only because the list is static. The list is const
    // and shared by all callers, so one that needs a different bar must change a copy.
    return menus;
}

// New, the home page wizard, Open, Exit and the help contents have Frame keys of their own here,
// apart from those of the document bar; About is the one command both bars share. A change to a
// command in one bar therefore does not reach its counterpart in the other.
const std::vector<Menu>& FrameMenuBar()
{
    using Kind = MenuItem::Kind;
    // The menu names differ from those of the document bar, mnuFrameFile against mnuFile, so the
    // two File menus can be told apart although their captions are the same. The recent files
    // stand directly in the menu, through a list kind of their own, and not in a submenu.
    static const std::vector<Menu> menus{
        {QStringLiteral("mnuFrameFile"), QStringLiteral("&File"),
         {command(CommandKey::FrameNewWebDocument), command(CommandKey::FrameHomePageWizard),
          command(CommandKey::FrameOpen), separator(),
          listOf(Kind::FrameRecentFiles), command(CommandKey::FrameExit)}},
        {QStringLiteral("mnuFrameHelp"), QStringLiteral("&Help"),
         {command(CommandKey::FrameHelpContents), command(CommandKey::About)}},
    };
    return menus;
}

} // namespace qhtml

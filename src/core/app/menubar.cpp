#include "core/app/menubar.h"

#include "core/base/commandkeys.h"

namespace qhtml {

const std::vector<Menu>& DocumentMenuBar()
{
    using Kind = MenuItem::Kind;
    static const std::vector<Menu> menus{
        {QStringLiteral("mnuFile"), QStringLiteral("&File"),
         {command(CommandKey::NewWebDocument), command(CommandKey::Open), separator(),
          command(CommandKey::Save), command(CommandKey::SaveAs), command(CommandKey::SaveAll),
          separator(), command(CommandKey::Close), separator(),
          submenu(QStringLiteral("mnuRecent"), QStringLiteral("&Recent Files"), {listOf(Kind::RecentFiles)}),
          separator(), command(CommandKey::Exit)}},
        {QStringLiteral("mnuEdit"), QStringLiteral("&Edit"),
         {command(CommandKey::Undo), command(CommandKey::Redo)}},
        {QStringLiteral("mnuView"), QStringLiteral("&View"),
         {command(CommandKey::Toolbar), separator(), command(CommandKey::ColourView),
          command(CommandKey::PlainView), separator(), command(CommandKey::QuickView),
          command(CommandKey::PreviewInBrowser)}},
        {QStringLiteral("mnuInsert"), QStringLiteral("&Insert"), {command(CommandKey::ColourCode)}},
        {QStringLiteral("mnuWizards"), QStringLiteral("&Wizards"),
         {command(CommandKey::TableWizard), command(CommandKey::RuleWizard)}},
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
    return menus;
}

const std::vector<Menu>& FrameMenuBar()
{
    using Kind = MenuItem::Kind;
    static const std::vector<Menu> menus{
        {QStringLiteral("mnuFrameFile"), QStringLiteral("&File"),
         {command(CommandKey::FrameNewWebDocument), command(CommandKey::FrameOpen), separator(),
          listOf(Kind::FrameRecentFiles), command(CommandKey::FrameExit)}},
        {QStringLiteral("mnuFrameHelp"), QStringLiteral("&Help"),
         {command(CommandKey::FrameHelpContents), command(CommandKey::About)}},
    };
    return menus;
}

} // namespace qhtml

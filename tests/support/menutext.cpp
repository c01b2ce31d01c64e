/*
 * Flattens a menu tree into lines of text, so that a whole menu can be compared with one list.
 * menuText walks the items in order and calls itself for a submenu; the list at the end is written
 * in the same form, order and indents.
 */
#include "menutext.h"

#include "core/base/commands/commandtable.h"

namespace qhtml::test {

QStringList menuText(const std::vector<MenuItem>& items, const CommandTable& commands, const QString& indent)
{
    QStringList lines;
    for (const MenuItem& item : items) {
        if (item.kind == MenuItem::Kind::Separator) {
            lines << indent + u'-';
        } else if (item.kind == MenuItem::Kind::Submenu) {
            lines << indent + item.caption;
            // The inner lines are appended one by one, so the result stays flat. The indent grows
            // with the depth: an item two submenus down starts with four blanks.
            lines << menuText(item.items, commands, indent + QStringLiteral("  "));
        } else if (const Command* command = commands.find(item.key)) {
            // Caption and shortcut come from the command table, not from the item. An item whose
            // key the table does not know gives no line.
            lines << indent + command->caption + (command->shortcut.isEmpty() ? QString() : u'\t' + command->shortcut);
        }
    }
    return lines;
}

const QStringList PanePopupMenuText{
    QStringLiteral("&Colour HTML View\tF12"),
    QStringLiteral("-"),
    QStringLiteral("&Insert"),
    QStringLiteral("  &Link"),
    QStringLiteral("  &Image"),
    QStringLiteral("  &Hypertext Anchor\tCtrl+L"),
    QStringLiteral("-"),
    QStringLiteral("&Cut"),
    QStringLiteral("&Copy\tCtrl+C"),
    QStringLiteral("&Paste"),
    QStringLiteral("&Delete"),
    QStringLiteral("-"),
    QStringLiteral("&Text Style"),
    QStringLiteral("  &Font Wizard"),
    QStringLiteral("  -"),
    QStringLiteral("  Centre <CENTER>"),
    QStringLiteral("  Bold <B>"),
    QStringLiteral("  Italics <I>"),
    QStringLiteral("  Preformated <PRE>"),
    QStringLiteral("&Formating"),
    QStringLiteral("  &Line Break <BR>"),
    QStringLiteral("  &Paragraph <P>"),
    QStringLiteral("&Special"),
    QStringLiteral("  &Strip HTML"),
    QStringLiteral("  &Sort"),
    QStringLiteral("  &Add line breaks"),
    QStringLiteral("  &Convert \\ to /"),
    QStringLiteral("-"),
    QStringLiteral("Sellect &All"),
};

} // namespace qhtml::test

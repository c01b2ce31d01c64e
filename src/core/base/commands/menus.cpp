/*
 * Builds menu entries as plain data, leaving the fields a kind does not use empty.
 */
#include "core/base/commands/menus.h"

namespace qhtml {

MenuItem command(const QString& key)
{
    return {MenuItem::Kind::Command, key, QString(), {}};
}

MenuItem separator()
{
    return {MenuItem::Kind::Separator, QString(), QString(), {}};
}

MenuItem submenu(const QString& name, const QString& caption, std::vector<MenuItem> items)
{
    // The list is moved into the item, so nested submenus are not copied again here.
    return {MenuItem::Kind::Submenu, name, caption, std::move(items)};
}

MenuItem listOf(MenuItem::Kind kind)
{
    return {kind, QString(), QString(), {}};
}

} // namespace qhtml

/*
 * Checks that the pane's popup menu, printed with the program's command table, gives the expected
 * text in order.
 */
#include "core/app/appcommands.h"
#include "core/app/popupmenu.h"
#include "core/base/commands/commandtable.h"
#include "menutext.h"
#include "qstringprinter.h"

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

TEST(PopupMenu, ListsEveryItemInOrder)
{
    EXPECT_EQ(menuText(PanePopupMenu().items, ProgramCommands()), PanePopupMenuText);
}

} // namespace

#include "core/app/appcommands.h"
#include "core/base/ports/dialogtable.h"
#include "core/tags/customtags.h"
#include "core/tags/palettes.h"
#include "dialogdriver.h"
#include "markedpane.h"
#include "testeditor.h"
#include "ui/base/widgets/qtcolours.h"
#include "ui/tags/palettewindow.h"

#include <QListWidget>
#include <QPointer>

#include <gtest/gtest.h>

#include <algorithm>

using namespace qhtml;
using namespace qhtml::test;

namespace {

const Palette& customPalette()
{
    const std::vector<Palette>& palettes = Palettes();
    return *std::find_if(palettes.begin(), palettes.end(), [](const Palette& p) { return p.listsCustomTags; });
}

class CustomPalette : public ::testing::Test
{
protected:
    CustomPalette()
    {
        t.state.tagTables.custom = {{QStringLiteral("Em"), QStringLiteral("stress"), QStringLiteral("<Em>"), QStringLiteral("</Em>")},
                                    {QStringLiteral("Rule"), QString(), QStringLiteral("<hr>"), QString()}};
        t.openMarked(QStringLiteral("a[bc]d"));
        window = new PaletteWindow(t.editor, ProgramCommands(), customPalette());
        window->show();
    }
    ~CustomPalette() override { delete window; }
    QListWidget& list() { return child<QListWidget>(*window, QStringLiteral("List1")); }
    QStringList shown() { return itemsOf(list()); }

    TestEditor t;
    QPointer<PaletteWindow> window;
};

TEST_F(CustomPalette, ListsTheCustomTagsOnTheMenuColour)
{
    EXPECT_EQ(window->objectName(), QStringLiteral("Pull3"));
    EXPECT_EQ(shown(), (QStringList{"Em (<Em> </Em>) - stress", "Rule (<hr> ) - "}));
    EXPECT_EQ(list().palette().color(QPalette::Base), toQColor(t.state.settings.MenuBackColour));
    EXPECT_TRUE(button(*window, QStringLiteral("&Close")).isEnabled());
    EXPECT_FALSE(button(*window, QStringLiteral("&Help")).isEnabled());
}

TEST_F(CustomPalette, APressPicksTheTagAndADoubleClickPutsItAroundTheSelection)
{
    Q_EMIT list().itemPressed(list().item(0));
    EXPECT_EQ(t.state.tags.dragTagPair, (TagPair{QStringLiteral("<Em>"), QStringLiteral("</Em>")}));
    t.state.settings.UppercaseTags = true;
    t.state.settings.KeepSelectedText = false;
    Q_EMIT list().itemDoubleClicked(list().item(0));
    EXPECT_EQ(marked(t.pane()), QStringLiteral("a<Em>bc</Em>|d"));
    EXPECT_FALSE(window->isVisible());
}

TEST_F(CustomPalette, AddingATagShowsTheDialogAndTheNewList)
{
    t.ui.dialogs.set<Dialog::CustomTags>([](Editor& editor) {
        editor.state.tagTables.custom.append({QStringLiteral("New"), QString(), QStringLiteral("<n>"), QStringLiteral("</n>")});
    });
    click(*window, QStringLiteral("Add a new custom tag"));
    EXPECT_EQ(shown().last(), QStringLiteral("New (<n> </n>) - "));
    EXPECT_TRUE(window->isVisible());
}

} // namespace

/*
 * Checks the palette window that lists the user's custom tags, from its list lines to the edit it
 * makes in a pane. The fixture fills the custom tag table, opens a pane with a selection and
 * builds the window on both. The tests then send the list's own signals or click a button, and
 * read the result from the shared editor state, the pane text or the list.
 */
#include "core/app/appcommands.h"
#include "core/base/ports/dialogtable.h"
#include "core/tags/customtags.h"
#include "core/tags/palettes.h"
#include "dialogdriver.h"
#include "markedpane.h"
#include "testeditor.h"
#include "ui/base/widgets/plaintext.h"
#include "ui/base/widgets/qtcolours.h"
#include "ui/tags/palettewindow.h"

#include <QListWidget>
#include <QPointer>
#include <QScreen>

#include <gtest/gtest.h>

#include <algorithm>

using namespace qhtml;
using namespace qhtml::test;

namespace {

const Palette& customPalette()
{
    const std::vector<Palette>& palettes = Palettes();
    // The result is dereferenced directly, so the palette table must hold an entry with
    // listsCustomTags set.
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
    // This body runs before the members are destroyed, so the window goes while the editor it was
    // given still exists. If the window has already been deleted, the QPointer is null and the
    // delete does nothing.
    ~CustomPalette() override { delete window; }
    QListWidget& list() { return child<QListWidget>(*window, QStringLiteral("List1")); }
    QStringList shown() { return itemsOf(list()); }

    TestEditor t;
    QPointer<PaletteWindow> window;
};

TEST_F(CustomPalette, ListsTheCustomTagsOnTheMenuColour)
{
    EXPECT_EQ(window->objectName(), QStringLiteral("Pull3"));
    // An empty closing tag still leaves its separating blank, hence "(<hr> )", and an empty
    // description leaves the dash with nothing after it.
    EXPECT_EQ(shown(), (QStringList{"Em (<Em> </Em>) - stress", "Rule (<hr> ) - "}));
    EXPECT_EQ(list().palette().color(QPalette::Base), toQColor(t.state.settings.MenuBackColour));
    EXPECT_TRUE(button(*window, QStringLiteral("&Close")).isEnabled());
    EXPECT_FALSE(button(*window, QStringLiteral("&Help")).isEnabled());
}

// A long line shows whole: the palette grows for it, up to half the screen's width, and its tip
// holds it all.
TEST_F(CustomPalette, ShowsItsLinesWhole)
{
    const QString start = QStringLiteral("<span class=\"note\" style=\"color: #804000; font-style: italic\">");
    t.state.tagTables.custom = {{QStringLiteral("Note"), QStringLiteral("A note for the reader"), start, QStringLiteral("</span>")},
                                {QStringLiteral("Long"), QString(500, u'x'), QStringLiteral("<b>"), QStringLiteral("</b>")}};
    // The table changed after the fixture built its window, so a new one is made to list the new
    // tags.
    delete window;
    window = new PaletteWindow(t.editor, ProgramCommands(), customPalette());
    window->adjustSize();
    window->show();
    const QString note = list().item(0)->text();
    EXPECT_GE(list().viewport()->width(), list().fontMetrics().horizontalAdvance(note));
    EXPECT_LE(window->width(), window->screen()->availableGeometry().width() / 2 + 20);
    EXPECT_EQ(list().item(1)->toolTip(), plainToolTip(list().item(1)->text()));
}

TEST_F(CustomPalette, APressPicksTheTagAndADoubleClickPutsItAroundTheSelection)
{
    Q_EMIT list().itemPressed(list().item(0));
    EXPECT_EQ(t.state.tags.dragTagPair, (TagPair{QStringLiteral("<Em>"), QStringLiteral("</Em>")}));
    // Upper case is switched on, yet the text expected below keeps "<Em>" as the user wrote it.
    t.state.settings.UppercaseTags = true;
    t.state.settings.KeepSelectedText = false;
    Q_EMIT list().itemDoubleClicked(list().item(0));
    EXPECT_EQ(marked(t.pane()), QStringLiteral("a<Em>bc</Em>|d"));
    EXPECT_FALSE(window->isVisible());
}

TEST_F(CustomPalette, AddingATagShowsTheDialogAndTheNewList)
{
    // This handler stands in for the dialog and only appends a tag, so the new last line shows
    // that the palette reads the table again afterwards.
    t.ui.dialogs.set<Dialog::CustomTags>([](Editor& editor) {
        editor.state.tagTables.custom.append({QStringLiteral("New"), QString(), QStringLiteral("<n>"), QStringLiteral("</n>")});
    });
    click(*window, QStringLiteral("Add a new custom tag"));
    EXPECT_EQ(shown().last(), QStringLiteral("New (<n> </n>) - "));
    EXPECT_TRUE(window->isVisible());
}

} // namespace

/*
 * Drives the dialog that previews selected lines sorted and asks for a sort order. The first test
 * builds the dialog directly and looks at its controls. The next two run it modally, with one
 * function opening it and a second one clicking in it, and compare the returned order. The last
 * goes the whole way, from the sort command through the dialog to the text in the pane.
 */
#include "core/app/appcommands.h"
#include "core/base/commands/commandkeys.h"
#include "core/base/commands/commandtable.h"
#include "dialogdriver.h"
#include "qstringprinter.h"
#include "testeditor.h"
#include "ui/transforms/sortlinesdialog.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

// Mixed case and an empty line make the order telling: ignoring case gives empty, alpha, Beta,
// Zeta, while comparing character codes would put alpha last.
const QStringList Lines{QStringLiteral("Zeta"), QString(), QStringLiteral("alpha"), QStringLiteral("Beta")};

TEST(SortLinesDialogTest, ShowsTheLinesAsTheyAreAndSorted)
{
    SortLinesDialog dialog(Lines);
    EXPECT_EQ(dialog.objectName(), QStringLiteral("Sortline"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Sort Selected Lines"));
    EXPECT_EQ(child<QGroupBox>(dialog, QStringLiteral("Frame1")).title(), QStringLiteral("Unsorted"));
    EXPECT_EQ(child<QGroupBox>(dialog, QStringLiteral("Frame2")).title(), QStringLiteral("Sorted"));
    const auto& unsorted = child<QListWidget>(dialog, QStringLiteral("List1"));
    const auto& sorted = child<QListWidget>(dialog, QStringLiteral("List2"));
    // The left list must keep the given order, the empty line included.
    EXPECT_EQ(itemsOf(unsorted), Lines);
    EXPECT_EQ(itemsOf(sorted), (QStringList{QString(), QStringLiteral("alpha"), QStringLiteral("Beta"), QStringLiteral("Zeta")}));
    EXPECT_EQ(unsorted.palette().color(QPalette::Base), QColor(Qt::yellow));
    EXPECT_EQ(sorted.palette().color(QPalette::Base), QColor(Qt::cyan));
    const auto& label = child<QLabel>(dialog, QStringLiteral("Label1"));
    EXPECT_EQ(label.text(), QStringLiteral("When Done convert Sorted list into : "));
    EXPECT_EQ(label.textFormat(), Qt::PlainText);
    EXPECT_EQ(child<QRadioButton>(dialog, QStringLiteral("Option1")).text(), QStringLiteral("Accending"));
    EXPECT_TRUE(child<QRadioButton>(dialog, QStringLiteral("Option1")).isChecked());
    EXPECT_EQ(child<QRadioButton>(dialog, QStringLiteral("Option2")).text(), QStringLiteral("Decending"));
    EXPECT_EQ(child<QPushButton>(dialog, QStringLiteral("Command2")).text(), QStringLiteral("&Done"));
    EXPECT_EQ(child<QPushButton>(dialog, QStringLiteral("Command4")).text(), QStringLiteral("&Cancel"));
    EXPECT_EQ(child<QPushButton>(dialog, QStringLiteral("Command3")).text(), QStringLiteral("&Help"));
    EXPECT_FALSE(child<QPushButton>(dialog, QStringLiteral("Command3")).isEnabled());
}

TEST(SortLinesDialogTest, GivesTheOrderChosenWithDoneAndNothingOtherwise)
{
    struct Case
    {
        const char* option; // the option to click first, or nullptr
        const char* button;
        // Empty when the dialog is left without Done.
        std::optional<SortOrder> order;
    };
    for (const Case& c : {Case{nullptr, "&Done", SortOrder::Ascending}, Case{"Decending", "&Done", SortOrder::Descending},
                          Case{"Decending", "&Cancel", std::nullopt}}) {
        // The check for null is needed because a std::string can't be built from a null pointer.
        SCOPED_TRACE(std::string(c.option ? c.option : "") + c.button);
        // Starts with a value, so the Cancel case passes when the call really returns an empty
        // result.
        std::optional<SortOrder> order = SortOrder::Ascending;
        whileModal([&] { order = runSortLinesDialog(Lines, nullptr); },
                   [&](QWidget& dialog) {
                       if (c.option)
                           click(dialog, QString::fromLatin1(c.option));
                       click(dialog, QString::fromLatin1(c.button));
                   });
        EXPECT_EQ(order, c.order);
    }
}

TEST(SortLinesDialogTest, ClosingTheWindowSortsNothing)
{
    // Starts filled for the same reason: the empty result has to come from closing the window.
    std::optional<SortOrder> order = SortOrder::Ascending;
    whileModal([&] { order = runSortLinesDialog(Lines, nullptr); }, [](QWidget& dialog) { dialog.close(); });
    EXPECT_EQ(order, std::nullopt);
}

TEST(SortLinesDialogTest, SortsTheSelectedLinesDescending)
{
    TestEditor t;
    t.openWindow(QStringLiteral("b\r\nc\r\na"));
    // Seven characters cover the whole text: three letters and two line breaks of two characters
    // each.
    t.pane().setSelLength(7);
    // The command asks for its order through this table of dialogs, so the real dialog is put
    // there for the clicks below to reach.
    t.ui.dialogs.set<Dialog::SortLines>([](Editor&, const QStringList& lines) { return runSortLinesDialog(lines, nullptr); });
    whileModal([&] { ProgramCommands().run(t.editor, CommandKey::SortSelectedLines); },
               [](QWidget& dialog) {
                   click(dialog, QStringLiteral("Decending"));
                   click(dialog, QStringLiteral("&Done"));
               });
    // The last line had no line break, yet each sorted line ends with one, so the text grows from
    // 7 to 9 characters. The new text is left selected.
    EXPECT_EQ(t.pane().text(), QStringLiteral("c\r\nb\r\na\r\n"));
    EXPECT_EQ(t.pane().selText(), QStringLiteral("c\r\nb\r\na\r\n"));
}

} // namespace

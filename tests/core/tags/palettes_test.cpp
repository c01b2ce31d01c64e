/*
 * Pins the table that Palettes() returns: the order of the strip, the captions, and the action,
 * index and text or command that an entry carries. The tests on a single palette fetch it by
 * button caption through paletteOf and then check entries by position or as a whole list. Two
 * tests walk the strip itself, so a palette added, dropped or moved shows up there. Nothing here
 * changes the table, so the tests do not depend on one another's order.
 */
#include "core/base/commands/buttonkeys.h"
#include "core/base/commands/commandkeys.h"
#include "core/base/text/colourcodes.h"
#include "core/tags/palettes.h"

#include <QList>
#include <QStringList>

#include <gtest/gtest.h>

using namespace qhtml;

namespace {

// Searches the strip in order and returns a reference into it, so the table has to outlive the
// call. An unknown caption records a failure without stopping the test and yields the first
// palette, because a reference must name something; the checks that follow then run against that
// palette and may fail as well.
const Palette& paletteOf(const QString& buttonCaption)
{
    for (const Palette& palette : Palettes()) {
        if (palette.buttonCaption == buttonCaption)
            return palette;
    }
    ADD_FAILURE() << "No palette " << buttonCaption.toStdString();
    return Palettes().front();
}

// Collects the captions in list order, so that one comparison covers their texts, their order and
// their number.
QStringList captionsOf(const Palette& palette)
{
    QStringList captions;
    for (const PaletteEntry& entry : palette.entries)
        captions << entry.caption;
    return captions;
}

// Compares the strip row by row with the list below, then samples two flags that the rows leave
// out.
TEST(Palettes, TheStripHoldsElevenPalettesInOrderWithTheirEntryCounts)
{
    struct Expected
    {
        QString button;
        QString caption;
        QString window;
        std::size_t entries;
    };
    // A row stands for the palette at the same position in the strip, so moving a palette means
    // moving its row too.
    const QList<Expected> expected{
        {QStringLiteral("Page »"), QStringLiteral("Page"), QStringLiteral("Pull11"), 13},
        {QStringLiteral("Heading »"), QString(), QStringLiteral("Pull1"), 6},
        {QStringLiteral("Colour »"), QStringLiteral("Colour"), QStringLiteral("Pull2"), 22},
        {QStringLiteral("Custom »"), QStringLiteral("Custom"), QStringLiteral("Pull3"), 0},
        {QStringLiteral("Text »"), QStringLiteral("Text"), QStringLiteral("Pull5"), 19},
        {QStringLiteral("Attributes »"), QStringLiteral("Attributes"), QStringLiteral("Pull10"), 21},
        {QStringLiteral("Table »"), QStringLiteral("Table.."), QStringLiteral("Pull4"), 11},
        {QStringLiteral("Form »"), QStringLiteral("Form"), QStringLiteral("Pull6"), 14},
        {QStringLiteral("Adv »"), QStringLiteral("Wizards"), QStringLiteral("Pull8"), 2},
        {QStringLiteral("Misc »"), QStringLiteral("Misc"), QStringLiteral("Pull7"), 4},
        {QStringLiteral("List »"), QStringLiteral("List"), QStringLiteral("Pull9"), 9},
    };
    // This must stop the test when the sizes differ: the loop uses one index for both lists, and a
    // shorter strip would be read past its end.
    ASSERT_EQ(Palettes().size(), std::size_t(expected.size()));
    for (qsizetype i = 0; i < expected.size(); ++i) {
        const Palette& palette = Palettes()[std::size_t(i)];
        // Adds the button caption to a failure message, since every turn of the loop reports from
        // the same source lines.
        SCOPED_TRACE(palette.buttonCaption.toStdString());
        EXPECT_EQ(palette.buttonCaption, expected[i].button);
        EXPECT_EQ(palette.caption, expected[i].caption);
        EXPECT_EQ(palette.windowName, expected[i].window);
        EXPECT_EQ(palette.entries.size(), expected[i].entries);
    }
    EXPECT_TRUE(paletteOf(QStringLiteral("Custom »")).listsCustomTags);
    EXPECT_FALSE(paletteOf(QStringLiteral("Table »")).closesAfterEntry);
    EXPECT_TRUE(paletteOf(QStringLiteral("Text »")).closesAfterEntry);
}

TEST(Palettes, EntriesKeepTheirCaptionsActionsAndOrder)
{
    const Palette& page = paletteOf(QStringLiteral("Page »"));
    EXPECT_EQ(page.entries[0].command, CommandKey::DocumentWizard);
    // Compares the entry as a whole: index, caption, action and text. The index 7 equals the
    // position here, which does not hold in the Misc palette.
    EXPECT_EQ(page.entries[7], (PaletteEntry{7, QStringLiteral("Base URL <BASE>"), PaletteAction::StartTag,
                                             QStringLiteral("base")}));
    EXPECT_EQ(page.entries[12].text, QStringLiteral("style"));

    const Palette& heading = paletteOf(QStringLiteral("Heading »"));
    EXPECT_EQ(heading.entries[5], (PaletteEntry{5, QStringLiteral("Heading 6 <H6>"), PaletteAction::Wrap,
                                                QStringLiteral("h6")}));

    const Palette& text = paletteOf(QStringLiteral("Text »"));
    EXPECT_EQ(text.entries[0].command, CommandKey::FontWizard);
    // The text is left out for this action, so the entry has to match the default value there.
    EXPECT_EQ(text.entries[12], (PaletteEntry{12, QStringLiteral("Comment <!-->"), PaletteAction::Comment}));
    EXPECT_EQ(text.entries[13].caption, QStringLiteral("Keyboad <KBD>"));

    const Palette& form = paletteOf(QStringLiteral("Form »"));
    EXPECT_EQ(form.entries[2].action, PaletteAction::Wrap); // INPUT wraps like the others
    EXPECT_EQ(form.entries[3].action, PaletteAction::StartTag);
    EXPECT_EQ(form.entries[10], (PaletteEntry{10, QStringLiteral("Type ="), PaletteAction::Attribute,
                                              QStringLiteral("type=")}));

    const Palette& list = paletteOf(QStringLiteral("List »"));
    EXPECT_EQ(list.entries[0].command, CommandKey::ListWizard);
    EXPECT_EQ(list.entries[8], (PaletteEntry{8, QStringLiteral("Definition Description <DD>"), PaletteAction::StartTag,
                                             QStringLiteral("dd")}));

    EXPECT_EQ(captionsOf(paletteOf(QStringLiteral("Adv »"))),
              (QStringList{QStringLiteral("Marquee <MARQUEE>"), QStringLiteral("Back Sound <BGSOUND>")}));
}

// Position and index part ways in this palette. The link wizard stands at position 0 but has index
// 3, and the entry after it has index 0, so code that needs an entry's index must read the field
// and not count places.
TEST(Palettes, TheMiscPaletteShowsTheLinkWizardFirst)
{
    const Palette& misc = paletteOf(QStringLiteral("Misc »"));
    EXPECT_EQ(captionsOf(misc), (QStringList{QStringLiteral("Link Wizard"), QStringLiteral("Center Text <CENTER>"),
                                             QStringLiteral("Link Break <BR>"), QStringLiteral("Horizontal Rule <HR>")}));
    EXPECT_EQ(misc.entries[0].index, 3);
    EXPECT_EQ(misc.entries[0].command, CommandKey::LinkWizard);
    EXPECT_EQ(misc.entries[1].index, 0);
}

TEST(Palettes, EveryCommandEntryNamesItsCommandAndNoOtherEntryDoes)
{
    QStringList commands;
    int colourDialogs = 0;
    for (const Palette& palette : Palettes()) {
        for (const PaletteEntry& entry : palette.entries) {
            // Comparing the two conditions checks both directions at once: a command entry without
            // a command fails, and so does an entry of another action that names one.
            EXPECT_EQ(entry.action == PaletteAction::Command, !entry.command.isEmpty()) << entry.caption.toStdString();
            if (entry.action == PaletteAction::Command)
                commands << entry.command;
            // Adds 1 when the comparison holds and 0 otherwise.
            colourDialogs += entry.action == PaletteAction::ChooseColour;
        }
    }
    // The commands were gathered palette by palette in strip order, so LinkWizard from Misc comes
    // before ListWizard from List. A new command entry has to be added here at the matching place.
    EXPECT_EQ(commands, (QStringList{CommandKey::DocumentWizard, CommandKey::HomePageWizard, ButtonKey::New,
                                     CommandKey::ColourCode, CommandKey::FontWizard, CommandKey::TableWizard,
                                     CommandKey::FormWizard, CommandKey::LinkWizard, CommandKey::ListWizard}));
    EXPECT_EQ(colourDialogs, 1);
}

TEST(Palettes, TheAttributesPaletteHandsOnItsTwentyOneTexts)
{
    QStringList texts;
    for (const PaletteEntry& entry : paletteOf(QStringLiteral("Attributes »")).entries) {
        EXPECT_EQ(entry.action, PaletteAction::Attribute);
        texts << entry.text;
    }
    // An empty pair of quotes is part of the expected text for some attributes: alt= is handed on
    // as alt="" while border= stays bare.
    const QString quotes = QStringLiteral("\"\"");
    EXPECT_EQ(texts, (QStringList{
                         QStringLiteral("align=left"), QStringLiteral("align=right"), QStringLiteral("align=top"),
                         QStringLiteral("align=texttop"), QStringLiteral("align=middle"),
                         QStringLiteral("align=absmiddle"), QStringLiteral("align=bottom"),
                         QStringLiteral("align=absbottom"), QStringLiteral("align=baseline"),
                         QStringLiteral("alt=") + quotes, QStringLiteral("border="), QStringLiteral("height="),
                         QStringLiteral("width="), QStringLiteral("hspace="), QStringLiteral("vspace="),
                         QStringLiteral("src=") + quotes, QStringLiteral("href=") + quotes,
                         QStringLiteral("background=") + quotes, QStringLiteral("text=") + quotes,
                         QStringLiteral("bgcolor=") + quotes, QStringLiteral("link=") + quotes}));
}

TEST(Palettes, TheColourPaletteHasTwoTextEntriesThenTwentySwatches)
{
    const Palette& colour = paletteOf(QStringLiteral("Colour »"));
    EXPECT_EQ(colour.entries[0].caption, QStringLiteral("Colour Code Creator"));
    EXPECT_EQ(colour.entries[1].caption, QStringLiteral("Choose A Colour"));
    QStringList codes;
    // The first two entries are not swatches, so the loop starts at 2 and the swatch index counts
    // from zero again: entry 2 has index 0, and entry 21, the last of 22, has index 19.
    for (std::size_t i = 2; i < colour.entries.size(); ++i) {
        const PaletteEntry& swatch = colour.entries[i];
        EXPECT_EQ(swatch.action, PaletteAction::Swatch);
        EXPECT_EQ(swatch.index, int(i) - 2);
        codes << ColourCode(swatch.colour);
    }
    // Joined into one string, the codes are checked for value, order and their count of twenty in
    // a single comparison.
    EXPECT_EQ(codes.join(u' '),
              QStringLiteral("#FFFF00 #00FF00 #00FFFF #0000FF #FF0000 #FF8000 #FF00FF #000000 #FFFFFF #804040 "
                             "#008080 #00C0C0 #FFFFC0 #C0FFC0 #00C000 #808080 #C0C0C0 #000080 #808000 #800080"));
}

} // namespace

/*
 * Checks that colour schemes survive the trip to their data file and back, and what happens when
 * that file is missing, damaged or full. The line format is tested first without any file, through
 * schemeLines and parseSchemeLines. The remaining tests load and store through the program state,
 * with a TestHome folder holding the real file and the test UI collecting the messages. They clear
 * or reload the list in memory where the file's content is what matters.
 */
#include "core/base/files/datalines.h"
#include "core/base/program/programstate.h"
#include "core/wizards/colourschemes.h"
#include "testeditor.h"

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

// The comma and the quotes in the description would break a reader that splits or unquotes the
// line. The numbers 1 to 9 at the end make a swapped or shifted value visible.
const StoredScheme Sunny{QStringLiteral("Sunny, \"warm\" day"),
                         {{{255, 255, 0}, {0, 0, 0}, {1, 2, 3}, {4, 5, 6}, {7, 8, 9}}}};

// One scheme takes 17 lines after one another: the count, the description and five colours of
// three numbers, the count being the first of them. Numbers are written with a leading blank, the
// description without one.
QStringList sunnyLines()
{
    return {QStringLiteral(" 1"), QStringLiteral("Sunny, \"warm\" day"), QStringLiteral(" 255"),
            QStringLiteral(" 255"), QStringLiteral(" 0"), QStringLiteral(" 0"), QStringLiteral(" 0"),
            QStringLiteral(" 0"), QStringLiteral(" 1"), QStringLiteral(" 2"), QStringLiteral(" 3"),
            QStringLiteral(" 4"), QStringLiteral(" 5"), QStringLiteral(" 6"), QStringLiteral(" 7"),
            QStringLiteral(" 8"), QStringLiteral(" 9")};
}

TEST(SchemeLines, AreWrittenAndReadBackWithTheDescriptionWhole)
{
    EXPECT_EQ(schemeLines({Sunny}), sunnyLines());
    EXPECT_EQ(schemeLines({}), QStringList{QStringLiteral(" 0")});
    const SchemesRead read = parseSchemeLines(sunnyLines());
    EXPECT_TRUE(read.whole);
    EXPECT_EQ(read.schemes, QList<StoredScheme>{Sunny});
}

TEST(SchemeLines, DamagedFilesGiveTheWholeSchemesBeforeTheDamage)
{
    struct Case
    {
        const char* what;
        std::function<void(QStringList&)> damage;
        qsizetype schemes;
    };
    // The lines hold a single scheme, so damage anywhere inside it leaves none. Index 0 is the
    // count, index 1 the description, and index 5 the first number of the second colour. In the
    // last case the count promises two, so the one complete scheme is still returned.
    const Case cases[] = {
        {"blanks around numbers are fine", [](QStringList& l) { l[2] = QStringLiteral("  255 "); }, 1},
        {"empty file", [](QStringList& l) { l.clear(); }, 0},
        {"count not a number", [](QStringList& l) { l[0] = QStringLiteral("one"); }, 0},
        {"count beyond the limit", [](QStringList& l) { l[0] = QStringLiteral("101"); }, 0},
        {"negative count", [](QStringList& l) { l[0] = QStringLiteral("-1"); }, 0},
        {"cut short", [](QStringList& l) { l.removeLast(); }, 0},
        {"value beyond 255", [](QStringList& l) { l[5] = QStringLiteral("256"); }, 0},
        {"value not a number", [](QStringList& l) { l[5] = QStringLiteral("red"); }, 0},
        {"count larger than the schemes given",
         [](QStringList& l) { l[0] = QStringLiteral(" 2"); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case damages its own fresh copy, so no damage carries over to the next.
        QStringList lines = sunnyLines();
        c.damage(lines);
        const SchemesRead read = parseSchemeLines(lines);
        EXPECT_EQ(read.schemes.size(), c.schemes);
        // The number of schemes alone doesn't prove a whole file: the case with too large a count
        // also yields one scheme, yet must be reported as not whole. Only the case with extra
        // blanks counts as undamaged.
        EXPECT_EQ(read.whole, c.schemes == 1 && QByteArray(c.what).startsWith("blanks"));
    }
}

TEST(LoadSchemes, AMissingFileIsSaidAndWrittenEmpty)
{
    TestEditor t;
    LoadSchemes(t.state, t.ui);
    EXPECT_EQ(t.ui.messages, (QList<Message>{{QStringLiteral("Using Default values"),
                                              QStringLiteral("Setup File Not Found"), MessageIcon::Critical}}));
    // The file written in place of the missing one holds just the count line for no schemes.
    EXPECT_EQ(TestHome::read(t.home.programFolder() + SchemesFileName), QByteArray(" 0\r\n"));
}

// The schemes after the damage are the person's: the file as it was is kept before the next save
// writes the file anew.
TEST(LoadSchemes, ADamagedFileIsSaidAndKeptBesideTheSchemesRead)
{
    TestEditor t;
    const QString path = t.home.programFolder() + SchemesFileName;
    // The count claims three schemes, but only Sunny is complete: "Dusk" has one of its fifteen
    // numbers. mid(4) drops the four bytes " 1\r\n", the count line that schemeLines wrote, so
    // that " 3" takes its place.
    QByteArray damaged = " 3\r\n";
    damaged += dataFileBytes(schemeLines({Sunny})).mid(4);
    damaged += "Dusk\r\n 1\r\n";
    // An earlier copy is already there, so the test also proves that the new damaged file replaces
    // it.
    TestHome::write(path + QStringLiteral(".damaged"), "an older copy");
    TestHome::write(path, damaged);
    LoadSchemes(t.state, t.ui);
    EXPECT_EQ(t.ui.messageTexts(), QStringList{SchemesDamagedMessage});
    EXPECT_EQ(t.state.documentWizard.storedSchemes, QList<StoredScheme>{Sunny});
    EXPECT_EQ(TestHome::read(path + QStringLiteral(".damaged")), damaged);
    // Storing rewrites the main file with both schemes and a correct count; the copy must still
    // hold the damaged bytes afterwards.
    EXPECT_TRUE(StoreScheme(t.state, t.ui, Sunny));
    EXPECT_EQ(TestHome::read(path), dataFileBytes(schemeLines({Sunny, Sunny})));
    EXPECT_EQ(TestHome::read(path + QStringLiteral(".damaged")), damaged);
}

TEST(StoreScheme, AddsAtTheEndAndWritesTheFileUpToTheLimit)
{
    TestEditor t;
    EXPECT_TRUE(StoreScheme(t.state, t.ui, Sunny));
    // With the list emptied, the scheme found after loading can only have come from the file.
    t.state.documentWizard.storedSchemes.clear();
    LoadSchemes(t.state, t.ui);
    EXPECT_EQ(t.state.documentWizard.storedSchemes, QList<StoredScheme>{Sunny});

    // Fills the list to the limit and gives the last entry its own description. If the refused
    // scheme had been added or had pushed out the last one, the size or the last entry read back
    // from the file would show it.
    t.state.documentWizard.storedSchemes = QList<StoredScheme>(MaxStoredSchemes, Sunny);
    StoredScheme last = Sunny;
    last.description = QStringLiteral("last");
    t.state.documentWizard.storedSchemes.last() = last;
    SaveSchemes(t.state);
    EXPECT_FALSE(StoreScheme(t.state, t.ui, Sunny));
    EXPECT_EQ(t.ui.messageTexts(), QStringList{SchemesFullMessage});
    LoadSchemes(t.state, t.ui);
    EXPECT_EQ(t.state.documentWizard.storedSchemes.size(), MaxStoredSchemes);
    EXPECT_EQ(t.state.documentWizard.storedSchemes.last(), last);
}

} // namespace

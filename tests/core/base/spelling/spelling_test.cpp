/*
 * Runs the spelling service against real dictionaries, from choosing a speller for a page to
 * accepting words the dictionary does not know. A Speller answers for one dictionary, while
 * Spelling hands spellers out and keeps the ignored and personal words that accepts adds to a
 * speller's verdict. Ignored words last as long as the Spelling object; personal words are also
 * written to a file in the program folder, from which a later object learns them.
 */
#include "core/base/files/datafile.h"
#include "core/base/spelling/spelling.h"
#include "qstringprinter.h"
#include "testhome.h"

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

// GoogleTest builds a new fixture for each test, so words ignored or added in one test are unknown
// in the next.
class SpellingTest : public ::testing::Test
{
protected:
    // Reports the trouble text as a failure of the calling test. The speller is reached through a
    // pointer that spelling returns, so the reference is meant for use while the fixture lives.
    Speller& spellerFor(const QString& page)
    {
        const PageSpeller found = spelling.spellerFor(page, home.programFolder());
        EXPECT_TRUE(found.trouble.isEmpty()) << found.trouble.toStdString();
        return *found.speller;
    }

    TestHome home;
    Spelling spelling;
};

TEST_F(SpellingTest, TheDictionaryFollowsThePagesLanguageWhenItIsInstalled)
{
    EXPECT_EQ(spellerFor(QStringLiteral("<html lang=\"eo\">")).name(), "eo");
    EXPECT_EQ(spellerFor(QStringLiteral("<html lang=\"en-US\">")).name(), "en_US");
    // Without a dictionary of its own the page falls back to the locale's, else to en_US.
    EXPECT_EQ(spellerFor(QStringLiteral("<html lang=\"tlh\">")).name(), "en_US");
    // The addresses are compared, not the names: a second page in the same language must get the
    // same Speller object, however its tag is written.
    EXPECT_EQ(&spellerFor(QStringLiteral("<html lang=\"eo\">")), &spellerFor(QStringLiteral("<HTML LANG=eo>")));
}

TEST_F(SpellingTest, TheDictionaryKnowsWordsAndOffersOthers)
{
    const Speller& english = spellerFor(QString());
    EXPECT_TRUE(english.isCorrect(QStringLiteral("house")));
    EXPECT_TRUE(english.isCorrect(QStringLiteral("don\u2019t")));
    EXPECT_FALSE(english.isCorrect(QStringLiteral("hosue")));
    EXPECT_TRUE(english.suggestions(QStringLiteral("hosue")).contains(QStringLiteral("house")));
    const Speller& esperanto = spellerFor(QStringLiteral("<html lang=eo>"));
    EXPECT_TRUE(esperanto.isCorrect(QStringLiteral("\u0109ambro")));
    EXPECT_FALSE(esperanto.isCorrect(QStringLiteral("house")));
}

TEST_F(SpellingTest, IgnoredWordsPassForTheRunAndAddedOnesForGood)
{
    int changes = 0;
    QObject::connect(&spelling, &Spelling::changed, [&changes] { ++changes; });
    const Speller& english = spellerFor(QString());
    spelling.ignoreAll(QStringLiteral("Quorbel"));
    EXPECT_TRUE(spelling.accepts(english, QStringLiteral("Quorbel")));
    EXPECT_TRUE(spelling.addToPersonalWords(QStringLiteral("qhtml"), home.programFolder()));
    EXPECT_TRUE(spelling.accepts(english, QStringLiteral("qhtml")));
    // One signal for the ignored word and one for the added word; asking accepts sends none.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(TestHome::read(home.programFolder() + PersonalWordsFileName), "qhtml\r\n");

    // A later run knows the added word in every dictionary, but not the ignored one.
    Spelling later;
    // accepts takes no folder, so it is through this call that the new object is told where the
    // personal words are.
    const PageSpeller esperanto = later.spellerFor(QStringLiteral("<html lang=eo>"), home.programFolder());
    ASSERT_NE(esperanto.speller, nullptr);
    EXPECT_TRUE(later.accepts(*esperanto.speller, QStringLiteral("qhtml")));
    const PageSpeller english2 = later.spellerFor(QString(), home.programFolder());
    EXPECT_FALSE(later.accepts(*english2.speller, QStringLiteral("Quorbel")));
}

TEST_F(SpellingTest, APersonalWordListThatCannotBeWrittenStillLetsTheWordPass)
{
    const Speller& english = spellerFor(QString());
    // The folder is never created, so the list cannot be written. The call reports that by
    // returning false, yet the word must still pass in this run.
    const QString missingFolder = home.path(QStringLiteral("no/such/folder/"));
    EXPECT_FALSE(spelling.addToPersonalWords(QStringLiteral("qhtml"), missingFolder));
    EXPECT_TRUE(spelling.accepts(english, QStringLiteral("qhtml")));
}

} // namespace

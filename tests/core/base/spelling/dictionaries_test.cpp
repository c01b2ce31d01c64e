/*
 * Covers the two steps that lead to a spelling dictionary: finding the installed ones in a list of
 * folders, and choosing one by the page's language, then the locale, then en_US.
 */
#include "core/base/spelling/dictionaries.h"
#include "qstringprinter.h"
#include "testhome.h"

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

TEST(Dictionaries, ThePageChoosesFirstThenTheLocaleThenEnUs)
{
    const QStringList installed{"de_AT", "de_DE", "en_AU", "en_GB", "en_US", "fr_FR", "pt_BR", "sv_FI"};
    struct Case
    {
        const char* lang;
        const char* locale;
        const char* expected;
    };
    // A region that is not installed falls back within its language: de-CH gives de_DE, not the
    // earlier de_AT. Nothing matches zh-Hant-TW, so the locale decides, without its ".UTF-8@euro".
    const std::vector<Case> cases{
        {"en-GB", "de_DE.UTF-8", "en_GB"},
        {"EN_gb", "", "en_GB"},
        {"de", "", "de_DE"},
        {"de-CH", "", "de_DE"},
        {"en", "", "en_US"},
        {"sv", "", "sv_FI"},
        {"pt-BR", "", "pt_BR"},
        {"zh-Hant-TW", "de_AT.UTF-8@euro", "de_AT"},
        {"", "fr_FR.UTF-8", "fr_FR"},
        {"", "C", "en_US"},
        {"xx", "POSIX", "en_US"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(chooseDictionary(installed, c.lang, c.locale), c.expected) << c.lang << " / " << c.locale;
    // With en_US not installed either, the result is empty rather than a dictionary for some other
    // language.
    EXPECT_EQ(chooseDictionary({"de_DE"}, "fr", "C"), QString());
}

TEST(Dictionaries, AnAffixFileCountsWithItsWordListAndTheFirstFolderWins)
{
    TestHome home;
    const QString first = home.path(QStringLiteral("first/"));
    const QString second = home.path(QStringLiteral("second/"));
    // fr_FR lacks its word list and is left out; de_DE stands in both folders and keeps the first
    // path.
    for (const QString& file : {first + "de_DE.aff", first + "de_DE.dic", first + "fr_FR.aff", second + "de_DE.aff",
                                second + "de_DE.dic", second + "it_IT.aff", second + "it_IT.dic"})
        TestHome::write(file, "SET UTF-8\n");
    const std::map<QString, QString> installed = installedDictionaries({first, second, home.path("missing/")});
    EXPECT_EQ(installed, (std::map<QString, QString>{{"de_DE", first + "de_DE.aff"}, {"it_IT", second + "it_IT.aff"}}));
}

} // namespace

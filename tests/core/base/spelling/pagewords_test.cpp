/*
 * Checks how a page's source is reduced to the words worth spell checking and how its language is
 * read from the markup. pageWords skips markup, reads entities as letters and leaves out tokens
 * such as acronyms and addresses, and each word keeps its place in the source. pageLanguage looks
 * at the html element alone.
 */
#include "core/base/spelling/pagewords.h"
#include "qstringprinter.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace qhtml;

namespace {

QStringList wordsOf(const QString& page)
{
    QStringList words;
    for (const PageWord& word : pageWords(page))
        words << word.word;
    return words;
}

// A page and the words it must yield, in page order; the name identifies the case when it fails.
struct WordsCase
{
    const char* name;
    QString page;
    QStringList words;
};

TEST(PageWords, OnlyThePagesTextIsRead)
{
    // A "<" before a digit or a blank opens no tag, so the words after it still count, while an
    // unclosed quote inside a tag swallows the rest of the page. Entities can join a word, as in
    // "caf&eacute;", or part two, as "&nbsp;" does.
    const std::vector<WordsCase> cases{
        {"TagNamesAndAttributesAreMarkup", "<p class=\"intro notes\" title='Big day'>Hello <b>world</b></p>",
         {"Hello", "world"}},
        {"UnquotedValuesAreMarkup", "<img alt=picture src=a.gif>and<br/>more", {"and", "more"}},
        {"AQuotedValueMayHoldAnAngleBracket", "<a title=\"a > b\" href=x>link</a>", {"link"}},
        {"CommentsAndDeclarations", "<!DOCTYPE html><!-- a note --><?xml version?>text", {"text"}},
        {"ScriptAndStyleContent", "<script>var words = \"<b>nope</b>\";</script>yes<STYLE>p { color: red }</STYLE>too",
         {"yes", "too"}},
        {"ALessThanThatOpensNoTag", "1 <2 and so < on", {"and", "so", "on"}},
        {"EntitiesAreReadAsTheirLetters", "caf&eacute; na&#239;ve r&#xE9;sum&eacute;", {"caf\u00e9", "na\u00efve", "r\u00e9sum\u00e9"}},
        {"EntityNamesAreNeverWords", "fish&nbsp;chips &amp; &copy;peas &unknown;", {"fish", "chips", "peas"}},
        {"ALatin1EntityWithoutItsSemicolon", "caf&eacute latte", {"caf\u00e9", "latte"}},
        {"ApostrophesInsideWords", "don't can&rsquo;t 'quoted' it\u2019s", {"don't", "can\u2019t", "quoted", "it\u2019s"}},
        {"ASoftHyphenJoins", "hyphen&shy;ation", {"hyphenation"}},
        {"HyphensSplit", "well-known", {"well", "known"}},
        {"DigitsAcronymsUnderscoresAndSingleLettersAreLeftOut", "2nd HTML CSS3 my_name A I \u00c3 Okay", {"Okay"}},
        {"AddressesAndFileNamesAreLeftOut", "mail bob@example.org or see www.example.com/page and index.html now.",
         {"mail", "or", "see", "and", "now"}},
        {"AnUnclosedQuoteRunsToTheEnd", "<p title=\"open>words never seen", {}},
        {"LettersOfOtherScripts", "\u043f\u0440\u0438\u0432\u0435\u0442 \u65e5\u672c", {"\u043f\u0440\u0438\u0432\u0435\u0442", "\u65e5\u672c"}},
    };
    for (const WordsCase& c : cases)
        EXPECT_EQ(wordsOf(c.page), c.words) << c.name;
}

TEST(PageWords, EachWordKnowsWhereItStandsAsWritten)
{
    const QString page = QStringLiteral("<p>Caf&eacute;\r\nnoir</p>");
    // Position and length refer to the source, not to the decoded word: "Caf&eacute;" starts after
    // the three characters of "<p>" and is 11 long. It ends at 14, CR and LF take 14 and 15, and
    // "noir" starts at 16.
    EXPECT_EQ(pageWords(page), (std::vector<PageWord>{{3, 11, QStringLiteral("Caf\u00e9")}, {16, 4, QStringLiteral("noir")}}));
    // Position 4 lies inside the first word, which is then left out whole instead of being
    // returned as a fragment.
    EXPECT_EQ(pageWords(page, 4), (std::vector<PageWord>{{16, 4, QStringLiteral("noir")}}));
}

TEST(PageWords, TheLanguageIsTheHtmlElementsLangAttribute)
{
    // lang wins over xml:lang even when it comes second, and xml:lang counts only without it. An
    // html tag inside a comment is not an element, and a lang on body or p is not the page's.
    const std::vector<std::pair<QString, QString>> cases{
        {"<!DOCTYPE html><html lang=\"de-AT\"><body lang=fr>", "de-AT"},
        {"<HTML LANG=en>", "en"},
        {"<html xml:lang=\"fr\" lang=\"fr-CA\">", "fr-CA"},
        {"<html xmlns=\"x\" xml:lang=\"it\">", "it"},
        {"<!-- <html lang=xx> --><html>", ""},
        {"<p lang=de>only a paragraph", ""},
    };
    for (const auto& [page, language] : cases)
        EXPECT_EQ(pageLanguage(page), language) << page.toStdString();
}

} // namespace

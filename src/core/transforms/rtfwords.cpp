/*
 * Turns a control word's name into what the converter should do, and a symbol word's name into its
 * characters. Names are found by binary search in a sorted copy of the table, made on the first
 * lookup, so the table itself can stay grouped by meaning. Many names share one meaning ("ul" and
 * "ulw" both give Underline), which is why a word that gives Symbol needs a second lookup by the
 * same name. Upper and lower case differ, as in "mmathPr".
 */
#include "core/transforms/rtfwords.h"

#include <QLatin1StringView>

#include <algorithm>
#include <array>
#include <string_view>

namespace qhtml {

namespace {

using namespace Qt::StringLiterals;

// A row of the table. The name is a view of a string literal, which lives as long as the program,
// so sorting the rows moves views and copies no text.
struct NamedWord
{
    std::string_view name;
    RtfWord word;
};

// Gives the rows one type, from which std::array deduces its element type and its size; a new row
// needs no count changed.
constexpr NamedWord W(const char* name, RtfWord word)
{
    return {std::string_view(name), word};
}

using enum RtfWord;

// Every control word the converter acts on. Groups that hold no text of the document (tables of
// the header, document properties, pictures, headers and footers, notes, index entries, shape
// properties, bookmarks) are skipped whole; so is any group marked with "\*" whose word is not here.
constexpr std::array Words{
    W("aftncn", Skipped), W("aftnsep", Skipped), W("aftnsepc", Skipped), W("annotation", Skipped),
    W("atnauthor", Skipped), W("atndate", Skipped), W("atnicn", Skipped), W("atnid", Skipped),
    W("atnref", Skipped), W("atntime", Skipped), W("author", Skipped), W("bkmkend", Skipped),
    W("bkmkstart", Skipped), W("blipuid", Skipped), W("buptim", Skipped), W("category", Skipped),
    W("colorschememapping", Skipped), W("comment", Skipped), W("company", Skipped), W("creatim", Skipped),
    W("datafield", Skipped), W("datastore", Skipped), W("do", Skipped), W("doccomm", Skipped),
    W("docvar", Skipped), W("falt", Skipped), W("fchars", Skipped), W("filetbl", Skipped),
    W("fldtype", Skipped), W("fonttbl", Skipped), W("footer", Skipped), W("footerf", Skipped),
    W("footerl", Skipped), W("footerr", Skipped), W("footnote", Skipped), W("formfield", Skipped),
    W("ftncn", Skipped), W("ftnsep", Skipped), W("ftnsepc", Skipped), W("generator", Skipped),
    W("header", Skipped), W("headerf", Skipped), W("headerl", Skipped), W("headerr", Skipped),
    W("hlinkbase", Skipped), W("info", Skipped), W("keywords", Skipped), W("latentstyles", Skipped),
    W("lchars", Skipped), W("levelnumbers", Skipped), W("leveltext", Skipped), W("listname", Skipped),
    W("listoverridetable", Skipped), W("listpicture", Skipped), W("listtable", Skipped), W("manager", Skipped),
    W("mmathPr", Skipped), W("nesttableprops", Skipped), W("nonshppict", Skipped), W("objalias", Skipped),
    W("objclass", Skipped), W("objdata", Skipped), W("objname", Skipped), W("objsect", Skipped),
    W("objtime", Skipped), W("operator", Skipped), W("panose", Skipped), W("pgdsctbl", Skipped),
    W("picprop", Skipped), W("pict", Skipped), W("pn", Skipped), W("pntxta", Skipped), W("pntxtb", Skipped),
    W("printim", Skipped), W("private", Skipped), W("revtbl", Skipped), W("revtim", Skipped),
    W("rsidtbl", Skipped), W("rxe", Skipped), W("shppict", Skipped), W("shprslt", Skipped), W("sn", Skipped),
    W("sp", Skipped), W("stylesheet", Skipped), W("subject", Skipped), W("sv", Skipped), W("tc", Skipped),
    W("tcn", Skipped), W("template", Skipped), W("themedata", Skipped), W("title", Skipped), W("txe", Skipped),
    W("userprops", Skipped), W("wgrffmtfilter", Skipped), W("xe", Skipped),
    W("xmlnstbl", Skipped),

    W("colortbl", ColourTable), W("listtext", ListLabel), W("pntext", ListLabel), W("field", Field),
    W("fldinst", FieldInstruction), W("fldrslt", FieldResult), W("object", Container), W("shp", Container),
    W("shpgrp", Container), W("shpinst", Container), W("upr", Container), W("result", ContainedText), W("shptxt", ContainedText),
    W("ud", ContainedText),

    W("b", Bold), W("i", Italic), W("ab", AssociatedBold), W("ai", AssociatedItalic), W("rtlch", OtherScript),
    W("hich", OtherScript), W("ltrch", WesternScript), W("loch", WesternScript), W("dbch", WesternScript), W("ul", Underline), W("uld", Underline), W("uldash", Underline),
    W("uldashd", Underline), W("uldashdd", Underline), W("uldb", Underline), W("ulhwave", Underline),
    W("ulldash", Underline), W("ulth", Underline), W("ulthd", Underline), W("ulthdash", Underline),
    W("ulthdashd", Underline), W("ulthdashdd", Underline), W("ulthldash", Underline), W("ululdbwave", Underline),
    W("ulw", Underline), W("ulwave", Underline), W("ulnone", UnderlineOff), W("v", Hidden), W("plain", Plain),
    W("pard", ParagraphDefaults), W("ql", AlignLeft), W("qj", AlignLeft), W("qd", AlignLeft),
    W("qc", AlignCentre), W("qr", AlignRight), W("fs", FontSize), W("cf", Colour), W("intbl", InTable),

    W("par", Paragraph), W("line", Line), W("tab", Tab), W("sect", Section), W("cell", Cell),
    W("nestcell", NestedCell), W("row", Row),
    W("endash", Symbol), W("emdash", Symbol), W("lquote", Symbol), W("rquote", Symbol), W("ldblquote", Symbol),
    W("rdblquote", Symbol), W("bullet", Symbol), W("emspace", Symbol), W("enspace", Symbol),
    W("qmspace", Symbol), W("zwbo", Symbol), W("zwnbo", Symbol), W("zwj", Symbol), W("zwnj", Symbol),
    W("ltrmark", Symbol), W("rtlmark", Symbol),
    W("u", Unicode), W("uc", UnicodeSkip), W("ansicpg", CodePage), W("mac", MacCodePage), W("pc", PcCodePage),
    W("pca", PcaCodePage), W("bin", Binary),

    W("red", Red), W("green", Green), W("blue", Blue),
};

// A row of the second lookup, for words the table above gives as Symbol. A new symbol word needs a
// row in both.
struct SymbolText
{
    QLatin1StringView name;
    QStringView text;
};

// The joiners and direction marks give nothing: they would only be invisible in the page's source.
constexpr std::array Symbols{
    SymbolText{"bullet"_L1, u"\u2022"},   SymbolText{"emdash"_L1, u"\u2014"},    SymbolText{"emspace"_L1, u"\u2003"},
    SymbolText{"endash"_L1, u"\u2013"},   SymbolText{"enspace"_L1, u"\u2002"},   SymbolText{"ldblquote"_L1, u"\u201C"},
    SymbolText{"lquote"_L1, u"\u2018"},   SymbolText{"qmspace"_L1, u"\u2005"},   SymbolText{"rdblquote"_L1, u"\u201D"},
    SymbolText{"rquote"_L1, u"\u2019"},
};

// Tested as a prefix, so the words it covers have no rows in the table.
constexpr QLatin1StringView LanguagePrefix = "deflang"_L1;
// No word of ours is longer; a control word's name is ASCII letters.
constexpr qsizetype LongestName = 32;

// Compares character by character, without regard to language. The search in rtfWordOf must use
// the same order, or it would miss names that are there.
bool lessByName(const NamedWord& a, const NamedWord& b)
{
    return a.name < b.name;
}

// The sorted copy is built once, when first asked for, and the reference stays valid until the
// program ends. Names should stay unique: std::sort does not keep the order of equal rows, so a
// name entered twice with two meanings could give either.
const auto& sortedWords()
{
    static const auto sorted = [] {
        auto words = Words;
        std::sort(words.begin(), words.end(), lessByName);
        return words;
    }();
    return sorted;
}

} // namespace

RtfWord rtfWordOf(QStringView name)
{
    // Any word that starts as the language word does ("\deflangfe" too) is one.
    if (name.startsWith(LanguagePrefix))
        return Language;
    // Keeps the copy below inside its buffer: 32 letters just fit, and a longer name is answered
    // here. A table name longer than that would never be found.
    if (name.size() > LongestName)
        return Unknown;
    // The table holds narrow characters, so the UTF-16 name is narrowed to match. For the ASCII
    // letters of a control word this loses nothing.
    std::array<char, LongestName> letters{};
    std::transform(name.begin(), name.end(), letters.begin(), [](QChar c) { return char(c.unicode()); });
    // The length is given because the buffer has no terminating zero when the name fills it.
    const std::string_view key(letters.data(), std::size_t(name.size()));
    const auto& words = sortedWords();
    const auto found = std::lower_bound(words.begin(), words.end(), key,
                                        [](const NamedWord& word, std::string_view k) { return word.name < k; });
    // The search gives the first row not less than the key, which need not be the key itself:
    // "parx" is not in the table and lands on "pc". Without the comparison an unknown word would
    // take its neighbour's meaning.
    return found != words.end() && found->name == key ? found->word : Unknown;
}

QStringView rtfSymbolText(QStringView name)
{
    for (const SymbolText& symbol : Symbols) {
        if (name == symbol.name)
            return symbol.text;
    }
    // Symbol words without a row, such as "zwj" and "ltrmark", end here, as does any other name;
    // the caller gets an empty view and has nothing to write.
    return {};
}

} // namespace qhtml

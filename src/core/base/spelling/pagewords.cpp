#include "core/base/spelling/pagewords.h"

#include <QLatin1StringView>

#include <algorithm>
#include <cstring>
#include <optional>

namespace qhtml {

namespace {

// The named entities that stand for a letter, or for what may stand inside a word (an
// apostrophe, the soft hyphen), sorted by name as strcmp sorts.
struct LetterEntity
{
    const char* name;
    char16_t character;
};
constexpr LetterEntity LetterEntities[] = {
    {"AElig", 0x00C6}, {"Aacute", 0x00C1}, {"Acirc", 0x00C2}, {"Agrave", 0x00C0}, {"Alpha", 0x0391},
    {"Aring", 0x00C5}, {"Atilde", 0x00C3}, {"Auml", 0x00C4}, {"Beta", 0x0392}, {"Ccedil", 0x00C7}, {"Chi", 0x03A7},
    {"Delta", 0x0394}, {"ETH", 0x00D0}, {"Eacute", 0x00C9}, {"Ecirc", 0x00CA}, {"Egrave", 0x00C8},
    {"Epsilon", 0x0395}, {"Eta", 0x0397}, {"Euml", 0x00CB}, {"Gamma", 0x0393}, {"Iacute", 0x00CD}, {"Icirc", 0x00CE},
    {"Igrave", 0x00CC}, {"Iota", 0x0399}, {"Iuml", 0x00CF}, {"Kappa", 0x039A}, {"Lambda", 0x039B}, {"Mu", 0x039C},
    {"Ntilde", 0x00D1}, {"Nu", 0x039D}, {"OElig", 0x0152}, {"Oacute", 0x00D3}, {"Ocirc", 0x00D4}, {"Ograve", 0x00D2},
    {"Omega", 0x03A9}, {"Omicron", 0x039F}, {"Oslash", 0x00D8}, {"Otilde", 0x00D5}, {"Ouml", 0x00D6},
    {"Phi", 0x03A6}, {"Pi", 0x03A0}, {"Psi", 0x03A8}, {"Rho", 0x03A1}, {"Scaron", 0x0160}, {"Sigma", 0x03A3},
    {"THORN", 0x00DE}, {"Tau", 0x03A4}, {"Theta", 0x0398}, {"Uacute", 0x00DA}, {"Ucirc", 0x00DB}, {"Ugrave", 0x00D9},
    {"Upsilon", 0x03A5}, {"Uuml", 0x00DC}, {"Xi", 0x039E}, {"Yacute", 0x00DD}, {"Yuml", 0x0178}, {"Zeta", 0x0396},
    {"aacute", 0x00E1}, {"acirc", 0x00E2}, {"aelig", 0x00E6}, {"agrave", 0x00E0}, {"alpha", 0x03B1},
    {"apos", 0x0027}, {"aring", 0x00E5}, {"atilde", 0x00E3}, {"auml", 0x00E4}, {"beta", 0x03B2}, {"ccedil", 0x00E7},
    {"chi", 0x03C7}, {"delta", 0x03B4}, {"eacute", 0x00E9}, {"ecirc", 0x00EA}, {"egrave", 0x00E8},
    {"epsilon", 0x03B5}, {"eta", 0x03B7}, {"eth", 0x00F0}, {"euml", 0x00EB}, {"gamma", 0x03B3}, {"iacute", 0x00ED},
    {"icirc", 0x00EE}, {"igrave", 0x00EC}, {"iota", 0x03B9}, {"iuml", 0x00EF}, {"kappa", 0x03BA}, {"lambda", 0x03BB},
    {"mu", 0x03BC}, {"ntilde", 0x00F1}, {"nu", 0x03BD}, {"oacute", 0x00F3}, {"ocirc", 0x00F4}, {"oelig", 0x0153},
    {"ograve", 0x00F2}, {"omega", 0x03C9}, {"omicron", 0x03BF}, {"oslash", 0x00F8}, {"otilde", 0x00F5},
    {"ouml", 0x00F6}, {"phi", 0x03C6}, {"pi", 0x03C0}, {"psi", 0x03C8}, {"rho", 0x03C1}, {"rsquo", 0x2019},
    {"scaron", 0x0161}, {"shy", 0x00AD}, {"sigma", 0x03C3}, {"sigmaf", 0x03C2}, {"szlig", 0x00DF}, {"tau", 0x03C4},
    {"theta", 0x03B8}, {"thorn", 0x00FE}, {"uacute", 0x00FA}, {"ucirc", 0x00FB}, {"ugrave", 0x00F9},
    {"upsilon", 0x03C5}, {"uuml", 0x00FC}, {"xi", 0x03BE}, {"yacute", 0x00FD}, {"yuml", 0x00FF}, {"zeta", 0x03B6},
};

constexpr char32_t SoftHyphen = 0x00AD;
constexpr char32_t RightSingleQuote = 0x2019;
// What an entity that stands for no letter counts as: a blank between words.
constexpr char32_t NoLetter = u' ';
// The longest entity name looked up, and the most digits of a numeric one.
constexpr qsizetype LongestEntityName = 32;
constexpr qsizetype MostEntityDigits = 8;

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isAsciiLetterOrDigit(QChar c)
{
    return isAsciiLetter(c) || (c >= u'0' && c <= u'9');
}

bool isWordLetter(char32_t c)
{
    return QChar::isLetter(c) || QChar::isMark(c);
}

bool isApostrophe(char32_t c)
{
    return c == u'\'' || c == RightSingleQuote;
}

// One character of the text as a reader sees it: a character (a surrogate pair read whole) or
// an entity, and how many characters of the text it takes.
struct Unit
{
    char32_t character;
    qsizetype width;
};

std::optional<char16_t> letterEntity(QStringView name)
{
    if (name.size() > LongestEntityName)
        return std::nullopt;
    const QByteArray latin1 = name.toLatin1();
    const auto found = std::lower_bound(std::begin(LetterEntities), std::end(LetterEntities), latin1,
                                        [](const LetterEntity& entity, const QByteArray& wanted) {
                                            return std::strcmp(entity.name, wanted.constData()) < 0;
                                        });
    if (found == std::end(LetterEntities) || latin1 != found->name)
        return std::nullopt;
    return found->character;
}

// The numeric entity at p ("&#233;", "&#xE9;"), or nothing.
std::optional<Unit> numericEntityAt(QStringView text, qsizetype p)
{
    qsizetype q = p + 2;
    const bool hex = q < text.size() && (text[q] == u'x' || text[q] == u'X');
    if (hex)
        ++q;
    const qsizetype digitsStart = q;
    const auto isEntityDigit = [hex](QChar c) {
        return (c >= u'0' && c <= u'9') || (hex && ((c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F')));
    };
    while (q < text.size() && q - digitsStart < MostEntityDigits && isEntityDigit(text[q]))
        ++q;
    if (q == digitsStart || q >= text.size() || text[q] != u';')
        return std::nullopt;
    bool ok = false;
    const uint value = text.sliced(digitsStart, q - digitsStart).toUInt(&ok, hex ? 16 : 10);
    if (!ok || value > QChar::LastValidCodePoint)
        return std::nullopt;
    return Unit{value, q + 1 - p};
}

// The entity at p, where text[p] is "&": a named one read as its letter (or as a blank when it
// stands for no letter), a numeric one as its character. Nothing when no entity starts there.
std::optional<Unit> entityAt(QStringView text, qsizetype p)
{
    if (p + 1 < text.size() && text[p + 1] == u'#')
        return numericEntityAt(text, p);
    qsizetype q = p + 1;
    while (q < text.size() && isAsciiLetterOrDigit(text[q]))
        ++q;
    if (q == p + 1)
        return std::nullopt;
    const std::optional<char16_t> letter = letterEntity(text.sliced(p + 1, q - p - 1));
    if (q < text.size() && text[q] == u';')
        return Unit{letter ? char32_t(*letter) : NoLetter, q + 1 - p};
    // Browsers read the old Latin-1 names without their semicolon too.
    if (letter)
        return Unit{char32_t(*letter), q - p};
    return std::nullopt;
}

Unit unitAt(QStringView text, qsizetype p)
{
    const QChar c = text[p];
    if (c == u'&') {
        if (const std::optional<Unit> entity = entityAt(text, p))
            return *entity;
    }
    if (c.isHighSurrogate() && p + 1 < text.size() && text[p + 1].isLowSurrogate())
        return {QChar::surrogateToUcs4(c, text[p + 1]), 2};
    return {c.unicode(), 1};
}

bool isTokenCharacter(char32_t c)
{
    return isWordLetter(c) || QChar::isDigit(c) || c == u'_';
}

// Whether a "." or ":" at p joins the names around it (a host name, a file name, a scheme).
bool joinsNames(QStringView text, qsizetype p)
{
    return p >= 0 && p < text.size() && (text[p] == u'.' || text[p] == u':') && p > 0 && p + 1 < text.size()
           && isTokenCharacter(text[p - 1].unicode()) && isTokenCharacter(text[p + 1].unicode());
}

// Whether the stretch from start to end is part of an address or a file name.
bool inAddress(QStringView text, qsizetype start, qsizetype end)
{
    const auto marksAddress = [&text](qsizetype p) {
        return p >= 0 && p < text.size()
               && (text[p] == u'@' || text[p] == u'/' || text[p] == u'\\' || joinsNames(text, p));
    };
    return marksAddress(start - 1) || marksAddress(end);
}

// A tag's attributes from q, each name and value handed to visit (which may be empty); gives
// the position after the tag's ">", or the end of the text.
qsizetype afterAttributes(QStringView text, qsizetype q,
                          const std::function<void(QStringView name, QStringView value)>& visit)
{
    const qsizetype n = text.size();
    while (q < n) {
        while (q < n && text[q].isSpace())
            ++q;
        if (q >= n)
            break;
        if (text[q] == u'>')
            return q + 1;
        const qsizetype nameStart = q;
        while (q < n && !text[q].isSpace() && text[q] != u'>' && text[q] != u'=' && (q == nameStart || text[q] != u'/'))
            ++q;
        const QStringView name = text.sliced(nameStart, q - nameStart);
        while (q < n && text[q].isSpace())
            ++q;
        if (q >= n || text[q] != u'=')
            continue;
        ++q;
        while (q < n && text[q].isSpace())
            ++q;
        qsizetype valueStart = q;
        qsizetype valueEnd = q;
        if (q < n && (text[q] == u'"' || text[q] == u'\'')) {
            const qsizetype close = text.indexOf(text[q], q + 1);
            if (close < 0)
                return n; // an unclosed quote runs on to the end, as browsers read it
            valueStart = q + 1;
            valueEnd = close;
            q = close + 1;
        } else {
            while (q < n && !text[q].isSpace() && text[q] != u'>')
                ++q;
            valueEnd = q;
        }
        if (visit)
            visit(name, text.sliced(valueStart, valueEnd - valueStart));
    }
    return n;
}

bool isRawTextElement(QStringView name)
{
    return name.compare(QLatin1StringView("script"), Qt::CaseInsensitive) == 0
           || name.compare(QLatin1StringView("style"), Qt::CaseInsensitive) == 0;
}

// Whether a "<" at p opens markup: a tag, an end tag, a comment, a declaration or a processing
// instruction.
bool opensMarkup(QStringView text, qsizetype p)
{
    if (p + 1 >= text.size())
        return false;
    const QChar next = text[p + 1];
    return isAsciiLetter(next) || next == u'/' || next == u'!' || next == u'?';
}

// The markup opening at p, its name and attributes handed to visit; gives the position after it,
// after a SCRIPT or STYLE element's content too.
qsizetype afterMarkup(QStringView text, qsizetype p,
                      const std::function<void(QStringView tag, QStringView name, QStringView value)>& visit)
{
    const qsizetype n = text.size();
    if (text.sliced(p).startsWith(QLatin1StringView("<!--"))) {
        const qsizetype close = text.indexOf(QLatin1StringView("-->"), p + 4);
        return close < 0 ? n : close + 3;
    }
    if (!isAsciiLetter(text[p + 1])) {
        const qsizetype close = text.indexOf(u'>', p + 2);
        return close < 0 ? n : close + 1;
    }
    qsizetype q = p + 1;
    while (q < n && !text[q].isSpace() && text[q] != u'>' && text[q] != u'/')
        ++q;
    const QStringView tag = text.sliced(p + 1, q - p - 1);
    q = afterAttributes(text, q, [&](QStringView name, QStringView value) {
        if (visit)
            visit(tag, name, value);
    });
    if (!isRawTextElement(tag))
        return q;
    const QString closing = QStringLiteral("</") + tag.toString();
    const qsizetype close = text.indexOf(closing, q, Qt::CaseInsensitive);
    return close < 0 ? n : close;
}

// Reads the word at p; gives its end. A word takes letters, digits and underscores, and an
// apostrophe or soft hyphen with a letter after it. Without a word to fill, only its end is found.
qsizetype readWord(QStringView text, qsizetype p, QString* word, bool& checked)
{
    bool hasDigit = false;
    bool hasUpper = false;
    bool hasLower = false;
    qsizetype letters = 0;
    qsizetype q = p;
    while (q < text.size()) {
        const Unit unit = unitAt(text, q);
        const char32_t c = unit.character;
        if (isTokenCharacter(c)) {
            hasDigit = hasDigit || !isWordLetter(c);
            hasUpper = hasUpper || QChar::isUpper(c);
            hasLower = hasLower || QChar::isLower(c);
            letters += isWordLetter(c) ? 1 : 0;
        } else if (isApostrophe(c) || c == SoftHyphen) {
            if (q + unit.width >= text.size() || !isWordLetter(unitAt(text, q + unit.width).character))
                break;
        } else {
            break;
        }
        if (word && c != SoftHyphen)
            *word += QStringView(QChar::fromUcs4(c));
        q += unit.width;
    }
    if (!word)
        return q;
    const bool acronym = hasUpper && !hasLower && letters > 1;
    checked = letters > 1 && !hasDigit && !acronym && !inAddress(text, p, q);
    return q;
}

} // namespace

void visitPageWords(QStringView text, qsizetype from, qsizetype to, const std::function<bool(PageWord&&)>& visit)
{
    qsizetype p = 0;
    while (p < text.size() && p < to) {
        if (text[p] == u'<' && opensMarkup(text, p)) {
            p = afterMarkup(text, p, nullptr);
            continue;
        }
        const Unit unit = unitAt(text, p);
        if (!isTokenCharacter(unit.character)) {
            p += unit.width;
            continue;
        }
        // The words before from are passed over without being read out.
        QString word;
        bool checked = false;
        const qsizetype end = readWord(text, p, p >= from ? &word : nullptr, checked);
        if (checked && p >= from && !visit(PageWord{p, end - p, std::move(word)}))
            return;
        p = end;
    }
}

std::vector<PageWord> pageWords(QStringView text, qsizetype from)
{
    std::vector<PageWord> words;
    visitPageWords(text, from, PageEnd, [&words](PageWord&& word) {
        words.push_back(std::move(word));
        return true;
    });
    return words;
}

QString pageLanguage(QStringView text)
{
    QString language;
    bool found = false;
    for (qsizetype p = text.indexOf(u'<'); p >= 0 && !found; p = text.indexOf(u'<', p)) {
        if (!opensMarkup(text, p)) {
            ++p;
            continue;
        }
        p = afterMarkup(text, p, [&](QStringView tag, QStringView name, QStringView value) {
            if (tag.compare(QLatin1StringView("html"), Qt::CaseInsensitive) != 0)
                return;
            found = true;
            if (name.compare(QLatin1StringView("lang"), Qt::CaseInsensitive) == 0
                || (language.isEmpty() && name.compare(QLatin1StringView("xml:lang"), Qt::CaseInsensitive) == 0))
                language = value.trimmed().toString();
        });
    }
    return language;
}

} // namespace qhtml

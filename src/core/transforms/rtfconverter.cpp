#include "core/transforms/rtfconverter.h"

#include "core/base/files/textcodec.h"
#include "core/base/text/lineends.h"

#include <QStringView>

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace qhtml {

namespace {

using namespace Qt::StringLiterals;

// Each entry six upper-case hexadecimal digits, red, green, blue, or empty for the default colour.
using ColourTable = std::vector<QString>;

// A word that opens an element, and the tag that closes it.
struct Formatting
{
    QLatin1StringView word;
    QLatin1StringView opener;
    QLatin1StringView closer;
};

constexpr std::array Formattings{
    Formatting{"\\qc"_L1, "<P ALIGN=CENTER>"_L1, "</P>"_L1},
    Formatting{"\\qr"_L1, "<P ALIGN=RIGHT>"_L1, "</P>"_L1},
    Formatting{"\\i"_L1, "<I>"_L1, "</I>"_L1},
    Formatting{"\\b"_L1, "<B>"_L1, "</B>"_L1},
    Formatting{"\\ul"_L1, "<U>"_L1, "</U>"_L1},
};

// Font sizes (in half points) and the start of the FONT tag each gives. Any other size gives none.
struct FontSize
{
    QLatin1StringView word;
    QLatin1StringView opener;
};

constexpr std::array FontSizes{
    FontSize{"\\fs16"_L1, "<FONT SIZE=-2"_L1}, FontSize{"\\fs18"_L1, "<FONT SIZE=-1"_L1},
    FontSize{"\\fs22"_L1, "<FONT"_L1},         FontSize{"\\fs24"_L1, "<FONT SIZE=+1"_L1},
    FontSize{"\\fs28"_L1, "<FONT SIZE=+1"_L1}, FontSize{"\\fs32"_L1, "<FONT SIZE=+2"_L1},
    FontSize{"\\fs36"_L1, "<FONT SIZE=+2"_L1}, FontSize{"\\fs40"_L1, "<FONT SIZE=+3"_L1},
    FontSize{"\\fs44"_L1, "<FONT SIZE=+3"_L1}, FontSize{"\\fs48"_L1, "<FONT SIZE=+4"_L1},
    FontSize{"\\fs52"_L1, "<FONT SIZE=+5"_L1}, FontSize{"\\fs56"_L1, "<FONT SIZE=+6"_L1},
    FontSize{"\\fs72"_L1, "<FONT SIZE=+7"_L1}, FontSize{"\\fs96"_L1, "<FONT SIZE=+7"_L1},
    FontSize{"\\fs144"_L1, "<FONT SIZE=+8"_L1},
};

constexpr QLatin1StringView FontCloser = "</FONT>"_L1;
constexpr QLatin1StringView ColourWord = "\\cf"_L1;
constexpr QLatin1StringView ColourTableWord = "\\color"_L1;
constexpr QLatin1StringView RedWord = "\\red"_L1;
constexpr QLatin1StringView GreenWord = "\\green"_L1;
constexpr QLatin1StringView BlueWord = "\\blue"_L1;
constexpr QLatin1StringView ParagraphWord = "\\par"_L1;
constexpr QLatin1StringView TabWord = "\\tab"_L1;
constexpr QLatin1StringView LanguageWord = "\\deflang"_L1;
constexpr QLatin1StringView ParagraphDefaultsWord = "\\pard"_L1;
constexpr QLatin1StringView ListItemGroup = "{\\pntext"_L1;
// A character written as its Windows-1252 code in two hexadecimal digits, or as its Unicode number
// followed by one stand-in character for older readers.
constexpr QLatin1StringView CodeEscape = "\\'"_L1;
constexpr QLatin1StringView UnicodeEscape = "\\u"_L1;
constexpr qsizetype CodeEscapeDigits = 2;
constexpr qsizetype UnicodeEscapeDigits = 6;
// Escaped control characters (list-level codes of the header, say) are no text.
constexpr uint FirstTextCode = 0x20;
// Fewer characters than this after a colour table entry end the table.
constexpr qsizetype ShortestColourEntry = 4;
// Digits read of a colour component; the blue one is read from at most four characters.
constexpr qsizetype ComponentDigits = 18;
constexpr qsizetype BlueDigits = 4;
// A colour index is at most this many digits long.
constexpr qsizetype ColourIndexDigits = 9;

// The characters that end a stretch of plain text, and of a control run, outside a list item.
constexpr std::u16string_view TextStops = u"\\{}";
constexpr std::u16string_view RunStops = u" \r{";

// The first position from `from` on that holds one of stops, or the end.
qsizetype nextOf(QStringView text, qsizetype from, std::u16string_view stops)
{
    while (from < text.size() && stops.find(text[from].unicode()) == std::u16string_view::npos)
        ++from;
    return from;
}

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The file's text: lines as documents read them, each ended by CR LF.
QString sourceText(const QByteArray& rtf)
{
    QString text = decodeText(rtf).text;
    if (!text.isEmpty() && !text.endsWith(LineEnd))
        text += LineEnd;
    return text;
}

// Whether entry names a colour component at all; an entry without one stands for the reader's
// default colour.
bool namesAComponent(QStringView entry)
{
    return entry.contains(RedWord) || entry.contains(GreenWord) || entry.contains(BlueWord);
}

// The number written right after word in entry, from at most maxDigits digits; 0 when the word is
// missing.
qint64 componentAfter(QStringView entry, QLatin1StringView word, qsizetype maxDigits)
{
    const qsizetype at = entry.indexOf(word);
    if (at < 0)
        return 0;
    const QStringView digits = entry.sliced(at + word.size()).first(
        std::min(maxDigits, entry.size() - at - word.size()));
    qint64 value = 0;
    for (QChar c : digits) {
        if (!isAsciiDigit(c))
            break;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

// The first two upper-case hexadecimal digits of a value, at least two.
QString hexPair(qint64 value)
{
    return QString::number(value, 16).toUpper().left(2).rightJustified(2, u'0');
}

// Six hexadecimal digits, or nothing for the default colour.
QString colourOf(QStringView entry)
{
    if (!namesAComponent(entry))
        return QString();
    return hexPair(componentAfter(entry, RedWord, ComponentDigits))
         + hexPair(componentAfter(entry, GreenWord, ComponentDigits))
         + hexPair(componentAfter(entry, BlueWord, BlueDigits));
}

// The entries of the colour table: the text after the first "\color" word up to the end of its
// group or the first language word, whichever comes first. Nothing when there is no colour table.
std::optional<QStringView> colourEntriesText(QStringView source)
{
    qsizetype start = source.indexOf(ColourTableWord);
    if (start < 0)
        return std::nullopt;
    start += ColourTableWord.size();
    while (start < source.size() && source[start].isLetter())
        ++start;
    qsizetype end = source.size();
    for (const qsizetype found : {source.indexOf(u'}', start), source.indexOf(LanguageWord, start)}) {
        if (found >= 0)
            end = std::min(end, found);
    }
    return source.sliced(start, end - start);
}

// One entry per ";" in the order written, so that the colour words' numbers find theirs; an empty
// first entry (the default colour most word processors write) is entry 0.
ColourTable colourTableOf(QStringView source)
{
    const std::optional<QStringView> entries = colourEntriesText(source);
    if (!entries)
        return {};
    QStringView rest = *entries;
    ColourTable colours;
    do {
        const qsizetype end = rest.indexOf(u';');
        colours.push_back(colourOf(end < 0 ? rest : rest.first(end)));
        rest = end < 0 ? QStringView() : rest.sliced(end + 1);
    } while (rest.size() >= ShortestColourEntry);
    return colours;
}

// The table entry a colour word ("\cf" and a number written without leading zeros) names, or
// nothing when the word is not one, the number is past the table or its entry is the default colour.
std::optional<std::size_t> colourIndexOf(QStringView word, const ColourTable& colours)
{
    if (!word.startsWith(ColourWord))
        return std::nullopt;
    const QStringView number = word.sliced(ColourWord.size());
    if (number.isEmpty() || number.size() > ColourIndexDigits || (number.size() > 1 && number.front() == u'0')
        || !std::all_of(number.begin(), number.end(), isAsciiDigit))
        return std::nullopt;
    const std::size_t index = number.toULong();
    if (index >= colours.size() || colours[index].isEmpty())
        return std::nullopt;
    return index;
}

// An escaped character and the letters after it in its word.
struct EscapedText
{
    QString character;
    QString rest;
    bool isCode = false;         // written as a Windows-1252 code
    bool standInFollows = false; // a Unicode escape whose stand-in character is the next word
};

// A "\\'hh" word.
std::optional<EscapedText> codeEscapeOf(QStringView word)
{
    if (!word.startsWith(CodeEscape) || word.size() < CodeEscape.size() + CodeEscapeDigits)
        return std::nullopt;
    bool isHex = false;
    const uint code = word.sliced(CodeEscape.size(), CodeEscapeDigits).toUInt(&isHex, 16);
    if (!isHex || code < FirstTextCode)
        return std::nullopt;
    return EscapedText{decodeText(QByteArray(1, char(code))).text,
                       word.sliced(CodeEscape.size() + CodeEscapeDigits).toString(), true, false};
}

// A "\\uN" word (a negative N counts down from 65536) with the stand-in character that follows the
// number for older readers; the stand-in is left out.
std::optional<EscapedText> unicodeEscapeOf(QStringView word)
{
    if (!word.startsWith(UnicodeEscape))
        return std::nullopt;
    QStringView rest = word.sliced(UnicodeEscape.size());
    const qsizetype sign = rest.startsWith(u'-') ? 1 : 0;
    qsizetype digits = sign;
    while (digits < rest.size() && digits < sign + UnicodeEscapeDigits && isAsciiDigit(rest[digits]))
        ++digits;
    if (digits == sign)
        return std::nullopt;
    const int number = rest.first(digits).toInt();
    const char16_t unit = char16_t(number < 0 ? number + 65536 : number);
    if (number < -32768 || number > 65535 || QChar::isSurrogate(unit) || unit < FirstTextCode)
        return std::nullopt;
    rest = rest.sliced(digits);
    return EscapedText{QString(QChar(unit)), rest.sliced(std::min<qsizetype>(1, rest.size())).toString(), false,
                       rest.isEmpty()};
}

std::optional<EscapedText> escapedTextOf(QStringView word)
{
    if (std::optional<EscapedText> escaped = codeEscapeOf(word))
        return escaped;
    return unicodeEscapeOf(word);
}

constexpr std::size_t NoColour = std::size_t(-1);

// What the control run being processed has set. Its tags go straight into the output, from start.
struct RunState
{
    qsizetype start = 0;
    QLatin1StringView sizeOpener;
    std::size_t colour = NoColour;
    bool standInPending = false; // the next word may be the stand-in of a Unicode escape
};

// Whole-word comparison, with the cheap length test first: most words of a file are none of ours.
bool isWord(QStringView word, QLatin1StringView known)
{
    return word.size() == known.size() && word == known;
}

class RichTextConverter
{
public:
    explicit RichTextConverter(const QByteArray& rtf)
        : m_source(sourceText(rtf)), m_colours(colourTableOf(m_source)), m_hasLanguageWord(m_source.contains(LanguageWord))
    {
    }

    QString convert();

private:
    enum class ListItem { None, InNumberGroup, AfterNumberGroup };

    void processRun(QStringView run, bool inListItem);
    void applyWord(QStringView word, RunState& run, bool inListItem);
    void closeRun(const RunState& run);
    bool startsBody(QStringView word) const;
    void startBody(RunState& run);
    void writePendingClosers();

    const QString m_source;
    const ColourTable m_colours;
    // Without a language word the first paragraph's defaults start the body too, so that the first
    // paragraph is kept.
    const bool m_hasLanguageWord;
    QString m_output;
    // The closing tags owed, in the order their elements opened: the innermost last.
    std::vector<QLatin1StringView> m_pendingClosers;
    bool m_bodyStarted = false;
};

QString RichTextConverter::convert()
{
    const QStringView source = m_source;
    bool inRun = false;
    qsizetype runStart = 0;
    ListItem listItem = ListItem::None;
    m_output.reserve(source.size());
    for (qsizetype p = 0; p < source.size(); ++p) {
        if (listItem == ListItem::None) {
            // Up to the next character that matters, text is copied whole and a run passed over.
            const qsizetype next = nextOf(source, p, inRun ? RunStops : TextStops);
            if (!inRun)
                m_output += source.sliced(p, next - p);
            p = next;
            if (p == source.size())
                break;
        }
        const QChar c = source[p];
        if (!inRun && c == u'\\') {
            runStart = p;
            inRun = true;
            continue;
        }
        if (inRun && (c == u' ' || c == u'\r')) {
            processRun(source.sliced(runStart, p - runStart), listItem != ListItem::None);
            inRun = false;
            listItem = ListItem::None;
        }
        if (c == u'{' && source.sliced(p).startsWith(ListItemGroup)) {
            m_output += "<LI>"_L1;
            listItem = ListItem::InNumberGroup;
        }
        // The text after a list-item number group is copied even inside the control run around it.
        if (listItem == ListItem::AfterNumberGroup)
            m_output += c;
        if (listItem == ListItem::InNumberGroup && c == u'}')
            listItem = ListItem::AfterNumberGroup;
        if (c != u'{' && c != u'}' && !inRun)
            m_output += c;
    }
    writePendingClosers();
    return m_output;
}

// A control run: one or more words, each from a backslash up to the next. In a list item's number
// group an escaped character is the item's bullet, which the LI tag stands for.
void RichTextConverter::processRun(QStringView run, bool inListItem)
{
    RunState state;
    state.start = m_output.size();
    qsizetype start = 0;
    while (start < run.size()) {
        qsizetype end = run.indexOf(u'\\', start + 1);
        if (end < 0)
            end = run.size();
        applyWord(run.sliced(start, end - start), state, inListItem);
        start = end;
    }
    closeRun(state);
}

void RichTextConverter::applyWord(QStringView word, RunState& run, bool inListItem)
{
    const bool standInPending = std::exchange(run.standInPending, false);
    for (const Formatting& formatting : Formattings) {
        if (isWord(word, formatting.word)) {
            m_output += formatting.opener;
            m_pendingClosers.push_back(formatting.closer);
            return;
        }
    }
    for (const FontSize& size : FontSizes) {
        if (!isWord(word, size.word))
            continue;
        run.sizeOpener = size.opener;
        if (m_pendingClosers.empty() || m_pendingClosers.back() != FontCloser)
            m_pendingClosers.push_back(FontCloser);
        return;
    }
    if (startsBody(word))
        startBody(run);
    if (isWord(word, ParagraphWord)) {
        m_output += "<BR>"_L1;
    } else if (isWord(word, TabWord)) {
        m_output += "<TAB>"_L1;
    } else if (const std::optional<std::size_t> index = colourIndexOf(word, m_colours)) {
        run.colour = *index;
    } else if (const std::optional<EscapedText> escaped = escapedTextOf(word)) {
        if (!inListItem)
            m_output += (standInPending && escaped->isCode ? QString() : escaped->character) + escaped->rest;
        run.standInPending = escaped->standInFollows;
    }
}

// The run's FONT tag, if it set a size or a colour, goes after its other tags. A run that gives no
// tag at all closes everything owed.
void RichTextConverter::closeRun(const RunState& run)
{
    if (!run.sizeOpener.isEmpty() || run.colour != NoColour) {
        m_output += run.sizeOpener.isEmpty() ? "<FONT "_L1 : run.sizeOpener;
        if (run.colour != NoColour)
            m_output += " COLOR=\"#"_L1 + m_colours[run.colour] + u'"';
        m_output += u'>';
        if (run.sizeOpener.isEmpty())
            m_pendingClosers.push_back(FontCloser);
    }
    if (m_output.size() == run.start)
        writePendingClosers();
}

bool RichTextConverter::startsBody(QStringView word) const
{
    return isWord(word, ParagraphWord) || word.startsWith(LanguageWord)
        || (!m_hasLanguageWord && isWord(word, ParagraphDefaultsWord));
}

// Everything converted before the body (the text of the file's header tables) is dropped once,
// with what the current run made so far and the closing tags owed for it all.
void RichTextConverter::startBody(RunState& run)
{
    if (m_bodyStarted)
        return;
    m_output.truncate(0);
    run = RunState();
    m_pendingClosers.clear();
    m_bodyStarted = true;
}

void RichTextConverter::writePendingClosers()
{
    for (auto closer = m_pendingClosers.rbegin(); closer != m_pendingClosers.rend(); ++closer)
        m_output += *closer;
    m_pendingClosers.clear();
}

} // namespace

QString RichTextToHtml(const QByteArray& rtf)
{
    return RichTextConverter(rtf).convert();
}

} // namespace qhtml

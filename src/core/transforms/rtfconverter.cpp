#include "core/transforms/rtfconverter.h"

#include "core/base/files/textcodec.h"
#include "core/base/text/lineends.h"
#include "core/transforms/rtfcodepage.h"
#include "core/transforms/rtfcolourtable.h"
#include "core/transforms/rtfhtmlwriter.h"
#include "core/transforms/rtffields.h"
#include "core/transforms/rtfwords.h"

#include <QStringView>

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>
#include <utility>
#include <vector>

namespace qhtml {

namespace {

using namespace Qt::StringLiterals;

// Font sizes (in half points) and the start of the FONT tag each gives. Any other size gives none.
struct FontSize
{
    int halfPoints;
    QLatin1StringView opener;
};

constexpr std::array FontSizes{
    FontSize{16, "<FONT SIZE=-2"_L1}, FontSize{18, "<FONT SIZE=-1"_L1}, FontSize{22, "<FONT"_L1},
    FontSize{24, "<FONT SIZE=+1"_L1}, FontSize{28, "<FONT SIZE=+1"_L1}, FontSize{32, "<FONT SIZE=+2"_L1},
    FontSize{36, "<FONT SIZE=+2"_L1}, FontSize{40, "<FONT SIZE=+3"_L1}, FontSize{44, "<FONT SIZE=+3"_L1},
    FontSize{48, "<FONT SIZE=+4"_L1}, FontSize{52, "<FONT SIZE=+5"_L1}, FontSize{56, "<FONT SIZE=+6"_L1},
    FontSize{72, "<FONT SIZE=+7"_L1}, FontSize{96, "<FONT SIZE=+7"_L1}, FontSize{144, "<FONT SIZE=+8"_L1},
};

constexpr QLatin1StringView FontCloser = "</FONT>"_L1;
constexpr QLatin1StringView LinkCloser = "</A>"_L1;
constexpr QLatin1StringView LineBreakTag = "<BR>"_L1;
constexpr QLatin1StringView TabTag = "<TAB>"_L1;
// A tab is a tag and a blank, so that the words on either side stay apart in a browser.
constexpr QLatin1StringView AfterTab = " "_L1;
const HtmlElement BoldElement{QStringLiteral("<B>"), "</B>"_L1};
const HtmlElement ItalicElement{QStringLiteral("<I>"), "</I>"_L1};
const HtmlElement UnderlineElement{QStringLiteral("<U>"), "</U>"_L1};
const HtmlElement CentreElement{QStringLiteral("<P ALIGN=CENTER>"), "</P>"_L1};
const HtmlElement RightElement{QStringLiteral("<P ALIGN=RIGHT>"), "</P>"_L1};

// How a Rich Text file starts.
constexpr QLatin1StringView RichTextStart = "{\\rtf"_L1;
// The characters that end a stretch of plain text.
constexpr std::u16string_view TextStops = u"\\{}\r\n";
constexpr qsizetype ParameterDigits = 10;
constexpr qsizetype HexDigits = 2;
// The characters of the symbols \~, \_ and \-.
constexpr char16_t NoBreakSpace = 0x00A0;
constexpr char16_t NonBreakingHyphen = 0x2011;
constexpr char16_t SoftHyphen = 0x00AD;
// Escaped control characters (list-level codes of the header, say) are no text.
constexpr char16_t FirstTextCode = 0x20;
constexpr int UnicodeUnits = 65536;
// Deeper groups than this share the state of the deepest one kept, so that a file of braces
// cannot take the memory of one state each.
constexpr std::size_t KeptGroupDepth = 100000;
// A field instruction longer than this is no hyperlink worth reading.
constexpr qsizetype InstructionLength = 8192;
constexpr int NoColour = -1;
constexpr int NoIndex = -1;

enum class Destination {
    Body,             // the document's text
    Skipped,          // a group that holds none of it
    ColourTable,      // read, not shown
    FieldInstruction, // read for a hyperlink, not shown
    Container,        // not shown, but for the text of a group inside (a shape's, an object's result)
};

enum class Alignment { Left, Centre, Right };

// What a group has in effect; a group starts with its parent's, and its end gives the parent's
// back. "Since" numbers order the elements by when they came into effect.
struct GroupState
{
    Destination destination = Destination::Body;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool hidden = false;
    bool inTable = false;
    bool colourSetHere = false; // the colour was named in this group, not its parent
    bool westernScript = true;  // associated properties (\ab, \ai) apply to the text
    Alignment alignment = Alignment::Left;
    int fontSize = 0; // half points; 0: none named
    int colour = NoColour;
    int field = NoIndex; // the field this group belongs to
    int link = NoIndex;  // the hyperlink its text is in
    int unicodeSkip = 1; // the characters standing in for each \u character, for older readers
    quint64 boldSince = 0;
    quint64 italicSince = 0;
    quint64 underlineSince = 0;
    quint64 fontSince = 0;
    quint64 linkSince = 0;
};

struct ControlWord
{
    QStringView name;
    QStringView digits; // the parameter as written, sign included
    int parameter = 0;
    bool hasParameter = false;
};

struct Field
{
    QString instruction;
    bool hasResult = false;
};

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

int hexValue(QChar c)
{
    if (isAsciiDigit(c))
        return c.unicode() - u'0';
    const char16_t lower = c.unicode() | 0x20;
    return lower >= u'a' && lower <= u'f' ? lower - u'a' + 10 : -1;
}

// The first position from `from` on that holds one of stops, or the end.
qsizetype nextOf(QStringView text, qsizetype from, std::u16string_view stops)
{
    while (from < text.size() && stops.find(text[from].unicode()) == std::u16string_view::npos)
        ++from;
    return from;
}

int parameterOf(QStringView digits)
{
    bool ok = false;
    const qint64 value = digits.toLongLong(&ok);
    if (!ok)
        return 0;
    return int(std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

QLatin1StringView sizeOpenerOf(int halfPoints)
{
    for (const FontSize& size : FontSizes) {
        if (size.halfPoints == halfPoints)
            return size.opener;
    }
    return {};
}

// The text of an attribute value in double quotes.
QString attributeText(const QString& value)
{
    QString text = value;
    text.replace(u'&', "&amp;"_L1).replace(u'"', "&quot;"_L1).replace(u'<', "&lt;"_L1).replace(u'>', "&gt;"_L1);
    return text;
}

// The file's text: lines as documents read them, each ended by CR LF.
QString sourceText(const QByteArray& rtf)
{
    QString text = decodeText(rtf).text;
    if (!text.isEmpty() && !text.endsWith(LineEnd))
        text += LineEnd;
    return text;
}

class RichTextReader
{
public:
    explicit RichTextReader(const QByteArray& rtf)
        : m_source(sourceText(rtf)), m_isRichText(QStringView(m_source).trimmed().startsWith(RichTextStart)), m_groups(1)
    {
    }

    QString convert();

private:
    GroupState& group() { return m_groups.back(); }

    qsizetype readControl(qsizetype p);
    qsizetype readWord(qsizetype p);
    qsizetype readSymbol(qsizetype p);
    qsizetype readText(qsizetype p);
    qsizetype readLineBreak(qsizetype p);
    void openGroup();
    void closeGroup();

    qsizetype applyWord(const ControlWord& word, bool blankFollows, qsizetype next);
    bool applyDestination(RtfWord kind, bool starred);
    void applyColourTableWord(RtfWord kind, const ControlWord& word, bool blankFollows);
    bool applyUnicodeWord(RtfWord kind, const ControlWord& word);
    void applyBodyWord(RtfWord kind, const ControlWord& word, bool blankFollows);
    bool applyFormattingWord(RtfWord kind, const ControlWord& word);
    void applyTextWord(RtfWord kind, const ControlWord& word);
    void setStyle(bool& style, quint64& since, bool on);
    void endRun();
    void endField(const Field& field);

    void writeText(QStringView text);
    void writeCharacter(char16_t unit);
    void writeUnicode(int number);
    void writeBreak();
    void flushBytes();
    const HtmlPlacement& placement();

    const QString m_source;
    const bool m_isRichText;
    std::vector<GroupState> m_groups;
    std::size_t m_extraDepth = 0; // groups beyond KeptGroupDepth
    RtfHtmlWriter m_writer;
    RtfCodePage m_codePage;

    RtfColourTable m_colours;
    std::vector<Field> m_fields;
    std::vector<QString> m_linkOpeners;

    QByteArray m_bytes;          // escaped bytes not yet decoded
    int m_standIns = 0;          // characters still to skip after a \u character
    char16_t m_highSurrogate = 0; // the first half of a \u character pair
    bool m_groupStart = false;   // nothing but "\*" read since the group opened
    bool m_starred = false;      // the group is marked "\*"
    bool m_runNamesSize = false; // the control words since the last text name a font size
    bool m_runNamesColour = false;
    bool m_paragraphHasText = false;
    quint64 m_order = 0;

    std::vector<HtmlElement> m_elements; // what the current group's text stands in
    std::optional<HtmlPlacement> m_placement;
};

QString RichTextReader::convert()
{
    const QStringView source = m_source;
    qsizetype p = 0;
    while (p < source.size()) {
        const QChar c = source[p];
        if (c == u'\\') {
            p = readControl(p);
            continue;
        }
        endRun();
        flushBytes();
        if (c == u'{') {
            openGroup();
            ++p;
        } else if (c == u'}') {
            closeGroup();
            ++p;
        } else if (c == u'\r' || c == u'\n') {
            p = readLineBreak(p);
        } else {
            p = readText(p);
        }
    }
    endRun();
    flushBytes();
    return m_writer.finish();
}

qsizetype RichTextReader::readControl(qsizetype p)
{
    if (p + 1 >= m_source.size())
        return m_source.size();
    return isAsciiLetter(m_source[p + 1]) ? readWord(p) : readSymbol(p);
}

// A control word: letters, a number perhaps, and the blank that ends it (or a line break, which a
// reader ignores anyway).
qsizetype RichTextReader::readWord(qsizetype p)
{
    const QStringView source = m_source;
    qsizetype q = p + 1;
    while (q < source.size() && isAsciiLetter(source[q]))
        ++q;
    ControlWord word;
    word.name = source.sliced(p + 1, q - p - 1);
    const qsizetype digitsStart = q;
    if (q + 1 < source.size() && source[q] == u'-' && isAsciiDigit(source[q + 1]))
        ++q;
    while (q < source.size() && isAsciiDigit(source[q]))
        ++q;
    word.digits = source.sliced(digitsStart, q - digitsStart);
    word.hasParameter = !word.digits.isEmpty();
    if (word.hasParameter)
        word.parameter = parameterOf(word.digits.first(std::min(word.digits.size(), ParameterDigits + 1)));
    bool blankFollows = false;
    if (q < source.size() && source[q] == u' ') {
        blankFollows = true;
        ++q;
    } else if (source.sliced(q).startsWith(LineEnd)) {
        q += LineEnd.size();
    }
    return applyWord(word, blankFollows, q);
}

// A backslash and one character: an escaped byte, an escaped character, or a symbol.
qsizetype RichTextReader::readSymbol(qsizetype p)
{
    const QChar symbol = m_source[p + 1];
    const bool starred = symbol == u'*';
    if (!starred)
        m_groupStart = false;
    if (symbol == u'\'') {
        const qsizetype end = std::min(p + 2 + HexDigits, m_source.size());
        if (end - p - 2 < HexDigits || hexValue(m_source[p + 2]) < 0 || hexValue(m_source[p + 3]) < 0)
            return p + 2;
        if (m_standIns > 0)
            --m_standIns;
        else if (group().destination == Destination::Body || group().destination == Destination::FieldInstruction)
            m_bytes += char(hexValue(m_source[p + 2]) * 16 + hexValue(m_source[p + 3]));
        return end;
    }
    endRun();
    flushBytes();
    if (starred) {
        m_starred = m_groupStart;
        return p + 2;
    }
    if (m_standIns > 0) {
        --m_standIns;
        return p + 2;
    }
    switch (symbol.unicode()) {
    case u'\\':
    case u'{':
    case u'}':
        writeText(QStringView(&m_source.constData()[p + 1], 1));
        break;
    case u'~':
        writeCharacter(NoBreakSpace);
        break;
    case u'_':
        writeCharacter(NonBreakingHyphen);
        break;
    case u'-':
        writeCharacter(SoftHyphen);
        break;
    case u'\r':
    case u'\n':
        // An escaped line break is a paragraph mark.
        if (group().destination == Destination::Body) {
            m_writer.startBody();
            writeBreak();
        }
        return QStringView(m_source).sliced(p + 1).startsWith(LineEnd) ? p + 1 + LineEnd.size() : p + 2;
    default:
        break;
    }
    return p + 2;
}

qsizetype RichTextReader::readText(qsizetype p)
{
    m_groupStart = false;
    const qsizetype end = nextOf(m_source, p, TextStops);
    QStringView text = QStringView(m_source).sliced(p, end - p);
    if (m_standIns > 0) {
        const qsizetype skipped = std::min<qsizetype>(m_standIns, text.size());
        text = text.sliced(skipped);
        m_standIns -= int(skipped);
    }
    if (group().destination == Destination::ColourTable) {
        for (qsizetype entries = text.count(u';'); entries > 0; --entries)
            m_colours.endEntry();
    } else {
        writeText(text);
    }
    return end;
}

// A line break of a Rich Text file is copied, as the source of the page keeps its lines, where it
// does not join two characters (readers ignore line breaks); in a file of other text it is text.
qsizetype RichTextReader::readLineBreak(qsizetype p)
{
    m_groupStart = false;
    if (group().destination == Destination::Body && !group().hidden) {
        if (m_isRichText)
            m_writer.writeLooseSpace(LineEnd, placement());
        else
            writeText(LineEnd);
    }
    return QStringView(m_source).sliced(p).startsWith(LineEnd) ? p + LineEnd.size() : p + 1;
}

void RichTextReader::openGroup()
{
    m_standIns = 0;
    m_groupStart = true;
    m_starred = false;
    if (m_groups.size() >= KeptGroupDepth) {
        ++m_extraDepth;
        return;
    }
    m_groups.push_back(m_groups.back());
    group().colourSetHere = false;
}

void RichTextReader::closeGroup()
{
    m_standIns = 0;
    m_groupStart = false;
    if (m_extraDepth > 0) {
        --m_extraDepth;
        return;
    }
    if (m_groups.size() == 1)
        return; // a closing brace too many
    const GroupState& parent = m_groups[m_groups.size() - 2];
    if (group().destination == Destination::ColourTable && parent.destination != Destination::ColourTable)
        m_colours.end();
    if (group().field != parent.field)
        endField(m_fields[std::size_t(group().field)]);
    m_groups.pop_back();
    m_placement.reset();
}

qsizetype RichTextReader::applyWord(const ControlWord& word, bool blankFollows, qsizetype next)
{
    const RtfWord kind = rtfWordOf(word.name);
    if (kind == RtfWord::Binary) {
        // Binary data: that many characters, whatever they are.
        endRun();
        flushBytes();
        return std::min(m_source.size(), next + std::max(0, word.parameter));
    }
    flushBytes();
    if (m_standIns > 0) {
        --m_standIns;
        return next;
    }
    const bool starred = std::exchange(m_starred, false);
    m_groupStart = false;
    m_writer.markControlWord();
    if (applyDestination(kind, starred))
        return next;
    switch (group().destination) {
    case Destination::Body:
        applyBodyWord(kind, word, blankFollows);
        break;
    case Destination::ColourTable:
        applyColourTableWord(kind, word, blankFollows);
        break;
    case Destination::FieldInstruction:
        applyUnicodeWord(kind, word);
        break;
    case Destination::Skipped:
    case Destination::Container:
        break;
    }
    return next;
}

// A word that makes its group a destination, or any word after "\*" that is not one we read.
bool RichTextReader::applyDestination(RtfWord kind, bool starred)
{
    GroupState& state = group();
    const bool inBody = state.destination == Destination::Body;
    switch (kind) {
    case RtfWord::Skipped:
        state.destination = Destination::Skipped;
        return true;
    case RtfWord::ColourTable:
        if (inBody) {
            m_colours.clear();
        }
        state.destination = inBody ? Destination::ColourTable : Destination::Skipped;
        return true;
    case RtfWord::ListLabel:
        // The label is the number or bullet, for which the list item stands.
        if (inBody && !state.hidden)
            m_writer.writeListItem();
        state.destination = Destination::Skipped;
        return true;
    case RtfWord::Field:
        if (inBody) {
            state.field = int(m_fields.size());
            m_fields.emplace_back();
        }
        return true;
    case RtfWord::FieldInstruction:
        state.destination = inBody && state.field != NoIndex ? Destination::FieldInstruction : Destination::Skipped;
        return true;
    case RtfWord::FieldResult:
        if (inBody && state.field != NoIndex) {
            Field& field = m_fields[std::size_t(state.field)];
            field.hasResult = true;
            if (const std::optional<QString> target = hyperlinkTarget(field.instruction)) {
                state.link = int(m_linkOpeners.size());
                state.linkSince = ++m_order;
                m_linkOpeners.push_back(QStringLiteral("<A HREF=\"") + attributeText(*target) + QStringLiteral("\">"));
                m_placement.reset();
            }
        }
        return true;
    case RtfWord::Container:
        if (inBody)
            state.destination = Destination::Container;
        return true;
    case RtfWord::ContainedText:
        if (state.destination == Destination::Container)
            state.destination = Destination::Body;
        return true;
    default:
        break;
    }
    if (!starred)
        return false;
    state.destination = Destination::Skipped;
    return true;
}

// Colour components; a word that has no place in the table ends it, its group left open.
void RichTextReader::applyColourTableWord(RtfWord kind, const ControlWord& word, bool blankFollows)
{
    if (kind == RtfWord::Red || kind == RtfWord::Green || kind == RtfWord::Blue) {
        m_colours.setComponent(kind, word.digits);
        return;
    }
    if (word.name.startsWith(u'c'))
        return; // tints, shades and theme colours
    m_colours.end();
    while (m_groups.size() > 1 && group().destination == Destination::ColourTable)
        m_groups.pop_back();
    if (group().destination == Destination::ColourTable)
        group().destination = Destination::Body; // a table outside any group
    m_placement.reset();
    applyWord(word, blankFollows, 0);
}

// A field without a result shows what a MACROBUTTON field names as its text.
void RichTextReader::endField(const Field& field)
{
    if (field.hasResult || group().destination != Destination::Body)
        return;
    if (const std::optional<QString> text = macroButtonText(field.instruction))
        writeText(*text);
}

// A \u character where text is read, and the characters standing in for it skipped.
bool RichTextReader::applyUnicodeWord(RtfWord kind, const ControlWord& word)
{
    if (kind == RtfWord::UnicodeSkip) {
        group().unicodeSkip = std::max(0, word.parameter);
        return true;
    }
    if (kind != RtfWord::Unicode)
        return false;
    writeUnicode(word.parameter);
    m_standIns = group().unicodeSkip;
    return true;
}

void RichTextReader::applyBodyWord(RtfWord kind, const ControlWord& word, bool blankFollows)
{
    if (!applyFormattingWord(kind, word))
        applyTextWord(kind, word);
    // The blank that ends a control word is copied where it does not join two characters; after a
    // word that stands for text it is no more than the word's end.
    const bool standsForText = kind == RtfWord::Tab || kind == RtfWord::Symbol || kind == RtfWord::Unicode;
    if (blankFollows && !standsForText && !group().hidden)
        m_writer.writeLooseSpace(u" ", placement());
}

bool RichTextReader::applyFormattingWord(RtfWord kind, const ControlWord& word)
{
    GroupState& state = group();
    const bool on = !word.hasParameter || word.parameter != 0;
    switch (kind) {
    case RtfWord::Bold:
        setStyle(state.bold, state.boldSince, on);
        return true;
    case RtfWord::Italic:
        setStyle(state.italic, state.italicSince, on);
        return true;
    case RtfWord::AssociatedBold:
        if (state.westernScript)
            setStyle(state.bold, state.boldSince, on);
        return true;
    case RtfWord::AssociatedItalic:
        if (state.westernScript)
            setStyle(state.italic, state.italicSince, on);
        return true;
    case RtfWord::OtherScript:
    case RtfWord::WesternScript:
        state.westernScript = kind == RtfWord::WesternScript;
        return true;
    case RtfWord::Underline:
    case RtfWord::UnderlineOff:
        setStyle(state.underline, state.underlineSince, on && kind == RtfWord::Underline);
        return true;
    case RtfWord::Hidden:
        state.hidden = on;
        return true;
    case RtfWord::Plain:
        state.bold = state.italic = state.underline = state.hidden = false;
        state.fontSize = 0;
        state.colour = NoColour;
        m_placement.reset();
        return true;
    case RtfWord::ParagraphDefaults:
        state.alignment = Alignment::Left;
        state.inTable = false;
        m_placement.reset();
        m_writer.startBody();
        return true;
    case RtfWord::AlignLeft:
    case RtfWord::AlignCentre:
    case RtfWord::AlignRight:
        state.alignment = kind == RtfWord::AlignCentre ? Alignment::Centre
                        : kind == RtfWord::AlignRight  ? Alignment::Right
                                                       : Alignment::Left;
        m_placement.reset();
        return true;
    case RtfWord::FontSize:
        if (word.hasParameter) {
            state.fontSize = word.parameter;
            m_runNamesSize = true;
        }
        return true;
    case RtfWord::Colour:
        state.colour = word.parameter;
        state.colourSetHere = true;
        m_runNamesColour = true;
        return true;
    case RtfWord::InTable:
        state.inTable = true;
        m_placement.reset();
        return true;
    default:
        return false;
    }
}

// Words that give text or structure, or say how to read it.
void RichTextReader::applyTextWord(RtfWord kind, const ControlWord& word)
{
    switch (kind) {
    case RtfWord::Language:
        m_writer.startBody();
        break;
    case RtfWord::Paragraph:
        m_writer.startBody();
        writeBreak();
        break;
    case RtfWord::Line:
    case RtfWord::NestedCell:
        writeBreak();
        break;
    case RtfWord::Section:
        if (m_paragraphHasText)
            writeBreak();
        break;
    case RtfWord::Tab:
        if (!group().hidden)
            m_writer.writeTag(TabTag, AfterTab, placement());
        break;
    case RtfWord::Cell:
        endRun();
        m_writer.endCell();
        m_paragraphHasText = false;
        break;
    case RtfWord::Row:
        m_writer.endRow();
        break;
    case RtfWord::Symbol:
        writeText(rtfSymbolText(word.name));
        break;
    case RtfWord::Unicode:
    case RtfWord::UnicodeSkip:
        applyUnicodeWord(kind, word);
        break;
    case RtfWord::CodePage:
    case RtfWord::MacCodePage:
    case RtfWord::PcCodePage:
    case RtfWord::PcaCodePage:
        m_codePage.select(kind, word.parameter);
        break;
    default:
        break;
    }
}

void RichTextReader::setStyle(bool& style, quint64& since, bool on)
{
    if (on && !style)
        since = ++m_order;
    style = on;
    m_placement.reset();
}

// The control words before text make one FONT tag of the size and colour they name. A size named
// without a colour ends a colour the same group named before, as the tag it stood in ends.
void RichTextReader::endRun()
{
    if (!m_runNamesSize && !m_runNamesColour)
        return;
    GroupState& state = group();
    if (m_runNamesSize && !m_runNamesColour && state.colourSetHere)
        state.colour = NoColour;
    state.fontSince = ++m_order;
    m_runNamesSize = m_runNamesColour = false;
    m_placement.reset();
}

void RichTextReader::writeText(QStringView text)
{
    if (text.isEmpty())
        return;
    switch (group().destination) {
    case Destination::Body:
        if (group().hidden)
            return;
        m_writer.writeText(text, placement());
        m_paragraphHasText = m_paragraphHasText || !text.trimmed().isEmpty();
        break;
    case Destination::FieldInstruction: {
        QString& instruction = m_fields[std::size_t(group().field)].instruction;
        if (instruction.size() < InstructionLength)
            instruction += text;
        break;
    }
    default:
        break;
    }
}

void RichTextReader::writeCharacter(char16_t unit)
{
    writeText(QStringView(&unit, 1));
}

// A \u character (a negative number counts down from 65536); the two halves of a pair are
// written together, a half alone not at all.
void RichTextReader::writeUnicode(int number)
{
    const int value = number < 0 ? number + UnicodeUnits : number;
    const char16_t high = std::exchange(m_highSurrogate, 0);
    if (value < 0 || value >= UnicodeUnits)
        return;
    const auto unit = char16_t(value);
    if (QChar::isHighSurrogate(unit)) {
        m_highSurrogate = unit;
    } else if (QChar::isLowSurrogate(unit)) {
        if (high != 0) {
            const char16_t pair[] = {high, unit};
            writeText(QStringView(pair, 2));
        }
    } else if (unit >= FirstTextCode) {
        writeCharacter(unit);
    }
}

void RichTextReader::writeBreak()
{
    if (group().hidden)
        return;
    m_writer.writeTag(LineBreakTag, {}, placement());
    m_paragraphHasText = false;
}

void RichTextReader::flushBytes()
{
    if (m_bytes.isEmpty())
        return;
    QString text = m_codePage.decode(m_bytes);
    m_bytes.clear();
    text.removeIf([](QChar c) { return c.unicode() < FirstTextCode; });
    writeText(text);
}

// The elements the current group's text stands in: the alignment outermost, then the others in
// the order they came into effect.
const HtmlPlacement& RichTextReader::placement()
{
    endRun();
    if (m_placement)
        return *m_placement;
    const GroupState& state = group();
    std::vector<std::pair<quint64, HtmlElement>> ordered;
    if (state.bold)
        ordered.emplace_back(state.boldSince, BoldElement);
    if (state.italic)
        ordered.emplace_back(state.italicSince, ItalicElement);
    if (state.underline)
        ordered.emplace_back(state.underlineSince, UnderlineElement);
    const QLatin1StringView size = sizeOpenerOf(state.fontSize);
    const QString* colour = m_colours.colour(state.colour);
    if (!size.isEmpty() || colour) {
        QString opener = size.isEmpty() ? QStringLiteral("<FONT ") : QString(size);
        if (colour)
            opener += QStringLiteral(" COLOR=\"#") + *colour + u'"';
        ordered.emplace_back(state.fontSince, HtmlElement{opener + u'>', FontCloser});
    }
    if (state.link != NoIndex)
        ordered.emplace_back(state.linkSince, HtmlElement{m_linkOpeners[std::size_t(state.link)], LinkCloser});
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    m_elements.clear();
    if (state.alignment != Alignment::Left)
        m_elements.push_back(state.alignment == Alignment::Centre ? CentreElement : RightElement);
    for (auto& element : ordered)
        m_elements.push_back(std::move(element.second));
    m_placement.emplace(HtmlPlacement{m_elements, state.inTable});
    return *m_placement;
}

} // namespace

QString RichTextToHtml(const QByteArray& rtf)
{
    return RichTextReader(rtf).convert();
}

} // namespace qhtml

/*
 * Turns a page's text into placed labels in two scans: findPageColours reads the colours first,
 * since a run takes its colour when it is placed, and PageLayout then walks the text character by
 * character. At each position read() runs before applyTags(), so the text gathered before a tag is
 * placed in the style that held until then, and the tag changes what follows. A placed run only
 * notes how far the next line lies below it; a later lineBreak() makes the move and ends the
 * layout once it passes the panel's bottom.
 */
#include "core/analysis/quickviewlayout.h"

#include "core/base/text/colourcodes.h"

#include <QStringView>

#include <algorithm>
#include <array>

namespace qhtml {

namespace {

constexpr int FirstLineTop = 1;      // twips
constexpr int SideMargin = 45;       // twips between a label and the panel's side
constexpr int LineGap = 15;          // twips below each label
constexpr int BaseFontSize = 10;     // points
constexpr ColourNumber ImageColour = colourNumber(240, 15, 0);
const QString ImagePlaceholder = QStringLiteral("!IMGAGE!");
const QString TitleTag = QStringLiteral("<TITLE>");
const QString BodyTagStart = QStringLiteral("<BODY");

bool textAt(QStringView text, qsizetype position, QStringView wanted)
{
    return text.sliced(position).startsWith(wanted, Qt::CaseInsensitive);
}

// The attributes whose colour codes the page colours take, in the order they are looked for. VLINK
// and ALINK are read only so that their codes are not taken for LINK's.
enum ColourAttribute { Background, Text, Link, VisitedLink, ActiveLink, AttributeCount };
const std::array<QString, AttributeCount> ColourAttributeStarts{
    QStringLiteral("BGCOLOR=\"#"), QStringLiteral("TEXT=\"#"), QStringLiteral("LINK=\"#"),
    QStringLiteral("VLINK=\"#"), QStringLiteral("ALINK=\"#")};

// "FF8000" is split into "FF", "80" and "00". Characters after the sixth are not looked at, and an
// empty code means the attribute was not found or had no value.
ColourNumber colourOfCode(const QString& code, ColourNumber fallback)
{
    if (code.isEmpty())
        return fallback;
    return colourNumber(HexPairValue(code.mid(0, 2)), HexPairValue(code.mid(2, 2)), HexPairValue(code.mid(4, 2)));
}

constexpr int HeadingLevels = 6;
constexpr int FirstHeadingSize = 13; // points; each further level one point smaller

// Level 1 gives 13 + 1 - 1 = 13 points and level 6 gives 8, less than the 10 points of plain text.
int headingSize(int level)
{
    return FirstHeadingSize + 1 - level;
}

// Only spaces are trimmed, so a run of nothing but line ends is not empty and still gets a label.
// "  a b " has first = 2 and end = 5 and gives "a b"; in a run of spaces first reaches end and the
// result is empty.
QString withoutEndBlanks(const QString& run)
{
    qsizetype first = 0;
    qsizetype end = run.size();
    while (first < end && run.at(first) == u' ')
        ++first;
    while (end > first && run.at(end - 1) == u' ')
        --end;
    return run.mid(first, end - first);
}

// One pass over the page: the reading state, the style the next run takes, and the labels placed.
class PageLayout
{
public:
    PageLayout(QSize panel, const MeasureRun& measure, const QuickViewColours& colours)
        : m_panel(panel), m_measure(measure)
    {
        m_page.colours = colours;
    }

    QuickViewPage lay(const QString& text);

    // What the tags do.
    void lineBreak();
    void setFontSize(int size) { m_fontSize = size; }
    void endHeading();
    void alignNextRun(RunAlignment alignment);
    void alignUntilChanged(RunAlignment alignment);
    void placeImage();
    void startLink();
    void endLink();
    void setBold(bool on) { m_bold = on; }
    void setItalic(bool on) { m_italic = on; }

private:
    enum class Reading { Outside, InTag, Title };

    void read(const QString& text, qsizetype position);
    void applyTags(QStringView text, qsizetype position);
    void place();
    ColourNumber colourOf(RunKind kind) const;
    int leftOf(RunAlignment alignment, int width) const;

    QSize m_panel;
    const MeasureRun& m_measure;
    QuickViewPage m_page;
    Reading m_reading = Reading::Outside;
    QString m_run;
    int m_lineTop = FirstLineTop;
    // How far the next line break moves m_lineTop: the last placed label's height and gap, or 0
    // when nothing was placed since the last break.
    int m_pendingAdvance = 0;
    int m_fontSize = BaseFontSize;
    RunAlignment m_alignment = RunAlignment::Left;
    RunAlignment m_savedAlignment = RunAlignment::Left;
    bool m_bold = false;
    bool m_italic = false;
    RunKind m_kind = RunKind::Normal;
    int m_nextLabel = 0;
    bool m_full = false;
};

// The text is compared as a prefix at one position: "<BR>" matches only the tag without
// attributes, while "<IMG" stops before them and so matches with or without.
struct TagRule
{
    QString text;
    std::function<void(PageLayout&)> apply;
};

// What each tag does to the layout, in the order they are applied at one position.
const std::vector<TagRule>& tagRules()
{
    static const std::vector<TagRule> rules = [] {
        std::vector<TagRule> list;
        for (const char* tag : {"<P>", "<BR>", "</TR>"})
            list.push_back({QString::fromLatin1(tag), &PageLayout::lineBreak});
        for (int level = 1; level <= HeadingLevels; ++level)
            list.push_back({QStringLiteral("<H%1>").arg(level), [level](PageLayout& layout) { layout.setFontSize(headingSize(level)); }});
        const std::array<std::pair<const char*, RunAlignment>, 3> aligns{
            {{"ALIGN=LEFT", RunAlignment::Left}, {"ALIGN=CENTER", RunAlignment::Centre}, {"ALIGN=RIGHT", RunAlignment::Right}}};
        // Named apart rather than bound: clang before 16 cannot capture a structured binding.
        for (const auto& align : aligns) {
            const RunAlignment alignment = align.second;
            list.push_back({QString::fromLatin1(align.first), [alignment](PageLayout& layout) { layout.alignNextRun(alignment); }});
        }
        list.push_back({QStringLiteral("<IMG"), &PageLayout::placeImage});
        list.push_back({QStringLiteral("<A"), &PageLayout::startLink});
        list.push_back({QStringLiteral("</A>"), &PageLayout::endLink});
        list.push_back({QStringLiteral("<B>"), [](PageLayout& layout) { layout.setBold(true); }});
        list.push_back({QStringLiteral("</B>"), [](PageLayout& layout) { layout.setBold(false); }});
        list.push_back({QStringLiteral("<I>"), [](PageLayout& layout) { layout.setItalic(true); }});
        list.push_back({QStringLiteral("</I>"), [](PageLayout& layout) { layout.setItalic(false); }});
        list.push_back({QStringLiteral("<CENTER>"), [](PageLayout& layout) { layout.alignUntilChanged(RunAlignment::Centre); }});
        list.push_back({QStringLiteral("</CENTER>"), [](PageLayout& layout) { layout.alignUntilChanged(RunAlignment::Left); }});
        for (int level = 1; level <= HeadingLevels; ++level)
            list.push_back({QStringLiteral("</H%1>").arg(level), &PageLayout::endHeading});
        return list;
    }();
    return rules;
}

QuickViewPage PageLayout::lay(const QString& text)
{
    for (qsizetype position = 0; position < text.size() && !m_full; ++position) {
        read(text, position);
        applyTags(text, position);
    }
    return m_page;
}

// A run is the text between two tags: it is placed when the next tag begins. The title is the text
// right after "<TITLE>", up to the next tag.
void PageLayout::read(const QString& text, qsizetype position)
{
    const QChar character = text.at(position);
    if (character == u'<') {
        m_reading = Reading::InTag;
        // The run is placed before applyTags() sees this tag, so that "</B>" cannot take the bold
        // from the text it closes.
        if (!m_run.isEmpty())
            place();
        return;
    }
    if (character == u'>') {
        m_reading = Reading::Outside;
        m_run.clear();
        return;
    }
    // True just for the character right after the tag: in "<TITLE>Hi" the H at position 7 looks
    // back to position 0. The state then stays Title for the i, until the next "<". An empty title
    // never gets here, as its closing tag's "<" has already returned.
    if (position >= TitleTag.size() && textAt(text, position - TitleTag.size(), TitleTag))
        m_reading = Reading::Title;
    if (m_reading == Reading::Title)
        m_page.title += character;
    else if (m_reading == Reading::Outside)
        m_run += character;
}

void PageLayout::applyTags(QStringView text, qsizetype position)
{
    for (const TagRule& rule : tagRules()) {
        if (m_full)
            return;
        if (textAt(text, position, rule.text))
            rule.apply(*this);
    }
}

void PageLayout::lineBreak()
{
    // Breaks with nothing placed between them count once, so "<BR><BR>" adds no empty line. With a
    // label 195 twips high at top 1, the advance is 195 + 15 = 210 and the next line starts at
    // 211.
    if (m_pendingAdvance == 0)
        return;
    m_lineTop += m_pendingAdvance;
    m_pendingAdvance = 0;
    if (m_lineTop > m_panel.height())
        m_full = true;
}

void PageLayout::endHeading()
{
    m_fontSize = BaseFontSize;
    lineBreak();
}

// An alignment attribute holds for the next run only.
void PageLayout::alignNextRun(RunAlignment alignment)
{
    // Inside "<CENTER>", ALIGN=RIGHT saves Centre here, and place() returns to it once one run has
    // been placed on the right.
    m_savedAlignment = m_alignment;
    m_alignment = alignment;
}

void PageLayout::alignUntilChanged(RunAlignment alignment)
{
    // Both are set, or place() would put the older alignment back after one run.
    m_alignment = alignment;
    m_savedAlignment = alignment;
}

void PageLayout::placeImage()
{
    // The kind must be set before place(), which takes the colour from it. The breaks on both
    // sides give the image a line to itself.
    m_kind = RunKind::Image;
    lineBreak();
    m_run = ImagePlaceholder;
    place();
    lineBreak();
    m_kind = RunKind::Normal;
    m_run.clear();
}

void PageLayout::startLink()
{
    m_kind = RunKind::Link;
    lineBreak();
}

void PageLayout::endLink()
{
    m_kind = RunKind::Normal;
    lineBreak();
}

void PageLayout::place()
{
    const QString text = withoutEndBlanks(m_run);
    // A blank run takes no label number and leaves the pending advance and a one-run alignment for
    // the next text.
    if (text.isEmpty())
        return;
    PlacedRun run;
    run.label = std::min(m_nextLabel, LastQuickViewLabel);
    run.text = text;
    run.kind = m_kind;
    run.colour = colourOf(m_kind);
    run.pointSize = m_fontSize;
    run.bold = m_bold;
    run.italic = m_italic;
    run.alignment = m_alignment;
    run.top = m_lineTop;
    const QSize size = m_measure(text, m_fontSize, m_bold, m_italic);
    run.left = leftOf(m_alignment, size.width());
    // Labels are added in number order, so this holds just when the last one is used again. Run
    // 100, counted from 0, is added as label 100; run 101 is capped to 100, finds 101 labels there
    // and replaces the last.
    if (run.label < int(m_page.labels.size()))
        m_page.labels.back() = run;
    else
        m_page.labels.push_back(run);
    // Set, not added up: with several runs on one line, the last one decides how far the next
    // break moves.
    m_pendingAdvance = size.height() + LineGap;
    ++m_nextLabel;
    m_alignment = m_savedAlignment;
}

ColourNumber PageLayout::colourOf(RunKind kind) const
{
    switch (kind) {
    case RunKind::Image:
        return ImageColour;
    case RunKind::Link:
        return m_page.colours.link;
    case RunKind::Normal:
        break;
    }
    return m_page.colours.text;
}

// On a panel 6000 wide, a label of 1000 gets 2500 centred, 6000 - 1000 - 45 = 4955 on the right
// and 45 on the left. A label wider than the panel gets a negative left when centred or on the
// right.
int PageLayout::leftOf(RunAlignment alignment, int width) const
{
    switch (alignment) {
    case RunAlignment::Centre:
        return (m_panel.width() - width) / 2;
    case RunAlignment::Right:
        return m_panel.width() - width - SideMargin;
    case RunAlignment::Left:
        break;
    }
    return SideMargin;
}

} // namespace

QuickViewColours findPageColours(const QString& text)
{
    std::array<QString, AttributeCount> codes;
    // Index of the attribute whose value is being read, or -1 between values.
    int collecting = -1;
    bool inBody = false;
    for (qsizetype position = 0; position < text.size(); ++position) {
        const QChar character = text.at(position);
        if (collecting >= 0) {
            if (character == u'"')
                collecting = -1;
            else
                codes.at(collecting) += character.toUpper();
        } else {
            const auto start = std::find_if(ColourAttributeStarts.begin(), ColourAttributeStarts.end(),
                                            [&](const QString& wanted) { return textAt(text, position, wanted); });
            if (start != ColourAttributeStarts.end()) {
                collecting = int(start - ColourAttributeStarts.begin());
                // Skips the attribute's start, less one for the loop's own step: the start for
                // BGCOLOR has 10 characters, so 9 are added here and the next turn reads the first
                // digit. The skip also keeps the LINK inside VLINK from being found.
                position += start->size() - 1;
                continue;
            }
        }
        // The scan ends at the ">" that closes the body tag, so colours given later do not count;
        // those before it do, and without a body tag the whole text is read.
        inBody = inBody || textAt(text, position, BodyTagStart);
        if (inBody && character == u'>')
            break;
    }
    const QuickViewColours defaults;
    return {colourOfCode(codes.at(Background), defaults.background), colourOfCode(codes.at(Text), defaults.text),
            colourOfCode(codes.at(Link), defaults.link)};
}

QuickViewPage layOutQuickView(const QString& text, QSize panel, const MeasureRun& measure)
{
    return PageLayout(panel, measure, findPageColours(text)).lay(text);
}

} // namespace qhtml

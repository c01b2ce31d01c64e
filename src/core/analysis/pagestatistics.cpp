#include "core/analysis/pagestatistics.h"

#include "core/analysis/uppercopy.h"
#include "core/base/text/lineends.h"
#include "core/base/text/pathtext.h"
#include "core/base/text/signposition.h"

#include <array>

namespace qhtml {

namespace {

// What one scan counts. The four presence flags count too, and read "YES" once found.
enum Count {
    Tags, PairedTags, LinksByTag, Images, Comments, LineBreaks, Paragraphs, Rulers,
    Heading1, Heading2, Heading3, Heading4, Heading5, Heading6,
    Colours, Tables, Fonts, Bold, Italics, LinkTargets, CarriageReturns,
    Header, Html, Body, Address, CountKinds
};

using Counts = std::array<qsizetype, CountKinds>;

// What a "<" is tested against; every prefix that matches counts.
struct CountedPrefix
{
    const char* prefix;
    Count count;
};
constexpr CountedPrefix CountedPrefixes[] = {
    {"<IMG", Images}, {"<!", Comments}, {"<A ", LinksByTag}, {"</", PairedTags}, {"<HR", Rulers},
    {"<P>", Paragraphs}, {"<P ", Paragraphs}, {"<H1", Heading1}, {"<H2", Heading2}, {"<H3", Heading3},
    {"<H4", Heading4}, {"<H5", Heading5}, {"<H6", Heading6}, {"<TABLE", Tables}, {"<FONT", Fonts},
    {"<B>", Bold}, {"<B ", Bold}, {"<I>", Italics}, {"<I ", Italics}, {"<BR", LineBreaks},
    {"<HEAD", Header}, {"<HTML", Html}, {"<BODY", Body}, {"<ADDRESS", Address},
};

// The report's lines from the sixth on: a presence flag or a count after its label.
enum class Shown { Flag, Number };
struct CountLine
{
    const char* label;
    Count count;
    Shown shown = Shown::Number;
};
constexpr CountLine CountLines[] = {
    {"     Header? __ <HEAD>    __ ", Header, Shown::Flag},
    {"       HTML? __ <HTML>    __ ", Html, Shown::Flag},
    {"       Body? __ <BODY>    __ ", Body, Shown::Flag},
    {"    Address? __ <ADDRESS> __ ", Address, Shown::Flag},
    {"  Total Tags __ <>        __", Tags},
    {" Paired Tags __ </>       __", PairedTags},
    {"       Links __ <A>       __", LinksByTag},
    {"      Images __ <IMG>     __", Images},
    {"    Comments __ <!>       __", Comments},
    {" Line Breaks __ <BR>      __", LineBreaks},
    {"  Paragraphs __ <P>       __", Paragraphs},
    {"      Rulers __ <HR>      __", Rulers},
    {"   Heading 1 __ <H1>      __", Heading1},
    {"   Heading 2 __ <H2>      __", Heading2},
    {"   Heading 3 __ <H3>      __", Heading3},
    {"   Heading 4 __ <H4>      __", Heading4},
    {"   Heading 5 __ <H5>      __", Heading5},
    {"   Heading 6 __ <H6>      __", Heading6},
    {"  Colour use __ COLOR     __", Colours},
    {"      Tables __ <TABLE>   __", Tables},
    {"    Font use __ <FONT>    __", Fonts},
    {"        Bold __ <B>       __", Bold},
    {"     Italics __ <I>       __", Italics},
    {"       Links __ <HREF>    __", LinkTargets},
};

constexpr qsizetype KilobyteSize = 1024;
const QString NotSaved = QStringLiteral("Not Saved!");
const QString PrintoutRule(93, u'_');

bool startsAt(QStringView text, qsizetype at, const char* prefix)
{
    return text.sliced(at).startsWith(QLatin1StringView(prefix));
}

// Counts what the "<" at a position opens.
void countTagStart(QStringView upper, qsizetype at, Counts& counts)
{
    for (const CountedPrefix& tested : CountedPrefixes)
        if (startsAt(upper, at, tested.prefix))
            ++counts[tested.count];
}

// One walk over the page: the tag counts and flags, colours, carriage returns and the tag list.
void walkTags(const QString& upper, Counts& counts, TextStretches& tags)
{
    qsizetype lastOpen = 0;
    for (qsizetype i = 0; i < upper.size(); ++i) {
        switch (upper.at(i).unicode()) {
        case u'<':
            countTagStart(upper, i, counts);
            lastOpen = i;
            break;
        case u'>':
            tags.add(lastOpen, i - lastOpen + 1);
            ++counts[Tags];
            break;
        case u'C':
            if (startsAt(upper, i, "COLOR="))
                ++counts[Colours];
            break;
        case u'\r':
            ++counts[CarriageReturns];
            break;
        default:
            break;
        }
    }
}

// Each SRC=" value, quotes included. The closing quote is looked for from the second character
// after the opening one, so an empty value runs on to the next quote.
void findImageSources(const QString& upper, TextStretches& images)
{
    const QLatin1StringView source("SRC=\"");
    for (qsizetype match = upper.indexOf(source); match >= 0;) {
        const qsizetype opening = match + source.size() - 1;
        const qsizetype closing = upper.indexOf(u'"', opening + 2);
        if (closing < 0)
            return;
        images.add(opening, closing - opening + 1);
        match = upper.indexOf(source, closing + 1);
    }
}

qsizetype firstQuoteOrTagEnd(QStringView upper, qsizetype from)
{
    for (qsizetype i = from; i < upper.size(); ++i)
        if (upper.at(i) == u'"' || upper.at(i) == u'>')
            return i;
    return -1;
}

// Each HREF= value up to the first double quote or ">" after its first character: a quoted name
// with both quotes, an unquoted one with the ">" that ends it. All count; empty quoted ones are
// left out of the list. Values may run into each other ("HREF=HREF=x>"); the end found for one
// serves the next while it lies beyond its start, so the page is read once.
void findLinkTargets(const QString& text, const QString& upper, Counts& counts, TextStretches& links)
{
    const QLatin1StringView reference("HREF=");
    qsizetype end = -1;
    for (qsizetype match = upper.indexOf(reference); match >= 0; match = upper.indexOf(reference, match + 1)) {
        const qsizetype value = match + reference.size();
        if (end < value + 1)
            end = firstQuoteOrTagEnd(upper, value + 1);
        if (end < 0)
            return;
        ++counts[LinkTargets];
        if (!QStringView(text).sliced(value).startsWith(QuotePair))
            links.add(value, end - value + 1);
    }
}

QString shownCount(const CountLine& line, const Counts& counts)
{
    if (line.shown == Shown::Number)
        return withSignPosition(counts[line.count]);
    return counts[line.count] > 0 ? QStringLiteral("YES") : QStringLiteral("NO");
}

QString buildReport(const QString& caption, qsizetype length, const Counts& counts)
{
    const qsizetype kilobytes = length / KilobyteSize;
    const QString sizeNote = kilobytes == 0 ? QString() : u'(' + withSignPosition(kilobytes) + QStringLiteral(" Kb )");
    const QString folder = folderPart(caption);
    QStringList lines{
        QStringLiteral("    Filename _______________ ") + fileNamePart(caption),
        QStringLiteral("      Folder _______________ ") + (folder.isEmpty() ? NotSaved : folder),
        QStringLiteral("        Size _______________") + withSignPosition(length) + QStringLiteral(" bytes ") + sizeNote,
        QStringLiteral("        CR`s __ CR        __") + withSignPosition(counts[CarriageReturns]),
        QStringLiteral(" Size - CR`s __ -CR       __") + withSignPosition(length - counts[CarriageReturns])
            + QStringLiteral(" bytes"),
    };
    for (const CountLine& line : CountLines)
        lines << QLatin1StringView(line.label) + shownCount(line, counts);
    return lines.join(LineEnd) + LineEnd;
}

// The heading, rule and blank line above a list of the printout, then its entries.
void addPrintedList(QStringList& lines, const QString& heading, const TextStretches& entries)
{
    lines << PrintoutRule << QStringLiteral(" ") << heading << PrintoutRule << QStringLiteral(" ")
          << entries.toStringList();
}

} // namespace

PageStatistics pageStatistics(const QString& text, const QString& caption)
{
    const QString upper = upperCaseCopy(text);
    PageStatistics statistics{QString(), TextStretches(upper), TextStretches(text), TextStretches(text)};
    Counts counts{};
    walkTags(upper, counts, statistics.tags);
    findImageSources(upper, statistics.images);
    findLinkTargets(text, upper, counts, statistics.links);
    statistics.report = buildReport(caption, text.size(), counts);
    return statistics;
}

QStringList pageStatsPrintout(const PageStatistics& statistics, const QString& caption, const QDateTime& printed)
{
    QStringList lines{
        QStringLiteral("`Quorbel HTML` Web Page Stats Printout of :-"),
        QStringLiteral("( ") + caption + QStringLiteral(" )"),
        QStringLiteral("on the ") + printed.toString(QStringLiteral("MM-dd-yyyy")) + QStringLiteral(" at ")
            + printed.toString(QStringLiteral("HH:mm:ss")),
        PrintoutRule,
        QStringLiteral(" "),
    };
    lines << statistics.report.split(LineEnd);
    lines.removeLast(); // after the report's closing line end
    if (!statistics.images.isEmpty())
        addPrintedList(lines, QStringLiteral("Graphics Used"), statistics.images);
    if (!statistics.links.isEmpty()) {
        addPrintedList(lines, QStringLiteral("Links Used"), statistics.links);
        lines << PrintoutRule;
    }
    return lines;
}

} // namespace qhtml

/*
 * Describes frameset layouts as short lists of lines and reads them in two ways: BuildFrames
 * writes a list out as a page, and framePlaces works out from the same list where each frame
 * stands. A line is a frameset tag with its shares, an end tag, F with a frame number, or N for
 * the part without frames. The order of the lines decides both results, so changing a layout
 * alters page and picture together.
 */
#include "core/wizards/frameswizard.h"

#include "core/base/commands/markers.h"
#include "core/base/ports/editor.h"
#include "core/base/ports/ui.h"
#include "core/base/program/programstate.h"
#include "core/base/text/lineends.h"
#include "core/wizards/urltext.h"
#include "core/wizards/wizardframe.h"

namespace qhtml {

namespace {

const QString FrameSetEnd = QStringLiteral("</FRAMESET>");
const QString NoFramesMark = QStringLiteral("N"); // N, then the line of the body without frames
const QString FrameMark = QStringLiteral("F");    // F and the frame's number
const QString FileUrlStart = QStringLiteral("file://");
const QString FrameSourceTitle = QStringLiteral("Link to file ?");

// placeFrames later cuts the shares out of this text, so split must be a single attribute with
// unquoted percentages, such as ROWS=25%,75%.
QString frameSet(const char* split)
{
    return QStringLiteral("<FRAMESET ") + QLatin1String(split) + u'>';
}

// Each style's lines: framesets, frames (F1 to F5) and the part for browsers without frames.
const std::array<QStringList, FrameStyleCount>& styleLines()
{
    static const QString end = FrameSetEnd;
    // Entry 0 is style 1. Frames stand in page order, not by number: style 11 puts F2 in the upper
    // quarter and F1 below it. A frameset needs one child per share and its own end line, or
    // placeFrames loses its place.
    static const std::array<QStringList, FrameStyleCount> lines = {{
        {frameSet("ROWS=100%"), frameSet("COLS=25%,75%"), "F3", frameSet("ROWS=25%,75%"), "F2", "F1", end, end, end,
         "N  "},
        {frameSet("COLS=100%"), "N", frameSet("ROWS=25%,75%"), "F2", frameSet("COLS=25%,75%"), "F3", "F1", end, end,
         end},
        {frameSet("COLS=100%"), frameSet("ROWS=25%,75%"), "F3", frameSet("COLS=75%,25%"), "F1", "F2", end, end, end,
         "N"},
        {frameSet("COLS=75%,25%"), frameSet("ROWS=25%,75%"), "F3", "F1", end, frameSet("ROWS=100%"), "F2", end, end,
         "N"},
        {frameSet("ROWS=75%,25%"), frameSet("COLS=25%,75%"), "F2", "F1", end, frameSet("COLS=100%"), "F3", end, end,
         "N"},
        {frameSet("ROWS=75%,25%"), frameSet("COLS=75%,25%"), "F1", "F2", end, frameSet("COLS=100%"), "F3", end, end,
         "N"},
        {frameSet("COLS=25%,50%,25%"), frameSet("ROWS=100%"), "F4", end, frameSet("ROWS=25%,50%,25%"), "F2", "F1", "F3",
         end, frameSet("ROWS=100%"), "F5", end, end, "N"},
        {frameSet("COLS=100%"), frameSet("ROWS=25%,50%,25%"), "F2", frameSet("COLS=25%,50%,25%"), "F4", "F1", "F5", end,
         frameSet("COLS=100%"), "F3", end, end, end, "N"},
        {frameSet("ROWS=100%"), frameSet("COLS=25%,75%"), "F2", "F1", end, end, "N"},
        {frameSet("ROWS=100%"), frameSet("COLS=75%,25%"), "F1", "F2", end, end, "N"},
        {frameSet("COLS=100%"), frameSet("ROWS=25%,75%"), "F2", "F1", end, end, "N"},
        {frameSet("COLS=100%"), frameSet("ROWS=75%,25%"), "F1", "F2", end, end, "N"},
    }};
    return lines;
}

const QStringList& linesOf(int style)
{
    // A style below 1 is taken as 1 and one above 12 as 12, so the index stays within 0 to 11.
    return styleLines().at(std::size_t(std::clamp(style, 1, FrameStyleCount) - 1));
}

// The frame number of a frame line, else 0.
int frameOf(const QString& line)
{
    return line.startsWith(FrameMark) ? line.mid(1).toInt() : 0;
}

// Lays out the framesets from line p on inside the place given; p ends after the set's end.
void placeFrames(const QStringList& lines, qsizetype& p, FramePlace area, QList<FramePlace>& places)
{
    // The whole recursion shares p: each call takes its own line first and leaves p at the next
    // unread one.
    const QString& line = lines.at(p++);
    if (const int frame = frameOf(line)) {
        area.frame = frame;
        places << area;
        return;
    }
    const bool rows = line.contains(QStringLiteral("ROWS="));
    // For ROWS=25%,75% the text after the equals sign still ends in the tag's closing bracket;
    // chopped drops that, and split leaves 25% and 75%.
    const QStringList shares = line.section(u'=', 1).chopped(1).split(u',');
    double offset = 0;
    for (const QString& share : shares) {
        // The N line takes no share of the area. In style 2 it stands before the outer set's first
        // child, so it is skipped before a slice is handed out.
        while (p < lines.size() && lines.at(p).startsWith(NoFramesMark))
            ++p;
        const double part = share.chopped(1).toDouble() / 100;
        // The slice starts as the whole area, so the direction that is not split keeps its extent.
        // With 25%,75% the first slice starts at offset 0 and the second at 0.25.
        FramePlace slice = area;
        if (rows) {
            slice.top = area.top + offset * area.height;
            slice.height = part * area.height;
        } else {
            slice.left = area.left + offset * area.width;
            slice.width = part * area.width;
        }
        offset += part;
        placeFrames(lines, p, slice, places);
    }
    // Inner sets have already consumed their own end lines, so the next one found closes this set.
    while (p < lines.size() && lines.at(p) != FrameSetEnd)
        ++p;
    ++p;
}

} // namespace

int framesOfStyle(int style)
{
    // These counts must agree with the F lines in styleLines: three for styles 1 to 6, five for 7
    // and 8, two for 9 to 12.
    if (style >= 9)
        return 2;
    return style >= 7 ? 5 : 3;
}

QList<FramePlace> framePlaces(int style)
{
    QList<FramePlace> places;
    qsizetype p = 0;
    // Starts from the whole picture as a square of side 1. Style 11 gives frame 2 at top 0 with
    // height 0.25, then frame 1 at top 0.25 with height 0.75.
    placeFrames(linesOf(style), p, {0, 0, 0, 1, 1}, places);
    return places;
}

QString BuildFrames(const FramesFields& fields)
{
    QStringList page = {QStringLiteral("<html>"), QStringLiteral("<head>"),
                        QStringLiteral("<title>") + fields.title + QStringLiteral("</title>"), QStringLiteral("</head>"),
                        QString(), QStringLiteral("<! ******** FRAME DETAILS ******** !>")};
    for (const QString& line : linesOf(fields.style)) {
        if (const int frame = frameOf(line)) {
            page << QStringLiteral("<FRAME SCROLLING=\"") + fields.scrolling.at(frame - 1) + QStringLiteral("\" SRC=\"")
                    + wellFormedUrl(fields.urls.at(frame - 1)) + QStringLiteral("\">");
        } else if (line.startsWith(NoFramesMark)) {
            // What follows the N becomes the body line: empty for a bare N, two blanks in style 1.
            page << QStringLiteral("<NOFRAMES>") << QStringLiteral("<BODY>") << line.mid(1) << QStringLiteral("</BODY>")
                 << QStringLiteral("</NOFRAMES>");
        } else {
            page << line;
        }
    }
    page << QStringLiteral("<! ******************************* !>") << QString() << QStringLiteral("</html>");
    return page.join(LineEnd);
}

std::optional<QString> BrowseFrameSource(Editor& editor)
{
    const QString path = editor.ui.openFileDialog({FrameSourceTitle, QString(), QString(), FrameSourceFilter});
    if (path.isEmpty())
        return std::nullopt;
    return FileUrlStart + path;
}

bool RunFramesWizard(Editor& editor, const std::function<DialogResult()>& show)
{
    return RunNewWindowWizard(editor, Marker::FramesCancel, show);
}

} // namespace qhtml

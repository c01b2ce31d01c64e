// The same cases against the in-memory pane and the pane on screen, so that the one core tests use
// cannot drift from the one the author types into.
#include "core/documents/memorypane.h"
#include "qstringprinter.h"
#include "ui/documents/panewidget.h"
#include "ui/documents/qteditpane.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace qhtml;

namespace {

struct MemoryPaneMaker
{
    EditPane& pane() { return m_pane; }
    MemoryPane m_pane;
};

// The widget is declared before the pane that refers to it, so it is built first and destroyed
// last.
struct QtPaneMaker
{
    EditPane& pane() { return m_pane; }
    PaneWidget m_widget;
    QtEditPane m_pane{m_widget, QTextOption::NoWrap};
};

template <typename Maker>
class EditPaneContract : public ::testing::Test
{
protected:
    // The maker has to stand before the reference, which is bound to the maker's pane as the
    // fixture is built.
    Maker maker;
    EditPane& pane = maker.pane();
};

using Makers = ::testing::Types<MemoryPaneMaker, QtPaneMaker>;
// Every typed test below runs once for each maker, so both panes have to meet the same
// expectations.
TYPED_TEST_SUITE(EditPaneContract, Makers);

// Positions used below: a 0, b 1, carriage return 2, line feed 3, c 4, d 5, which makes the end 6.
const QString TwoLines = QStringLiteral("ab\r\ncd");

// Characters the text control uses for breaks of its own, and others it treats specially.
const QString OddCharacters = QStringLiteral("a\u2029b\uFDD0c\uFDD1d\u2028e\u00A0f\uFFFCg");

TYPED_TEST(EditPaneContract, EveryCharacterComesBackAsItWent)
{
    this->pane.setText(OddCharacters + QStringLiteral("\r\n") + OddCharacters);
    EXPECT_EQ(this->pane.text(), OddCharacters + QStringLiteral("\r\n") + OddCharacters);
    // Positions 1 to 5 hold the paragraph separator, b, c and the two noncharacters. Three
    // characters take their place in the end, so the first line shrinks from 13 to 11.
    this->pane.setSelStart(1);
    this->pane.setSelLength(5);
    EXPECT_EQ(this->pane.selText(), QStringLiteral("\u2029b\uFDD0c\uFDD1"));
    this->pane.setSelText(QStringLiteral("[\u2029"));
    this->pane.setSelText(QStringLiteral("x")); // right after the character the control stands in for
    EXPECT_EQ(this->pane.text().left(11), QStringLiteral("a[\u2029xd\u2028e\u00A0f\uFFFCg"));
}

TYPED_TEST(EditPaneContract, ALineEndIsCarriageReturnLineFeedAndCountsTwo)
{
    // A lone line feed and a lone carriage return both become the pair, so seven letters and three
    // ends of two make 13. Position 4 is c, and six characters from there take cd, the pair and
    // ef.
    this->pane.setText(QStringLiteral("ab\ncd\r\nef\rg"));
    EXPECT_EQ(this->pane.text(), QStringLiteral("ab\r\ncd\r\nef\r\ng"));
    EXPECT_EQ(this->pane.length(), 13);
    this->pane.setSelStart(4);
    this->pane.setSelLength(6);
    EXPECT_EQ(this->pane.selText(), QStringLiteral("cd\r\nef"));
}

TYPED_TEST(EditPaneContract, PositionsPastTheEndStopThere)
{
    this->pane.setText(TwoLines);
    // A start past either end is clamped to it, and a length to what is left: from 5 in a text of
    // 6 that is 1, not 50.
    this->pane.setSelStart(99);
    EXPECT_EQ(this->pane.selStart(), 6);
    this->pane.setSelStart(-3);
    EXPECT_EQ(this->pane.selStart(), 0);
    this->pane.setSelStart(5);
    this->pane.setSelLength(50);
    EXPECT_EQ(this->pane.selLength(), 1);
    EXPECT_EQ(this->pane.selText(), QStringLiteral("d"));
}

TYPED_TEST(EditPaneContract, WritingSelTextReplacesTheSelectionAndLeavesTheCaretAfterIt)
{
    this->pane.setText(TwoLines);
    // Takes b, the line end and c, positions 1 to 4. The eight characters written in their place
    // put the caret at 1 + 8 = 9, where the next write goes in without replacing anything.
    this->pane.setSelStart(1);
    this->pane.setSelLength(4);
    this->pane.setSelText(QStringLiteral("<x>\r\n<y>"));
    EXPECT_EQ(this->pane.text(), QStringLiteral("a<x>\r\n<y>d"));
    EXPECT_EQ(this->pane.selStart(), 9);
    EXPECT_EQ(this->pane.selLength(), 0);
    this->pane.setSelText(QStringLiteral("z"));
    EXPECT_EQ(this->pane.text(), QStringLiteral("a<x>\r\n<y>zd"));
}

TYPED_TEST(EditPaneContract, RemovingTextTakesALineEndWholeAndLeavesTheCaretWhereItBegan)
{
    this->pane.setText(TwoLines);
    this->pane.setSelStart(5);
    // Only the carriage return is asked for, but its line feed goes with it. The caret moves from
    // 5 to 2, the start of the removal.
    this->pane.removeText(2, 1);
    EXPECT_EQ(this->pane.text(), QStringLiteral("abcd"));
    EXPECT_EQ(this->pane.selStart(), 2);
    EXPECT_EQ(this->pane.selLength(), 0);
    this->pane.setText(QStringLiteral("ab\r\ncd\r\nef"));
    // Six characters from 1 end with the second carriage return, at 6, so the line feed at 7 goes
    // too and aef is left.
    this->pane.removeText(1, 6);
    EXPECT_EQ(this->pane.text(), QStringLiteral("aef"));
    this->pane.removeText(2, 50);
    EXPECT_EQ(this->pane.text(), QStringLiteral("ae"));
    EXPECT_EQ(this->pane.selStart(), 2);
}

TYPED_TEST(EditPaneContract, ReplacingStretchesIsOneChangeThatKeepsTheColoursAround)
{
    constexpr ColourNumber Blue = 0xFF0000;
    this->pane.setText(QStringLiteral("a walk\r\nwalk, walk on"));
    this->pane.setSelStart(0);
    this->pane.setSelLength(1);
    this->pane.setSelColor(Blue);
    // All three positions count in the text as it was before the call. The second replacement is
    // one character longer than the word it replaces, so the last stretch moves from 14 to 15;
    // being empty, it leaves the caret there.
    this->pane.replaceStretches({{2, 4, QStringLiteral("hike")}, {8, 4, QStringLiteral("run\r\n")}, {14, 4, QString()}});
    EXPECT_EQ(this->pane.text(), QStringLiteral("a hike\r\nrun\r\n,  on"));
    EXPECT_EQ(this->pane.selStart(), 15);
    EXPECT_EQ(this->pane.selLength(), 0);
    EXPECT_EQ(this->pane.colourAt(0), Blue);
    EXPECT_EQ(this->pane.colourAt(15), 0u);
    this->pane.replaceStretches({});
    EXPECT_EQ(this->pane.text(), QStringLiteral("a hike\r\nrun\r\n,  on"));
}

// A long text changed in one stretch (as an undo changes it) is the new text, all of it plain.
TYPED_TEST(EditPaneContract, ALongTextSetAgainIsTheNewTextAndPlain)
{
    constexpr ColourNumber Red = 0xFF;
    const QString lines = QStringLiteral("<p>line</p>\r\n").repeated(10000);
    this->pane.setText(lines + lines);
    // One block is 10000 times 13, or 130000 characters. The red runs cover positions 2 and
    // 130005, which the loop reads, so colour surviving in a part that the old and new texts share
    // would show.
    this->pane.paintRuns({{0, 20, Red}, {int(lines.size()) + 3, 20, Red}});
    this->pane.setSelStart(500);
    for (const QString& next : {lines + QStringLiteral("\r\n<b>") + lines, lines + u'\n' + lines,
                                lines.left(100) + lines, lines + lines}) {
        this->pane.setText(next);
        // The second text puts a lone line feed after a line end, the one place where the expected
        // text differs from the one set.
        EXPECT_EQ(this->pane.text(), QString(next).replace(QStringLiteral("\r\n\n"), QStringLiteral("\r\n\r\n")));
        EXPECT_EQ(this->pane.selStart(), 0);
        EXPECT_EQ(this->pane.colourAt(2), 0u);
        EXPECT_EQ(this->pane.colourAt(int(lines.size()) + 5), 0u);
    }
}

TYPED_TEST(EditPaneContract, ALineEndIsNeverSplit)
{
    this->pane.setText(TwoLines);
    this->pane.setSelStart(3); // between the carriage return and the line feed
    EXPECT_EQ(this->pane.selStart(), 2);
    // A start inside a pair moves back to its front, and a selection ending inside one grows to
    // its back: a length of 1 becomes 2 here, and 3 from the top becomes 4 below.
    this->pane.setSelLength(1);
    EXPECT_EQ(this->pane.selLength(), 2);
    EXPECT_EQ(this->pane.selText(), QStringLiteral("\r\n"));
    this->pane.setSelStart(0);
    this->pane.setSelLength(3);
    EXPECT_EQ(this->pane.selText(), QStringLiteral("ab\r\n"));
}

TYPED_TEST(EditPaneContract, SelColorColoursTheSelectionOrWhatIsWrittenNext)
{
    constexpr ColourNumber Blue = 0xFF0000;
    constexpr ColourNumber Green = 0x8000;
    this->pane.setText(QStringLiteral("abcdef"));
    this->pane.setSelStart(1);
    this->pane.setSelLength(2);
    this->pane.setSelColor(Blue);
    EXPECT_EQ(this->pane.colourAt(0), 0u);
    EXPECT_EQ(this->pane.colourAt(1), Blue);
    EXPECT_EQ(this->pane.colourAt(2), Blue);
    EXPECT_EQ(this->pane.colourAt(3), 0u);
    this->pane.setSelStart(6);
    // With nothing selected the colour waits for the next text written, here gh at 6 and 7.
    this->pane.setSelColor(Green);
    this->pane.setSelText(QStringLiteral("gh"));
    EXPECT_EQ(this->pane.colourAt(6), Green);
    EXPECT_EQ(this->pane.colourAt(7), Green);
    EXPECT_EQ(this->pane.text(), QStringLiteral("abcdefgh"));
}

TYPED_TEST(EditPaneContract, PaintingRunsLeavesTextAndSelectionAlone)
{
    constexpr ColourNumber Red = 0xFF;
    this->pane.setText(TwoLines);
    this->pane.setSelStart(1);
    this->pane.setSelLength(1);
    // Red goes on a and on cd; the selected b between them stays plain.
    this->pane.paintRuns({{0, 1, Red}, {4, 2, Red}});
    EXPECT_EQ(this->pane.colourAt(0), Red);
    EXPECT_EQ(this->pane.colourAt(1), 0u);
    EXPECT_EQ(this->pane.colourAt(4), Red);
    EXPECT_EQ(this->pane.colourAt(5), Red);
    EXPECT_EQ(this->pane.text(), TwoLines);
    EXPECT_EQ(this->pane.selStart(), 1);
    EXPECT_EQ(this->pane.selLength(), 1);
}

TYPED_TEST(EditPaneContract, NonBreakingSpacesAndTabsSurvive)
{
    const QString text = QStringLiteral("a\u00A0b\tc\r\n\r\n");
    this->pane.setText(text);
    EXPECT_EQ(this->pane.text(), text);
    EXPECT_EQ(this->pane.length(), 9);
}

// What a pane reports to its events: whether the text and whether the selection were reported changed.
struct RecordingEvents : PaneEvents
{
    void paneTextChanged(EditPane&) override { text = true; }
    void paneSelectionChanged(EditPane&) override { selection = true; }
    bool paneKeyPress(EditPane&, QChar) override { return true; }

    bool text = false;
    bool selection = false;
};

struct EventCase
{
    const char* operation;
    std::function<void(EditPane&)> run;
    // Both flags are compared for true and false alike, so a report too many fails as well as one
    // too few. Colouring selected text counts as a text change; in the case at the caret, moving
    // the caret there is what changes the selection.
    bool reportsText;
    bool reportsSelection;
};

// Each operation on "ab\r\ncd" with "b" selected, and what the pane must report of it.
const EventCase EventCases[] = {
    {"setText", [](EditPane& p) { p.setText(QStringLiteral("xy")); }, true, true},
    {"setSelStart", [](EditPane& p) { p.setSelStart(4); }, false, true},
    {"setSelLength", [](EditPane& p) { p.setSelLength(3); }, false, true},
    {"setSelText", [](EditPane& p) { p.setSelText(QStringLiteral("<b>")); }, true, true},
    {"removeText", [](EditPane& p) { p.removeText(2, 1); }, true, true},
    {"setSelColor on a selection", [](EditPane& p) { p.setSelColor(0xFF); }, true, false},
    {"setSelColor at the caret", [](EditPane& p) { p.setSelStart(1); p.setSelColor(0xFF); }, false, true},
    {"paintRuns", [](EditPane& p) { p.paintRuns({{0, 2, 0xFF}}); }, true, false},
    {"reading", [](EditPane& p) { (void)p.text(); (void)p.selText(); (void)p.colourAt(1); }, false, false},
};

TYPED_TEST(EditPaneContract, EachOperationReportsTheChangesItMakes)
{
    for (const EventCase& event : EventCases) {
        SCOPED_TRACE(event.operation);
        RecordingEvents recorded;
        this->pane.setText(TwoLines);
        this->pane.setSelStart(1);
        this->pane.setSelLength(1);
        // Attached after the setup, whose own reports must not count.
        this->pane.setEvents(&recorded);
        event.run(this->pane);
        EXPECT_EQ(recorded.text, event.reportsText);
        EXPECT_EQ(recorded.selection, event.reportsSelection);
        // The recorder ends with this round, so the pane has to let go of it first.
        this->pane.setEvents(nullptr);
    }
}

// The hidden one of a window's two panes is written to as the visible one changes; it reports
// nothing, so that one change is never handled twice.
TYPED_TEST(EditPaneContract, AHiddenPaneReportsNothing)
{
    for (const EventCase& event : EventCases) {
        SCOPED_TRACE(event.operation);
        RecordingEvents recorded;
        this->pane.setText(TwoLines);
        this->pane.setSelStart(1);
        this->pane.setSelLength(1);
        this->pane.setVisible(false);
        this->pane.setEvents(&recorded);
        event.run(this->pane);
        EXPECT_FALSE(recorded.text);
        EXPECT_FALSE(recorded.selection);
        this->pane.setEvents(nullptr);
        this->pane.setVisible(true);
    }
}

} // namespace

/*
 * Carries out editing commands on the active pane, and does nothing when there is none. Positions
 * are character offsets into a text whose line ends are a carriage return and a line feed, which
 * is why line starts lie two characters after a carriage return. The two deleting commands take a
 * snapshot before they touch the text, so the state before the deletion is the one kept.
 */
#include "core/documents/editcommands.h"

#include "core/base/commands/activepane.h"
#include "core/base/commands/snapshot.h"
#include "core/base/ports/editor.h"
#include "core/base/ports/editpane.h"
#include "core/base/ports/ui.h"
#include "core/base/state/documentwindow.h"
#include "core/base/text/leadingnumber.h"

#include <algorithm>
#include <optional>

namespace qhtml {

namespace {

constexpr double HighestLineNumber = 99999;

// Where line n (from 1) starts: after the line end of line n - 1, once the text holds n carriage
// returns. Line numbers from 0 down stand for the start of the text.
std::optional<int> lineStart(const QString& text, int line)
{
    if (line <= 0)
        return 0;
    int previous = -2; // so that line 1 starts at 0
    int carriageReturn = -1;
    for (int n = 1; n <= line; ++n) {
        if (n > 1)
            previous = carriageReturn;
        carriageReturn = int(text.indexOf(u'\r', carriageReturn + 1));
        if (carriageReturn < 0)
            return std::nullopt;
    }
    return previous + 2;
}

} // namespace

void DeleteAtCaret(Editor& editor)
{
    EditPane* pane = ActivePane(editor);
    if (!pane)
        return;
    TakeSnapshot(editor);
    const int start = pane->selStart();
    // At the end of the text, or in an empty one, there is no character after the caret to take.
    if (start >= pane->length())
        return;
    // One character at a carriage return takes the whole line end.
    pane->removeText(start, std::max(pane->selLength(), 1));
}

void SelectAll(Editor& editor)
{
    if (EditPane* pane = ActivePane(editor)) {
        pane->setSelStart(0);
        pane->setSelLength(pane->length());
    }
}

void GotoLine(Editor& editor)
{
    EditPane* pane = ActivePane(editor);
    if (!pane)
        return;
    const QString answer = editor.ui.inputBox(GotoLinePrompt, GotoLineTitle, QStringLiteral("0"));
    if (answer.isEmpty())
        return;
    const double value = leadingNumber(answer);
    // The limit is tested on the double, before rounding, so a huge number never gets as far as an
    // int. 99999 itself still passes.
    if (value > HighestLineNumber) {
        editor.ui.message(LineNumberTooHighMessage);
        return;
    }
    const std::optional<int> start = lineStart(pane->text(), roundHalfEven(value));
    if (!start) {
        editor.ui.message(NoSuchLineMessage);
        return;
    }
    pane->setSelStart(*start);
    pane->setFocus();
}

void DeleteCurrentLine(Editor& editor)
{
    EditPane* pane = ActivePane(editor);
    if (!pane)
        return;
    TakeSnapshot(editor);
    const QString text = pane->text();
    const int caret = pane->selStart();
    // The search begins before the caret, so a caret standing on a carriage return still belongs
    // to the line which that one ends. Caret 0 is handled apart because lastIndexOf takes -1 as
    // the last character.
    const int carriageReturn = caret > 0 ? int(text.lastIndexOf(u'\r', caret - 1)) : -1;
    const int start = carriageReturn < 0 ? 0 : carriageReturn + 2;
    const int lineFeed = int(text.indexOf(u'\n', caret));
    // In "ab\r\ncd\r\nef" with the caret at 5, start is 4 and end is 8, so "cd" goes with its line
    // end. On the last line the deletion runs to the end of the text, and the line end before it
    // stays.
    const int end = lineFeed < 0 ? int(text.size()) : lineFeed + 1;
    pane->removeText(start, end - start);
    pane->setFocus();
}

void RefreshWindow(Editor& editor)
{
    if (DocumentWindow* window = ActiveWindow(editor))
        window->view().repaint();
}

} // namespace qhtml

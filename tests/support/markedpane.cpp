/*
 * Turns marked text into a pane's text with its caret or selection, and a pane back into marked
 * text.
 */
#include "markedpane.h"

#include "core/base/ports/editpane.h"

namespace qhtml::test {

void setMarked(EditPane& pane, const QString& marked)
{
    QString text = marked;
    const qsizetype caret = text.indexOf(u'|');
    // A caret mark wins over brackets, which then stay in the text as ordinary characters.
    if (caret >= 0) {
        text.remove(caret, 1);
        pane.setText(text);
        pane.setSelStart(int(caret));
        return;
    }
    const qsizetype open = text.indexOf(u'[');
    const qsizetype close = text.indexOf(u']');
    if (open < 0 || close < open) {
        pane.setText(text);
        return;
    }
    // The later mark goes first, so that the offset of the earlier one still holds. For
    // "a[b\r\nc]d" the marks are at 1 and 6, which selects 6 - 1 - 1 = 4 characters from offset 1.
    text.remove(close, 1);
    text.remove(open, 1);
    pane.setText(text);
    pane.setSelStart(int(open));
    pane.setSelLength(int(close - open - 1));
}

QString marked(const EditPane& pane)
{
    QString text = pane.text();
    const int start = pane.selStart();
    if (pane.selLength() == 0)
        return text.insert(start, u'|');
    // The closing mark goes in first, as the opening one would shift its offset.
    return text.insert(start + pane.selLength(), u']').insert(start, u'[');
}

} // namespace qhtml::test

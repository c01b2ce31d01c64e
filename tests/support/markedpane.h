#pragma once

#include <QString>

namespace qhtml {
class EditPane;
}

namespace qhtml::test {

// A pane's text and selection written as one text, so that cases read at a glance: "|" marks the
// caret, "[" and "]" the selection ("ab|cd", "a[bc]d"). A text without marks has the caret at 0.
void setMarked(EditPane& pane, const QString& marked);
QString marked(const EditPane& pane);

} // namespace qhtml::test

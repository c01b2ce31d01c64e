#pragma once

#include <QString>

namespace qhtml {

struct Editor;

// The nine lines a new page starts from when there is no page template.
QString builtInSkeleton(const QString& shortDate);

// Where the caret goes in a new page: after the last "<body>" (any letter case) and the line end
// that follows it; orElse when there is none.
int caretAfterBody(const QString& page, int orElse);

// The new page for the window made at start-up: the page template, else the built-in skeleton;
// empty when LoadBlankPage is "True". Sets NewPageCaret.
QString NewPageSkeleton(Editor& editor, const QString& shortDate);

enum class PageText { Generated, AsRead };

// Puts WizardResult into the active window's fresh pane with the caret at NewPageCaret; the window
// is unchanged and its undo history empty. Generated text takes the tag case; text read from a
// file goes in exactly as it was read.
void InsertNewPageText(Editor& editor, int slot, PageText kind = PageText::Generated);

// A new untitled window holding WizardResult with the caret at NewPageCaret, on a tab of its own.
void CreateDocumentWindow(Editor& editor);

} // namespace qhtml

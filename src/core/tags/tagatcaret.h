#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace qhtml {

struct Editor;

// Double-clicking inside a tag of a pane opens the Tag Editor on that tag.

// How far a double-click looks for the tag around the caret: the "<" among the characters before
// the caret, the ">" among those from the caret on.
constexpr int TagSearchBefore = 201;
constexpr int TagSearchAfter = 200;

// What WizardResult holds while a double-click is handled: no tag found yet.
inline const QString NoTagAtCaret = QStringLiteral("NO");

// A tag in a text: where its "<" stands and how long it is up to its ">".
struct TagSpan
{
    int start = 0;
    int length = 0;

    bool operator==(const TagSpan&) const = default;
};

// The tag the caret stands in: the nearest "<" or ">" before the caret (within TagSearchBefore
// characters) must be a "<", and the nearest of them from the caret on (within TagSearchAfter) a
// ">". Nothing otherwise.
std::optional<TagSpan> tagAtCaret(const QString& text, int caret);

namespace Dialog {
// The Tag Editor ("Editclick"), opened on a whole tag: the new tag in the tag case, nothing when
// it was cancelled.
struct TagEditor
{
    using Show = std::function<std::optional<QString>(Editor&, const QString& tag)>;
};
} // namespace Dialog

// When the caret of the active pane stands in a tag: selects the tag and opens the Tag Editor on
// it, with an undo snapshot taken first; a new tag takes the old one's place and is left selected.
// WizardResult then holds the tag edit request; otherwise nothing happens and it stays as it was.
void DetectTagAtCaret(Editor& editor);

// A double-click in a pane of the active window.
void PaneDoubleClicked(Editor& editor);

} // namespace qhtml

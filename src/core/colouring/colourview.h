#pragma once

namespace qhtml {

struct Editor;

// Paints the markup of the active pane in the five colours. With ten or more characters selected
// only the selection is painted and the caret goes to its start; otherwise the whole text from the
// 1-based position start, and the selection stays.
void ColourHtml(Editor& editor, int start = 1);

// After the whole text was replaced: colours it again when AutoColourHtml is on, else paints it
// plain. WizardResult set to PlainViewRequest asks for plain painting whatever the setting says.
void RefreshColouring(Editor& editor);

} // namespace qhtml

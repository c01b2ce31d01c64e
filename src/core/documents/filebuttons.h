#pragma once

namespace qhtml {

struct Editor;

// The toolbar's file buttons. After saving, "Save All" is enabled only while some open window
// still holds changes.
void OpenButton(Editor& editor);
void SaveButton(Editor& editor);
void SaveAllButton(Editor& editor);

} // namespace qhtml

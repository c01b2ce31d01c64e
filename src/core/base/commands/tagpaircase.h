#pragma once

namespace qhtml {

struct Editor;

// Takes a snapshot, folds the tag parts of TagPair to the tag case and remembers it as the last
// tag pair.
void ApplyTagCase(Editor& editor);

} // namespace qhtml

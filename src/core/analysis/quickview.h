#pragma once

#include <QString>

#include <functional>

namespace qhtml {

struct Editor;
struct PlacedRun;

// The quick view (QV2): shows a page's text laid out roughly as a browser would, until closed.
namespace Dialog {
struct QuickView
{
    using Show = std::function<void(Editor&, const QString& page)>;
};
} // namespace Dialog

// "&Quick View": the active pane's text in the quick view. Nothing in the document changes.
void OpenQuickView(Editor& editor);

// A click on a label of the quick view: a label in the link colour tells which label it is.
void QuickViewLabelClicked(Editor& editor, const PlacedRun& label);

} // namespace qhtml

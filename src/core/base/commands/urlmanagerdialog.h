#pragma once

#include "core/base/commands/modaldialog.h"

#include <functional>

namespace qhtml {

struct Editor;

namespace Dialog {
// The URL manager, where the person edits the saved URL list. Named here, beside the list, so that
// the URL Wizard can open it too. OK stores the list and gives the URL of the last entry stored;
// nothing when cancelled or when the list was left empty.
struct UrlManager
{
    using Show = std::function<DialogResult(Editor&)>;
};
} // namespace Dialog

} // namespace qhtml

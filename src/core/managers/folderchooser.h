#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace qhtml {

struct Editor;

namespace Dialog {
// The folder chooser "Folder ?", opened at a start folder: the chosen folder, nothing when cancelled.
struct FolderChooser
{
    using Show = std::function<std::optional<QString>(Editor&, const QString& startFolder)>;
};
} // namespace Dialog

// Asks for a folder, starting at the one in WizardResult. Leaves the chosen folder, ending in "/",
// in WizardResult, or the cancel marker.
void ChooseFolder(Editor& editor);

} // namespace qhtml

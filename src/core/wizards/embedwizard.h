#pragma once

#include "core/base/commands/modaldialog.h"

#include <QString>

#include <functional>
#include <optional>

namespace qhtml {

class Ui;
struct Editor;

// What the person filled in on the embedded document dialog, as typed.
struct EmbedFields
{
    QString file;
    QString width;
    QString height;
};

inline const QString EmbedDialogCaption = QStringLiteral("Embedded Document");

namespace Dialog {
struct EmbeddedDocument
{
    using Show = std::function<DialogResult(Editor&)>;
};
} // namespace Dialog

// The EMBED tag, before the tag case: the file (as a well-formed URL) always, the height and the
// width when filled.
QString BuildEmbed(const EmbedFields& fields);

// The "..." of the file: any file, its path as chosen; nothing when cancelled.
std::optional<QString> BrowseForEmbeddedFile(Ui& ui);

// Runs the embedded document dialog with the link dialogs' marker: its tag replaces the selection
// in the tag case, the pane takes the focus and TagPair is emptied. False when it was cancelled.
bool RunEmbedDialog(Editor& editor, const std::function<DialogResult()>& show);

} // namespace qhtml

#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace qhtml {

struct Editor;

// The Meta Wizard gives the attribute text of one META tag, typed or copied from its examples.

inline const QString MetaWizardCaption = QStringLiteral("Meta Wizard");
inline const QString MetaWizardInfo = QStringLiteral(
    "Sorry Under Contruction the next version will support not only meta but many java examples and Scripts "
    "including Active X");
// The examples the wizard offers, in list order.
inline const QStringList MetaExamples = {
    QStringLiteral("name=\"GENERATOR\" content=\"Mozilla/3.0b3Gold (Win32)\""),
    QStringLiteral("http-equiv=\"REFRESH\" content=\"20; URL=\" target=\"textarea\""),
    QStringLiteral("name=\"KeyWords\" content=\"multimedia, imaging, video,photography,genelogy, producer\""),
};

namespace Dialog {
// The Meta Wizard: the Meta box's text on "&Done", nothing when cancelled.
struct MetaWizard
{
    using Show = std::function<std::optional<QString>(Editor&)>;
};
} // namespace Dialog

// The META tag around the attribute text, before the tag case.
QString BuildMeta(const QString& attributes);

// Runs the Meta Wizard: its META tag replaces the selection in the tag case, and TagPair is emptied
// afterwards. Neither the extras bar steps aside nor a snapshot is taken before the dialog; the
// insertion takes its own. False when it was cancelled.
bool RunMetaWizard(Editor& editor, const std::function<std::optional<QString>()>& show);

} // namespace qhtml

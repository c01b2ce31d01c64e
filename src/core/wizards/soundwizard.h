#pragma once

#include "core/base/commands/modaldialog.h"
#include "core/wizards/wizardframe.h"

#include <QString>
#include <QStringList>

namespace qhtml {

struct Editor;

// What the person filled in on the background sound dialog, as typed.
struct SoundFields
{
    QString file;
    QString loop;
};

inline const QString SoundDialogCaption = QStringLiteral("Background Sound");
inline const QString InfiniteLoop = QStringLiteral("Infinite");
// The loop list; any other text may be typed.
inline const QStringList SoundLoops = QStringList{InfiniteLoop} + numberItems(1, 10);

namespace Dialog {
struct BackgroundSound
{
    using Show = std::function<DialogResult(Editor&)>;
};
} // namespace Dialog

// The BGSOUND tag, before the tag case. The LOOP attribute is always written: INFINITE for
// "Infinite" in any letter case, else the loop text as typed, empty too.
QString BuildBackgroundSound(const SoundFields& fields);

} // namespace qhtml

#pragma once

#include <QString>

namespace qhtml {

// The values a modal dialog leaves in WizardResult when it was cancelled, and a few one-shot
// requests. They never reach a document; each dialog and the commands that open it share one.
namespace Marker {
inline const QString Cancel = QStringLiteral("<--``3234");
inline const QString ProjectCancel = QStringLiteral("£^$%£292£");
inline const QString LinkDialog = QStringLiteral("$*&$%883");
inline const QString MetaCancel = QStringLiteral("&£*£&£**");
inline const QString SortCancel = QStringLiteral("*287283&&");
inline const QString FramesCancel = QStringLiteral("JDJNSH182873£*");
inline const QString CustomTagCancel = QStringLiteral("£*£*£*£*£");
inline const QString NewDocCancel = QStringLiteral("*£34543$&%");
inline const QString InternalLinkCancel = QStringLiteral("&*$&DJJJ");
inline const QString TagEditCancel = QStringLiteral("*&*^&**");
inline const QString PlainViewRequest = QStringLiteral("222s3");
inline const QString TagEditRequest = QStringLiteral("GO");
} // namespace Marker

} // namespace qhtml

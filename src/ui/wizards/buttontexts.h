#pragma once

#include <QString>

namespace qhtml::ButtonText {

// The texts of the buttons the wizard dialogs share.
inline const QString Ok = QStringLiteral("&OK");
inline const QString Preview = QStringLiteral("&Preview");
inline const QString Quick = QStringLiteral("&Quick");
inline const QString Help = QStringLiteral("&Help");
inline const QString Cancel = QStringLiteral("&Cancel");

} // namespace qhtml::ButtonText

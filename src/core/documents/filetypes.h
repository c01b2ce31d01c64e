#pragma once

#include <QString>

namespace qhtml {

// The document types of the open and save dialogs, "All Web Documents" first.
inline const QString WebDocumentFilter = QStringLiteral(
    "All Web Documents (*.htm,*.html)|*.htm;*.html|PC HTML (*.htm)|*.htm|UNIX HTML (*.html)|*.html|"
    "MINI HTML (*.h)|*.h|HTML+ (*.xbm)|*.xbm|Text (*.txt)|*.txt|Template Files (*.tpl)|*.tpl|All Files (*.*)|*.*");

} // namespace qhtml

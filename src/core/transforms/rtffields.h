#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace qhtml {

// The target of a HYPERLINK field, from its instruction (HYPERLINK "URL" \l "anchor" \o "tip"):
// the URL, with "#" and the anchor when one is named; nothing when the field is no hyperlink or
// names no target. A target with a scheme is taken only for the schemes a page links to (http,
// https, ftp, mailto, file, news): a javascript: or data: target from a file of unknown origin
// would run in the page, so its text stays without the link.
std::optional<QString> hyperlinkTarget(QStringView instruction);

// The text a MACROBUTTON field shows in place of a result (MACROBUTTON Name text to show), which
// templates use for the fields a person fills in; nothing for another field.
std::optional<QString> macroButtonText(QStringView instruction);

} // namespace qhtml

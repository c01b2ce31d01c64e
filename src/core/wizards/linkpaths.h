#pragma once

#include <QString>

namespace qhtml {

struct AppSettings;

// What a link points at: a page (or any document a link opens), or a picture, sound or other
// media file that the page embeds.
enum class LinkKind { PageLink, PictureLink };

// What a local file becomes in a link: "file://" and its absolute path.
QString localLinkText(const QString& path);

// The text written into the HTML for a local link text ("file:///home/ann/web/img/logo.gif"):
// - unchanged when KeepLocalFileRefs is on;
// - a picture inside HtmlFolder: its path below that folder ("img/logo.gif"), whatever the
//   folder's letter case;
// - anything else: the file name, after the project's web path for its kind when FullWebPaths
//   is on. A page never keeps its folders.
QString ResolveLinkPath(const QString& text, LinkKind kind, const AppSettings& settings);

} // namespace qhtml

#pragma once

#include "core/base/state/tagstate.h"

#include <QString>

namespace qhtml {

struct AppSettings;

// The two kinds of file the project manager and the file panes list: pages and pictures.
enum class ProjectSide { Pages, Pictures };

// The tags a file of a side becomes in a page: a link around the selection for a page
// (<A HREF="...">, </A>), an image element for a picture (<IMG SRC="...">). The address is the
// file's resolved link text, written as a well-formed URL.
TagPair FileLinkTags(const AppSettings& settings, ProjectSide side, const QString& path);

// The empty link and the empty image element the panes' two icons drag.
TagPair EmptyLinkTags(ProjectSide side);

} // namespace qhtml

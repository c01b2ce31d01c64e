/*
 * Turns a file's path into the tags that link to it or show it. The path becomes link text, is
 * resolved by the settings for its kind, and is made a well-formed URL before the tags enclose it.
 */
#include "core/managers/filelinks.h"

#include "core/wizards/linkpaths.h"
#include "core/wizards/urltext.h"

namespace qhtml {

namespace {

TagPair tagsAround(ProjectSide side, const QString& address)
{
    if (side == ProjectSide::Pages)
        return {QStringLiteral("<A HREF=\"") + address + QStringLiteral("\">"), QStringLiteral("</A>")};
    return {QStringLiteral("<IMG SRC=\"") + address + QStringLiteral("\">"), QString()};
}

} // namespace

TagPair FileLinkTags(const AppSettings& settings, ProjectSide side, const QString& path)
{
    const LinkKind kind = side == ProjectSide::Pages ? LinkKind::PageLink : LinkKind::PictureLink;
    return tagsAround(side, wellFormedUrl(ResolveLinkPath(localLinkText(path), kind, settings)));
}

TagPair EmptyLinkTags(ProjectSide side)
{
    return tagsAround(side, QString());
}

} // namespace qhtml

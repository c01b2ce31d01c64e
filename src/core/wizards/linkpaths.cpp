#include "core/wizards/linkpaths.h"

#include "core/base/state/appsettings.h"
#include "core/base/text/pathtext.h"

#include <optional>

namespace qhtml {

namespace {

const QString LocalLinkPrefix = QStringLiteral("file://");

// The path of a local link text below HtmlFolder, or nothing when it lies elsewhere. The folder
// is compared as a whole folder, so /home/ann/web does not take in /home/ann/website.
std::optional<QString> pathBelow(const QString& text, const QString& htmlFolder)
{
    if (htmlFolder.isEmpty())
        return std::nullopt;
    const QString folder = LocalLinkPrefix + withClosingSlash(htmlFolder);
    if (!text.startsWith(folder, Qt::CaseInsensitive))
        return std::nullopt;
    QString rest = text.mid(folder.size());
    if (rest.startsWith(u'/'))
        rest.remove(0, 1);
    return rest;
}

} // namespace

QString localLinkText(const QString& path)
{
    return LocalLinkPrefix + path;
}

QString ResolveLinkPath(const QString& text, LinkKind kind, const AppSettings& settings)
{
    if (settings.keepLocalFileRefs())
        return text;
    if (kind == LinkKind::PictureLink) {
        if (const std::optional<QString> below = pathBelow(text, settings.HtmlFolder))
            return *below;
    }
    const QString fileName = fileNamePart(text);
    if (!settings.FullWebPaths)
        return fileName;
    return (kind == LinkKind::PageLink ? settings.ProjectHomeWebPath : settings.ProjectImagesWebPath) + fileName;
}

} // namespace qhtml

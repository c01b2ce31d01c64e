/*
 * Checks how the path of a chosen local file becomes the text of a link or picture source. Each
 * row goes through localLinkText first and then through ResolveLinkPath, whose result depends on
 * the kind of link and on five settings. No editor or real file is involved, since the paths are
 * handled as text.
 */
#include "core/base/state/appsettings.h"
#include "core/wizards/linkpaths.h"

#include <gtest/gtest.h>

using namespace qhtml;

namespace {

TEST(ResolveLinkPath, TurnsALocalFileIntoTheLinkText)
{
    constexpr LinkKind Page = LinkKind::PageLink;
    constexpr LinkKind Picture = LinkKind::PictureLink;
    const QString web = QStringLiteral("/home/ann/web/");
    struct Case
    {
        const char* what;
        QString htmlFolder;
        bool fullWebPaths;
        int keepLocalFileRefs;
        LinkKind kind;
        QString path;
        QString link;
    };
    // KeepLocalFileRefs wins over the other settings and gives the file URL unchanged. Otherwise a
    // picture inside HtmlFolder keeps its path below that folder, so /home/ann/web/img/logo.gif
    // becomes img/logo.gif. Other pictures, and pages even when they lie inside HtmlFolder, are
    // cut to the file name, which gets the web path in front when FullWebPaths is on. The folder
    // is compared without regard to letter case and up to a whole folder name, so
    // /home/ann/website does not count as inside /home/ann/web.
    const Case cases[] = {
        {"picture inside HtmlFolder", web, true, 0, Picture, "/home/ann/web/img/logo.gif", "img/logo.gif"},
        {"folder in other letter case, no closing slash", "/HOME/Ann/Web", true, 0, Picture,
         "/home/ann/web/img/logo.gif", "img/logo.gif"},
        {"the picture keeps its own letter case", web, true, 0, Picture, "/home/ann/web/Img/Logo.GIF",
         "Img/Logo.GIF"},
        {"picture directly in HtmlFolder", web, true, 0, Picture, "/home/ann/web/logo.gif", "logo.gif"},
        {"picture outside, full web paths", web, true, 0, Picture, "/home/ann/art/logo.gif", "pics/logo.gif"},
        {"picture outside, bare name", web, false, 0, Picture, "/home/ann/art/logo.gif", "logo.gif"},
        {"a folder whose name only starts like HtmlFolder is outside it", "/home/ann/web", true, 0, Picture,
         "/home/ann/website/logo.gif", "pics/logo.gif"},
        {"no HtmlFolder: every picture is outside", "", true, 0, Picture, "/home/ann/web/logo.gif",
         "pics/logo.gif"},
        {"page in a sub-folder, bare name", web, false, 0, Page, "/home/ann/web/sub/about.htm", "about.htm"},
        {"page in a sub-folder, full web paths", web, true, 0, Page, "/home/ann/web/sub/about.htm",
         "site/about.htm"},
        {"page elsewhere", web, true, 0, Page, "/tmp/about.htm", "site/about.htm"},
        {"kept local reference, picture", web, true, 1, Picture, "/home/ann/web/img/logo.gif",
         "file:///home/ann/web/img/logo.gif"},
        {"kept local reference, page", web, false, 1, Page, "/home/ann/web/sub/about.htm",
         "file:///home/ann/web/sub/about.htm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AppSettings settings;
        settings.HtmlFolder = c.htmlFolder;
        settings.FullWebPaths = c.fullWebPaths;
        settings.KeepLocalFileRefs = c.keepLocalFileRefs;
        // Two different prefixes show which setting was used: pages must get site/ and pictures
        // pics/.
        settings.ProjectHomeWebPath = QStringLiteral("site/");
        settings.ProjectImagesWebPath = QStringLiteral("pics/");
        EXPECT_EQ(ResolveLinkPath(localLinkText(c.path), c.kind, settings), c.link);
    }
}

TEST(ResolveLinkPath, EmptyWebPathsGiveTheBareFileName)
{
    AppSettings settings;
    // The file lies outside this folder, so the picture cannot take the relative path and both
    // kinds end up with the name alone.
    settings.HtmlFolder = QStringLiteral("/home/ann/web/");
    for (const LinkKind kind : {LinkKind::PageLink, LinkKind::PictureLink})
        EXPECT_EQ(ResolveLinkPath(QStringLiteral("file:///srv/x/logo.gif"), kind, settings), QStringLiteral("logo.gif"));
}

} // namespace

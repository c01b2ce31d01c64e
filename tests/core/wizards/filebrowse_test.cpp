/*
 * Checks the helpers that turn a file dialog's answer into a chosen path and the link a page
 * should use for it. The fixture pairs a scripted UI with settings whose folders and web paths are
 * fixed. An answer is queued with answerFile before a helper runs; the helper then consumes it,
 * and the UI keeps the dialog request it was given. The tests compare the returned path and link,
 * the recorded request, and the empty result of a cancelled dialog.
 */
#include "core/base/state/appsettings.h"
#include "scriptedui.h"
#include "core/wizards/filebrowse.h"

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

class FileBrowse : public ::testing::Test
{
protected:
    // The web paths differ from the folder names on purpose, so an expected link such as
    // site/about.htm or pics/tune.mid shows which setting it was built from.
    FileBrowse()
    {
        settings.HtmlFolder = QStringLiteral("/home/ann/web/");
        settings.PicturesFolder = QStringLiteral("/home/ann/web/img/");
        settings.ProjectHomeWebPath = QStringLiteral("site/");
        settings.ProjectImagesWebPath = QStringLiteral("pics/");
    }

    ScriptedUi ui;
    AppSettings settings;
};

TEST_F(FileBrowse, EachButtonOpensItsDialogAndResolvesTheChosenFile)
{
    struct Case
    {
        // A callable without arguments lets one loop drive helpers that take different parameters.
        std::function<std::optional<BrowsedFile>()> browse;
        FileDialogRequest request;
        QString path;
        QString link;
    };
    const QString pageFilter =
        QStringLiteral("All Web Documents (*.htm,*.html)|*.htm;*.html|PC HTML (*.htm)|*.htm|UNIX HTML (*.html)|"
                       "*.html|MINI HTML (*.h)|*.h|HTML+ (*.xbm)|*.xbm|Text (*.txt)|*.txt|Template Files (*.tpl)|"
                       "*.tpl|All Files (*.*)|*.*");
    // The links follow different rules. A page keeps just its file name behind ProjectHomeWebPath,
    // so web/sub/about.htm loses sub and becomes site/about.htm. The picture lies below HtmlFolder
    // and becomes relative to it, img/logo.gif. The sound lies outside that folder, so its bare
    // name goes behind ProjectImagesWebPath, giving pics/tune.mid.
    const Case cases[] = {
        {[&] { return BrowseForPage(ui, settings, LinkToFileTitle); },
         {QStringLiteral("Link to file ?"), settings.HtmlFolder, QString(), pageFilter},
         QStringLiteral("/home/ann/web/sub/about.htm"), QStringLiteral("site/about.htm")},
        {[&] { return BrowseForPage(ui, settings, FileUrlTitle); },
         {QStringLiteral("File URL ?"), settings.HtmlFolder, QString(), pageFilter},
         QStringLiteral("/home/ann/web/index.htm"), QStringLiteral("site/index.htm")},
        {[&] { return BrowseForPicture(ui, settings); },
         {QStringLiteral("Picture ?"), settings.PicturesFolder, QString(),
          QStringLiteral("All Picture Types|*.gif;*.bmp;*.ico;*.jpg;*.mov;*.avi;*.iff;*.cdr;*.cgm;*.clp;*.cut;*.dib;"
                         "*.drw;*.dxf;*.gem;*.hgl;*.img;*.jif;*.lbm;*.mac;*.msp;*.pdm;*.pcd;*.pcx;*.pgm;*.pic;*.png;"
                         "*.ppm;*.psd;*.ras;*.raw;*.rle;*.tga;*.tif;*.wmf;*.wpg|All Files (*.*)|*.*")},
         QStringLiteral("/home/ann/web/img/logo.gif"), QStringLiteral("img/logo.gif")},
        {[&] { return BrowseForSound(ui, settings); },
         {QStringLiteral("Sound ?"), settings.PicturesFolder, QString(),
          QStringLiteral("Media Files (*.MID)|*.mid|WAV Files (*.WAV)|*.wav|All Files (*.*)|*.*")},
         QStringLiteral("/home/ann/music/tune.mid"), QStringLiteral("pics/tune.mid")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        // Requests pile up in the UI, so the list is emptied to let the comparison below demand
        // exactly one dialog per case.
        ui.fileDialogs.clear();
        ui.answerFile(c.path);
        EXPECT_EQ(c.browse(), (BrowsedFile{c.path, c.link}));
        EXPECT_EQ(ui.fileDialogs, QList<FileDialogRequest>{c.request});
    }
}

TEST_F(FileBrowse, CancellingGivesNothing)
{
    // An empty path stands for a cancelled dialog; one is queued for each of the three calls.
    ui.answerFile(QString());
    ui.answerFile(QString());
    ui.answerFile(QString());
    EXPECT_FALSE(BrowseForPage(ui, settings, LinkToFileTitle));
    EXPECT_FALSE(BrowseForPicture(ui, settings));
    EXPECT_FALSE(BrowseForSound(ui, settings));
}

TEST_F(FileBrowse, KeptLocalReferencesGiveTheFileUrl)
{
    // With this set, the picture that gives img/logo.gif in the table above keeps its full path as
    // a file URL instead.
    settings.KeepLocalFileRefs = 1;
    ui.answerFile(QStringLiteral("/home/ann/web/img/logo.gif"));
    EXPECT_EQ(BrowseForPicture(ui, settings)->link, QStringLiteral("file:///home/ann/web/img/logo.gif"));
}

} // namespace

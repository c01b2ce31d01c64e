#include "core/base/commands/framecommands.h"
#include "core/base/state/filepanes.h"
#include "core/base/commands/markers.h"
#include "core/managers/filepanecommands.h"
#include "core/managers/folderchooser.h"
#include "core/wizards/imagewizard.h"
#include "core/wizards/linkwizard.h"
#include "markedpane.h"
#include "testeditor.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

class FilePaneCommands : public ::testing::Test
{
protected:
    FilePaneCommands()
    {
        // The folders must exist on disk, because pointing a list at a missing folder leaves the
        // list as it was.
        QDir().mkpath(pages);
        QDir().mkpath(pictures);
        t.state.settings.HtmlFolder = pages;
        t.state.settings.PicturesFolder = pictures;
        t.state.settings.ProjectHomeWebPath = QStringLiteral("http://www.example.org/");
        t.state.settings.ProjectImagesWebPath = QStringLiteral("http://www.example.org/img/");
    }

    TestEditor t;
    // Declared after t on purpose: members are initialised in the order of declaration, and both
    // paths are built from t.home.
    const QString pages = t.home.path(QStringLiteral("site/"));
    const QString pictures = t.home.path(QStringLiteral("art/"));
};

TEST(ListedFiles, TakeThePatternsWhateverTheLetterCase)
{
    TestHome home;
    const QString folder = home.path(QStringLiteral("mixed/"));
    // Mixed letter case checks the matching. "page.php" and "photo.jpeg" carry endings that
    // neither list takes.
    for (const char* name : {"index.htm", "B.HTML", "notes.txt", "page.php", "logo.GIF", "photo.jpeg", "a.png", "x.h"})
        TestHome::write(folder + QString::fromLatin1(name), "x");
    // A directory whose name fits the page patterns; it must not appear among the files.
    QDir().mkpath(folder + QStringLiteral("folder.htm"));
    EXPECT_EQ(listedFiles(folder, PageFilePatterns),
              (QStringList{QStringLiteral("B.HTML"), QStringLiteral("index.htm"), QStringLiteral("notes.txt"), QStringLiteral("x.h")}));
    EXPECT_EQ(listedFiles(folder, PictureFilePatterns), (QStringList{QStringLiteral("a.png"), QStringLiteral("logo.GIF")}));
    EXPECT_TRUE(listedFiles(home.path(QStringLiteral("missing/")), PageFilePatterns).isEmpty());
    // Tested apart from the missing folder because QDir reads an empty path as the current folder,
    // whose files must not be listed.
    EXPECT_TRUE(listedFiles(QString(), PageFilePatterns).isEmpty());
}

TEST_F(FilePaneCommands, TheSwitchPointsTheListsAndDocksBySideBarLeft)
{
    t.openWindow();
    t.state.settings.SideBarLeft = false;
    EXPECT_EQ(FilePaneSwitchCaption(t.frame.filePaneState), QStringLiteral("&Open"));
    // The switch both opens the panes and points the lists, as no PointFilePanes call comes before
    // it. The caption names what the next click does, so it reads "&Close" while the panes are
    // open.
    ToggleFilePanes(t.editor);
    EXPECT_TRUE(t.frame.filePaneState.open());
    EXPECT_FALSE(t.frame.filePaneState.left());
    EXPECT_EQ(t.frame.filePaneState.pageFolder(), pages);
    EXPECT_EQ(t.frame.filePaneState.pictureFolder(), pictures);
    EXPECT_EQ(FilePaneSwitchCaption(t.frame.filePaneState), QStringLiteral("&Close"));
    ToggleFilePanes(t.editor);
    EXPECT_FALSE(t.frame.filePaneState.open());
    EXPECT_EQ(FilePaneSwitchCaption(t.frame.filePaneState), QStringLiteral("&Open"));
}

TEST_F(FilePaneCommands, AFolderThatDoesNotExistLeavesItsListAsItWas)
{
    PointFilePanes(t.editor);
    // This folder is not created, so the second call has to keep the page list on the folder set
    // by the first.
    t.state.settings.HtmlFolder = t.home.path(QStringLiteral("gone/"));
    PointFilePanes(t.editor);
    EXPECT_EQ(t.frame.filePaneState.pageFolder(), pages);
}

TEST_F(FilePaneCommands, StartUpShowsThePanesOnlyWhenOpenSideBarIsOn)
{
    for (const bool open : {false, true}) {
        t.state.settings.OpenSideBar = open;
        // Always the opposite of OpenSideBar, so that mixing up the two settings would fail in
        // both rounds.
        t.state.settings.SideBarLeft = !open;
        PlaceFilePanes(t.editor);
        EXPECT_EQ(t.frame.filePaneState.open(), open);
        EXPECT_EQ(t.frame.filePaneState.left(), !open);
    }
}

TEST_F(FilePaneCommands, AFolderButtonChoosesTheListsFolderInMemory)
{
    PointFilePanes(t.editor);
    QString offered;
    t.ui.dialogs.set<Dialog::FolderChooser>([&](Editor&, const QString& start) {
        offered = start;
        // Given without a closing slash; the list and the settings both receive it with one, which
        // file names and web paths are appended to.
        return std::optional<QString>(t.home.path(QStringLiteral("other")));
    });
    ChooseFileListFolder(t.editor, ProjectSide::Pictures);
    EXPECT_EQ(offered, pictures);
    EXPECT_EQ(t.frame.filePaneState.pictureFolder(), t.home.path(QStringLiteral("other/")));
    EXPECT_EQ(t.state.settings.PicturesFolder, t.home.path(QStringLiteral("other/")));

    // An empty optional is a cancelled chooser: neither the setting nor the list may change.
    t.ui.dialogs.set<Dialog::FolderChooser>([](Editor&, const QString&) { return std::optional<QString>(); });
    ChooseFileListFolder(t.editor, ProjectSide::Pages);
    EXPECT_EQ(t.state.settings.HtmlFolder, pages);
    EXPECT_EQ(t.frame.filePaneState.pageFolder(), pages);
}

TEST_F(FilePaneCommands, APressedFileIsWhatADragDrops)
{
    PointFilePanes(t.editor);
    // The address is the project's web path plus the file name, with the blank written as %20. An
    // image tag has no closing part, so the second half of its pair is empty.
    ASSERT_TRUE(PrepareFileDrag(t.editor, ProjectSide::Pages, QStringLiteral("about us.htm")));
    EXPECT_EQ(t.state.tags.dragTagPair,
              (TagPair{QStringLiteral("<A HREF=\"http://www.example.org/about%20us.htm\">"), QStringLiteral("</A>")}));
    ASSERT_TRUE(PrepareFileDrag(t.editor, ProjectSide::Pictures, QStringLiteral("logo.gif")));
    EXPECT_EQ(t.state.tags.dragTagPair, (TagPair{QStringLiteral("<IMG SRC=\"http://www.example.org/img/logo.gif\">"), QString()}));
    // No file under the mouse means there is nothing to drag, which the result tells the caller.
    EXPECT_FALSE(PrepareFileDrag(t.editor, ProjectSide::Pages, QString()));
    // The icons stand for no particular file and give the same tags with an empty address.
    PrepareIconDrag(t.editor, ProjectSide::Pages);
    EXPECT_EQ(t.state.tags.dragTagPair, (TagPair{QStringLiteral("<A HREF=\"\">"), QStringLiteral("</A>")}));
    PrepareIconDrag(t.editor, ProjectSide::Pictures);
    EXPECT_EQ(t.state.tags.dragTagPair, (TagPair{QStringLiteral("<IMG SRC=\"\">"), QString()}));
}

TEST_F(FilePaneCommands, DoubleClickOpensAPageThroughThePageReader)
{
    t.openWindow();
    PointFilePanes(t.editor);
    TestHome::write(pages + QStringLiteral("index.htm"), "<HTML>\r\n</HTML>\r\n");
    // The length is passed explicitly, since the constructor would otherwise stop at the zero byte
    // and write only "a".
    TestHome::write(pages + QStringLiteral("binary.htm"), QByteArray("a\0b", 3));
    FileDoubleClicked(t.editor, ProjectSide::Pages, QStringLiteral("index.htm"));
    EXPECT_EQ(t.state.documents.tabs.size(), 2);
    EXPECT_EQ(t.pane().text(), QStringLiteral("<HTML>\r\n</HTML>\r\n"));
    FileDoubleClicked(t.editor, ProjectSide::Pages, QStringLiteral("binary.htm"));
    // The page with the zero byte is refused with one message, and no tab is left behind for it.
    EXPECT_EQ(t.state.documents.tabs.size(), 2);
    EXPECT_EQ(t.ui.messages.size(), 1);
    FileDoubleClicked(t.editor, ProjectSide::Pages, QString());
    EXPECT_EQ(t.ui.messageTexts().last(), QStringLiteral("NO HTML FILE SELECTED"));
    FileDoubleClicked(t.editor, ProjectSide::Pictures, QStringLiteral("logo.gif"));
    // Still two messages: a double click on a picture reports nothing.
    EXPECT_EQ(t.ui.messages.size(), 2);
}

TEST_F(FilePaneCommands, DoubleClickOnAnIconRunsItsWizard)
{
    t.openMarked(QStringLiteral("a|b"));
    t.ui.dialogs.set<Dialog::LinkWizard>([](Editor&) { return DialogResult(TagPair{QStringLiteral("<A HREF=\"x.htm\">x</A>"), QString()}); });
    t.ui.dialogs.set<Dialog::ImageWizard>([](Editor&) { return DialogResult(TagPair{QStringLiteral("<IMG SRC=\"y.gif\">"), QString()}); });
    // The first result goes in at the caret, which then stands behind it, so the second result
    // follows directly and "b" stays last.
    IconDoubleClicked(t.editor, ProjectSide::Pages);
    IconDoubleClicked(t.editor, ProjectSide::Pictures);
    EXPECT_EQ(marked(t.pane()), QStringLiteral("a<A HREF=\"x.htm\">x</A><IMG SRC=\"y.gif\">|b"));
}

} // namespace

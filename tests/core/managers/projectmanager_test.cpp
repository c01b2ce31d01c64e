/*
 * Drives the project manager's operations without a real dialog: opening, saving, loading, pasting
 * links, deleting, renaming and finishing. Answers are queued on the test interface before a call,
 * and the prompts and messages it recorded are compared afterwards. The fixture gives the tests
 * real folders under a temporary home, so file effects are checked on disk. Settings are the
 * shared state: the operations read folders and web addresses from them and write changes back, in
 * some cases to the settings file too.
 */
#include "core/base/commands/markers.h"
#include "core/base/program/settingsfile.h"
#include "core/managers/projectfile.h"
#include "core/managers/projectmanager.h"
#include "markedpane.h"
#include "testeditor.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

class ProjectManager : public ::testing::Test
{
protected:
    // The body runs after the members below are initialized, so the three paths are ready for use
    // here although they are declared later.
    ProjectManager()
    {
        AppSettings& s = t.state.settings;
        s.HtmlFolder = pages;
        s.PicturesFolder = pictures;
        s.ProjectHomeWebPath = QStringLiteral("http://www.example.org/");
        s.ProjectImagesWebPath = QStringLiteral("http://www.example.org/img/");
        QDir().mkpath(pages);
        QDir().mkpath(pictures);
        QDir().mkpath(projects);
    }

    // Must stay the first member, because the paths below are built from its home folder and
    // members are initialized in the order of declaration.
    TestEditor t;
    // The closing slash matters, since the tests append file names directly to these folders.
    const QString pages = t.home.path(QStringLiteral("site/"));
    const QString pictures = t.home.path(QStringLiteral("art/"));
    const QString projects = t.home.programFolder() + QStringLiteral("projects/");
};

TEST_F(ProjectManager, OpensWithTheSettingsAndShowsTheProjectByItsName)
{
    // Opening has a side effect: the full path stored here is replaced in the settings by the bare
    // name, as the last check shows.
    t.state.settings.ProjectFile = QStringLiteral("/home/ann/qp/projects/site.prj");
    const ProjectManagerFields fields = OpenProjectManager(t.state);
    EXPECT_EQ(fields.pageFolder, pages);
    EXPECT_EQ(fields.pictureFolder, pictures);
    EXPECT_EQ(fields.homeWebPath, QStringLiteral("http://www.example.org/"));
    EXPECT_EQ(fields.imagesWebPath, QStringLiteral("http://www.example.org/img/"));
    EXPECT_TRUE(fields.fullWebPaths);
    EXPECT_EQ(fields.projectName, QStringLiteral("site"));
    EXPECT_EQ(t.state.settings.ProjectFile, QStringLiteral("site"));
}

TEST_F(ProjectManager, SaveAsWritesTheSettingsNotTheDialogsFields)
{
    const QString path = projects + QStringLiteral("site.prj");
    t.ui.answerFile(path);
    ASSERT_TRUE(SaveProjectAs(t.editor));
    // QList::value gives a default request when none was recorded, so a missing dialog fails the
    // comparison instead of reading out of range.
    EXPECT_EQ(t.ui.fileDialogs.value(0),
              (FileDialogRequest{QStringLiteral("Save Project As ?"), projects, QStringLiteral("Untitled.prj"),
                                 QStringLiteral("Kestrix Projects (*.prj)|*.prj")}));
    EXPECT_EQ(TestHome::read(path), projectFileBytes(projectOf(t.state.settings)));
    // Going through ProjectName makes this hold whether the settings keep the full path or just
    // the name, because a name without a slash is returned unchanged.
    EXPECT_EQ(ProjectName(t.state.settings.ProjectFile), QStringLiteral("site"));

    // An empty path stands for a cancelled file dialog, which must be reported as false.
    t.ui.answerFile(QString());
    EXPECT_FALSE(SaveProjectAs(t.editor));
}

TEST_F(ProjectManager, LoadTakesTheValuesTheFileHolds)
{
    const QString path = projects + QStringLiteral("other.prj");
    // With two lines in the file, the folders are replaced while the home web address set by the
    // fixture stays, which is checked below.
    TestHome::write(path, "/other/pages/\r\n/other/pictures/\r\n");
    t.ui.answerFile(path);
    ASSERT_TRUE(LoadProject(t.editor));
    EXPECT_EQ(t.ui.fileDialogs.value(0).title, QStringLiteral("Open A Project"));
    EXPECT_EQ(t.ui.fileDialogs.value(0).folder, projects);
    EXPECT_EQ(t.state.settings.HtmlFolder, QStringLiteral("/other/pages/"));
    EXPECT_EQ(t.state.settings.PicturesFolder, QStringLiteral("/other/pictures/"));
    EXPECT_EQ(t.state.settings.ProjectHomeWebPath, QStringLiteral("http://www.example.org/"));
    // Loading keeps the full path, unlike opening the manager, which shortens it to the name.
    EXPECT_EQ(t.state.settings.ProjectFile, path);

    t.ui.answerFile(QString());
    EXPECT_FALSE(LoadProject(t.editor));
}

TEST_F(ProjectManager, PasteLinkOfAPageAsksForAComment)
{
    // The queued comment becomes the text of the link. The address is the home web path plus the
    // file name with its space encoded, so "team page.htm" ends as team%20page.htm. The folder is
    // passed without a closing slash and is stored in the settings with one.
    t.ui.answerInput(QStringLiteral("Our team"));
    const DialogResult link = PasteProjectLink(t.editor, ProjectSide::Pages, QStringLiteral("team page.htm"),
                                               pages + QStringLiteral("sub"), pictures);
    // The result is optional, so it has to be checked before it is dereferenced.
    ASSERT_TRUE(link);
    EXPECT_EQ(link->StartTag, QStringLiteral("<A HREF=\"http://www.example.org/team%20page.htm\">Our team</A>"));
    EXPECT_EQ(t.ui.inputPrompts, QStringList{QStringLiteral("Enter a comment for this link")});
    EXPECT_EQ(t.ui.inputTitles, QStringList{QStringLiteral("Comment ?")});
    EXPECT_EQ(t.state.settings.HtmlFolder, pages + QStringLiteral("sub/"));
    // The changed folders are also saved: pasting a link writes the settings file without waiting
    // for the manager to be finished.
    EXPECT_TRUE(QFileInfo::exists(t.home.programFolder() + QStringLiteral("QHTML.ini")));
}

TEST_F(ProjectManager, PasteLinkOfAPictureInsertsAnImageThatRepeatLastTagRepeats)
{
    // The bar in the marked text is the caret. It starts between a and b and must end up behind
    // the inserted image.
    t.openMarked(QStringLiteral("a|b"));
    // Stands in for the dialog and returns what a paste would. Capturing by reference works
    // because the handler is run by the call below, while the test's members still exist.
    t.ui.dialogs.set<Dialog::ProjectManager>([&](Editor& editor) {
        return PasteProjectLink(editor, ProjectSide::Pictures, QStringLiteral("logo.gif"), pages, pictures);
    });
    ASSERT_TRUE(RunProjectManager(t.editor));
    EXPECT_EQ(marked(t.pane()), QStringLiteral("a<IMG SRC=\"http://www.example.org/img/logo.gif\">|b"));
    // An image has no end tag, so the second half of the remembered pair is empty.
    EXPECT_EQ(t.state.tags.lastTagPair, (TagPair{QStringLiteral("<IMG SRC=\"http://www.example.org/img/logo.gif\">"), QString()}));
}

TEST_F(ProjectManager, EndingWithoutALinkInsertsNothing)
{
    t.openMarked(QStringLiteral("a|b"));
    // An empty result means the dialog closed without a link. The command then leaves its cancel
    // marker as the wizard result and the page text as it was.
    t.ui.dialogs.set<Dialog::ProjectManager>([](Editor&) { return DialogResult(); });
    EXPECT_FALSE(RunProjectManager(t.editor));
    EXPECT_EQ(t.state.tags.WizardResult(), Marker::ProjectCancel);
    EXPECT_EQ(marked(t.pane()), QStringLiteral("a|b"));
}

TEST_F(ProjectManager, FileOperationsWithoutAFileSaySo)
{
    // Six calls give five messages, because the accepted index.htm adds none. Opening needs a name
    // on the pages side, so a picture is refused even when one is named.
    EXPECT_FALSE(DeleteSideFile(t.editor, pages, QString()));
    EXPECT_FALSE(RenameSideFile(t.editor, pages, QString()));
    EXPECT_FALSE(PasteProjectLink(t.editor, ProjectSide::Pages, QString(), pages, pictures));
    EXPECT_FALSE(MayOpenSideFile(t.editor, ProjectSide::Pages, QString()));
    EXPECT_FALSE(MayOpenSideFile(t.editor, ProjectSide::Pictures, QStringLiteral("logo.gif")));
    EXPECT_TRUE(MayOpenSideFile(t.editor, ProjectSide::Pages, QStringLiteral("index.htm")));
    EXPECT_EQ(t.ui.messageTexts(), (QStringList{QStringLiteral("NO FILE SELECTED"), QStringLiteral("NO FILE SELECTED"),
                                                QStringLiteral("NO FILE SELECTED"), QStringLiteral("NO HTML FILE SELECTED"),
                                                QStringLiteral("NO HTML FILE SELECTED")}));
}

TEST_F(ProjectManager, DeleteAsksFirst)
{
    const QString file = pages + QStringLiteral("old.htm");
    TestHome::write(file, "x");
    // The three rounds build on each other: No keeps the file, Yes removes it, and a second Yes
    // for the file now gone gives the error message.
    t.ui.answer({Answer::No});
    EXPECT_FALSE(DeleteSideFile(t.editor, pages, QStringLiteral("old.htm")));
    EXPECT_TRUE(QFileInfo::exists(file));
    EXPECT_EQ(t.ui.messages.value(0), (Message{QStringLiteral("Delete This File ?\r\n\r\n") + file,
                                               QStringLiteral("Delete File?"), MessageIcon::Question,
                                               MessageButtons::YesNo}));
    t.ui.answer({Answer::Yes});
    EXPECT_TRUE(DeleteSideFile(t.editor, pages, QStringLiteral("old.htm")));
    EXPECT_FALSE(QFileInfo::exists(file));
    t.ui.answer({Answer::Yes});
    EXPECT_FALSE(DeleteSideFile(t.editor, pages, QStringLiteral("old.htm")));
    EXPECT_EQ(t.ui.messageTexts().last(), QStringLiteral("Error in deleting file"));
}

TEST_F(ProjectManager, RenameKeepsTheFileInItsFolder)
{
    TestHome::write(pages + QStringLiteral("a.htm"), "a");
    TestHome::write(pages + QStringLiteral("b.htm"), "b");
    struct Case
    {
        const char* what;
        QString answer;
        bool renamed;
        QString message;
    };
    // The order matters, since the rows share one folder. The first three must leave a.htm in
    // place so that the last can rename it to c.htm.
    const Case cases[] = {
        {"an empty answer does nothing", QString(), false, QString()},
        {"a name that is taken", QStringLiteral("b.htm"), false, QStringLiteral("Filename already Exists")},
        {"a name with a folder", QStringLiteral("../a.htm"), false, QStringLiteral("Error in renaming file 10")},
        {"a free name", QStringLiteral("c.htm"), true, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Messages from the previous row are dropped so that the first one belongs to this row.
        // When there is none, value(0) is an empty string, which matches the rows that expect no
        // message.
        t.ui.messages.clear();
        t.ui.answerInput(c.answer);
        EXPECT_EQ(RenameSideFile(t.editor, pages, QStringLiteral("a.htm")), c.renamed);
        EXPECT_EQ(t.ui.messageTexts().value(0), c.message);
    }
    EXPECT_EQ(t.ui.inputPrompts.value(0), QStringLiteral("New Filename ?"));
    EXPECT_EQ(t.ui.inputTitles.value(0), QStringLiteral("Rename"));
    // The content shows that a.htm itself was moved and that b.htm, which holds "b", was not
    // picked up instead.
    EXPECT_EQ(TestHome::read(pages + QStringLiteral("c.htm")), "a");
    // This is where "../a.htm" would have landed, one level above the pages folder.
    EXPECT_FALSE(QFileInfo::exists(t.home.path(QStringLiteral("a.htm"))));
}

TEST_F(ProjectManager, DoneStoresAndSavesTheFieldsAndPointsThePanes)
{
    // Given without a closing slash on purpose: the settings and the file pane must both end up
    // with one, while the pictures folder, which already has it, must not gain a second.
    const QString newPages = t.home.path(QStringLiteral("new"));
    QDir().mkpath(newPages);
    FinishProjectManager(t.editor, {newPages, pictures, QStringLiteral("http://a/"), QStringLiteral("http://a/i/"), false});
    const AppSettings& s = t.state.settings;
    EXPECT_EQ(s.HtmlFolder, newPages + u'/');
    EXPECT_EQ(s.ProjectHomeWebPath, QStringLiteral("http://a/"));
    EXPECT_EQ(s.ProjectImagesWebPath, QStringLiteral("http://a/i/"));
    EXPECT_FALSE(s.FullWebPaths);
    EXPECT_EQ(t.frame.filePaneState.pageFolder(), newPages + u'/');
    EXPECT_EQ(t.frame.filePaneState.pictureFolder(), pictures);
    // A fresh state that shares just the paths is filled from disk, so a match proves that the
    // folder was saved and not merely kept in memory.
    ProgramState reread;
    reread.paths = t.state.paths;
    LoadSettings(reread, t.ui);
    EXPECT_EQ(reread.settings.HtmlFolder, newPages + u'/');
}

} // namespace

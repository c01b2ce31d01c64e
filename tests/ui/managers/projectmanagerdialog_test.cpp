/*
 * Tests the project manager dialog and the folder chooser by working their controls and reading
 * what they hand back. The fixture writes two small site folders, fills the project settings and
 * only then makes the dialog, which shows those values from the start. An action leaves its
 * outcome in one of three places: pageToOpen() for a page, result() for a tag to insert, or the
 * settings for what was typed. The folder chooser is tried both as a plain window and through its
 * modal call.
 */
#include "core/base/program/programstate.h"
#include "core/managers/projectfile.h"
#include "dialogdriver.h"
#include "testeditor.h"
#include "ui/managers/folderchooserdialog.h"
#include "ui/managers/folderpicker.h"
#include "ui/managers/projectmanagerdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

#include <memory>

using namespace qhtml;
using namespace qhtml::test;

namespace {

// Each test starts with the dialog already open, so a test that needs other settings must change
// them through its controls, as loading a project does.
class ProjectManagerWindow : public ::testing::Test
{
protected:
    ProjectManagerWindow()
    {
        for (const char* name : {"index.htm", "links.html", "style.css"})
            TestHome::write(pages + QString::fromLatin1(name), "x");
        // index.htm lies among the pictures as well, to show that the picture list leaves pages
        // out.
        for (const char* name : {"logo.gif", "index.htm"})
            TestHome::write(pictures + QString::fromLatin1(name), "x");
        AppSettings& s = t.state.settings;
        s.HtmlFolder = pages;
        s.PicturesFolder = pictures;
        s.ProjectHomeWebPath = QStringLiteral("http://www.example.org/");
        s.ProjectImagesWebPath = QStringLiteral("http://www.example.org/img/");
        // Only the name is set here and no such file is written; the dialog takes the project's
        // title from it.
        s.ProjectFile = t.home.programFolder() + QStringLiteral("projects/site.prj");
        t.openMarked(QStringLiteral("a|b"));
        dialog = std::make_unique<ProjectManagerDialog>(t.editor);
        dialog->show();
    }

    QListWidget& files(const QString& name) { return child<QListWidget>(*dialog, name); }
    QStringList items(const QString& name)
    {
        QStringList names;
        for (int row = 0; row < files(name).count(); ++row)
            names << files(name).item(row)->text();
        return names;
    }
    // Makes the entry current without a mouse press. A name the list lacks gives a null item, so
    // nothing is chosen and the checks that follow fail.
    void pick(const QString& list, const QString& name)
    {
        QListWidget& found = files(list);
        found.setCurrentItem(found.findItems(name, Qt::MatchExactly).value(0));
    }
    // The colour is read from the widget's own palette, so no picture of the screen has to be
    // examined.
    QColor frameColour(const QString& name)
    {
        return child<QFrame>(*dialog, name).palette().color(QPalette::Window);
    }

    // The folders are paths under the editor's home, so t stands before them; the dialog is last
    // and is destroyed before the editor it was made from.
    TestEditor t;
    const QString pages = t.home.path(QStringLiteral("site/"));
    const QString pictures = t.home.path(QStringLiteral("art/"));
    std::unique_ptr<ProjectManagerDialog> dialog;
};

TEST_F(ProjectManagerWindow, OpensOnTheProjectDetailsWithTheSettings)
{
    EXPECT_EQ(dialog->objectName(), QStringLiteral("Folderwiz"));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral(" Project Manager"));
    auto& tabs = child<QTabWidget>(*dialog, QStringLiteral("SSTab1"));
    EXPECT_EQ(tabs.currentIndex(), 0);
    EXPECT_EQ(tabs.tabText(0), QStringLiteral("Project Details"));
    EXPECT_EQ(tabs.tabText(1), QStringLiteral("File Management"));
    // The title is the project file's name without folder and ending: projects/site.prj gives
    // site.
    EXPECT_EQ(child<QLabel>(*dialog, QStringLiteral("Label3")).text(), QStringLiteral("site"));
    EXPECT_EQ(child<QLineEdit>(*dialog, QStringLiteral("Text1")).text(), QStringLiteral("http://www.example.org/"));
    EXPECT_EQ(child<QLineEdit>(*dialog, QStringLiteral("Text2")).text(), QStringLiteral("http://www.example.org/img/"));
    EXPECT_TRUE(child<QCheckBox>(*dialog, QStringLiteral("Check1")).isChecked());
    EXPECT_EQ(items(QStringLiteral("File1")), (QStringList{QStringLiteral("index.htm"), QStringLiteral("links.html")}));
    EXPECT_EQ(items(QStringLiteral("File2")), QStringList{QStringLiteral("logo.gif")});
    for (const char* name : {"Command6", "Command12", "Command2"})
        EXPECT_FALSE(child<QPushButton>(*dialog, QString::fromLatin1(name)).isEnabled()) << name;
    // A label left on Qt's automatic format would draw a folder or project name that looks like
    // markup as rich text.
    for (const QLabel* label : dialog->findChildren<QLabel*>())
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
}

TEST_F(ProjectManagerWindow, ThePressedSideIsGreenAndTheOtherRed)
{
    EXPECT_EQ(dialog->activeSide(), ProjectSide::Pages);
    EXPECT_EQ(frameColour(QStringLiteral("Label4")), QColor(0, 192, 0));
    EXPECT_EQ(frameColour(QStringLiteral("Label5")), QColor(192, 0, 0));
    // A press in the picture list is enough to make its side the active one, and the two frames
    // must swap their colours together.
    QTest::mouseClick(files(QStringLiteral("File2")).viewport(), Qt::LeftButton);
    EXPECT_EQ(dialog->activeSide(), ProjectSide::Pictures);
    EXPECT_EQ(frameColour(QStringLiteral("Label4")), QColor(192, 0, 0));
    EXPECT_EQ(frameColour(QStringLiteral("Label5")), QColor(0, 192, 0));
}

TEST_F(ProjectManagerWindow, OpenFileWantsAPageOfThePageSide)
{
    // A chosen picture does not count as a page: the dialog gives its message and can still be
    // used for the second try.
    pick(QStringLiteral("File2"), QStringLiteral("logo.gif"));
    click(*dialog, QStringLiteral("&Open File"));
    EXPECT_EQ(t.ui.messageTexts(), QStringList{QStringLiteral("NO HTML FILE SELECTED")});
    pick(QStringLiteral("File1"), QStringLiteral("links.html"));
    click(*dialog, QStringLiteral("&Open File"));
    // The dialog hands out the page's full path on disk, not its web address, and closes.
    EXPECT_EQ(dialog->pageToOpen(), pages + QStringLiteral("links.html"));
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(ProjectManagerWindow, PasteLinkOfAPictureGivesItsImageElement)
{
    pick(QStringLiteral("File2"), QStringLiteral("logo.gif"));
    click(*dialog, QStringLiteral("&Paste Link"));
    ASSERT_TRUE(dialog->result());
    // The address is the images' web path followed by the file name, because full web paths are
    // switched on in these settings.
    EXPECT_EQ(dialog->result()->StartTag, QStringLiteral("<IMG SRC=\"http://www.example.org/img/logo.gif\">"));
}

TEST_F(ProjectManagerWindow, DoneKeepsWhatWasTyped)
{
    QLineEdit& home = child<QLineEdit>(*dialog, QStringLiteral("Text1"));
    // keyClicks adds to the text already there, so the box is emptied first.
    home.clear();
    QTest::keyClicks(&home, QStringLiteral("http://other.example/"));
    child<QCheckBox>(*dialog, QStringLiteral("Check1")).setChecked(false);
    click(*dialog, QStringLiteral("&Done"));
    EXPECT_EQ(t.state.settings.ProjectHomeWebPath, QStringLiteral("http://other.example/"));
    EXPECT_FALSE(t.state.settings.FullWebPaths);
    // Done stores the fields but gives no tag to insert.
    EXPECT_FALSE(dialog->result());
}

TEST_F(ProjectManagerWindow, LoadProjectShowsTheProjectRead)
{
    const QString other = t.home.path(QStringLiteral("other/"));
    TestHome::write(other + QStringLiteral("home.htm"), "x");
    const QString file = t.home.programFolder() + QStringLiteral("projects/other.prj");
    // The fixture only names the projects folder, so it is made here before a file is written in
    // it.
    QDir().mkpath(t.home.programFolder() + QStringLiteral("projects"));
    // The values are the page folder, the picture folder and then the web paths of each; the
    // picture folder stays the same, so the title, page address and page list are what show the
    // new project.
    ASSERT_TRUE(WriteProjectFile(file, {other, pictures, QStringLiteral("http://o/"), QStringLiteral("http://o/i/")}));
    t.ui.answerFile(file);
    click(*dialog, QStringLiteral("&Load Project"));
    EXPECT_EQ(child<QLabel>(*dialog, QStringLiteral("Label3")).text(), QStringLiteral("other"));
    EXPECT_EQ(child<QLineEdit>(*dialog, QStringLiteral("Text1")).text(), QStringLiteral("http://o/"));
    EXPECT_EQ(items(QStringLiteral("File1")), QStringList{QStringLiteral("home.htm")});
}

TEST(FolderChooserWindow, GivesTheFolderChosenWithItsClosingSlash)
{
    TestEditor t;
    const QString start = t.home.path(QStringLiteral("start"));
    const QString inner = start + QStringLiteral("/inner");
    QDir().mkpath(inner);
    FolderChooserDialog dialog(t.editor, start);
    dialog.show();
    EXPECT_EQ(dialog.objectName(), QStringLiteral("ChoseFolder"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Folder ?"));
    // The starting folder was given without a closing slash and comes back with one.
    EXPECT_EQ(dialog.chosenFolder(), start + u'/');
    dialog.picker().setFolder(inner);
    EXPECT_EQ(child<QLabel>(dialog, QStringLiteral("Label1")).text(), inner + u'/');
    // A folder that does not exist is ignored, so the choice stays on inner.
    dialog.picker().setFolder(t.home.path(QStringLiteral("missing")));
    EXPECT_EQ(dialog.chosenFolder(), inner + u'/');
    // The number of drives depends on the machine, but the list must not be empty, even on a
    // system without drive letters.
    EXPECT_GE(child<QComboBox>(dialog, QStringLiteral("Drive1")).count(), 1);

    std::optional<QString> chosen;
    // The modal call returns only after a button is pressed, so the press is passed as a handler
    // that runs while the window is up.
    whileModals([&] { chosen = runFolderChooser(t.editor, inner, nullptr); },
                {[](QWidget& modal) { click(modal, QStringLiteral("&OK")); }});
    EXPECT_EQ(chosen, inner + u'/');
    // chosen still holds the folder from OK, so finding it empty afterwards shows that Cancel
    // really gave nothing.
    whileModals([&] { chosen = runFolderChooser(t.editor, inner, nullptr); },
                {[](QWidget& modal) { click(modal, QStringLiteral("&Cancel")); }});
    EXPECT_FALSE(chosen);
}

} // namespace

/*
 * Checks the list of recently used files as the frame shows it and as the user store keeps it.
 * AddRecentFile puts a path first, under RecentFile1, and lets the list grow to nine; SaveAs adds
 * its file as well, while OpenRecentFile leaves the order alone. The fixture gives each test a new
 * editor with its own home, so every list starts empty.
 */
#include "core/base/program/recentfiles.h"
#include "core/base/files/userstore.h"
#include "core/documents/opendocument.h"
#include "core/documents/savedocument.h"
#include "testeditor.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

class RecentFiles : public ::testing::Test
{
protected:
    // Builds only the path; a test that needs the file on disk has to write it.
    QString page(int number) { return t.home.path(QStringLiteral("web/page%1.htm").arg(number)); }

    TestEditor t;
};

TEST_F(RecentFiles, TheNewestComesFirstAndOnlyNineAreKept)
{
    for (int i = 1; i <= 10; ++i)
        AddRecentFile(t.editor, page(i));
    const UserStore store;
    // Ten additions put page 10 in the first place and page 2 in the ninth, and push page 1 out.
    EXPECT_EQ(store.value(RecentFilesSection, QStringLiteral("RecentFile1")), page(10));
    EXPECT_EQ(store.value(RecentFilesSection, QStringLiteral("RecentFile9")), page(2));
    EXPECT_EQ(t.state.frame.recentFiles().size(), 9);
    EXPECT_EQ(t.state.frame.recentFiles().first(), page(10));
    EXPECT_FALSE(t.state.frame.recentFiles().contains(page(1)));
}

TEST_F(RecentFiles, SavingTheSameFileTwiceKeepsOneEntry)
{
    t.state.settings.SaveBackup = false;
    // SaveAs writes a real file, so its folder must exist.
    QDir().mkpath(t.home.path(QStringLiteral("web")));
    t.openWindow(QStringLiteral("<p>x</p>"));
    t.ui.answerFile(page(1));
    SaveAs(t.editor);
    t.ui.answerFile(page(1));
    SaveAs(t.editor);
    EXPECT_EQ(t.state.frame.recentFiles(), QStringList{page(1)});
}

TEST_F(RecentFiles, AMissingFileIsReportedAndStaysListed)
{
    AddRecentFile(t.editor, page(1));
    EXPECT_FALSE(OpenRecentFile(t.editor, page(1)));
    EXPECT_EQ(t.ui.messageTexts(), QStringList{QStringLiteral("Can't open file: ") + page(1)});
    EXPECT_EQ(t.state.frame.recentFiles(), QStringList{page(1)});
}

TEST_F(RecentFiles, OtherKeysOfTheSectionDoNotHideTheList)
{
    UserStore store;
    // These keys sort around the nine real ones, and two even share their prefix, so the list has
    // to be read by exact key and not by position or prefix.
    for (const char* other : {"Alpha", "Backup", "Other1", "RecentFile10", "RecentFileA"})
        store.setValue(RecentFilesSection, QString::fromLatin1(other), QStringLiteral("/elsewhere/x.htm"));
    for (int i = 1; i <= 9; ++i)
        AddRecentFile(t.editor, page(i));
    QStringList newestFirst;
    for (int i = 9; i >= 1; --i)
        newestFirst << page(i);
    EXPECT_EQ(t.state.frame.recentFiles(), newestFirst);
}

TEST_F(RecentFiles, AnEmptyStoreListsNothing)
{
    RebuildRecentMenus(t.editor);
    EXPECT_TRUE(t.state.frame.recentFiles().isEmpty());
}

TEST_F(RecentFiles, OpeningFromTheListKeepsItsOrder)
{
    TestHome::write(page(1), "<p>1</p>");
    AddRecentFile(t.editor, page(1));
    AddRecentFile(t.editor, page(2));
    EXPECT_TRUE(OpenRecentFile(t.editor, page(1)));
    // Page 1 was second and stays second; adding it again would have moved it to the front.
    EXPECT_EQ(t.state.frame.recentFiles(), (QStringList{page(2), page(1)}));
}

TEST_F(RecentFiles, CaptionsNumberTheEntries)
{
    // Entries count from 0 and captions from 1. The frame's captions fill the number to two
    // places, so 1 is followed by two blanks and 10 by one; the document's caption has a single
    // blank after 1.
    EXPECT_EQ(recentFrameCaption(0, QStringLiteral("/web/index.htm")), QStringLiteral("&1  /web/index.htm"));
    EXPECT_EQ(recentFrameCaption(9, QStringLiteral("/web/index.htm")), QStringLiteral("&10 /web/index.htm"));
    EXPECT_EQ(recentDocumentCaption(0, QStringLiteral("/web/index.htm")), QStringLiteral("&1 /web/index.htm"));
}

} // namespace

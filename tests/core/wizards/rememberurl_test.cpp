/*
 * Checks the list of remembered URLs and the offer to change the pictures folder. RememberUrl
 * writes into saved at nextSlot, moves nextSlot on and saves the list to disk, but skips texts
 * that should not be kept. OfferPicturesFolder takes the folder of a chosen file and stores it in
 * the settings, either after a question or directly.
 */
#include "core/base/program/urllist.h"
#include "testeditor.h"
#include "core/wizards/rememberurl.h"

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

QString url(int n)
{
    return QStringLiteral("http://example.org/%1.htm").arg(n);
}

TEST(RememberUrl, FillsTheNextSlotAndSavesTheList)
{
    TestEditor t;
    t.state.urls.saved[0] = {url(0), QStringLiteral("Home")};
    t.state.urls.nextSlot = 1;
    RememberUrl(t.editor, url(1));
    EXPECT_EQ(t.state.urls.saved[1].Url, url(1));
    EXPECT_EQ(t.state.urls.nextSlot, 2);
    // A second state that shares just the program folder reads the list back, which proves that
    // the URL reached the disk.
    ProgramState again;
    again.paths.ProgramFolder = t.home.programFolder();
    LoadUrlList(again);
    EXPECT_EQ(again.urls.saved[1].Url, url(1));
}

TEST(RememberUrl, PlacesInsidePagesEmptyTextsAndKnownUrlsAreNotRemembered)
{
    TestEditor t;
    // The known URL sits in slot 3, away from nextSlot, so the whole list has to be searched and
    // not just the latest entry.
    t.state.urls.saved[3].Url = url(3);
    for (const QString& text : {QStringLiteral("#top"), QString(), url(3)})
        RememberUrl(t.editor, text);
    EXPECT_EQ(t.state.urls.nextSlot, 0);
    EXPECT_TRUE(t.state.urls.saved[0].Url.isEmpty());
    // The comparison respects letter case, so the same address in capitals counts as new and takes
    // slot 0.
    RememberUrl(t.editor, url(3).toUpper());
    EXPECT_EQ(t.state.urls.saved[0].Url, url(3).toUpper());
}

TEST(RememberUrl, StartsAgainAtTheFirstSlotAfterSlotTwentyAndAfterTheLast)
{
    TestEditor t;
    // Slots 20 and 50 are both filled before the count returns to 0. From 34 it simply goes on to
    // 35.
    for (const int from : {20, 50}) {
        t.state.urls.nextSlot = from;
        RememberUrl(t.editor, url(from));
        EXPECT_EQ(t.state.urls.saved[from].Url, url(from));
        EXPECT_EQ(t.state.urls.nextSlot, 0);
    }
    t.state.urls.nextSlot = 34;
    RememberUrl(t.editor, url(34));
    EXPECT_EQ(t.state.urls.nextSlot, 35);
}

TEST(OfferPicturesFolder, AsksUnlessTheFolderIsTakenWithoutAsking)
{
    TestEditor t;
    t.state.settings.AutosaveHomeFolder = false;
    t.state.settings.PicturesFolder = QStringLiteral("/web/pics/");
    // The first call gets No and keeps the old folder, the second gets Yes and takes /art/.
    t.ui.answer({Answer::No, Answer::Yes});
    OfferPicturesFolder(t.editor, QStringLiteral("/art/logo.gif"));
    EXPECT_EQ(t.state.settings.PicturesFolder, QStringLiteral("/web/pics/"));
    OfferPicturesFolder(t.editor, QStringLiteral("/art/logo.gif"));
    EXPECT_EQ(t.state.settings.PicturesFolder, QStringLiteral("/art/"));
    ASSERT_EQ(t.ui.messages.size(), 2);
    EXPECT_EQ(t.ui.messages.first().text, QStringLiteral("Set this folder as the pictures folder ? \r\n\r\n/art/"));
    EXPECT_EQ(t.ui.messages.first().caption, QStringLiteral("Pictures Folder ?"));
    // The folder is already /art/, so there is nothing to ask and the message count stays at 2.
    OfferPicturesFolder(t.editor, QStringLiteral("/art/other.gif"));
    EXPECT_EQ(t.ui.messages.size(), 2);

    t.state.settings.AutosaveHomeFolder = true;
    OfferPicturesFolder(t.editor, QStringLiteral("/photos/sea.jpg"));
    EXPECT_EQ(t.state.settings.PicturesFolder, QStringLiteral("/photos/"));
    EXPECT_EQ(t.ui.messages.size(), 2);
}

} // namespace

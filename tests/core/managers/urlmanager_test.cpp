/*
 * Covers the list of saved URLs: how entries are shown, imported from a page, stored in a fixed
 * set of slots and written to disk. Storing replaces the slots, moves the position for the next
 * remembered URL, saves the list and returns the last URL stored, which the command then leaves as
 * the wizard result. Import takes a separate path, from a chosen file through a size check to a
 * scan for links, and returns entries without storing them. User choices come from answers queued
 * on the test interface before each call.
 */
#include "core/base/commands/markers.h"
#include "core/base/commands/urlmanagerdialog.h"
#include "core/managers/managercommands.h"
#include "core/managers/urlmanager.h"
#include "testeditor.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

SavedUrl entry(const QString& url, const QString& description = QString())
{
    return {url, description};
}

TEST(UrlEntryText, IsTheUrlWithItsDescriptionInBrackets)
{
    // The brackets and spaces are fixed parts of the text, so they remain even when both values
    // are empty.
    EXPECT_EQ(urlEntryText(entry(QStringLiteral("index.htm"), QStringLiteral("Home"))), QStringLiteral("index.htm ( Home )"));
    EXPECT_EQ(urlEntryText(entry(QString())), QStringLiteral(" (  )"));
}

TEST(ImportLinks, TakesEachUpperCaseHrefWithTheTextBeforeItsEnd)
{
    struct Case
    {
        const char* what;
        QString page;
        UrlEntries links;
    };
    // The scan looks for upper case HREF and takes the URL up to the next quote, or to the end of
    // the page if there is none, as with i.htm. The description is kept when plain text runs
    // straight to the closing tag. In the row with e.htm another link starts first, so its text is
    // dropped and f.htm is still found. Attributes after the URL, such as ADD_DATE, do not disturb
    // the text.
    const Case cases[] = {
        {"a bookmark file",
         QStringLiteral("<DL><DT><A HREF=\"a.htm\">A</A>\r\n<DT><A HREF=\"b.htm\" ADD_DATE=\"1\">B</A>\r\n</DL>"),
         {entry(QStringLiteral("a.htm"), QStringLiteral("A")), entry(QStringLiteral("b.htm"), QStringLiteral("B"))}},
        {"lower case is not imported", QStringLiteral("<a href=\"c.htm\">C</a>"), {}},
        {"a link text inside another element is empty", QStringLiteral("<A HREF=\"d.htm\"><B>D</B></A>"),
         {entry(QStringLiteral("d.htm"))}},
        {"a link without an end keeps no text", QStringLiteral("<A HREF=\"e.htm\">E <A HREF=\"f.htm\">F</A>"),
         {entry(QStringLiteral("e.htm")), entry(QStringLiteral("f.htm"), QStringLiteral("F"))}},
        {"an empty URL is left out", QStringLiteral("<A HREF=\"\">none</A><A HREF=\"g.htm\">G</A>"),
         {entry(QStringLiteral("g.htm"), QStringLiteral("G"))}},
        {"a URL and text with brackets stay whole", QStringLiteral("<A HREF=\"h (1).htm\">H ( one )</A>"),
         {entry(QStringLiteral("h (1).htm"), QStringLiteral("H ( one )"))}},
        {"a value never closed runs to the end", QStringLiteral("<A HREF=\"i.htm>I</A>"),
         {entry(QStringLiteral("i.htm>I</A>"))}},
        {"no links", QStringLiteral("plain text"), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(importLinks(c.page), c.links);
    }
}

class UrlManager : public ::testing::Test
{
protected:
    TestEditor t;
};

TEST_F(UrlManager, OpensWithTheSlotsThatHoldAUrlInSlotOrder)
{
    // The slots are filled out of order to show that the result follows slot numbers, not the
    // order of storing. Slot 2 has a description but no URL and is skipped.
    t.state.urls.saved[3] = entry(QStringLiteral("b.htm"), QStringLiteral("B"));
    t.state.urls.saved[1] = entry(QStringLiteral("a.htm"));
    t.state.urls.saved[2] = entry(QString(), QStringLiteral("no URL"));
    EXPECT_EQ(savedUrlEntries(t.state.urls.saved), (UrlEntries{entry(QStringLiteral("a.htm")), entry(QStringLiteral("b.htm"), QStringLiteral("B"))}));
}

TEST_F(UrlManager, OkStoresTheFirstFiftyOneEntriesAndSavesThem)
{
    UrlEntries entries;
    // Sixty entries are more than the slots can hold. Numbers 0 to 50 are stored, and 51 to 59 are
    // dropped. The brackets in the descriptions check that they survive the trip to disk, although
    // the display text uses brackets too.
    for (int i = 0; i < 60; ++i)
        entries << entry(QStringLiteral("%1.htm").arg(i), QStringLiteral("page ( %1 )").arg(i));
    t.state.urls.saved[0] = entry(QStringLiteral("old.htm"));
    const DialogResult last = StoreUrlEntries(t.editor, entries);
    // The return value is the last entry that was stored, 50.htm, and not the last one passed in,
    // 59.htm.
    EXPECT_EQ(last, (TagPair{QStringLiteral("50.htm"), QString()}));
    EXPECT_EQ(t.state.urls.saved[0], entries[0]);
    EXPECT_EQ(t.state.urls.saved[UrlListLast], entries[50]);

    // A second state given just the program folder has to load the list from disk, so equality
    // shows that the slots were saved in full.
    ProgramState read;
    read.paths.ProgramFolder = t.home.programFolder();
    LoadUrlList(read);
    EXPECT_EQ(read.urls.saved, t.state.urls.saved);
}

TEST_F(UrlManager, OkWithAnEmptyListEmptiesEverySlotAndGivesNothing)
{
    // Slot 7 and the position 9 are leftovers that must both be reset. Otherwise an old URL would
    // survive an emptied list.
    t.state.urls.saved[7] = entry(QStringLiteral("old.htm"), QStringLiteral("old"));
    t.state.urls.nextSlot = 9;
    EXPECT_EQ(StoreUrlEntries(t.editor, {}), std::nullopt);
    EXPECT_EQ(t.state.urls.saved, SavedUrlList());
    EXPECT_EQ(t.state.urls.nextSlot, 0);
    // The file keeps two lines per slot even when they are blank. The expected bytes start as one
    // zero byte per line, and each is then replaced by a line end.
    EXPECT_EQ(TestHome::read(t.home.programFolder() + QStringLiteral("Elinks.dat")),
              QByteArray(2 * (UrlListLast + 1), '\0').replace('\0', "\r\n"));
}

TEST_F(UrlManager, TheNextRememberedUrlGoesIntoTheFirstFreeSlotAfterOk)
{
    // Starts from a different position, so the 2 expected below must come from the two entries
    // stored in slots 0 and 1.
    t.state.urls.nextSlot = 1;
    StoreUrlEntries(t.editor, {entry(QStringLiteral("a.htm")), entry(QStringLiteral("b.htm"))});
    EXPECT_EQ(t.state.urls.nextSlot, 2);
}

TEST_F(UrlManager, TheCommandLeavesTheLastUrlStoredOrTheMarker)
{
    // No handler is set yet, so the dialog gives no result and the command leaves its marker in
    // place of a URL.
    EXPECT_FALSE(OpenUrlManager(t.editor));
    EXPECT_EQ(t.state.tags.WizardResult(), Marker::LinkDialog);
    t.ui.dialogs.set<Dialog::UrlManager>(
        [](Editor& editor) { return StoreUrlEntries(editor, {entry(QStringLiteral("a.htm")), entry(QStringLiteral("b.htm"))}); });
    EXPECT_TRUE(OpenUrlManager(t.editor));
    EXPECT_EQ(t.state.tags.WizardResult(), QStringLiteral("b.htm"));
}

TEST_F(UrlManager, QuestionsAskBeforeDeletingClearingOrDroppingWhatIsTyped)
{
    // Three answers serve four calls, because dropping two empty fields is allowed without asking.
    // The final No therefore goes to the call with a typed description, and three messages are
    // recorded.
    t.ui.answer({Answer::No, Answer::Yes, Answer::No});
    EXPECT_FALSE(mayDeleteUrl(t.ui));
    EXPECT_TRUE(mayClearUrls(t.ui));
    EXPECT_TRUE(mayDropTypedUrl(t.ui, QString(), QString()));
    EXPECT_FALSE(mayDropTypedUrl(t.ui, QString(), QStringLiteral("typed")));
    EXPECT_EQ(t.ui.messages,
              (QList<Message>{{QStringLiteral("Delete Selected URL ?"), QStringLiteral("Are you sure ?"), MessageIcon::Question,
                               MessageButtons::YesNo},
                              {QStringLiteral("Clear all URL`s ?"), QStringLiteral("Are you absolutely sure ?"),
                               MessageIcon::Question, MessageButtons::YesNo},
                              {QStringLiteral("You will lose current URL and Description  ?"), QStringLiteral("Are you sure ?"),
                               MessageIcon::None, MessageButtons::YesNo}}));
}

TEST_F(UrlManager, ImportReadsTheChosenFilesLinks)
{
    const QString page = t.home.path(QStringLiteral("bookmarks.htm"));
    // The accented letters are written as UTF-8 bytes, so the check below also covers decoding the
    // file before it is scanned.
    TestHome::write(page, "<A HREF=\"caf\xC3\xA9.htm\">Caf\xC3\xA9</A>");
    t.ui.answerFile(page);
    EXPECT_EQ(importLinkFile(t.ui, PageLimits), (UrlEntries{entry(QStringLiteral("café.htm"), QStringLiteral("Café"))}));
    ASSERT_EQ(t.ui.fileDialogs.size(), 1);
    EXPECT_EQ(t.ui.fileDialogs[0].title, QStringLiteral("Import a Pages URL`s"));
    EXPECT_TRUE(t.ui.messages.isEmpty());
    // Whatever busy state the import switches on must be switched off again by the time it
    // returns.
    EXPECT_EQ(t.ui.busyDepth, 0);

    // A cancelled file dialog gives an empty list, the same result as a page without links.
    t.ui.answerFile(QString());
    EXPECT_TRUE(importLinkFile(t.ui, PageLimits).isEmpty());
}

TEST_F(UrlManager, ImportRefusesAFileTooLargeOrUnreadable)
{
    const QString large = t.home.path(QStringLiteral("large.htm"));
    // One byte over the limit, next to a file of exactly 65000 bytes that must still be accepted.
    TestHome::write(large, QByteArray(65001, 'x'));
    const QString fits = t.home.path(QStringLiteral("fits.htm"));
    TestHome::write(fits, QByteArray(65000, 'x'));
    const QString missing = t.home.path(QStringLiteral("missing.htm"));
    const QString folder = t.home.path(QStringLiteral("folder.htm"));
    QDir().mkpath(folder);
    // Four paths give three messages. The file that fits is read without complaint and is empty of
    // links, and the directory fails to open just like the missing file.
    for (const QString& path : {large, fits, missing, folder}) {
        t.ui.answerFile(path);
        EXPECT_TRUE(importLinkFile(t.ui, PageLimits).isEmpty());
    }
    EXPECT_EQ(t.ui.messageTexts(), (QStringList{QStringLiteral("The file is too large to open."),
                                                QStringLiteral("Can't open file: ") + missing,
                                                QStringLiteral("Can't open file: ") + folder}));
}

TEST_F(UrlManager, TheFileButtonGivesALocalLinkUnresolved)
{
    t.state.settings.FullWebPaths = true;
    t.ui.answerFile(QStringLiteral("/home/ann/web/sub/a b.htm"));
    EXPECT_EQ(browseForFileUrl(t.ui), QStringLiteral("file:///home/ann/web/sub/a b.htm"));
    EXPECT_EQ(t.ui.fileDialogs[0].title, QStringLiteral("Link to file ?"));
    // Cancelling gives no value at all, so a caller can tell it apart from a URL.
    t.ui.answerFile(QString());
    EXPECT_EQ(browseForFileUrl(t.ui), std::nullopt);
}

} // namespace

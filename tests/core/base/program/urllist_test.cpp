/*
 * Checks the file of saved URLs in the program folder, where each slot takes two lines, the URL
 * and then its description. LoadUrlList fills slots from the lines it finds and changes neither
 * the file nor the slots beyond them. writeUrlList, which SaveSettings also reaches, writes every
 * slot, empty or not. The tests therefore compare both the slots in memory and the bytes on disk.
 */
#include "core/base/program/programstate.h"
#include "core/base/program/settingsfile.h"
#include "core/base/program/urllist.h"
#include "testhome.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

class UrlList : public ::testing::Test
{
protected:
    UrlList() { state.paths.ProgramFolder = home.programFolder(); }

    QString file() const { return home.programFolder() + QStringLiteral("Elinks.dat"); }
    // The list as a fresh start of the program reads it.
    SavedUrlList readBack() const
    {
        // A separate state, so that nothing left in the fixture's own list can pass for read.
        ProgramState fresh;
        fresh.paths.ProgramFolder = home.programFolder();
        LoadUrlList(fresh);
        return fresh.urls.saved;
    }

    TestHome home;
    ProgramState state;
};

TEST_F(UrlList, IsWrittenAsTwoLinesPerSlotAndReadBack)
{
    SavedUrlList& list = state.urls.saved;
    list[0] = {QStringLiteral("http://example.org/"), QStringLiteral("Home, sweet ( home )")};
    // The blanks around the URL are kept, and the empty description still takes a line. Slot 1,
    // left out here, becomes two empty lines.
    list[2] = {QStringLiteral(" index.htm "), QString()};
    list[UrlListLast] = {QStringLiteral("file:///home/ann/web/Änne.htm"), QStringLiteral("last")};
    ASSERT_TRUE(writeUrlList(state));

    QByteArray expected = "http://example.org/\r\nHome, sweet ( home )\r\n\r\n\r\n index.htm \r\n\r\n";
    // Unused slots are written as well, because a slot is known only by its place in the file.
    for (int slot = 3; slot < UrlListLast; ++slot)
        expected += "\r\n\r\n";
    expected += "file:///home/ann/web/\xC3\x84nne.htm\r\nlast\r\n";
    EXPECT_EQ(TestHome::read(file()), expected);

    EXPECT_EQ(readBack(), list);
    // Reading must not write the file anew.
    EXPECT_EQ(TestHome::read(file()), expected);
}

TEST_F(UrlList, AShortFileFillsItsSlotsAndStaysAsItWasUntilTheListIsWritten)
{
    SavedUrlList& list = state.urls.saved;
    list[7] = {QStringLiteral("kept.htm"), QStringLiteral("kept")};
    QByteArray tenLines;
    // Lines end in a bare line feed here, which reading accepts. Ten lines fill five slots: slot 2
    // gets "4" and "5".
    for (int i = 0; i < 10; ++i)
        tenLines += QByteArray::number(i) + "\n";
    TestHome::write(file(), tenLines);

    LoadUrlList(state);
    for (int slot = 0; slot < 5; ++slot)
        EXPECT_EQ(list[slot], (SavedUrl{QString::number(2 * slot), QString::number(2 * slot + 1)}));
    EXPECT_EQ(list[5], SavedUrl());
    // Lies beyond the file's five slots, so its value in memory stays and is not cleared.
    EXPECT_EQ(list[7], (SavedUrl{QStringLiteral("kept.htm"), QStringLiteral("kept")}));
    EXPECT_EQ(TestHome::read(file()), tenLines);

    SaveSettings(state);
    // Slots run from 0 to UrlListLast inclusive, with two lines each.
    EXPECT_EQ(TestHome::read(file()).count("\r\n"), 2 * (UrlListLast + 1));
}

TEST_F(UrlList, DamagedFilesAreReadAsFarAsTheyGoWithoutLosingAnything)
{
    struct Case
    {
        const char* what;
        QByteArray bytes;
        SavedUrl first;
    };
    const QByteArray longUrl = "http://example.org/" + QByteArray(10000, 'x');
    // Valid UTF-8 is read as such, so C3 A4 gives one letter. Other bytes are taken as
    // Windows-1252, where 80 is the euro sign. The byte array with a leading zero needs its length
    // of 7, or it would end at once.
    const Case cases[] = {
        {"cut inside a line", "a.htm\r\nA\r\nb.h", {QStringLiteral("a.htm"), QStringLiteral("A")}},
        {"not text", QByteArray("\x00\xFF\xFE\x01\r\n\x80", 7), {QString(QChar(0)) + QStringLiteral("\u00FF\u00FE\u0001"), QStringLiteral("\u20AC")}},
        {"ten thousand characters", longUrl + "\r\nlong\r\n", {QString::fromLatin1(longUrl), QStringLiteral("long")}},
        {"quotes, blanks and letters beyond ASCII", "a \"b\" \xC3\xA4.htm\r\n<q>\r\n",
         {QStringLiteral("a \"b\" \u00E4.htm"), QStringLiteral("<q>")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestHome::write(file(), c.bytes);
        ProgramState loaded;
        loaded.paths.ProgramFolder = home.programFolder();
        LoadUrlList(loaded);
        EXPECT_EQ(loaded.urls.saved[0], c.first);
        EXPECT_EQ(TestHome::read(file()), c.bytes);
    }
}

TEST_F(UrlList, AFileThatCannotBeReadIsLeftAsItIs)
{
    // A folder of that name cannot be opened as a file, not even by the superuser.
    QDir().mkpath(file());
    state.urls.saved[0].Url = QStringLiteral("kept.htm");
    LoadUrlList(state);
    EXPECT_EQ(state.urls.saved[0].Url, QStringLiteral("kept.htm"));
    EXPECT_TRUE(QFileInfo(file()).isDir());
}

TEST_F(UrlList, AMissingFileLeavesTheListAndIsNotCreatedByReading)
{
    state.urls.saved[0].Url = QStringLiteral("kept.htm");
    LoadUrlList(state);
    EXPECT_EQ(state.urls.saved[0].Url, QStringLiteral("kept.htm"));
    EXPECT_FALSE(QFile::exists(file()));
}

TEST_F(UrlList, TheFirstFreeSlotIsTheFirstEmptyUrlOrNone)
{
    SavedUrlList list;
    EXPECT_EQ(firstFreeUrlSlot(list), 0);
    // With slots 0, 1 and 3 filled, slot 2 is the first free one.
    list[0].Url = list[1].Url = QStringLiteral("a.htm");
    list[3].Url = QStringLiteral("b.htm");
    EXPECT_EQ(firstFreeUrlSlot(list), 2);
    // Empty slots are skipped and equal URLs are all kept, in slot order.
    EXPECT_EQ(listedUrls(list), (QStringList{QStringLiteral("a.htm"), QStringLiteral("a.htm"), QStringLiteral("b.htm")}));
    for (SavedUrl& slot : list)
        slot.Url = QStringLiteral("c.htm");
    // A full list gives 0, just as an empty one does, so the index alone does not tell them apart.
    EXPECT_EQ(firstFreeUrlSlot(list), 0);
}

} // namespace

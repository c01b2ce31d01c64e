/*
 * Checks how the table of custom tags is turned into the bytes of Custom.tgs and back, first on
 * byte arrays alone and then through loading and saving in a test folder. The file is a count line
 * followed by four lines for each tag. Reading gives the tags found and a flag telling whether the
 * file was whole, and loading uses that outcome to decide whether the file is written again. Small
 * builders produce matching files and tables, so expected values on both sides come from the same
 * numbering.
 */
#include "core/base/program/programstate.h"
#include "core/tags/customtagsfile.h"
#include "testhome.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

CustomTag tag(const char* caption, const char* description, const char* start, const char* closing)
{
    return {QString::fromUtf8(caption), QString::fromUtf8(description), QString::fromUtf8(start),
            QString::fromUtf8(closing)};
}

// Holds quotes, commas, a letter outside ASCII and empty fields. Each field has a line of its own,
// so none of these needs escaping.
const CustomTagTable TwoTags{tag("Quote", "a \"cited\", block", "<BLOCKQUOTE CLASS=\"a,b\">", "</BLOCKQUOTE>"),
                             tag("Änne", "", "<!-- Änne -->", "")};
// The count has a leading blank, lines end in CR LF, the text is UTF-8, and an empty field is
// still written as an empty line.
const QByteArray TwoTagsFile = " 2\r\nQuote\r\na \"cited\", block\r\n<BLOCKQUOTE CLASS=\"a,b\">\r\n</BLOCKQUOTE>\r\n"
                               "\xC3\x84nne\r\n\r\n<!-- \xC3\x84nne -->\r\n\r\n";

// The stated count and the number of tags written are separate, so the two can disagree: fileOf(3,
// 2) announces three tags and holds two.
QByteArray fileOf(int count, int tags)
{
    QByteArray bytes = ' ' + QByteArray::number(count) + "\r\n";
    for (int i = 1; i <= tags; ++i)
        bytes += "T" + QByteArray::number(i) + "\r\nd\r\n<t>\r\n</t>\r\n";
    return bytes;
}

CustomTagTable tagsOf(int count)
{
    CustomTagTable tags;
    for (int i = 1; i <= count; ++i)
        tags.append(tag(("T" + std::to_string(i)).c_str(), "d", "<t>", "</t>"));
    return tags;
}

TEST(CustomTagsFile, RoundTripsByteForByte)
{
    EXPECT_EQ(customTagBytes(TwoTags), TwoTagsFile);
    EXPECT_EQ(readCustomTags(TwoTagsFile), (CustomTagsRead{TwoTags, true}));
    EXPECT_EQ(customTagBytes({}), " 0\r\n");
    EXPECT_EQ(readCustomTags(" 0\r\n"), (CustomTagsRead{{}, true}));
    EXPECT_EQ(customTagBytes(tagsOf(CustomTagCapacity)), fileOf(CustomTagCapacity, CustomTagCapacity));
    EXPECT_EQ(readCustomTags(fileOf(CustomTagCapacity, CustomTagCapacity)), (CustomTagsRead{tagsOf(CustomTagCapacity), true}));
}

TEST(CustomTagsFile, ReadsDamagedFilesAsFarAsTheyGo)
{
    struct Case
    {
        const char* what;
        QByteArray bytes;
        CustomTagsRead read;
    };
    // A tag cut before its start tag is dropped, but one lacking only its closing line is kept,
    // with the flag false. The mid(4) calls strip the " 0" line, four bytes with its CR LF, to put
    // another count in front. An unusable count still yields the tags that follow. A count above
    // the capacity is held to the capacity. The byte array with zero bytes needs its length of 19
    // spelled out, or it would end at the first zero. The byte C4 alone is not valid UTF-8 and is
    // read as Windows-1252.
    const Case cases[] = {
        {"empty", "", {{}, false}},
        {"blanks around the count", "  1  \r\nT1\r\nd\r\n<t>\r\n</t>\r\n", {tagsOf(1), true}},
        {"line feeds only", "1\nT1\nd\n<t>\n</t>\n", {tagsOf(1), true}},
        {"cut inside the third tag", fileOf(3, 2) + "T3\r\nd\r\n", {tagsOf(2), false}},
        {"last closing tag line missing", " 1\r\nT1\r\nd\r\n<t>", {{tag("T1", "d", "<t>", "")}, false}},
        {"count is no number", "many\r\n" + fileOf(0, 2).mid(4), {tagsOf(2), false}},
        {"negative count", "-1\r\n" + fileOf(0, 1).mid(4), {tagsOf(1), false}},
        {"count above the capacity, all there", fileOf(60, 60), {tagsOf(CustomTagCapacity), true}},
        {"count above the capacity, cut short", fileOf(60, 3), {tagsOf(3), false}},
        {"more lines than counted", fileOf(1, 2), {tagsOf(1), true}},
        {"not text", QByteArray(" 1\r\nT1\r\n\0\0\r\n<t>\r\n\r\n", 19), {{}, false}},
        {"Windows-1252", " 1\r\n\xC4nne\r\n\r\n<i>\r\n\r\n", {{tag("Änne", "", "<i>", "")}, true}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(readCustomTags(c.bytes), c.read) << c.what;
}

class CustomTagsLoad : public ::testing::Test
{
protected:
    CustomTagsLoad() { state.paths.ProgramFolder = home.programFolder(); }
    QString file() const { return home.programFolder() + QStringLiteral("Custom.tgs"); }

    TestHome home;
    ProgramState state;
};

TEST_F(CustomTagsLoad, AMissingFileBecomesAFileOfNoTags)
{
    // The table is filled beforehand, so finding it empty shows that loading replaced it.
    state.tagTables.custom = TwoTags;
    LoadCustomTags(state);
    EXPECT_TRUE(state.tagTables.custom.isEmpty());
    EXPECT_EQ(TestHome::read(file()), " 0\r\n");
}

TEST_F(CustomTagsLoad, AFileCutShortIsWrittenAgainWithTheTagsRead)
{
    // Announces five tags but holds two and the start of a third. Loading keeps the two and
    // rewrites the file with a count of 2, so the next load finds it whole.
    TestHome::write(file(), fileOf(5, 2) + "T3\r\n");
    LoadCustomTags(state);
    EXPECT_EQ(state.tagTables.custom, tagsOf(2));
    EXPECT_EQ(TestHome::read(file()), fileOf(2, 2));
}

TEST_F(CustomTagsLoad, AWholeFileIsLeftAsItIs)
{
    // More tags than the table can hold, plus a stray line. The table takes only the first ones up
    // to the capacity, and the file is not rewritten, which would have cut the others off.
    const QByteArray bytes = fileOf(60, 60) + "not counted\r\n";
    TestHome::write(file(), bytes);
    LoadCustomTags(state);
    EXPECT_EQ(state.tagTables.custom, tagsOf(CustomTagCapacity));
    EXPECT_EQ(TestHome::read(file()), bytes);
}

TEST_F(CustomTagsLoad, SaveWritesTheTableAndAFailureKeepsItInMemory)
{
    state.tagTables.custom = TwoTags;
    SaveCustomTags(state);
    EXPECT_EQ(TestHome::read(file()), TwoTagsFile);

    // The folder does not exist, so the file cannot be written; the table must come through
    // unchanged.
    state.paths.ProgramFolder = home.path(QStringLiteral("no such folder/"));
    SaveCustomTags(state);
    EXPECT_EQ(state.tagTables.custom, TwoTags);
}

} // namespace

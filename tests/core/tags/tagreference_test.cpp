/*
 * Checks the text format of the tag reference file and how the editor loads it. The format tests
 * turn records into bytes with tagReferenceBytes and back with parseTagReference, which yields
 * either a whole reference or nothing. The shipped data file is held to the same round trip. The
 * LoadingTags tests run LoadTagReference on a file in the test home and look at memory, messages
 * and what is on disk afterwards.
 */
#include "core/base/program/programstate.h"
#include "core/tags/tagreference.h"
#include "core/tags/tagreferenceeditor.h"
#include "testeditor.h"

#include <QFile>

#include <gtest/gtest.h>

#include <set>

using namespace qhtml;
using namespace qhtml::test;

namespace {

// Quotes in two fields show the change to bars, while the empty fields of the next record show
// that a blank line is still written for them.
const TagRecord Anchor{QStringLiteral("Content"), QStringLiteral("Link"), QStringLiteral("A \"link\""),
                       QStringLiteral("<A HREF=\"\">"), QStringLiteral("</A>"), QStringLiteral("HTML 2")};
const TagRecord Bold{QStringLiteral("Font"), QStringLiteral("Bold"), QString(), QStringLiteral("<B>"),
                     QStringLiteral("</B>"), QString()};

// A count line, then six lines for each record with the title on the second, then a spare record
// of six lines. The spare is empty here, so it takes the last 12 bytes, which the tests below cut
// off to remove or replace it.
const QByteArray TwoTags = "2\r\n"
                           "Content\r\nLink\r\nA |link|\r\n<A HREF=||>\r\n</A>\r\nHTML 2\r\n"
                           "Font\r\nBold\r\n\r\n<B>\r\n</B>\r\n\r\n"
                           "\r\n\r\n\r\n\r\n\r\n\r\n";

// A file that cannot be opened gives empty bytes, which the parser refuses, so the test using them
// stops at its assertion.
QByteArray shippedTagFile()
{
    QFile file(QStringLiteral(QHTML_SOURCE_DATA_DIR "/tags.dat"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(TagReferenceFile, WritesQuotesAsBarsAndReadsThemBack)
{
    const TagReference reference{{Anchor, Bold}, {}};
    EXPECT_EQ(tagReferenceBytes(reference), TwoTags);
    // Even an empty reference has seven lines: the count and the six of the spare record.
    EXPECT_EQ(tagReferenceBytes({}), QByteArray("0\r\n\r\n\r\n\r\n\r\n\r\n\r\n"));
    const std::optional<TagReference> read = parseTagReference(TwoTags);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->tags, (QList<TagRecord>{Anchor, Bold}));
    EXPECT_EQ(read->spare, TagRecord());
    EXPECT_EQ(tagReferenceBytes(*read), TwoTags);
}

TEST(TagReferenceFile, KeepsTheSpareRecordAndLeavesWhatFollowsIt)
{
    // The empty spare record is cut off and a filled one of six lines put in its place. The two
    // lines after it belong to no record and must not stop the file from being read.
    const QByteArray bytes = TwoTags.left(TwoTags.size() - 12) + "Body\r\nOld\r\n\r\n<P>\r\n\r\n\r\nmore\r\nlines\r\n";
    const std::optional<TagReference> read = parseTagReference(bytes);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->tags.size(), 2);
    EXPECT_EQ(read->spare, (TagRecord{QStringLiteral("Body"), QStringLiteral("Old"), QString(), QStringLiteral("<P>"), QString(), QString()}));
}

TEST(TagReferenceFile, ReadsWhatTheDataFilesAccept)
{
    struct Case
    {
        const char* what;
        QByteArray bytes;
        QString title; // of the first tag
    };
    // Each sample has thirteen lines: the count, one record and the spare. The single byte E9
    // before a line end is not valid UTF-8 and is read as Windows-1252, while C3 A9 is read as
    // UTF-8; both give the same letter.
    const Case cases[] = {
        {"blanks around the count", " 1 \r\nFont\r\nB\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n", QStringLiteral("B")},
        {"line feeds alone", "1\nFont\nB\n\n\n\n\n\n\n\n\n\n\n", QStringLiteral("B")},
        {"Windows-1252", "1\r\nFont\r\nCaf\xE9\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n", QStringLiteral("Caf\u00E9")},
        {"UTF-8", "1\r\nFont\r\nCaf\xC3\xA9\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n", QStringLiteral("Caf\u00E9")},
        {"a tab in a value", "1\r\nFont\r\nB\tI\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n", QStringLiteral("B\tI")},
        {"the last line without its end", "1\r\nFont\r\nB\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\nx", QStringLiteral("B")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<TagReference> read = parseTagReference(c.bytes);
        ASSERT_TRUE(read);
        ASSERT_EQ(read->tags.size(), 1);
        EXPECT_EQ(read->tags.first().title, c.title);
    }
}

TEST(TagReferenceFile, RefusesADamagedFileWhole)
{
    // Builds the largest file accepted: after the first byte is replaced by the count line, 301 *
    // 6 line feeds remain, enough for 300 empty tags and the spare record.
    QByteArray full(1 + 301 * 6, '\n');
    full.replace(0, 1, "300\n");
    QByteArray tooMany = full;
    tooMany.replace(0, 4, "301\n");
    struct Case
    {
        const char* what;
        QByteArray bytes;
    };
    // With the count raised to 3, the spare record is taken as the third tag and nothing is left
    // for the spare itself. The NUL sample passes its length of 5, since a plain C string would
    // end at that byte.
    const Case cases[] = {
        {"empty file", ""},
        {"count only", "0\r\n"},
        {"count not a number", "two\r\n" + TwoTags.mid(3)},
        {"count with letters after it", "2x\r\n" + TwoTags.mid(3)},
        {"negative count", "-1\r\n\r\n\r\n\r\n\r\n\r\n\r\n"},
        {"count above 300", tooMany},
        {"spare record missing", TwoTags.left(TwoTags.size() - 12)},
        {"a record cut short", TwoTags.left(40)},
        {"count larger than the records", "3" + TwoTags.mid(1)},
        {"a NUL byte", QByteArray(TwoTags).replace("Bold", QByteArray("Bo\0ld", 5))},
        {"a control character", QByteArray(TwoTags).replace("Bold", "Bo\x01ld")},
    };
    EXPECT_TRUE(parseTagReference(full));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(parseTagReference(c.bytes));
    }
}

TEST(TagReferenceFile, ABarTypedIntoATagComesBackAsAQuote)
{
    TagRecord typed = Bold;
    // A bar is written as it is and read as a quote, so a tag text cannot keep a bar across saving
    // and loading.
    typed.startTag = QStringLiteral("<B CLASS=|x|>");
    const std::optional<TagReference> read = parseTagReference(tagReferenceBytes({{typed}, {}}));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->tags.first().startTag, QStringLiteral("<B CLASS=\"x\">"));
}

TEST(ShippedTagFile, IsWrittenAsTheEditorWritesIt)
{
    const QByteArray bytes = shippedTagFile();
    const std::optional<TagReference> read = parseTagReference(bytes);
    ASSERT_TRUE(read);
    // Byte for byte, so reading the shipped file and writing it back unchanged leaves no
    // difference.
    EXPECT_EQ(tagReferenceBytes(*read), bytes);
    EXPECT_GE(read->tags.size(), 120);
    EXPECT_EQ(read->spare, TagRecord());
    // QString's own order compares character codes, so capitals sort before small letters.
    EXPECT_TRUE(std::is_sorted(read->tags.begin(), read->tags.end(),
                               [](const TagRecord& a, const TagRecord& b) { return a.title < b.title; }));
    std::set<QString> categories;
    for (const TagRecord& tag : read->tags) {
        SCOPED_TRACE(tag.title.toStdString());
        EXPECT_TRUE(TagCategories.contains(tag.category));
        // The separate check for emptiness makes a record without a type fail whatever the list of
        // types contains.
        EXPECT_TRUE(TagTypes.contains(tag.type) && !tag.type.isEmpty());
        EXPECT_FALSE(tag.comment.isEmpty());
        EXPECT_FALSE(tag.startTag.isEmpty());
        categories.insert(tag.category);
    }
    // The categories collected were all found in TagCategories, so equal counts mean that none of
    // them is without a tag.
    EXPECT_EQ(categories.size(), std::size_t(TagCategories.size()));
}

class LoadingTags : public ::testing::Test
{
protected:
    // The two parts are joined without adding a separator, so it has to come from one of them.
    QString path() const { return t.home.programFolder() + TagReferenceFileName; }

    TestEditor t;
};

TEST_F(LoadingTags, ReadsTheFileIntoTheReference)
{
    TestHome::write(path(), TwoTags);
    LoadTagReference(t.editor);
    EXPECT_EQ(t.state.tagTables.reference.tags, (QList<TagRecord>{Anchor, Bold}));
    EXPECT_TRUE(t.ui.messages.isEmpty());
}

TEST_F(LoadingTags, AMissingFileIsSaidAndWrittenFromMemory)
{
    LoadTagReference(t.editor);
    EXPECT_EQ(t.ui.messages, QList<Message>{(Message{NoTagsMessage, NoTagsCaption, MessageIcon::None, MessageButtons::Ok})});
    // The file is missing and memory is empty, so what gets written is the seven-line empty
    // reference.
    EXPECT_EQ(TestHome::read(path()), QByteArray("0\r\n\r\n\r\n\r\n\r\n\r\n\r\n"));
}

TEST_F(LoadingTags, ADamagedFileIsKeptAsideAndMemoryStaysAsItWas)
{
    t.state.tagTables.reference = {{Bold}, {}};
    // The first 60 bytes hold the whole first record and end within the first line of the second.
    // The complete record must still not reach memory, which keeps the Bold tag set above.
    const QByteArray damaged = TwoTags.left(60);
    TestHome::write(path(), damaged);
    LoadTagReference(t.editor);
    EXPECT_EQ(t.ui.messageTexts(), QStringList{NoTagsMessage});
    EXPECT_EQ(t.state.tagTables.reference.tags, QList<TagRecord>{Bold});
    EXPECT_EQ(TestHome::read(path() + QStringLiteral(".damaged")), damaged);
    // The original path gets the content of memory, once the damaged bytes are kept under the
    // other name.
    EXPECT_EQ(TestHome::read(path()), tagReferenceBytes({{Bold}, {}}));
}

TEST_F(LoadingTags, AFirstStartWritesTheNewFileOnceItsWindowShows)
{
    // While the data files are held, the new file is not written to disk; release() lets the write
    // go through.
    t.state.dataFiles.hold();
    LoadTagReference(t.editor);
    EXPECT_FALSE(QFile::exists(path()));
    t.state.dataFiles.release();
    EXPECT_EQ(TestHome::read(path()), tagReferenceBytes({}));
}

} // namespace

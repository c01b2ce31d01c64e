/*
 * Checks the recovery file format from both sides: recoveryFileBytes writes a record, and
 * readRecoveryFile turns the bytes back into an equal record or yields nothing. The format is a
 * header line, then the path, encoding and line-ends lines in that order, then a line with a byte
 * count and the text itself. The tests cover round trips, the exact bytes, and input that must be
 * refused.
 */
#include "core/base/recovery/recoveryfile.h"

#include "qstringprinter.h"

#include <gtest/gtest.h>

using namespace qhtml;

namespace {

const QByteArray Header = QByteArrayLiteral("Quorbel HTML recovery 1\n");

// Takes the count from the text, so a case built here can be refused only for its fields or the
// bytes of its text. Cases with a wrong count join the pieces by hand.
QByteArray file(const QByteArray& fields, const QByteArray& text)
{
    return Header + fields + "text " + QByteArray::number(text.size()) + '\n' + text;
}

TEST(RecoveryFile, EveryRecordComesBackExactly)
{
    // The last record is the hard one: raw line breaks in its path would end the path line early,
    // "%41" must not come back as "A", and its text holds words that look like a count line.
    const RecoveryRecord records[] = {
        {QStringLiteral("Untitled.htm"), TextEncoding::Utf8, LineEndStyle::CrLf, QString()},
        {QStringLiteral("/home/ann/page.htm"), TextEncoding::Windows1252, LineEndStyle::Lf,
         QStringLiteral("<p>caf\u00e9</p>\r\n<b>\U0001F600</b>\r\n")},
        {QStringLiteral("/tmp/odd %41 name\r\nwith breaks.htm"), TextEncoding::Utf8WithBom, LineEndStyle::CrLf,
         QStringLiteral("\uFEFFtext 15 with \"text 3\" inside\r\n")},
    };
    for (const RecoveryRecord& record : records) {
        SCOPED_TRACE(record.path.toStdString());
        EXPECT_EQ(readRecoveryFile(recoveryFileBytes(record)), record);
    }
}

TEST(RecoveryFile, IsAHeaderOfNamedLinesThenTheTextAsUtf8)
{
    const RecoveryRecord record{QStringLiteral("/a/50%.htm"), TextEncoding::Windows1252, LineEndStyle::Lf,
                                QStringLiteral("\u00e9\r\n")};
    // The count is of UTF-8 bytes, not characters: the accented letter takes two, CR and LF one
    // each, which makes 4, although the record names windows-1252.
    EXPECT_EQ(recoveryFileBytes(record),
              QByteArray("Quorbel HTML recovery 1\npath /a/50%25.htm\nencoding windows-1252\nline-ends lf\n"
                         "text 4\n\xc3\xa9\r\n"));
}

TEST(RecoveryFile, LoneLineEndsComeBackAsCrLf)
{
    const auto record = readRecoveryFile(file("path /a.htm\nencoding utf-8\nline-ends crlf\n", "a\nb\rc"));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->text, QStringLiteral("a\r\nb\r\nc"));
}

TEST(RecoveryFile, RefusesWhatIsNotOneWholeRecoveryFile)
{
    const QByteArray fields = "path /a.htm\nencoding utf-8\nline-ends crlf\n";
    // Where possible a case is wrong in one respect only: "+1" is followed by exactly one byte, so
    // nothing but the sign can cause the refusal.
    const struct
    {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"another file", QByteArray("<html>\r\n</html>\r\n")},
        {"a later version", QByteArray("Quorbel HTML recovery 2\n") + fields + "text 0\n"},
        {"header cut short", Header + "path /a.htm\nencoding utf-8\n"},
        {"no line end after the count", Header + fields + "text 0"},
        {"fields out of order", Header + "encoding utf-8\npath /a.htm\nline-ends crlf\ntext 0\n"},
        {"unknown encoding", file("path /a.htm\nencoding latin-9\nline-ends crlf\n", "x")},
        {"unknown line ends", file("path /a.htm\nencoding utf-8\nline-ends cr\n", "x")},
        {"empty path", file("path \nencoding utf-8\nline-ends crlf\n", "x")},
        {"path with NUL", file("path /a%00.htm\nencoding utf-8\nline-ends crlf\n", "x")},
        {"path not UTF-8", file("path /\xff.htm\nencoding utf-8\nline-ends crlf\n", "x")},
        {"text cut short", Header + fields + "text 5\nabc"},
        {"text longer than said", Header + fields + "text 1\nabc"},
        {"count not a number", Header + fields + "text -1\n"},
        {"count with a sign", Header + fields + "text +1\nx"},
        {"count too large", Header + fields + "text 99999999\n"},
        {"count over the limit", Header + fields + "text " + QByteArray::number(RecoveryTextByteLimit + 1) + "\n"},
        {"text not UTF-8", file(fields, "caf\xe9")},
        {"blank before the name", Header + " path /a.htm\nencoding utf-8\nline-ends crlf\ntext 0\n"},
    };
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.what);
        EXPECT_FALSE(readRecoveryFile(bad.bytes));
    }
}

} // namespace

#include "core/base/files/datafile.h"
#include "core/base/files/textcodec.h"
#include "testhome.h"

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

// The bytes a page is written back as after it was read.
QByteArray writtenBack(const QByteArray& bytes)
{
    const DecodedText decoded = decodeText(bytes);
    return encodeText(decoded.text, decoded.encoding, decoded.lineEnds).value_or(QByteArray());
}

TEST(TextCodec, AU_FEFFAfterTheByteOrderMarkIsACharacterAndComesBack)
{
    const QByteArray bom = "\xEF\xBB\xBF";
    const DecodedText twice = decodeText(bom + bom + "<p>x</p>\r\n");
    EXPECT_EQ(twice.encoding, TextEncoding::Utf8WithBom);
    EXPECT_EQ(twice.text, QStringLiteral("\uFEFF<p>x</p>\r\n"));
    for (const QByteArray& bytes : {bom + bom + "<p>x</p>\r\n", bom + "a\xEF\xBB\xBF" "b\n", QByteArray("plain\r\n")})
        EXPECT_EQ(writtenBack(bytes), bytes);
}

TEST(TextCodec, AUtf8TextThatStartsWithU_FEFFIsWrittenWithAMarkBeforeIt)
{
    const QString text = QStringLiteral("\uFEFFx");
    const QByteArray bytes = *encodeText(text, TextEncoding::Utf8, LineEndStyle::CrLf);
    EXPECT_EQ(bytes, QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFx"));
    EXPECT_EQ(decodeText(bytes).text, text);
}

TEST(TextCodec, ADataFileValueThatStartsWithU_FEFFReadsBackWhole)
{
    TestHome home;
    const QString path = home.programFolder() + QStringLiteral("values.dat");
    const QStringList lines = {QStringLiteral("\uFEFFfirst"), QStringLiteral("second")};
    ASSERT_TRUE(writeDataLines(path, lines));
    EXPECT_EQ(readDataLines(path), std::optional<QStringList>(lines));
}

} // namespace

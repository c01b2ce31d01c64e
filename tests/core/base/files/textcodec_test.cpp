/*
 * Checks that decoding a page and encoding it again gives the same bytes. decodeText reports the
 * encoding and line ends it found along with the text, and encodeText needs both to restore the
 * bytes. A leading U+FEFF gets special care, because its UTF-8 bytes are the same as a byte order
 * mark.
 */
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
    // A failed encoding becomes empty bytes, which then differ from the page in the caller's
    // comparison.
    return encodeText(decoded.text, decoded.encoding, decoded.lineEnds).value_or(QByteArray());
}

TEST(TextCodec, AU_FEFFAfterTheByteOrderMarkIsACharacterAndComesBack)
{
    const QByteArray bom = "\xEF\xBB\xBF";
    const DecodedText twice = decodeText(bom + bom + "<p>x</p>\r\n");
    EXPECT_EQ(twice.encoding, TextEncoding::Utf8WithBom);
    EXPECT_EQ(twice.text, QStringLiteral("\uFEFF<p>x</p>\r\n"));
    // The literal is split before b because a hex escape would otherwise take the b as another
    // digit.
    for (const QByteArray& bytes : {bom + bom + "<p>x</p>\r\n", bom + "a\xEF\xBB\xBF" "b\n", QByteArray("plain\r\n")})
        EXPECT_EQ(writtenBack(bytes), bytes);
}

// Plain UTF-8 is asked for, but without an added mark the reader would take the text's own first
// character for one and drop it.
TEST(TextCodec, AUtf8TextThatStartsWithU_FEFFIsWrittenWithAMarkBeforeIt)
{
    const QString text = QStringLiteral("\uFEFFx");
    const QByteArray bytes = *encodeText(text, TextEncoding::Utf8, LineEndStyle::CrLf);
    EXPECT_EQ(bytes, QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFx"));
    EXPECT_EQ(decodeText(bytes).text, text);
}

TEST(TextCodec, EveryWindows1252ByteReadsAsItsCharacterAndIsWrittenBack)
{
    // Line ends aside, which come back as pairs.
    QByteArray bytes;
    for (int byte = 0; byte < 256; ++byte) {
        if (byte != '\r' && byte != '\n')
            bytes += char(byte);
    }
    const QString text = fromWindows1252(bytes);
    // One character for each byte is what lets the lookup below use a byte's index as the
    // character's index, so a mismatch stops the test.
    ASSERT_EQ(text.size(), bytes.size());
    const auto at = [&](int byte) { return text.at(bytes.indexOf(char(byte))).unicode(); };
    EXPECT_EQ(at(0x41), u'A');
    EXPECT_EQ(at(0x80), u'\u20AC');
    // The code page assigns nothing to 81; it reads as the control character of the same number,
    // so it can still be written back.
    EXPECT_EQ(at(0x81), u'\u0081');
    EXPECT_EQ(at(0x93), u'\u201C');
    EXPECT_EQ(at(0x9F), u'\u0178');
    EXPECT_EQ(at(0xA0), u'\u00A0');
    EXPECT_EQ(at(0xFF), u'\u00FF');
    EXPECT_EQ(encodeText(text, TextEncoding::Windows1252, LineEndStyle::CrLf), std::optional<QByteArray>(bytes));
    // A character the code page lacks cannot be written.
    EXPECT_FALSE(encodeText(QStringLiteral("caf\u00E9 \u4E2D"), TextEncoding::Windows1252, LineEndStyle::CrLf));
}

// The reader strips one leading mark, so the value survives only if the writer put a mark before
// it.
TEST(TextCodec, ADataFileValueThatStartsWithU_FEFFReadsBackWhole)
{
    TestHome home;
    const QString path = home.programFolder() + QStringLiteral("values.dat");
    const QStringList lines = {QStringLiteral("\uFEFFfirst"), QStringLiteral("second")};
    ASSERT_TRUE(writeDataLines(path, lines));
    EXPECT_EQ(readDataLines(path), std::optional<QStringList>(lines));
}

} // namespace

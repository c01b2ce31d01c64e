/*
 * Checks that withCrLf and withLf turn each CR LF pair, lone CR and lone LF into one line end of
 * the wanted kind. A table gives hand-written results, then a sweep compares both functions with a
 * plain version built from replacements, over many lengths and positions.
 */
#include "core/base/text/lineends.h"
#include "qstringprinter.h"

#include <gtest/gtest.h>

using namespace qhtml;

namespace {

TEST(LineEnds, EveryLineEndBecomesCrLfOrLf)
{
    // Only CR followed by LF is a pair. "\n\r" is therefore two line ends, and "\r\r\n" is a lone
    // CR and then a pair, again two.
    const std::pair<QString, QString> cases[] = {
        {QString(), QString()},
        {QStringLiteral("no line end"), QStringLiteral("no line end")},
        {QStringLiteral("a\r\nb\r\n"), QStringLiteral("a\r\nb\r\n")},
        {QStringLiteral("a\nb\n"), QStringLiteral("a\r\nb\r\n")},
        {QStringLiteral("a\rb\r"), QStringLiteral("a\r\nb\r\n")},
        {QStringLiteral("a\r\nb\nc\rd\r\n"), QStringLiteral("a\r\nb\r\nc\r\nd\r\n")},
        {QStringLiteral("\n\r"), QStringLiteral("\r\n\r\n")},
        {QStringLiteral("\r\r\n"), QStringLiteral("\r\n\r\n")},
        {QStringLiteral("\r"), QStringLiteral("\r\n")},
        {QStringLiteral("\nstarts"), QStringLiteral("\r\nstarts")},
        {QStringLiteral("ends\r\n\n"), QStringLiteral("ends\r\n\r\n")},
        {QStringLiteral("\r\n\r"), QStringLiteral("\r\n\r\n")},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(withCrLf(text), expected) << text.toStdString();
        // The same line ends, each a lone LF.
        QString lf = expected;
        EXPECT_EQ(withLf(text), lf.replace(LineEnd, QStringLiteral("\n"))) << text.toStdString();
    }
}

// Every kind of line end, alone or two together, at every place of texts of up to 80 characters,
// against the same conversion written as replacements.
TEST(LineEnds, EveryLineEndAtEveryPlaceOfALongerText)
{
    // The order matters: pairs must shrink to LF before lone CRs are replaced, or each pair would
    // become two line ends. LF is widened last, when no CR is left to be doubled.
    const auto asCrLf = [](QString text) {
        return text.replace(LineEnd, QStringLiteral("\n")).replace(u'\r', u'\n').replace(QStringLiteral("\n"), LineEnd);
    };
    const auto asLf = [](QString text) { return text.replace(LineEnd, QStringLiteral("\n")).replace(u'\r', u'\n'); };
    const QString ends[] = {QStringLiteral("\r"), QStringLiteral("\n"), LineEnd, QStringLiteral("\n\r"),
                            QStringLiteral("\r\r"), QStringLiteral("\n\n")};
    for (const QString& end : ends) {
        for (int length = 0; length <= 40; ++length) {
            for (int at = 0; at <= length; ++at) {
                QString text(length, u'x');
                text.insert(at, end);
                SCOPED_TRACE(text.toStdString());
                ASSERT_EQ(withCrLf(text), asCrLf(text));
                ASSERT_EQ(withLf(text), asLf(text));
                // Doubling moves the line ends to later positions and can form new pairs at the
                // join: with length 0, "\n\r" becomes "\n\r\n\r", which is three line ends, not
                // four.
                const QString twice = text + text;
                ASSERT_EQ(withCrLf(twice), asCrLf(twice));
                ASSERT_EQ(withLf(twice), asLf(twice));
            }
        }
    }
}

} // namespace

#include "core/base/text/lineends.h"
#include "qstringprinter.h"

#include <gtest/gtest.h>

using namespace qhtml;

namespace {

TEST(LineEnds, EveryLineEndBecomesCrLfOrLf)
{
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

} // namespace

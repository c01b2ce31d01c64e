/*
 * Checks that bar-separated filter strings become the form Qt's file dialogs take.
 */
#include "ui/base/widgets/filefilter.h"
#include "qstringprinter.h"

#include <gtest/gtest.h>

using namespace qhtml;

namespace {

TEST(FileFilter, BecomesQtsFormAndAllFilesTakesFilesWithoutAnExtension)
{
    EXPECT_EQ(toQtFilter(QStringLiteral("Program (*.exe)|*.exe|All Files (*.*)|*.*")),
              QStringLiteral("Program (*.exe);;All Files (*)"));
    // Semicolons between patterns become spaces, and the missing parentheses are added.
    EXPECT_EQ(toQtFilter(QStringLiteral("Pictures|*.gif;*.jpg")), QStringLiteral("Pictures (*.gif *.jpg)"));
}

} // namespace

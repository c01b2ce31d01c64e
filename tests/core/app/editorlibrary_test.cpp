#include "core/app/editorlibrary.h"
#include "testhome.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

// An installed copy finds the editor's library in the library folder beside its bin folder; a
// program without one (the build tree) looks beside itself.
TEST(EditorLibrary, TheLibraryIsBesideTheBinFolderWhenInstalledElseBesideTheProgram)
{
    TestHome home;
    TestHome::write(home.path(QStringLiteral("opt/qhtml/lib/quorbel-html/qhtml-editor.so")), "library");
    QDir().mkpath(home.path(QStringLiteral("opt/qhtml/bin")));
    EXPECT_EQ(editorLibraryFile(home.path(QStringLiteral("opt/qhtml/bin"))),
              home.path(QStringLiteral("opt/qhtml/lib/quorbel-html/qhtml-editor.so")));
    QDir().mkpath(home.path(QStringLiteral("build/src")));
    EXPECT_EQ(editorLibraryFile(home.path(QStringLiteral("build/src"))), home.path(QStringLiteral("build/src/qhtml-editor.so")));
}

} // namespace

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
    const QString installed = home.path(QStringLiteral("opt/qhtml/" QHTML_EDITOR_LIBRARY_DIR "/" QHTML_EDITOR_LIBRARY));
    TestHome::write(installed, "library");
    QDir().mkpath(home.path(QStringLiteral("opt/qhtml/bin")));
    EXPECT_EQ(editorLibraryFile(home.path(QStringLiteral("opt/qhtml/bin"))), installed);
    QDir().mkpath(home.path(QStringLiteral("build/src")));
    EXPECT_EQ(editorLibraryFile(home.path(QStringLiteral("build/src"))),
              home.path(QStringLiteral("build/src/" QHTML_EDITOR_LIBRARY)));
}

} // namespace

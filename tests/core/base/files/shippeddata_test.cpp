/*
 * Checks how the files shipped with the program are found and copied into the user's program
 * folder. determineShippedDataFolder works from the folder the program runs in, and
 * copyShippedData then fills in what the user lacks, subfolders included.
 */
#include "core/base/files/shippeddata.h"
#include "testhome.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

TEST(ShippedData, OnlyMissingFilesAreCopiedAndTheUsersCopiesStay)
{
    TestHome home;
    const QString shipped = home.path(QStringLiteral("shipped/"));
    TestHome::write(shipped + QStringLiteral("tags.dat"), "shipped tags");
    TestHome::write(shipped + QStringLiteral("standard.tpl"), "shipped template");
    TestHome::write(shipped + QStringLiteral("help/index.htm"), "help");
    const QString folder = home.programFolder();
    // Already there before the copying, so it must survive although a shipped file has the same
    // name.
    TestHome::write(folder + QStringLiteral("standard.tpl"), "the user's template");

    copyShippedData(shipped, folder);
    EXPECT_EQ(TestHome::read(folder + QStringLiteral("tags.dat")), QByteArray("shipped tags"));
    EXPECT_EQ(TestHome::read(folder + QStringLiteral("help/index.htm")), QByteArray("help"));
    EXPECT_EQ(TestHome::read(folder + QStringLiteral("standard.tpl")), QByteArray("the user's template"));
}

TEST(ShippedData, AMissingShippedFolderCopiesNothing)
{
    TestHome home;
    copyShippedData(home.path(QStringLiteral("nowhere")), home.programFolder());
    EXPECT_TRUE(QDir(home.programFolder()).isEmpty());
}

// The data folder is found relative to bin, as ../share/quorbel-html, so a copy under a staging
// folder works like one under usr.
TEST(ShippedData, AnInstalledCopyFindsItsDataBesideItsBinFolderWhereverItWasInstalled)
{
    TestHome home;
    for (const QString& prefix : {QStringLiteral("usr/"), QStringLiteral("staging/opt/qhtml/")}) {
        // Writing the help file also makes the share folder that the search has to find.
        TestHome::write(home.path(prefix + QStringLiteral("share/quorbel-html/qhtml-help.html")), "help");
        QDir().mkpath(home.path(prefix + QStringLiteral("bin")));
        EXPECT_EQ(determineShippedDataFolder(home.path(prefix + QStringLiteral("bin"))),
                  home.path(prefix + QStringLiteral("share/quorbel-html")));
    }
}

// There is no share folder beside build/src, so the answer falls back to the source data folder
// set at build time.
TEST(ShippedData, ACopyInTheBuildTreeFindsTheProjectsDataFolder)
{
    TestHome home;
    QDir().mkpath(home.path(QStringLiteral("build/src")));
    // Cleaned because the result comes without parts such as "..", which the build setting may
    // contain.
    EXPECT_EQ(determineShippedDataFolder(home.path(QStringLiteral("build/src"))),
              QDir::cleanPath(QStringLiteral(QHTML_SOURCE_DATA_DIR)));
}

} // namespace

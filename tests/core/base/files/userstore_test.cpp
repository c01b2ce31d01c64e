/*
 * Checks that the per-user store keeps text by section and key in an INI file below the test home,
 * hands it to later stores, and leaves a path that is no regular file alone. Each test makes its
 * TestHome first, because the stores created after it find their file below that folder.
 */
#include "core/base/files/userstore.h"
#include "namedpipe.h"
#include "testhome.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

TEST(UserStore, KeepsTheValuesForTheNextStore)
{
    TestHome home;
    {
        UserStore store;
        EXPECT_TRUE(store.value(QStringLiteral("Recent Files"), QStringLiteral("RecentFile1")).isEmpty());
        // The comma and blank check that the text comes back as one string and is not split into a
        // list.
        store.setValue(QStringLiteral("Recent Files"), QStringLiteral("RecentFile2"), QStringLiteral("/b, c.htm"));
        store.setValue(QStringLiteral("Recent Files"), QStringLiteral("RecentFile1"), QStringLiteral("/a.htm"));
        store.setValue(VersionSection, VersionKey, QStringLiteral("Beta 1.2 r3"));
    }
    // The first store is gone by now, so the values have to outlive the object that wrote them.
    UserStore store;
    EXPECT_EQ(store.value(QStringLiteral("Recent Files"), QStringLiteral("RecentFile1")), QStringLiteral("/a.htm"));
    EXPECT_EQ(store.value(QStringLiteral("Recent Files"), QStringLiteral("RecentFile2")), QStringLiteral("/b, c.htm"));
    EXPECT_EQ(store.value(VersionSection, VersionKey), QStringLiteral("Beta 1.2 r3"));
    EXPECT_TRUE(QFile::exists(home.path(QStringLiteral("config/kestrix HTML.ini"))));
}

TEST(UserStore, AFlagIsOnOnlyWhenItsTextIsTrue)
{
    TestHome home;
    UserStore store;
    // Case and surrounding blanks do not count, so " TRUE " is on, but "1" and empty text are off.
    const std::pair<QString, bool> cases[] = {
        {QStringLiteral("true"), true}, {QStringLiteral(" TRUE "), true}, {QStringLiteral("True"), true},
        {QStringLiteral("false"), false}, {QStringLiteral("1"), false}, {QString(), false},
    };
    for (const auto& [text, on] : cases) {
        store.setValue(EditorSection, UnderlineMisspeltKey, text);
        EXPECT_EQ(store.flag(EditorSection, UnderlineMisspeltKey), on) << text.toStdString();
    }
    EXPECT_FALSE(store.flag(EditorSection, QStringLiteral("NeverWritten")));
    store.setFlag(EditorSection, UnderlineMisspeltKey, true);
    // A second store reads while the first still lives, so a written flag must not wait for its
    // store to end.
    EXPECT_EQ(UserStore().value(EditorSection, UnderlineMisspeltKey), QStringLiteral("true"));
    store.setFlag(EditorSection, UnderlineMisspeltKey, false);
    EXPECT_EQ(UserStore().value(EditorSection, UnderlineMisspeltKey), QStringLiteral("false"));
}

TEST(UserStore, AStoreThatIsNotARegularFileHoldsNothingAndIsLeftAsItIs)
{
    TestHome home;
    // Opening a pipe can block until the other end is opened, so the store must look at the kind
    // of file first.
    const NamedPipe pipe(home.path(QStringLiteral("config/kestrix HTML.ini")));
    UserStore store;
    EXPECT_TRUE(store.value(VersionSection, VersionKey).isEmpty());
    store.setValue(VersionSection, VersionKey, QStringLiteral("Beta 1.2 r3"));
    EXPECT_FALSE(QFileInfo(pipe.path()).isFile());
    // The check before this one would also hold if the pipe had been deleted.
    EXPECT_TRUE(QFileInfo::exists(pipe.path()));
}

} // namespace

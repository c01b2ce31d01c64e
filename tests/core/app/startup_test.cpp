/*
 * Runs the whole start-up and shutdown against a temporary program folder, a scripted Ui and a
 * test frame. RunStartup reads the stored files, opens the first page and shows the window, while
 * the files it wants to write are held back until FinishStartup, or RunShutdown if the program
 * ends first. The tests prepare files, settings or a version stamp before the start, then look at
 * the state, the messages and the folder. Settings must be saved to disk beforehand, because the
 * start reads them from there.
 */
#include "shippedtags.h"
#include "core/base/commands/buttonkeys.h"
#include "core/base/text/homepage.h"
#include "core/base/program/settingsfile.h"
#include "core/app/shellregistration.h"
#include "core/app/startup.h"
#include "core/base/text/today.h"
#include "core/base/files/userstore.h"
#include "core/base/program/versionrecord.h"
#include "core/base/commands/activepane.h"
#include "core/documents/newpage.h"
#include "namedpipe.h"
#include "testeditor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

// The whole start-up: up to the window, and what follows once it is shown.
void startUp(Editor& editor, const QString& commandLineFile)
{
    RunStartup(editor, commandLineFile);
    FinishStartup(editor);
}

// Each test gets its own TestEditor with the tag reference already in place, since a start without
// tags.dat gives a message. Tests that make further TestEditors must install the reference there
// themselves if they check messages.
class Startup : public ::testing::Test
{
protected:
    Startup() { installTagReference(t.home.programFolder()); }

    DocumentWindow& firstWindow() { return *t.state.documents.window(1); }
    void writeTemplate(const QByteArray& text) { TestHome::write(t.home.programFolder() + "standard.tpl", text); }

    TestEditor t;
};

TEST_F(Startup, OpensOneWindowWithTheSkeletonAndTheCaretAfterBody)
{
    startUp(t.editor, QString());
    ASSERT_EQ(t.state.documents.openCount(), 1);
    const QString expected = QStringLiteral("<HTML>\r\n<!-- \" Created using Quorbel HTML .. ") + MakerHomePage()
        + QStringLiteral(" on ") + shortDateToday()
        + QStringLiteral(" \" -->\r\n<HEAD>\r\n<TITLE>_WWW_PAGE_TITLE_</TITLE>\r\n</HEAD>\r\n<BODY>\r\n\r\n</BODY>\r\n</HTML>\r\n");
    EXPECT_EQ(t.pane().text(), expected);
    // The 6 characters of <BODY> and the CR LF after it make 8, which puts the caret on the empty
    // line inside the body.
    EXPECT_EQ(t.pane().selStart(), expected.indexOf(QStringLiteral("<BODY>")) + 8);
    EXPECT_EQ(firstWindow().caption(), QStringLiteral("Untitled.htm"));
    EXPECT_EQ(t.state.frame.tabCaptions(), QStringList{QStringLiteral("Untitled.htm")});
    // Putting in the skeleton must not count as an edit: nothing to save, nothing to undo.
    EXPECT_FALSE(t.changed(1));
    EXPECT_EQ(t.state.frame.changeLabel(), ChangeState::Unchanged);
    EXPECT_FALSE(t.state.frame.buttonEnabled(ButtonKey::Save));
    EXPECT_FALSE(t.state.frame.buttonEnabled(ButtonKey::SaveAll));
    EXPECT_FALSE(t.state.frame.buttonEnabled(ButtonKey::Undo));
    EXPECT_TRUE(firstWindow().undoStack().isEmpty());
    EXPECT_TRUE(t.state.tags.lastTagPair.StartTag.isEmpty());
    EXPECT_TRUE(t.frame.mainWindowVisible);
    EXPECT_TRUE(t.ui.messages.isEmpty());
}

// The caret goes behind the last body tag and its line end: in the first page the second tag
// starts at 9, and 9 + 8 = 17. Without a body tag the page of 100 characters gives 68, and the
// page of 12 gives 12, its end. A blank page has only position 0.
TEST_F(Startup, TheCaretFollowsTheTemplate)
{
    struct Case
    {
        QByteArray page;
        QString loadBlankPage;
        int caret;
    };
    const QByteArray twoBodies = "<BODY>\r\nx<body>\r\nyz";
    const Case cases[] = {
        {twoBodies, QStringLiteral("False"), 17},
        {QByteArray(100, 'a'), QStringLiteral("False"), 68},
        {"<p>short</p>", QStringLiteral("False"), 12},
        {twoBodies, QStringLiteral("True"), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page.toStdString());
        TestEditor fresh;
        TestHome::write(fresh.home.programFolder() + "standard.tpl", c.page);
        fresh.state.settings.LoadBlankPage = c.loadBlankPage;
        // With this off the template's tags come out in lower case, which is why the expected text
        // is lowered as well.
        fresh.state.settings.UppercaseTags = false;
        // Must come before startUp, which takes the settings from the file.
        SaveSettings(fresh.state);
        startUp(fresh.editor, QString());
        EXPECT_EQ(fresh.pane().text(), c.loadBlankPage == QStringLiteral("True") ? QString() : QString::fromUtf8(c.page).toLower());
        EXPECT_EQ(fresh.pane().selStart(), c.caret);
    }
}

TEST_F(Startup, TakesTheFileNamedOnTheCommandLine)
{
    const QString path = t.home.path(QStringLiteral("site/Index.htm"));
    TestHome::write(path, "<p>Hello</p>\r\n");
    startUp(t.editor, path);
    EXPECT_EQ(firstWindow().caption(), path);
    EXPECT_EQ(t.state.frame.tabCaptions(), QStringList{QStringLiteral("Index.htm")});
    EXPECT_EQ(t.pane().text(), QStringLiteral("<p>Hello</p>\r\n"));
    // The text has no body tag and is 14 characters long with its CR LF, so the caret stands at
    // the end.
    EXPECT_EQ(t.pane().selStart(), 14);
    EXPECT_FALSE(t.changed(1));
}

TEST_F(Startup, AFileThatCannotBeOpenedLeavesTheNewPage)
{
    const QString missing = t.home.path(QStringLiteral("missing.htm"));
    // A pipe exists but is no regular file, so it takes another way to failure, with its own
    // message, than the missing file.
    const NamedPipe pipe(t.home.path(QStringLiteral("pipe.htm")));
    for (const auto& [path, message] : {std::pair{missing, QStringLiteral("Can't open file: ") + missing},
                                        std::pair{pipe.path(), pipe.path() + QStringLiteral(" is not a text file.")}}) {
        SCOPED_TRACE(path.toStdString());
        TestEditor fresh;
        installTagReference(fresh.home.programFolder());
        startUp(fresh.editor, path);
        EXPECT_EQ(fresh.ui.messageTexts(), QStringList{message});
        EXPECT_EQ(fresh.state.documents.window(1)->caption(), QStringLiteral("Untitled.htm"));
        EXPECT_TRUE(fresh.pane().text().startsWith(QStringLiteral("<HTML>")));
    }
}

TEST_F(Startup, AFileBeyondTheTextSpaceIsNotOpenedCutShort)
{
    const QString path = t.home.path(QStringLiteral("big.htm"));
    // A text of 30001 characters is refused as a whole: the window keeps its new page instead of
    // taking the part that would fit.
    TestHome::write(path, QByteArray(30001, 'x'));
    startUp(t.editor, path);
    ASSERT_EQ(t.ui.messages.size(), 1);
    EXPECT_TRUE(t.ui.messages.first().text.startsWith(QStringLiteral("SORRY TEXT SPACE SHORTAGE")));
    EXPECT_EQ(firstWindow().caption(), QStringLiteral("Untitled.htm"));
}

TEST_F(Startup, ShutdownDeletesThePreviewFiles)
{
    const QString folder = t.home.programFolder();
    // Only names that both start with !H$ and end in .htm may go. The files are there before the
    // start, so leftovers of earlier runs are cleared too.
    for (const char* name : {"!H$10001.htm", "!H$prevw.htm", "keep.htm", "!H$notes.txt"})
        TestHome::write(folder + QString::fromLatin1(name), "x");
    startUp(t.editor, QString());
    RunShutdown(t.editor);
    EXPECT_EQ(QDir(folder).entryList({QStringLiteral("!H$*")}, QDir::Files), QStringList{QStringLiteral("!H$notes.txt")});
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("keep.htm")));
}

} // namespace

namespace {

// The stamp the running build stores; a test that stores it beforehand makes its start an ordinary
// one, neither a first start nor an upgrade.
const QString ThisVersion = versionStampOf(QHTML_VERSION_MAJOR, QHTML_VERSION_MINOR, QHTML_VERSION_PATCH);

QString storedVersion()
{
    return UserStore().value(VersionSection, VersionKey);
}

void storeVersion(const QString& stamp)
{
    UserStore().setValue(VersionSection, VersionKey, stamp);
}

// A second run of the program on the same folders: new state, same Ui.
struct SecondRun
{
    // Borrows the first run's Ui, so messages of both runs gather in one list and the TestEditor
    // must outlive this object.
    explicit SecondRun(TestEditor& first) : ui(first.ui) { state.paths.ProgramFolder = first.home.programFolder(); }

    ScriptedUi& ui;
    TestFrame frame;
    ProgramState state;
    // Declared last because it works on the three members above, so it is also the first to be
    // destroyed.
    Editor editor{state, ui, frame};
};

// With no version stored and no settings file the program fills the folder itself: shipped files
// are copied, the others are written with defaults. The second run then has to find everything in
// order and no longer count as first.
TEST_F(Startup, AFirstStartInAnEmptyFolderSetsItUpWithoutAMessage)
{
    const QString folder = t.home.programFolder();
    // The fixture installed this file; it has to go so that the copy from the shipped folder can
    // be seen.
    QFile::remove(folder + QStringLiteral("tags.dat"));
    // A tag file without tags: the count 0 and six empty lines.
    const QByteArray noTags = "0\r\n\r\n\r\n\r\n\r\n\r\n\r\n";
    t.state.paths.ShippedDataFolder = t.home.path(QStringLiteral("shipped"));
    TestHome::write(t.home.path(QStringLiteral("shipped/tags.dat")), noTags);
    TestHome::write(t.home.path(QStringLiteral("shipped/help/index.htm")), "help");
    // A value other than the starting one, so that the reset to 10000 on a first start shows.
    t.state.preview.PreviewCounter = QStringLiteral("10042");
    startUp(t.editor, QString());

    EXPECT_TRUE(t.ui.messages.isEmpty());
    EXPECT_TRUE(t.state.paths.FirstRunOfVersion);
    EXPECT_EQ(storedVersion(), ThisVersion);
    EXPECT_EQ(TestHome::read(folder + SettingsFileName).count("\r\n"), 75);
    EXPECT_EQ(TestHome::read(folder + QStringLiteral("Elinks.dat")).count("\r\n"), 102);
    EXPECT_TRUE(QFileInfo(folder + QStringLiteral("work")).isDir());
    EXPECT_TRUE(QFileInfo(folder + QStringLiteral("projects")).isDir());
    EXPECT_EQ(TestHome::read(folder + QStringLiteral("addhtml.reg")), shellScriptBytes(QCoreApplication::applicationFilePath()));
    EXPECT_EQ(TestHome::read(folder + QStringLiteral("tags.dat")), noTags);
    EXPECT_EQ(TestHome::read(folder + QStringLiteral("help/index.htm")), QByteArray("help"));
    EXPECT_EQ(t.state.settings.HomeWizardsFolder, folder);
    EXPECT_EQ(t.state.preview.PreviewCounter, QStringLiteral("10000"));

    SecondRun second(t);
    // The start must overwrite this from the file; otherwise the comparison of the two settings
    // below would fail.
    second.state.settings.UserCompany = QStringLiteral("not from the file");
    startUp(second.editor, QString());
    EXPECT_TRUE(t.ui.messages.isEmpty());
    EXPECT_FALSE(second.state.paths.FirstRunOfVersion);
    EXPECT_EQ(second.state.settings, t.state.settings);
}

// Between the two calls the window is visible while the folder still lacks the new files and the
// version is not stored. FinishStartup then writes them all.
TEST_F(Startup, AFirstStartWritesItsFilesOnlyOnceTheWindowIsShown)
{
    const QString folder = t.home.programFolder();
    RunStartup(t.editor, QString());
    EXPECT_TRUE(t.frame.mainWindowVisible);
    EXPECT_FALSE(QFile::exists(folder + SettingsFileName));
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("Elinks.dat")));
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("Custom.tgs")));
    EXPECT_TRUE(storedVersion().isEmpty());

    FinishStartup(t.editor);
    EXPECT_EQ(TestHome::read(folder + SettingsFileName).count("\r\n"), 75);
    EXPECT_EQ(TestHome::read(folder + QStringLiteral("Elinks.dat")).count("\r\n"), 102);
    // An empty custom tag table is just its count, 0.
    EXPECT_EQ(TestHome::read(folder + QStringLiteral("Custom.tgs")), " 0\r\n");
    EXPECT_EQ(storedVersion(), ThisVersion);
    EXPECT_TRUE(t.ui.messages.isEmpty());
}

TEST_F(Startup, ReadsTheTagReference)
{
    startUp(t.editor, QString());
    // A lower bound, so tags can be added to the reference without touching this test.
    EXPECT_GE(t.state.tagTables.reference.tags.size(), 120);
    EXPECT_TRUE(t.ui.messages.isEmpty());
}

// The message comes at once during RunStartup; only the writing of the empty tag file waits for
// FinishStartup.
TEST_F(Startup, AMissingTagReferenceIsSaidAndWrittenOnceTheWindowIsShown)
{
    const QString tags = t.home.programFolder() + QStringLiteral("tags.dat");
    QFile::remove(tags);
    RunStartup(t.editor, QString());
    EXPECT_EQ(t.ui.messages, QList<Message>{(Message{QStringLiteral("No Tags in memory"), QStringLiteral("Tag File Not Found"),
                                                     MessageIcon::None, MessageButtons::Ok})});
    EXPECT_FALSE(QFile::exists(tags));
    FinishStartup(t.editor);
    EXPECT_EQ(TestHome::read(tags), QByteArray("0\r\n\r\n\r\n\r\n\r\n\r\n\r\n"));
}

// FinishStartup is left out here, so RunShutdown has to release the held writes, or the new
// settings would be lost.
TEST_F(Startup, EndingBeforeTheWindowShowsStillWritesWhatTheStartHeld)
{
    RunStartup(t.editor, QString());
    RunShutdown(t.editor);
    EXPECT_EQ(TestHome::read(t.home.programFolder() + SettingsFileName).count("\r\n"), 75);
}

TEST_F(Startup, LoadsTheCustomTags)
{
    // The file holds a count, then four lines for the tag: its name, a second value that is empty
    // here, the start tag and the end tag.
    TestHome::write(t.home.programFolder() + QStringLiteral("Custom.tgs"), " 1\r\nBox\r\n\r\n<div>\r\n</div>\r\n");
    startUp(t.editor, QString());
    EXPECT_EQ(t.state.tagTables.custom,
              CustomTagTable{(CustomTag{QStringLiteral("Box"), QString(), QStringLiteral("<div>"), QStringLiteral("</div>")})});
}

TEST_F(Startup, ADamagedSettingsFileIsRebuiltWithAMessage)
{
    // Makes this an ordinary start. On a first start a missing settings file is normal and brings
    // no message.
    storeVersion(ThisVersion);
    TestHome::write(t.home.programFolder() + SettingsFileName, " 0 \r\n/usr/bin/firefox\r\nnot a number\r\n");
    startUp(t.editor, QString());
    EXPECT_EQ(t.ui.messages, (QList<Message>{{QStringLiteral("File Reconstructed and Saved"),
                                              QStringLiteral("Setup file Format Error/Not Found"),
                                              MessageIcon::Critical, MessageButtons::Ok}}));
    // The two lines read before the bad third one keep their values; the rebuild does not throw
    // them away.
    EXPECT_FALSE(t.state.settings.ShowToolbar);
    EXPECT_EQ(t.state.settings.BrowserPath, QStringLiteral("/usr/bin/firefox"));
}

TEST_F(Startup, AnUpgradeIsGreetedOnce)
{
    // A stamp that differs from the running version marks an upgrade and brings the greeting,
    // whereas an empty store means a first start, which stays silent.
    storeVersion(QStringLiteral("Beta 0.0 r1"));
    startUp(t.editor, QString());
    const Message upgrade{QStringLiteral("Thank you for upgrading\n\nI`m sure you`ll love the improvements!"),
                          QStringLiteral("Quorbel HTML"), MessageIcon::None, MessageButtons::Ok};
    EXPECT_EQ(t.ui.messages, QList<Message>{upgrade});
    EXPECT_TRUE(t.state.paths.FirstRunOfVersion);
    EXPECT_EQ(storedVersion(), ThisVersion);

    SecondRun second(t);
    startUp(second.editor, QString());
    // The list is shared by both runs, so still one message means the second run added none.
    EXPECT_EQ(t.ui.messages.size(), 1);
    EXPECT_FALSE(second.state.paths.FirstRunOfVersion);
}

TEST_F(Startup, TheVersionStampNamesMajorMinorAndRevision)
{
    EXPECT_EQ(versionStampOf(2, 10, 0), QStringLiteral("Beta 2.10 r0"));
}

// Top and left of 0 count as not stored and are centred, each for itself. Unkept, the top is
// (14400 - 6000) / 2 = 4200 and the left (19200 - 9000) / 2 = 5100. Centring uses the final size:
// with a stored height of 3000 the top becomes (14400 - 3000) / 2 = 5700. Sizes as small as 99 and
// 50 are passed over for the current ones.
TEST_F(Startup, TheMainWindowTakesTheStoredPlaceOnlyWhenItIsKept)
{
    struct Case
    {
        const char* name;
        bool saveWindowSettings;
        // Values stand in the order top, left, height, width.
        WindowGeometry stored;
        WindowGeometry expected;
    };
    // The test frame is 6000 x 9000 twips on a screen of 14400 x 19200.
    const Case cases[] = {
        {"not kept: centred", false, {15, 30, 3000, 4000}, {4200, 5100, 6000, 9000}},
        {"kept", true, {15, 30, 3000, 4000}, {15, 30, 3000, 4000}},
        {"kept with top 0: centred vertically", true, {0, 30, 3000, 4000}, {5700, 30, 3000, 4000}},
        {"kept with tiny sizes: the current ones", true, {15, 0, 99, 50}, {15, 5100, 6000, 9000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestEditor fresh;
        fresh.state.settings.SaveWindowSettings = c.saveWindowSettings;
        storeWindowGeometry(fresh.state.settings, c.stored);
        SaveSettings(fresh.state);
        startUp(fresh.editor, QString());
        EXPECT_EQ(fresh.frame.geometry.top, c.expected.top);
        EXPECT_EQ(fresh.frame.geometry.left, c.expected.left);
        EXPECT_EQ(fresh.frame.geometry.height, c.expected.height);
        EXPECT_EQ(fresh.frame.geometry.width, c.expected.width);
    }
}

TEST_F(Startup, TheEditorMaximisesOnlyWhenTheSettingsSaySo)
{
    for (const bool maximize : {false, true}) {
        TestEditor fresh;
        fresh.state.settings.MaximizeEditor = maximize;
        SaveSettings(fresh.state);
        startUp(fresh.editor, QString());
        EXPECT_EQ(fresh.frame.mainWindowMaximized, maximize);
    }
}

TEST_F(Startup, TheNextUrlGoesToTheFirstFreeSlot)
{
    // An address and a title line make one slot, so these four lines fill slots 0 and 1 and leave
    // 2 as the next.
    TestHome::write(t.home.programFolder() + QStringLiteral("Elinks.dat"), "a.htm\r\nA\r\nb.htm\r\nB\r\n");
    startUp(t.editor, QString());
    EXPECT_EQ(t.state.urls.saved[1].Url, QStringLiteral("b.htm"));
    EXPECT_EQ(t.state.urls.nextSlot, 2);
}

TEST_F(Startup, ShutdownSavesTheSettingsAndAWindowPlaceTheFileCanHold)
{
    startUp(t.editor, QString());
    t.state.settings.SaveWindowSettings = true;
    t.state.settings.UserCompany = QStringLiteral("Saved, at exit");
    // At 15 twips a pixel, 2880 pixels give 43200 and 5120 give 76800. Both exceed the 16-bit
    // range the file keeps, as does the top of -40000, so they are saved as its limits, 32767 and
    // -32768.
    t.frame.geometry = {-40000, 120, 43200, 76800}; // a 5120 x 2880 pixel screen at 96 dpi
    RunShutdown(t.editor);

    SecondRun second(t);
    // Set by hand because LoadSettings is called here without the start-up that normally decides
    // it.
    second.state.paths.FirstRunOfVersion = false;
    LoadSettings(second.state, second.ui);
    EXPECT_TRUE(t.ui.messages.isEmpty());
    EXPECT_EQ(second.state.settings.UserCompany, QStringLiteral("Saved, at exit"));
    EXPECT_EQ(second.state.settings.WindowTop, -32768);
    EXPECT_EQ(second.state.settings.WindowLeft, 120);
    EXPECT_EQ(second.state.settings.WindowHeight, 32767);
    EXPECT_EQ(second.state.settings.WindowWidth, 32767);
}

} // namespace

namespace {

TEST_F(Startup, AFirstStartKeepsPagesAndPicturesInTheWorkFolder)
{
    startUp(t.editor, QString());
    EXPECT_EQ(t.state.settings.HtmlFolder, t.home.programFolder() + QStringLiteral("work/"));
    EXPECT_EQ(t.state.settings.PicturesFolder, t.home.programFolder() + QStringLiteral("work/"));
}

TEST_F(Startup, TheWelcomeTipsShowWhenAskedForAndCanBeTurnedOff)
{
    t.state.settings.ShowWelcomeTips = true;
    SaveSettings(t.state);
    // The scripted answer to the tips: do not show them again.
    t.ui.keepWelcomeTips = false;
    startUp(t.editor, QString());
    EXPECT_EQ(t.ui.welcomeTips, 1);
    EXPECT_FALSE(t.state.settings.ShowWelcomeTips);

    // A new home with only the settings file carried over shows that the choice was saved to disk,
    // not merely kept in memory.
    TestEditor again;
    TestHome::write(again.home.programFolder() + "QHTML.ini", TestHome::read(t.home.programFolder() + "QHTML.ini"));
    startUp(again.editor, QString());
    EXPECT_EQ(again.ui.welcomeTips, 0);
}

} // namespace

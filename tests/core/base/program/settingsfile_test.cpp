/*
 * Checks how the settings are saved, read back, repaired and merged. The file has 75 lines whose
 * position alone says which value they hold, and the last is an end marker. LoadSettings takes
 * lines up to the first bad one, then rebuilds the file from what it has, saves it and reports
 * that through the ui. SaveSettings writes the URL list too and keeps what another editor has
 * changed meanwhile. Most tests save or plant a file, load it, and compare the settings, the
 * messages and the bytes on disk.
 */
#include "core/base/files/userstore.h"
#include "core/base/program/programstate.h"
#include "core/base/program/settingsfile.h"
#include "testeditor.h"

#include <QDir>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/resource.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

const QByteArray CrLf = "\r\n";

// The values of tests/data/settings/QHTML.ini, which was written by hand line by line.
AppSettings fixtureSettings()
{
    // Fields not named below keep their defaults, so a changed default in AppSettings also makes
    // the comparison with the fixture fail.
    AppSettings s;
    s.ShowToolbar = false;
    s.BrowserPath = QStringLiteral("/usr/bin/firefox");
    s.HtmlFolder = QStringLiteral("/home/ann/web/");
    s.HomeWizardsFolder = QStringLiteral("/home/ann/.local/share/quorbel-html/");
    s.UseParagraphAlign = 1;
    s.EditorFontName = QStringLiteral("DejaVu Sans Mono");
    s.EditorFontSize = 12;
    s.EditorFontBold = true;
    s.PicturesFolder = QStringLiteral("/home/ann/web/images");
    s.AddonName[0] = QStringLiteral("Tidy");
    s.AddonPath[0] = QStringLiteral("/usr/bin/tidy -m");
    s.BrowserKind = QStringLiteral("OTHER");
    s.TabBarPosition = 1;
    s.ToolbarPosition = 2;
    s.ProjectHomeWebPath = QStringLiteral("http://example.org/");
    s.ProjectImagesWebPath = QStringLiteral("pics/");
    s.WindowTop = -120;
    s.WindowLeft = 300;
    s.WindowHeight = 7200;
    // This and the -32768 below are the ends of the signed 16-bit range, which is the limit for
    // these numbers in the file.
    s.WindowWidth = 32767;
    s.SaveWindowSettings = true;
    s.SpareValueA = -32768;
    s.SpareValueB = 7;
    s.TagColour = 128;
    s.UserFullName = QStringLiteral("Änne Example");
    // The outer blanks and the comma belong to the value and must reach the file untrimmed.
    s.UserCompany = QStringLiteral(" Example, Ltd. ");
    s.UserNickName = QStringLiteral("ann");
    s.UserEmail = QStringLiteral("ann@example.org");
    return s;
}

// Every field away from its default (except AutosaveHomeFolder and HomeWizardsFolder, which every
// read sets), texts with commas and blanks.
AppSettings everyFieldChanged(const QString& programFolder)
{
    AppSettings s;
    s.ShowToolbar = false;
    s.BrowserPath = QStringLiteral(" /opt/my browser/bin, x ");
    s.HtmlFolder = QStringLiteral("/srv/web, main/");
    // Reading sets this to the folder the file was loaded from, so the comparison after loading
    // needs that same path here.
    s.HomeWizardsFolder = programFolder;
    s.WordWrap = false;
    s.ShowWelcomeTips = true;
    s.UseParagraphAlign = 1;
    s.EditorFontName = QStringLiteral("Courier, New ");
    s.EditorFontSize = 14;
    s.EditorFontBold = true;
    s.EditorFontItalic = true;
    s.KeepSelectedText = false;
    s.FixedPreviewName = true;
    s.SwatchColourA = QStringLiteral("&H123456");
    // Unlike the text before it, this one ends in an ampersand; both must come back letter by
    // letter.
    s.SwatchColourB = QStringLiteral("&H654321&");
    s.MaximizePad = false;
    s.ImportTextUsingPre = false;
    // A text field, unlike the flags around it, so the capital letter has to survive.
    s.LoadBlankPage = QStringLiteral("True");
    s.AutoActivateUnderMouse = true;
    s.ShowButtonTips = false;
    s.SaveBackup = false;
    s.UppercaseTags = false;
    s.AskForComment = true;
    s.PicturesFolder = QStringLiteral("/srv/pics");
    s.MaximizeEditor = true;
    for (int i = 0; i < AppSettings::AddonCount; ++i) {
        // The index in each text makes exchanged slots visible: slot 0 holds "Tool 0, " and slot 1
        // "Tool 1, ".
        s.AddonName[i] = QStringLiteral("Tool %1, ").arg(i);
        s.AddonPath[i] = QStringLiteral("/usr/bin/tool --n=%1, x").arg(i);
    }
    s.DeletePreviewsOnExit = false;
    s.BrowserKind = QStringLiteral("NETSCAPE");
    s.TabBarPosition = 1;
    s.ToolbarPosition = 2;
    s.KeepLocalFileRefs = 1;
    s.ProjectHomeWebPath = QStringLiteral("http://a.example/, b/");
    s.ProjectImagesWebPath = QStringLiteral(" img/ ");
    s.ProjectFile = QStringLiteral("/srv/projects/site.prj");
    s.OpenFloatingToolbar = true;
    s.LowercaseFilenames = false;
    // The four window numbers differ from one another, so two exchanged lines cannot go unnoticed.
    s.WindowTop = -5;
    s.WindowLeft = 32767;
    s.WindowHeight = 100;
    s.WindowWidth = 1;
    s.SaveWindowSettings = true;
    s.SpareValueA = -32768;
    s.SpareValueB = 32767;
    s.FullWebPaths = false;
    s.TagColour = 1;
    s.ContainerColour = 2;
    s.ErrorColour = 3;
    s.NormalTextColour = 0xFFFFFF;
    // The largest value that fits 32 bits; one more, 4294967296, counts as damage in a test below.
    s.CommentColour = 0xFFFFFFFF;
    s.AutoColourHtml = true;
    s.UserFullName = QStringLiteral("Ann, the Author");
    s.UserCompany = QStringLiteral("  Spaces  ");
    s.UserNickName = QStringLiteral("a,b,c");
    s.UserEmail = QStringLiteral("ann@example.org, x");
    s.MenuBackColour = 4;
    s.MenuSelectedColour = 5;
    s.MenuPressedColour = 6;
    s.OpenSideBar = true;
    s.SideBarLeft = false;
    return s;
}

// Expects bytes that end with CR LF. "a\r\nb\r\n" splits into "a\r", "b\r" and an empty rest; the
// rest is removed and the CR cut off each line. Without a final line end the last real line would
// be lost.
QList<QByteArray> linesOf(const QByteArray& bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    lines.removeLast();
    for (QByteArray& line : lines)
        line.chop(1);
    return lines;
}

QByteArray fixtureBytes()
{
    return TestHome::read(testData(QStringLiteral("settings/QHTML.ini")));
}

// Ends the last line as well, so joining what linesOf returned gives back the same bytes.
QByteArray joined(const QList<QByteArray>& lines, const QByteArray& lineEnd = CrLf)
{
    QByteArray bytes;
    for (const QByteArray& line : lines)
        bytes += line + lineEnd;
    return bytes;
}

// The fixture with one line (counted from 1) replaced.
QByteArray fixtureWithLine(int line, const QByteArray& value)
{
    QList<QByteArray> lines = linesOf(fixtureBytes());
    lines[line - 1] = value;
    return joined(lines);
}

// Lets no file grow beyond a few bytes while it lives, so that writing fails as on a full disk.
class FileSizeLimit
{
public:
    FileSizeLimit()
    {
        getrlimit(RLIMIT_FSIZE, &m_previous);
        // Going over the limit raises SIGXFSZ, which ends the process by default. Once it is
        // ignored, the write fails with an error that the code under test can handle.
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit drops to 100 bytes. The hard one stays, because an ordinary process
        // could not raise it again afterwards.
        const rlimit limit{100, m_previous.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        // The limit goes first, so the signal is still ignored for as long as writes can run into
        // it.
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }
    // The limit belongs to the whole process, and a copy would restore it a second time at its own
    // end.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_previous{};
    void (*m_previousHandler)(int) = nullptr;
};

class SettingsFile : public ::testing::Test
{
protected:
    // A first run rebuilds without a message, so it is turned off here and the tests that want one
    // turn it on.
    SettingsFile() { t.state.paths.FirstRunOfVersion = false; }

    QString settingsPath() const { return t.home.programFolder() + SettingsFileName; }
    QByteArray savedBytes() const { return TestHome::read(settingsPath()); }
    void load() { LoadSettings(t.state, t.ui); }

    // Compared as a whole, so icon and buttons count as much as the text.
    const Message rebuilt{SettingsRebuiltMessage, SettingsRebuiltCaption, MessageIcon::Critical, MessageButtons::Ok};
    TestEditor t;
};

TEST_F(SettingsFile, IsWrittenExactlyAsTheHandWrittenFixture)
{
    t.state.settings = fixtureSettings();
    EXPECT_TRUE(SaveSettings(t.state));
    EXPECT_EQ(savedBytes(), fixtureBytes());
    // Saving changes the settings in memory too: this text stands in for the project file that the
    // fixture does not name.
    EXPECT_EQ(t.state.settings.ProjectFile, QStringLiteral("Last Used"));
}

TEST_F(SettingsFile, EveryFieldComesBackUnchanged)
{
    const AppSettings changed = everyFieldChanged(t.home.programFolder());
    // The defaults are saved first as the text to compare with; the second save goes to the same
    // file.
    SaveSettings(t.state);
    const QList<QByteArray> defaultLines = linesOf(savedBytes());
    t.state.settings = changed;
    SaveSettings(t.state);
    const QList<QByteArray> changedLines = linesOf(savedBytes());
    // An ASSERT, because the loop below would read past the end of a shorter list.
    ASSERT_EQ(changedLines.size(), 75);
    // Every line but the reserved ones, AutosaveHomeFolder and the end marker shows the change.
    const QList<int> alwaysAlike = {3, 8, 9, 10, 11, 41, 75};
    // Comparing two truth values tests both directions: a listed line such as 3 must stay alike,
    // and an unlisted one such as 4 must differ. A field that never reached its line would fail
    // here.
    for (int line = 1; line <= 75; ++line)
        EXPECT_EQ(changedLines[line - 1] == defaultLines[line - 1], alwaysAlike.contains(line)) << "line " << line;

    // Without this reset, values still in memory could pass for values read from the file.
    t.state.settings = AppSettings();
    load();
    EXPECT_EQ(t.state.settings, changed);
    EXPECT_TRUE(t.ui.messages.isEmpty());
}

TEST_F(SettingsFile, DamagedInputIsRebuiltKeepingWhatWasReadBeforeTheDamage)
{
    // Ties a line of the file to the field it fills, given as text so that numbers and strings
    // compare alike.
    struct Probe
    {
        int line;
        std::function<QString(const AppSettings&)> value;
    };
    const Probe probes[] = {
        {2, [](const AppSettings& s) { return s.BrowserPath; }},
        {13, [](const AppSettings& s) { return s.EditorFontName; }},
        {43, [](const AppSettings& s) { return s.BrowserKind; }},
        {44, [](const AppSettings& s) { return QString::number(s.TabBarPosition); }},
        {67, [](const AppSettings& s) { return s.UserCompany; }},
        {74, [](const AppSettings& s) { return QString::number(s.SideBarLeft); }},
    };
    struct Case
    {
        const char* name;
        QByteArray bytes;
        bool rebuilds;
        int linesTaken; // the lines whose values come from the file
        // Runs only where a case sets it. Font size 200 turns into 10 and font flag 1 into off
        // without a rebuild, so an odd value in a well-formed line does not count as damage.
        std::function<void(const AppSettings&)> check = nullptr;
    };
    QByteArray binary;
    // 7 shares no factor with 256, so the bytes run through all 256 values, zero and line feeds
    // included.
    for (int i = 0; i < 4096; ++i)
        binary += char(i * 7 % 256);
    QByteArray tenMegabytes = fixtureBytes();
    // The filler comes after the end marker and must be ignored, however long it is.
    while (tenMegabytes.size() < 10 * 1024 * 1024)
        tenMegabytes += QByteArray(1000, 'j') + CrLf;
    const QList<QByteArray> fixtureLines = linesOf(fixtureBytes());
    const Case cases[] = {
        {"empty", QByteArray(), true, 0},
        {"binary", binary, true, 0},
        {"one huge line", QByteArray(1024 * 1024, 'x'), true, 0},
        {"10 MB long", tenMegabytes, false, 74},
        {"number outside 16 bits", fixtureWithLine(14, " 40000 "), true, 13},
        {"negative number outside 16 bits", fixtureWithLine(53, "-32769 "), true, 52},
        {"colour outside 32 bits", fixtureWithLine(60, " 4294967296 "), true, 59},
        {"text where a number is due", fixtureWithLine(45, "top"), true, 44},
        {"nothing where a number is due", fixtureWithLine(1, ""), true, 0},
        {"lone line feeds", joined(fixtureLines, "\n"), false, 74},
        {"missing end marker", fixtureWithLine(75, "END OF FILE"), true, 74},
        {"74 lines", joined(fixtureLines.mid(0, 74)), true, 74},
        {"end line with a single *", fixtureWithLine(75, "* END OF FILE"), true, 74},
        {"end line with ** and any text", fixtureWithLine(75, "**whatever"), false, 74},
        {"font size 200", fixtureWithLine(14, " 200 "), false, 74,
         [](const AppSettings& s) { EXPECT_EQ(s.EditorFontSize, 10); }},
        {"font flag 1", fixtureWithLine(15, " 1 "), false, 74,
         [](const AppSettings& s) { EXPECT_FALSE(s.EditorFontBold); }},
    };
    // The probed fields differ from the fixture, so each result shows whether it was read or kept.
    AppSettings before;
    before.BrowserPath = QStringLiteral("/prior/browser");
    before.EditorFontName = QStringLiteral("Prior Font");
    before.BrowserKind = QStringLiteral("MICROSOFT");
    before.UserCompany = QStringLiteral("Prior, Company");
    before.SideBarLeft = false;
    before.TagColour = 0x123456;
    before.EditorFontItalic = true;
    const AppSettings fromFile = fixtureSettings();

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new editor for each case keeps files and messages of the case before out of this one.
        TestEditor fresh;
        fresh.state.paths.FirstRunOfVersion = false;
        fresh.state.settings = before;
        TestHome::write(fresh.home.programFolder() + SettingsFileName, c.bytes);
        LoadSettings(fresh.state, fresh.ui);

        const AppSettings& s = fresh.state.settings;
        EXPECT_EQ(fresh.ui.messages, c.rebuilds ? QList<Message>{rebuilt} : QList<Message>{});
        // Lines up to linesTaken must show the fixture's value, later ones the value from before
        // the load.
        for (const Probe& probe : probes)
            EXPECT_EQ(probe.value(s), probe.value(probe.line <= c.linesTaken ? fromFile : before))
                << "line " << probe.line;
        // Holds even where the file was read whole, although the fixture names another folder.
        EXPECT_EQ(s.HomeWizardsFolder, fresh.home.programFolder());
        EXPECT_TRUE(s.AutosaveHomeFolder);
        // A rebuild puts fonts and colours back to their defaults even if their lines were read:
        // with a missing end marker, size 12 had been taken and still ends as 10.
        if (c.rebuilds) {
            EXPECT_EQ(s.TagColour, AppSettings().TagColour);
            EXPECT_EQ(s.EditorFontSize, 10);
            EXPECT_FALSE(s.EditorFontBold);
            EXPECT_FALSE(s.EditorFontItalic);
        }
        if (c.check)
            c.check(s);

        // What was rebuilt was saved: the next read takes it whole.
        const AppSettings loaded = s;
        LoadSettings(fresh.state, fresh.ui);
        // The count covers both reads, so the second one must not add a message.
        EXPECT_EQ(fresh.ui.messages.size(), c.rebuilds ? 1 : 0);
        EXPECT_EQ(fresh.state.settings, loaded);
    }
}

// Two editors run on one program folder; the one that saves last keeps the other's changes, in
// the settings and in the saved URL list, and only its own win where both changed a value.
TEST_F(SettingsFile, TwoEditorsOnOneProgramFolderKeepEachOthersChanges)
{
    SaveSettings(t.state);
    ProgramState other;
    other.paths = t.state.paths;
    ScriptedUi otherUi;
    load();
    // Both editors read before either changes anything, so their edits start from the same values.
    LoadSettings(other, otherUi);

    other.settings.HtmlFolder = QStringLiteral("/srv/www/");
    // Changed by both editors; HtmlFolder and UppercaseTags are each changed by one alone.
    other.settings.UserCompany = QStringLiteral("Theirs");
    other.urls.saved[3] = {QStringLiteral("http://example.org/"), QStringLiteral("Example")};
    SaveSettings(other);
    t.state.settings.UppercaseTags = false;
    t.state.settings.UserCompany = QStringLiteral("Mine");
    t.state.urls.saved[4] = {QStringLiteral("http://example.net/"), QStringLiteral("Mine too")};
    // The second round saves with nothing newly edited. If the first save left this editor's older
    // HtmlFolder looking like a change of its own, the second would write it over the other's.
    for (int save = 0; save < 2; ++save) {
        SCOPED_TRACE(save);
        SaveSettings(t.state);
        // A new state shows what is on disk, not what the saving editor remembers.
        ProgramState next;
        next.paths = t.state.paths;
        LoadSettings(next, otherUi);
        EXPECT_EQ(next.settings.HtmlFolder, QStringLiteral("/srv/www/"));
        EXPECT_FALSE(next.settings.UppercaseTags);
        EXPECT_EQ(next.settings.UserCompany, QStringLiteral("Mine"));
        EXPECT_EQ(next.urls.saved[3].Url, QStringLiteral("http://example.org/"));
        EXPECT_EQ(next.urls.saved[4].Description, QStringLiteral("Mine too"));
    }
    EXPECT_TRUE(otherUi.messages.isEmpty());
}

TEST_F(SettingsFile, TheFirstRunOfAVersionRebuildsSilently)
{
    t.state.paths.FirstRunOfVersion = true;
    t.state.settings.SideBarLeft = false;
    load();
    EXPECT_TRUE(t.ui.messages.isEmpty());
    // A first run returns to the default here, whereas a rebuild after damage keeps the earlier
    // value.
    EXPECT_TRUE(t.state.settings.SideBarLeft);
    EXPECT_EQ(linesOf(savedBytes()).size(), 75);
}

// A program folder without its settings file (a first start there, or the file lost) rebuilds
// it; what the person chose in the per-user store survives that, for both of its values.
TEST_F(SettingsFile, ARebuildKeepsThePerUserSettings)
{
    for (const bool underline : {true, false}) {
        SCOPED_TRACE(underline);
        TestEditor fresh;
        fresh.state.paths.FirstRunOfVersion = true;
        // Memory holds the opposite, so the expected value can only come from the user store.
        fresh.state.settings.UnderlineMisspelt = !underline;
        // Has to follow the creation of the editor, whose home decides where the store lies.
        UserStore().setFlag(EditorSection, UnderlineMisspeltKey, underline);
        LoadSettings(fresh.state, fresh.ui);
        EXPECT_EQ(fresh.state.settings.UnderlineMisspelt, underline);
        EXPECT_EQ(UserStore().flag(EditorSection, UnderlineMisspeltKey), underline);
    }
}

TEST_F(SettingsFile, AFailedWriteLeavesThePreviousFileWhole)
{
    t.state.settings = fixtureSettings();
    SaveSettings(t.state);
    t.state.settings.UserCompany = QStringLiteral("Changed");
    {
        // The block ends the limit before the checks, which would otherwise run, and print, under
        // it.
        FileSizeLimit full;
        EXPECT_FALSE(SaveSettings(t.state));
    }
    EXPECT_EQ(savedBytes(), fixtureBytes());
    // The exact listing shows that the failed save left no temporary file. The URL list is there
    // because the first save wrote it too.
    EXPECT_EQ(QDir(t.home.programFolder()).entryList(QDir::Files),
              (QStringList{QStringLiteral("Elinks.dat"), SettingsFileName}));
}

TEST_F(SettingsFile, ARebuildThatCannotBeSavedDoesNotClaimItWas)
{
    // Planted before the limit applies, so the damaged file is complete.
    TestHome::write(settingsPath(), "damaged");
    {
        FileSizeLimit full;
        load();
    }
    // Since the save failed, the message must be the one for an unsaved rebuild.
    EXPECT_EQ(t.ui.messages, (QList<Message>{{SettingsRebuiltUnsavedMessage, SettingsRebuiltCaption,
                                               MessageIcon::Critical, MessageButtons::Ok}}));
    EXPECT_EQ(savedBytes(), QByteArray("damaged"));
}

} // namespace

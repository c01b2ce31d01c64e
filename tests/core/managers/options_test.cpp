#include "core/analysis/addonprograms.h"
#include "core/analysis/browserpreview.h"
#include "core/app/appcommands.h"
#include "core/base/commands/commandkeys.h"
#include "core/base/commands/commandtable.h"
#include "core/base/commands/markers.h"
#include "core/base/files/userstore.h"
#include "core/base/program/largedocuments.h"
#include "core/base/program/settingsfile.h"
#include "core/managers/folderchooser.h"
#include "core/managers/options.h"
#include "changedoptions.h"
#include "testeditor.h"

#include <QProcess>

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

// The settings as a fresh run reads them from the settings file.
AppSettings readBack(const ProgramState& saved)
{
    // Starts from default settings and takes over only the paths, so a value that matches the
    // saved state must have come through the file.
    ProgramState restarted;
    restarted.paths = saved.paths;
    restarted.paths.FirstRunOfVersion = false;
    ScriptedUi ui;
    LoadSettings(restarted, ui);
    // Loading must not complain about a file the program wrote itself.
    EXPECT_EQ(ui.messages, QList<Message>());
    return restarted.settings;
}

class Options : public ::testing::Test
{
protected:
    Options()
    {
        // As start-up leaves them after reading the settings file.
        t.state.settings.HomeWizardsFolder = t.home.programFolder();
        // The test for restoring the defaults repeats this name and the wizard folder in its
        // expected settings, so change them together.
        t.state.settings.ProjectFile = QStringLiteral("Last Used");
        t.state.paths.FirstRunOfVersion = false;
    }

    // The options dialog stands in: it gives these fields, or is cancelled.
    void dialogGives(std::optional<OptionsFields> fields)
    {
        t.ui.dialogs.set<Dialog::Options>([this, fields](Editor&) {
            ++dialogsShown;
            return fields;
        });
    }

    TestEditor t;
    int dialogsShown = 0;
};

TEST_F(Options, EveryOptionSurvivesOkAndARestart)
{
    t.openWindow(QStringLiteral("<P>text</P>"));
    const AppSettings expected = everyOptionChanged(t.state.settings);
    dialogGives(LoadOptionsFields(expected));

    // Runs through the command table, as the menu would, and not by calling OpenOptions directly.
    // Finished stands for OK; the cancel test gets Stopped from the same call.
    EXPECT_EQ(ProgramCommands().run(t.editor, CommandKey::Options), CommandEnd::Finished);

    EXPECT_EQ(dialogsShown, 1);
    EXPECT_EQ(t.state.settings, expected);
    EXPECT_EQ(readBack(t.state), expected);
}

TEST_F(Options, DefaultsSurviveOkAndARestartUnchanged)
{
    t.openWindow();
    AppSettings expected = t.state.settings;
    // Storing writes the swatch colours as decimal numbers behind a blank, and that blank has to
    // survive the file as well.
    expected.SwatchColourA = QStringLiteral(" 16777215");
    expected.SwatchColourB = QStringLiteral(" 0");
    dialogGives(LoadOptionsFields(t.state.settings));

    EXPECT_TRUE(OpenOptions(t.editor));

    EXPECT_EQ(t.state.settings, expected);
    EXPECT_EQ(readBack(t.state), expected);
}

// Large documents live in the per-user store, [Editor] LargeDocumentsKey, never in QHTML.ini; a
// restart reads them back, and Restore default settings leaves them alone.
TEST_F(Options, LargeDocumentsAreKeptInTheUserStore)
{
    t.openWindow();
    // Read from the whole state, since the large documents flag lies outside AppSettings and
    // LoadOptionsFields with the settings alone could not know it.
    OptionsFields fields = OptionsFieldsOf(t.state);
    EXPECT_FALSE(fields.largeDocuments);
    fields.largeDocuments = true;
    dialogGives(fields);

    EXPECT_TRUE(OpenOptions(t.editor));

    EXPECT_TRUE(t.state.largeDocuments.LargeDocuments);
    EXPECT_EQ(UserStore().value(QStringLiteral("Editor"), QStringLiteral("LargeDocuments")), QStringLiteral("true"));
    // Counts the lines of the settings file to show that the flag adds none. A new setting in that
    // file changes this number.
    EXPECT_EQ(TestHome::read(t.home.programFolder() + SettingsFileName).count('\n'), 75);
    ProgramState restarted;
    LoadLargeDocuments(restarted);
    EXPECT_TRUE(restarted.largeDocuments.LargeDocuments);
    // Queued before the call, because restoring asks for confirmation first.
    t.ui.answer({Answer::Yes});
    ASSERT_TRUE(RestoreDefaultSettings(t.editor, fields));
    EXPECT_TRUE(fields.largeDocuments);

    fields.largeDocuments = false;
    dialogGives(fields);
    EXPECT_TRUE(OpenOptions(t.editor));
    EXPECT_EQ(UserStore().value(QStringLiteral("Editor"), QStringLiteral("LargeDocuments")), QStringLiteral("false"));
    // The same state is used again and still holds true, so the stored "false" must really
    // overwrite it. Turning the flag off writes a value and does not just remove the entry.
    LoadLargeDocuments(restarted);
    EXPECT_FALSE(restarted.largeDocuments.LargeDocuments);
}

TEST_F(Options, CancelStoresNothingAndWritesNoFile)
{
    t.openWindow();
    const AppSettings before = t.state.settings;
    dialogGives(std::nullopt);

    EXPECT_EQ(ProgramCommands().run(t.editor, CommandKey::Options), CommandEnd::Stopped);

    EXPECT_EQ(t.state.settings, before);
    // No file existed before either, so this also shows that opening the dialog writes nothing.
    EXPECT_FALSE(QFile::exists(t.home.programFolder() + SettingsFileName));
}

TEST_F(Options, TheExtrasBarStepsAsideWhileTheDialogIsOpen)
{
    t.openWindow();
    t.state.extrasBar.open = true;
    t.frame.extrasBarVisible = true;
    bool visibleWhileOpen = true;
    t.ui.dialogs.set<Dialog::Options>([&](Editor&) {
        visibleWhileOpen = t.frame.extrasBarVisible;
        return std::optional<OptionsFields>();
    });
    OpenOptions(t.editor);
    EXPECT_FALSE(visibleWhileOpen);
    // The bar has to come back after Cancel too, which is how this dialog ends.
    EXPECT_TRUE(t.frame.extrasBarVisible);
}

TEST_F(Options, OkBringsTheActiveWindowBackWithItsCaret)
{
    const DocumentWindow& first = t.openMarked(QStringLiteral("abc|def"));
    t.openWindow(QStringLiteral("other"));
    t.state.documents.activeIndex = first.slot();
    // Selects two characters behind the caret at 3. After OK the caret is still at 3 but the
    // selection is gone.
    t.pane().setSelLength(2);
    t.ui.dialogs.set<Dialog::Options>([this](Editor& editor) {
        editor.state.documents.activeIndex = 2; // the walk over the windows may leave another active
        return std::optional<OptionsFields>(LoadOptionsFields(t.state.settings));
    });
    OpenOptions(t.editor);
    EXPECT_EQ(t.state.documents.activeIndex, first.slot());
    EXPECT_EQ(t.frame.views.at(first.slot())->activations, 2);
    EXPECT_EQ(t.pane().selStart(), 3);
    EXPECT_EQ(t.pane().selLength(), 0);
}

TEST_F(Options, OkPlacesTheBarsAndTheFilePanesAndFollowsTheAddonNames)
{
    t.openWindow();
    int menuRefreshes = 0;
    // Connected after the window is opened, so only refreshes caused by ApplyOptions are counted;
    // one call must give exactly one.
    QObject::connect(&t.state.frame, &FrameState::menusChanged, [&] { ++menuRefreshes; });
    OptionsFields fields = LoadOptionsFields(t.state.settings);
    fields.showToolbar = false;
    fields.showButtonTips = false;
    fields.toolbarPosition = BarPosition::Bottom;
    fields.tabBarPosition = BarPosition::Top;
    fields.sideBarLeft = false;
    // Rows and menu commands share their index, counted from 0. Row 2 gets a name and its command
    // appears; row 1 has none and stays hidden.
    fields.addonName.at(2) = QStringLiteral("Viewer");

    // The last argument is the word wrap from before the dialog. Passing the current value means
    // no change, so the windows keep the pane they show.
    ApplyOptions(t.editor, fields, t.state.settings.WordWrap);

    EXPECT_FALSE(t.state.frame.toolbarVisible());
    EXPECT_FALSE(t.state.frame.buttonTips());
    EXPECT_FALSE(t.state.frame.toolbarAtTop());
    EXPECT_TRUE(t.state.frame.tabsAtTop());
    EXPECT_FALSE(t.frame.filePaneState.left());
    EXPECT_EQ(menuRefreshes, 1);
    EXPECT_TRUE(CommandTable::isVisible(*ProgramCommands().find(CommandKey::AddonPrograms.at(2)), t.editor));
    EXPECT_FALSE(CommandTable::isVisible(*ProgramCommands().find(CommandKey::AddonPrograms.at(1)), t.editor));
}

TEST_F(Options, OkPaintsEveryWindowInTheEditorFontKeepingCaretsAndChangedFlags)
{
    t.state.settings.AutoColourHtml = true;
    const DocumentWindow& first = t.openMarked(QStringLiteral("<B>[bold]</B>"));
    const DocumentWindow& second = t.openMarked(QStringLiteral("plain|"));
    t.paneOf(first.slot()).setSelColor(0xFF); // a coloured stretch the new colour paints over
    // Cleared so that a flag found set at the end can only come from ApplyOptions.
    t.state.documents.slot(first.slot()).changed = false;
    // The font goes straight into the settings and not into the fields, because the font dialog
    // stores its choice there at once.
    t.state.settings.EditorFontName = QStringLiteral("Noto Mono");
    t.state.settings.EditorFontSize = 14;
    t.state.settings.EditorFontBold = true;
    OptionsFields fields = LoadOptionsFields(t.state.settings);
    fields.normalTextColour = 0x00AA00;

    ApplyOptions(t.editor, fields, t.state.settings.WordWrap);

    for (const DocumentWindow* window : {&first, &second}) {
        MemoryView& view = *t.frame.views.at(window->slot());
        // Both panes of a window are checked, the hidden one too, since a later switch of word
        // wrap would bring it to the front.
        for (MemoryPane* pane : {&view.text1Pane, &view.text2Pane}) {
            for (int i = 0; i < pane->length(); ++i)
                EXPECT_EQ(pane->colourAt(i), 0x00AA00u) << window->slot() << " " << i;
            EXPECT_EQ(pane->editorFont(), (EditorFont{QStringLiteral("Noto Mono"), 14, true, false}));
        }
        EXPECT_FALSE(t.changed(window->slot()));
    }
    // In "<B>bold</B>" the selection starts behind the three characters of the tag, at 3, and is 4
    // long; painting the whole text must not move it.
    EXPECT_EQ(t.paneOf(first.slot()).selStart(), 3);
    EXPECT_EQ(t.paneOf(first.slot()).selLength(), 4);
    EXPECT_EQ(t.paneOf(second.slot()).selStart(), 5);
}

TEST_F(Options, TurningWordWrapOnShowsTheWrappedPaneWithTheTextColouredAgain)
{
    t.state.settings.WordWrap = false;
    t.state.settings.AutoColourHtml = true;
    const DocumentWindow& first = t.openWindow(QStringLiteral("<B>one</B>"));
    const DocumentWindow& second = t.openWindow(QStringLiteral("two"));
    // The wrapped panes are behind: only the shown pane follows typing.
    for (const DocumentWindow* window : {&first, &second}) {
        // Emptied to imitate a pane that missed the typing. The text must be copied over from the
        // unwrapped pane when the switch happens.
        t.frame.views.at(window->slot())->text2Pane.setText(QString());
        t.state.documents.slot(window->slot()).changed = false;
    }
    OptionsFields fields = LoadOptionsFields(t.state.settings);
    fields.wordWrap = true;

    // False is the wrap before the dialog and the fields say true. This difference is what
    // triggers the change of panes.
    ApplyOptions(t.editor, fields, false);

    for (const DocumentWindow* window : {&first, &second}) {
        MemoryView& view = *t.frame.views.at(window->slot());
        EXPECT_TRUE(view.text2Pane.isVisible());
        EXPECT_FALSE(view.text1Pane.isVisible());
        EXPECT_EQ(view.text2Pane.text(), view.text1Pane.text());
        EXPECT_FALSE(t.changed(window->slot()));
    }
    // In "<B>one</B>" offset 0 is the "<" of the tag and offset 3 the "o" of the text, so the two
    // colours show that the copied text was coloured again.
    EXPECT_EQ(t.frame.views.at(first.slot())->text2Pane.colourAt(0), t.state.settings.TagColour);
    EXPECT_EQ(t.frame.views.at(first.slot())->text2Pane.colourAt(3), t.state.settings.NormalTextColour);
    // Going through the windows to switch their panes must not leave another one active.
    EXPECT_EQ(t.state.documents.activeIndex, second.slot());
}

TEST_F(Options, ClearingAnAddonRowHidesItsMenuItemAndClearingAllHidesTheMenu)
{
    t.openWindow();
    // Gives a name to every row, so that a hidden item can only result from clearing its row.
    for (int n = 0; n < AppSettings::AddonCount; ++n)
        t.state.settings.AddonName.at(n) = QStringLiteral("Tool %1").arg(n + 1);
    OptionsFields fields = LoadOptionsFields(t.state.settings);
    fields.addonName.at(2).clear();
    fields.addonPath.at(2).clear();
    ApplyOptions(t.editor, fields, true);
    const auto visible = [this](int n) {
        return CommandTable::isVisible(*ProgramCommands().find(CommandKey::AddonPrograms.at(n)), t.editor);
    };
    EXPECT_FALSE(visible(2));
    EXPECT_TRUE(visible(3));
    // The cleared name has to reach the file as empty, or the item would return at the next start.
    EXPECT_EQ(readBack(t.state).AddonName.at(2), QString());
}

TEST(OptionsFieldRules, LoadMarksTheMatchingButtonAndStoreLeavesAnUnmarkedGroupAlone)
{
    struct Case
    {
        int stored;
        std::optional<BarPosition> marked;
    };
    // Stored 1 marks Top and 2 marks Bottom; 0 and 7 mark no button. Storing the fields then
    // leaves the number alone, so even 7 comes back as 7 and is not replaced by a default.
    for (const Case& c : {Case{1, BarPosition::Top}, Case{2, BarPosition::Bottom}, Case{0, std::nullopt},
                          Case{7, std::nullopt}}) {
        AppSettings settings;
        settings.ToolbarPosition = c.stored;
        settings.TabBarPosition = c.stored;
        const OptionsFields fields = LoadOptionsFields(settings);
        EXPECT_EQ(fields.toolbarPosition, c.marked) << c.stored;
        EXPECT_EQ(fields.tabBarPosition, c.marked) << c.stored;
        StoreOptionsFields(fields, settings);
        EXPECT_EQ(settings.ToolbarPosition, c.stored);
        EXPECT_EQ(settings.TabBarPosition, c.stored);
    }
    for (const QString& kind : {QString(), QStringLiteral("OPERA"), BrowserKind::Other, BrowserKind::Netscape}) {
        AppSettings settings;
        settings.BrowserKind = kind;
        OptionsFields fields = LoadOptionsFields(settings);
        // "OPERA" matches no button, so nothing is marked, yet the setting still holds "OPERA"
        // after storing.
        EXPECT_EQ(fields.browserKind, kind == QStringLiteral("OPERA") ? QString() : kind);
        StoreOptionsFields(fields, settings);
        EXPECT_EQ(settings.BrowserKind, kind);
    }
}

TEST(OptionsFieldRules, AMarkKeptFromBeforeIsStoredWhenTheSettingMatchesNoButton)
{
    OptionsFields fields;
    // Set before loading, as if left over from an earlier look at the dialog.
    fields.tabBarPosition = BarPosition::Top;
    fields.browserKind = BrowserKind::Microsoft;
    AppSettings defaults;
    // Loads into existing fields, unlike the form that returns new ones. The default tab bar
    // position, 0, and the empty browser kind match no button, so the earlier marks stay.
    LoadOptionsFields(defaults, fields);
    EXPECT_EQ(fields.tabBarPosition, BarPosition::Top);
    EXPECT_EQ(fields.toolbarPosition, BarPosition::Top);
    EXPECT_EQ(fields.browserKind, BrowserKind::Microsoft);
    StoreOptionsFields(fields, defaults);
    // The kept mark is then stored like a clicked one: Top becomes 1 where the setting held 0.
    EXPECT_EQ(defaults.TabBarPosition, 1);
    EXPECT_EQ(defaults.BrowserKind, BrowserKind::Microsoft);
}

TEST(OptionsFieldRules, TheOnOffSettingsOfTheirOwnKinds)
{
    AppSettings settings;
    // This setting is a text and not a number: "true" in any letter case is on, and everything
    // tried below, the empty text included, is off.
    for (const char* blank : {"True", "true", "TRUE"}) {
        settings.LoadBlankPage = QString::fromLatin1(blank);
        EXPECT_TRUE(LoadOptionsFields(settings).loadBlankPage) << blank;
    }
    for (const char* notBlank : {"False", "", "yes"}) {
        settings.LoadBlankPage = QString::fromLatin1(notBlank);
        EXPECT_FALSE(LoadOptionsFields(settings).loadBlankPage) << notBlank;
    }
    settings.UseParagraphAlign = 5; // only 1 is on
    // Here -1 does not count as on either. Storing writes a plain 0, so the odd value does not
    // survive an OK.
    settings.KeepLocalFileRefs = -1;
    OptionsFields fields = LoadOptionsFields(settings);
    EXPECT_FALSE(fields.paragraphAlign);
    EXPECT_FALSE(fields.keepLocalFileRefs);
    fields.loadBlankPage = true;
    fields.paragraphAlign = true;
    StoreOptionsFields(fields, settings);
    EXPECT_EQ(settings.LoadBlankPage, QStringLiteral("True"));
    EXPECT_EQ(settings.UseParagraphAlign, 1);
    EXPECT_EQ(settings.KeepLocalFileRefs, 0);
}

TEST(OptionsFieldRules, AnAddonNameIsStoredAsItsFirstTwentyCharacters)
{
    OptionsFields fields;
    // The 25 letters "a" to "y"; the first 20 end at "t".
    fields.addonName.at(0) = QStringLiteral("abcdefghijklmnopqrstuvwxy");
    AppSettings settings;
    StoreOptionsFields(fields, settings);
    EXPECT_EQ(settings.AddonName.at(0), QStringLiteral("abcdefghijklmnopqrst"));
}

TEST(OptionsFieldRules, TheEditorFontStyleInWords)
{
    AppSettings settings;
    // Both flags are off by default. The steps below pass through the other three combinations,
    // each changing one flag.
    EXPECT_EQ(EditorFontStyle(settings), QStringLiteral("Normal"));
    settings.EditorFontBold = true;
    EXPECT_EQ(EditorFontStyle(settings), QStringLiteral("Bold"));
    settings.EditorFontItalic = true;
    EXPECT_EQ(EditorFontStyle(settings), QStringLiteral("Bold + Italics"));
    settings.EditorFontBold = false;
    EXPECT_EQ(EditorFontStyle(settings), QStringLiteral("Italics"));
}

TEST(OptionsFieldRules, ResetGivesTheFontAndTheFiveColoursTheirDefaultsButKeepsTheFontName)
{
    AppSettings settings = everyOptionChanged(AppSettings());
    settings.EditorFontName = QStringLiteral("Noto Mono");
    // Size and style are set by hand and not repeated in the expected settings, so the reset has
    // to return them to the values everyOptionChanged leaves there.
    settings.EditorFontSize = 30;
    settings.EditorFontBold = true;
    settings.EditorFontItalic = true;
    OptionsFields fields = LoadOptionsFields(settings);
    ResetEditorFontAndColours(settings, fields);

    AppSettings expected = everyOptionChanged(AppSettings());
    const AppSettings defaults;
    expected.EditorFontName = QStringLiteral("Noto Mono");
    expected.TagColour = defaults.TagColour;
    expected.ContainerColour = defaults.ContainerColour;
    expected.ErrorColour = defaults.ErrorColour;
    expected.NormalTextColour = defaults.NormalTextColour;
    expected.CommentColour = defaults.CommentColour;
    EXPECT_EQ(settings, expected);
    // The reset updates the open dialog's fields along with the settings; otherwise OK would store
    // the old colours again.
    EXPECT_EQ(fields, LoadOptionsFields(expected));
    // Written as numbers, so that a changed default is noticed here; the comparison above would
    // simply follow it.
    EXPECT_EQ(expected.TagColour, 0xFF0000u);
    EXPECT_EQ(expected.CommentColour, 0xC000C0u);
}

TEST_F(Options, CancelAfterResetKeepsTheResetInTheSettings)
{
    t.openWindow();
    t.state.settings.EditorFontSize = 20;
    t.state.settings.TagColour = 0x123456;
    t.ui.dialogs.set<Dialog::Options>([](Editor& editor) {
        OptionsFields fields = LoadOptionsFields(editor.state.settings);
        // Works directly on the editor's settings while the dialog is open. The empty result that
        // follows is a Cancel, which only drops the fields.
        ResetEditorFontAndColours(editor.state.settings, fields);
        return std::optional<OptionsFields>();
    });
    OpenOptions(t.editor);
    EXPECT_EQ(t.state.settings.EditorFontSize, 10);
    EXPECT_EQ(t.state.settings.TagColour, 0xFF0000u);
}

TEST_F(Options, ChangeEditorFontTakesWhatTheFontDialogGivesAtOnce)
{
    t.state.settings.EditorFontSize = 12;
    std::optional<EditorFont> start;
    std::optional<EditorFont> answer;
    t.ui.dialogs.set<Dialog::EditorFontChooser>([&](Editor&, const EditorFont& preset) {
        start = preset;
        return answer;
    });
    EXPECT_FALSE(ChangeEditorFont(t.editor));
    // The dialog starts from the font in the settings, here the default name with the size set
    // above.
    EXPECT_EQ(start, (EditorFont{QStringLiteral("MS Sans Serif"), 12, false, false}));
    EXPECT_EQ(t.state.settings.EditorFontName, QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(t.state.settings.EditorFontSize, 12);

    answer = EditorFont{QStringLiteral("DejaVu Sans Mono"), 16, true, true};
    EXPECT_TRUE(ChangeEditorFont(t.editor));
    EXPECT_EQ(t.state.settings.EditorFontName, QStringLiteral("DejaVu Sans Mono"));
    EXPECT_EQ(t.state.settings.EditorFontSize, 16);
    EXPECT_TRUE(t.state.settings.EditorFontBold);
    EXPECT_TRUE(t.state.settings.EditorFontItalic);

    answer = EditorFont{QStringLiteral("Huge"), 200, false, false}; // the settings file would not keep it
    ChangeEditorFont(t.editor);
    // The size of 200 is not taken over; the default size of 10 is stored in its place.
    EXPECT_EQ(t.state.settings.EditorFontSize, 10);
}

TEST_F(Options, RestoreMainWindowPositionCentresTheStandardSizeAtOnce)
{
    t.frame.screen = QSize(19200, 15360);
    t.frame.geometry = {10, 20, 3000, 4000};
    // Stores the same position the frame has, so that settings and window agree before the restore
    // and neither has the standard size.
    storeWindowGeometry(t.state.settings, t.frame.geometry);
    EXPECT_FALSE(MainWindowRestored(t.editor));

    RestoreMainWindowPosition(t.editor);

    // The order is top, left, height, width: the first value comes from the screen height, (15360
    // - 6585) / 2 = 4387 with the half dropped, and the second from the width, (19200 - 9660) / 2
    // = 4770.
    const WindowGeometry restored{(15360 - 6585) / 2, (19200 - 9660) / 2, 6585, 9660};
    EXPECT_EQ(t.frame.geometry, restored);
    EXPECT_EQ(storedWindowGeometry(t.state.settings), restored);
    EXPECT_TRUE(MainWindowRestored(t.editor));
}

TEST_F(Options, RestoreDefaultsAnsweredNoChangesNothing)
{
    t.state.settings = everyOptionChanged(t.state.settings);
    const AppSettings before = t.state.settings;
    OptionsFields fields = LoadOptionsFields(before);
    // A copy, because RestoreDefaultSettings receives the fields by reference and could change
    // them.
    const OptionsFields shown = fields;
    t.ui.answer({Answer::No});
    EXPECT_FALSE(RestoreDefaultSettings(t.editor, fields));
    EXPECT_EQ(t.ui.messages, (QList<Message>{{QStringLiteral("Restore default settings ?"),
                                              QStringLiteral("Are you sure ?"), MessageIcon::Question,
                                              MessageButtons::YesNo}}));
    EXPECT_EQ(t.state.settings, before);
    EXPECT_EQ(fields, shown);
}

TEST_F(Options, RestoreDefaultsKeepsTheKeptSettingsAndTheMarksThatMatchNoDefault)
{
    t.openWindow();
    t.state.settings = everyOptionChanged(t.state.settings);
    // Off before the dialog opens, while the default is on, so restoring the defaults also has to
    // change the pane the windows show.
    t.state.settings.WordWrap = false;
    OptionsFields fields = LoadOptionsFields(t.state.settings);
    t.ui.answer({Answer::Yes});
    t.ui.dialogs.set<Dialog::Options>([&fields](Editor& editor) {
        // Called from inside the dialog, as its button would do, and changing the captured fields.
        // The fields are then returned as an OK, so whatever they still mark is stored over the
        // defaults.
        RestoreDefaultSettings(editor, fields);
        return std::optional<OptionsFields>(fields);
    });

    OpenOptions(t.editor);

    const AppSettings changed = everyOptionChanged(AppSettings());
    // Starts from the defaults and takes over one by one what must be kept, so a setting not named
    // below is expected to be reset.
    AppSettings expected;
    expected.BrowserPath = changed.BrowserPath;
    expected.HtmlFolder = changed.HtmlFolder;
    expected.PicturesFolder = changed.PicturesFolder;
    expected.HomeWizardsFolder = t.home.programFolder();
    expected.UseParagraphAlign = changed.UseParagraphAlign;
    expected.AddonName = changed.AddonName;
    expected.AddonPath = changed.AddonPath;
    expected.BrowserKind = changed.BrowserKind; // the default, empty, matches no button
    expected.TabBarPosition = changed.TabBarPosition; // the default, 0, matches neither
    expected.SwatchColourA = changed.SwatchColourA;
    expected.SwatchColourB = changed.SwatchColourB;
    expected.ProjectFile = QStringLiteral("Last Used");
    storeWindowGeometry(expected, {4200, 5100, 6000, 9000}); // the main window as it is, centred
    EXPECT_EQ(t.state.settings, expected);
    EXPECT_EQ(readBack(t.state), expected);
    // Word wrap was off when the dialog opened: the windows switch to the wrapped pane.
    EXPECT_TRUE(t.frame.views.begin()->second->text2Pane.isVisible());
}

TEST_F(Options, TheBrowserButtonTellsTheKindFromTheProgramsName)
{
    struct Case
    {
        QString chosen;
        QString kind;
    };
    // The kind is told from the file name, whatever its letter case. A name that is not recognised
    // still sets the path.
    const Case cases[] = {
        {QStringLiteral("/opt/nav/netscape.exe"), BrowserKind::Netscape},
        {QStringLiteral("/opt/nav/NetScape.EXE"), BrowserKind::Netscape},
        {QStringLiteral("/opt/ie/IEXPLORE.EXE"), BrowserKind::Microsoft},
        {QStringLiteral("/opt/ie/ie20.exe"), BrowserKind::Micro2},
        {QStringLiteral("/usr/bin/firefox"), BrowserKind::Other}, // the kind stays as it was
    };
    for (const Case& c : cases) {
        OptionsFields fields;
        // Set beforehand so that the last case can show the kind being kept; the others have to
        // overwrite it.
        fields.browserKind = BrowserKind::Other;
        t.ui.answerFile(c.chosen);
        BrowseForBrowser(t.editor, fields);
        EXPECT_EQ(fields.browserPath, c.chosen);
        EXPECT_EQ(fields.browserKind, c.kind) << c.chosen.toStdString();
    }
    EXPECT_EQ(t.ui.fileDialogs.front(), (FileDialogRequest{QStringLiteral("Browser Loaction ?"), QString(), QString(),
                                                           QStringLiteral("Program (*.exe)|*.exe|All Files (*.*)|*.*")}));

    OptionsFields fields;
    fields.browserPath = QStringLiteral("/usr/bin/lynx");
    // An empty answer is a cancelled file dialog, which leaves the path as it was.
    t.ui.answerFile(QString());
    BrowseForBrowser(t.editor, fields);
    EXPECT_EQ(fields.browserPath, QStringLiteral("/usr/bin/lynx"));
}

TEST_F(Options, AnAddonIsChosenAsAProgramAndANameForIt)
{
    OptionsFields fields;
    t.ui.answerFile(QStringLiteral("/usr/bin/gimp"));
    // Longer than a row may hold: it is cut to 20 characters, which end just after "with".
    t.ui.answerInput(QStringLiteral("An image editor with a long name"));
    BrowseForAddon(t.editor, fields, 3);
    EXPECT_EQ(t.ui.fileDialogs.back().title, QStringLiteral("Program Location ?"));
    EXPECT_EQ(t.ui.inputPrompts, QStringList{QStringLiteral("Enter the Program Name")});
    EXPECT_EQ(t.ui.inputTitles, QStringList{QStringLiteral("Program ?")});
    EXPECT_EQ(fields.addonName.at(3), QStringLiteral("An image editor with"));
    EXPECT_EQ(fields.addonPath.at(3), QStringLiteral("/usr/bin/gimp"));

    // An empty name leaves the row as it was, although a program was chosen; so does a cancelled
    // file dialog, which asks for no name.
    t.ui.answerFile(QStringLiteral("/usr/bin/xv"));
    t.ui.answerInput(QString());
    BrowseForAddon(t.editor, fields, 3);
    t.ui.answerFile(QString());
    BrowseForAddon(t.editor, fields, 3);
    EXPECT_EQ(fields.addonName.at(3), QStringLiteral("An image editor with"));
    EXPECT_EQ(fields.addonPath.at(3), QStringLiteral("/usr/bin/gimp"));
    // Three calls but two prompts: the program is asked for first, and only a chosen one leads to
    // the question for its name.
    EXPECT_EQ(t.ui.inputPrompts.size(), 2);
}

TEST(ProposedAddonName, IsTheFileNameOrTheWholePathWithoutAFolder)
{
    EXPECT_EQ(ProposedAddonName(QStringLiteral("/usr/bin/gimp")), QStringLiteral("gimp"));
    // The only slash is the first character, so there is no folder in front of the name and the
    // whole path is proposed.
    EXPECT_EQ(ProposedAddonName(QStringLiteral("/gimp")), QStringLiteral("/gimp"));
    EXPECT_EQ(ProposedAddonName(QStringLiteral("gimp")), QStringLiteral("gimp"));
    // A path ending in a slash has no file name, so the proposal is empty.
    EXPECT_EQ(ProposedAddonName(QStringLiteral("/opt/tools/")), QString());
}

TEST(AddonCommandLine, StartsTheChosenProgramWhateverItsPathHolds)
{
    // Holds a blank, quotation marks and a tab; the last path reads "tab", a tab character and
    // then "here". Each would break the command line into pieces, or lose characters, if it were
    // not quoted.
    for (const char* path : {"/usr/bin/gimp", "/opt/My Tools/view er", "/opt/\"quoted\" tool/run", "/opt/tab\there"}) {
        const QString program = QString::fromUtf8(path);
        // Splits the line the way QProcess does and expects the one original path back, so the
        // quoting is judged by its effect and not by its form.
        EXPECT_EQ(QProcess::splitCommand(AddonCommandLine(program)), QStringList{program}) << path;
    }
    // A path without such characters stays as it is, without quotes.
    EXPECT_EQ(AddonCommandLine(QStringLiteral("/usr/bin/gimp")), QStringLiteral("/usr/bin/gimp"));
}

TEST_F(Options, AFolderButtonTakesTheChosenFolderUnlessCancelled)
{
    std::optional<QString> answer = QStringLiteral("/srv/web");
    QString startedAt;
    t.ui.dialogs.set<Dialog::FolderChooser>([&](Editor&, const QString& start) {
        startedAt = start;
        return answer;
    });
    QString folder = QStringLiteral("/home/ann/");
    ChooseOptionsFolder(t.editor, folder);
    EXPECT_EQ(startedAt, QStringLiteral("/home/ann/"));
    // The chosen folder came without a closing slash and is stored with one.
    EXPECT_EQ(folder, QStringLiteral("/srv/web/"));

    answer.reset();
    ChooseOptionsFolder(t.editor, folder);
    EXPECT_EQ(folder, QStringLiteral("/srv/web/"));
}

} // namespace

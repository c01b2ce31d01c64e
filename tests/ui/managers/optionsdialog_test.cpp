/*
 * Tests the options dialog alone over a test editor, then from the main window's command, and
 * finally the choice of the editor font. The dialog reads the settings when it is made, fields()
 * gives what its controls show at the moment, and result() stays empty until the dialog ends with
 * something to apply. Tests therefore set the settings first, call open(), work the controls and
 * compare. Answers to message boxes, file, input and colour dialogs are queued before the click
 * that asks for them, because the question is put and answered inside that click.
 */
#include "changedoptions.h"
#include "core/app/appcommands.h"
#include "core/app/startup.h"
#include "core/base/commands/commandkeys.h"
#include "core/base/commands/commandtable.h"
#include "core/base/program/settingsfile.h"
#include "core/base/ports/windowplace.h"
#include "core/managers/folderchooser.h"
#include "dialogdriver.h"
#include "testeditor.h"
#include "ui/base/widgets/editorfont.h"
#include "ui/app/frmmdi.h"
#include "ui/base/widgets/plainlabel.h"
#include "ui/documents/frmnotepad.h"
#include "ui/documents/panewidget.h"
#include "ui/managers/optionsdialog.h"
#include "ui/wizards/coloursample.h"

#include <QApplication>
#include <QCheckBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace qhtml;
using namespace qhtml::test;

namespace {

// The family of the desktop's fixed-width font, as the font database names it.
QString desktopFixedFamily()
{
    // The system font may carry an alias for a family; QFontInfo gives the font really matched,
    // which can be compared with what a widget uses.
    return QFontInfo(QFontDatabase::systemFont(QFontDatabase::FixedFont)).family();
}

// Stand-ins for the two commands other windows register, recording which ran.
QStringList keysRun;

// The dialog looks its commands up by key, so a table with just these two keys is enough to see
// which one a button runs.
CommandTable standInCommands()
{
    CommandTable commands;
    // The handler outlives the loop, so it holds its own copy of key; keysRun is a variable of the
    // namespace and needs no capture.
    for (const QString& key : {CommandKey::EditSystemTags, CommandKey::RegisterShell})
        commands.add({key, QString(), QString(), [key](Editor&) {
                          keysRun << key;
                          return CommandEnd::Finished;
                      }});
    return commands;
}

// Gives each test its own editor, settings and command table. The dialog pointer is null until
// open() is called, so control(), label() and direct uses of dialog must come after it.
class OptionsWindow : public ::testing::Test
{
protected:
    // The record is shared by the whole file, so it is emptied here; keys run by an earlier test
    // would otherwise be counted in the next.
    OptionsWindow() { keysRun.clear(); }

    // Shows the dialog without waiting for it to close, so the test goes on and works its
    // controls. A second call makes a new dialog from the settings as they are then and destroys
    // the earlier one, so references to the earlier one's controls must not be used afterwards.
    OptionsDialog& open()
    {
        dialog = std::make_unique<OptionsDialog>(t.editor, commands);
        dialog->show();
        return *dialog;
    }

    // The default type serves for containers such as a group of radio buttons, where only the
    // children matter.
    template <typename Widget = QWidget>
    Widget& control(const QString& name)
    {
        return child<Widget>(*dialog, name);
    }

    QString label(const QString& name) { return control<PlainLabel>(name).text(); }

    // The dialog is made from the editor and the commands, so it stands last and is destroyed
    // before them.
    TestEditor t;
    CommandTable commands = standInCommands();
    std::unique_ptr<OptionsDialog> dialog;
};

TEST_F(OptionsWindow, OpensOnEditingWithItsFiveTabsAndADisabledHelp)
{
    open();
    EXPECT_EQ(dialog->objectName(), QStringLiteral("Options"));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Quorbel HTML - Options"));
    auto& tabs = control<QTabWidget>(QStringLiteral("Tabs"));
    QStringList titles;
    for (int i = 0; i < tabs.count(); ++i)
        titles << tabs.tabText(i);
    EXPECT_EQ(titles, (QStringList{QStringLiteral("Program"), QStringLiteral("Editing"), QStringLiteral("Locations"),
                                   QStringLiteral("Other Information"), QStringLiteral("Addon Applications")}));
    // Counted from 0, so 1 is the Editing tab, the second one.
    EXPECT_EQ(tabs.currentIndex(), 1);
    EXPECT_FALSE(button(*dialog, QStringLiteral("&Help")).isEnabled());
    EXPECT_TRUE(button(*dialog, QStringLiteral("&OK")).isEnabled());
    // The mask joins both hints, so the test fails if either button is offered.
    EXPECT_FALSE(dialog->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
}

TEST_F(OptionsWindow, ShowsTheSettingsAsTheyAre)
{
    // The defaults alone would not show a control that ignores its setting; the second pass, with
    // the options changed, does.
    for (const AppSettings& settings : {AppSettings(), everyOptionChanged(AppSettings())}) {
        t.state.settings = settings;
        open();
        EXPECT_EQ(dialog->fields(), LoadOptionsFields(settings));
    }
    // The dialog left by the loop is the second one, so these are the changed values.
    EXPECT_TRUE(control<QCheckBox>(QStringLiteral("UseParagraphAlign")).isChecked());
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("UserCompany")).text(), QStringLiteral("Example, Smith & Co"));
    EXPECT_EQ(control<ColourSample>(QStringLiteral("MenuPressedColour")).colour(), 0x708090u);
    // The font labels show Normal and 10, as they do after a reset: the font is not among the
    // options changed for this pass.
    EXPECT_EQ(label(QStringLiteral("FontStyle")), QStringLiteral("Normal"));
    EXPECT_EQ(label(QStringLiteral("FontSize")), QStringLiteral("10"));
}

TEST_F(OptionsWindow, AGroupWhoseSettingMatchesNoButtonShowsNoneMarked)
{
    open(); // TabBarPosition 0 and an empty BrowserKind by default
    for (const QString& group : {QStringLiteral("TabBarPosition"), QStringLiteral("BrowserKind")})
        for (const QRadioButton* option : control(group).findChildren<QRadioButton*>())
            EXPECT_FALSE(option->isChecked()) << group.toStdString();
    // The two groups report the lack of a mark differently: a bar position as an empty optional,
    // the browser kind as an empty string.
    EXPECT_EQ(dialog->fields().tabBarPosition, std::nullopt);
    EXPECT_EQ(dialog->fields().browserKind, QString());
}

TEST_F(OptionsWindow, EveryControlReachesItsOwnField)
{
    open();
    // The expected fields start from what the dialog shows, and each step below changes them in
    // the same way as the controls. A field left out here, or a control that reaches no field,
    // makes the final comparison fail.
    OptionsFields expected = dialog->fields();
    for (QCheckBox* box : dialog->findChildren<QCheckBox*>())
        box->click();
    // Every checkbox was clicked once, so each flag must be the opposite of its first value,
    // whatever the default is. A new checkbox with a field of its own needs its flag in this list.
    for (bool OptionsFields::* flag :
         {&OptionsFields::showToolbar, &OptionsFields::loadBlankPage, &OptionsFields::maximizePad,
          &OptionsFields::maximizeEditor, &OptionsFields::autoActivateUnderMouse, &OptionsFields::saveBackup,
          &OptionsFields::openFloatingToolbar, &OptionsFields::saveWindowSettings, &OptionsFields::showWelcomeTips,
          &OptionsFields::showButtonTips, &OptionsFields::deletePreviewsOnExit, &OptionsFields::openSideBar,
          &OptionsFields::lowercaseFilenames, &OptionsFields::wordWrap, &OptionsFields::keepSelectedText,
          &OptionsFields::uppercaseTags, &OptionsFields::askForComment, &OptionsFields::paragraphAlign,
          &OptionsFields::fixedPreviewName, &OptionsFields::importTextUsingPre, &OptionsFields::keepLocalFileRefs,
          &OptionsFields::fullWebPaths, &OptionsFields::largeDocuments, &OptionsFields::autoColourHtml,
          &OptionsFields::underlineMisspelt})
        expected.*flag = !(expected.*flag);
    // Each box gets its own object name as text, so a value that lands in the wrong field tells
    // where it came from. Read-only boxes are passed over because setText would change them
    // although a user cannot.
    for (QLineEdit* box : dialog->findChildren<QLineEdit*>()) {
        if (!box->isReadOnly())
            box->setText(box->objectName());
    }
    expected.browserPath = QStringLiteral("BrowserPath");
    expected.htmlFolder = QStringLiteral("HtmlFolder");
    expected.picturesFolder = QStringLiteral("PicturesFolder");
    expected.userFullName = QStringLiteral("UserFullName");
    expected.userCompany = QStringLiteral("UserCompany");
    expected.userNickName = QStringLiteral("UserNickName");
    expected.userEmail = QStringLiteral("UserEmail");
    // The control names count from 1 and the arrays from 0: AddonName1 fills addonName.at(0).
    for (int n = 1; n <= AppSettings::AddonCount; ++n) {
        expected.addonName.at(n - 1) = QStringLiteral("AddonName%1").arg(n);
        expected.addonPath.at(n - 1) = QStringLiteral("AddonPath%1").arg(n);
    }
    // The number is the button's place among the group's children: 1 is Bottom for the toolbar, 0
    // is Top for the tab bar, 1 is the right side and 3 is the kind OTHER. Adding or reordering
    // buttons in a group shifts these.
    const std::pair<QString, int> marks[] = {{QStringLiteral("ToolbarPosition"), 1}, {QStringLiteral("TabBarPosition"), 0},
                                             {QStringLiteral("SideBar"), 1}, {QStringLiteral("BrowserKind"), 3}};
    for (const auto& [group, index] : marks)
        control(group).findChildren<QRadioButton*>().at(index)->click();
    expected.toolbarPosition = BarPosition::Bottom;
    expected.tabBarPosition = BarPosition::Top;
    expected.sideBarLeft = false;
    expected.browserKind = QStringLiteral("OTHER");
    EXPECT_EQ(dialog->fields(), expected);

    // The controls already gave the expected fields; OK must hand out the same ones as the result.
    click(*dialog, QStringLiteral("&OK"));
    EXPECT_EQ(dialog->result(), expected);
}

TEST_F(OptionsWindow, AnAddonNameTakesAtMostTwentyCharactersAndClearEmptiesTheRow)
{
    // Index 2 is the third row, which the button ClearAddon3 empties.
    t.state.settings.AddonName.at(2) = QStringLiteral("Viewer");
    t.state.settings.AddonPath.at(2) = QStringLiteral("/usr/bin/xv");
    open();
    auto& name = control<QLineEdit>(QStringLiteral("AddonName1"));
    // Typed key by key, 25 letters from a to y: the box stops taking them after the twentieth, t.
    QTest::keyClicks(&name, QStringLiteral("abcdefghijklmnopqrstuvwxy"));
    EXPECT_EQ(name.text(), QStringLiteral("abcdefghijklmnopqrst"));
    control<QPushButton>(QStringLiteral("ClearAddon3")).click();
    EXPECT_EQ(dialog->fields().addonName.at(2), QString());
    EXPECT_EQ(dialog->fields().addonPath.at(2), QString());
}

TEST_F(OptionsWindow, BrowseButtonsFillTheirRows)
{
    open();
    // Browsing for an addon asks twice, for the file and then for the program's name, so both
    // answers are queued before the click.
    t.ui.answerFile(QStringLiteral("/opt/My Tools/gimp"));
    t.ui.answerInput(QStringLiteral("Gimp"));
    control<QPushButton>(QStringLiteral("BrowseAddon2")).click();
    EXPECT_EQ(t.ui.inputPrompts, QStringList{QStringLiteral("Enter the Program Name")});
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("AddonName2")).text(), QStringLiteral("Gimp"));
    // The path holds a space and is put in quotes; the browser path below has none and stays bare.
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("AddonPath2")).text(), QStringLiteral("\"/opt/My Tools/gimp\""));

    t.ui.answerFile(QStringLiteral("/opt/nav/NETSCAPE.EXE"));
    control<QPushButton>(QStringLiteral("BrowseBrowser")).click();
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("BrowserPath")).text(), QStringLiteral("/opt/nav/NETSCAPE.EXE"));
    // The file name NETSCAPE.EXE also marks the first browser kind, without a click on it.
    EXPECT_TRUE(control(QStringLiteral("BrowserKind")).findChildren<QRadioButton*>().at(0)->isChecked());

    // The chooser answers without a closing slash, and the row must show one.
    t.ui.dialogs.set<Dialog::FolderChooser>(
        [](Editor&, const QString&) { return std::optional<QString>(QStringLiteral("/srv/web")); });
    control<QPushButton>(QStringLiteral("ChooseHtmlFolder")).click();
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("HtmlFolder")).text(), QStringLiteral("/srv/web/"));
}

TEST_F(OptionsWindow, ASampleOrItsButtonAsksForItsColour)
{
    open();
    t.ui.answerColour(0x123456);
    QTest::mouseClick(&control<ColourSample>(QStringLiteral("NormalTextColour")), Qt::LeftButton);
    // An empty answer stands for a cancelled colour dialog: the tag colour must stay 0xFF0000.
    t.ui.answerColour(std::nullopt);
    control<QPushButton>(QStringLiteral("TagColourButton")).click();
    t.ui.answerColour(0x00FF00);
    QTest::mouseClick(&control<ColourSample>(QStringLiteral("MenuBackColour")), Qt::LeftButton);
    // A colour dialog starts at the colour its sample shows, here the three defaults. Colour
    // numbers hold red in the lowest byte, so 0xFF0000 is blue.
    EXPECT_EQ(t.ui.colourDialogStarts, (QList<ColourNumber>{0, 0xFF0000, 0xFFFFFF}));
    EXPECT_EQ(dialog->fields().normalTextColour, 0x123456u);
    EXPECT_EQ(dialog->fields().tagColour, 0xFF0000u);
    EXPECT_EQ(dialog->fields().menuBackColour, 0x00FF00u);
    EXPECT_EQ(t.state.settings.NormalTextColour, 0u); // only OK stores it
}

TEST_F(OptionsWindow, ResetAndChangeEditorFontActAtOnce)
{
    t.state.settings.EditorFontSize = 20;
    t.state.settings.EditorFontItalic = true;
    // Two kinds of change face the reset: the comment colour is in the settings, while the tag
    // colour chosen below is only in the dialog. Both must return to their defaults.
    t.state.settings.CommentColour = 0x010203;
    open();
    EXPECT_EQ(label(QStringLiteral("FontStyle")), QStringLiteral("Italics"));
    t.ui.answerColour(0x0A0B0C);
    control<QPushButton>(QStringLiteral("TagColourButton")).click();

    button(*dialog, QStringLiteral("&Reset")).click();
    EXPECT_EQ(label(QStringLiteral("FontStyle")), QStringLiteral("Normal"));
    EXPECT_EQ(label(QStringLiteral("FontSize")), QStringLiteral("10"));
    EXPECT_EQ(control<ColourSample>(QStringLiteral("TagColour")).colour(), 0xFF0000u);
    EXPECT_EQ(control<ColourSample>(QStringLiteral("CommentColour")).colour(), 0xC000C0u);
    // The settings themselves have changed though OK was not pressed.
    EXPECT_EQ(t.state.settings.CommentColour, 0xC000C0u);

    t.ui.dialogs.set<Dialog::EditorFontChooser>([](Editor&, const EditorFont&) {
        return std::optional<EditorFont>(EditorFont{QStringLiteral("Noto Mono"), 14, true, true});
    });
    button(*dialog, QStringLiteral("Change Editor Font")).click();
    EXPECT_EQ(label(QStringLiteral("FontStyle")), QStringLiteral("Bold + Italics"));
    EXPECT_EQ(label(QStringLiteral("FontSize")), QStringLiteral("14"));
    // A chosen font is stored at once too, unlike a colour, which waits for OK.
    EXPECT_EQ(t.state.settings.EditorFontName, QStringLiteral("Noto Mono"));
}

TEST_F(OptionsWindow, RestoreMainWindowPositionIsOfferedUnlessTheWindowStandsSo)
{
    t.frame.geometry = {15, 30, 4000, 5000};
    storeWindowGeometry(t.state.settings, t.frame.geometry);
    open();
    auto& restore = button(*dialog, QStringLiteral("Restore Main Window Position"));
    EXPECT_TRUE(restore.isEnabled());
    restore.click();
    // The expected place comes from the same helper, centredGeometry, so the check does not depend
    // on the frame's screen size.
    const WindowGeometry restored = centredGeometry(t.frame, 6585, 9660);
    EXPECT_EQ(t.frame.geometry, restored);

    // Whether the button is enabled is checked on a new dialog, made while the window stands at
    // the restored place. The reference restore belongs to the destroyed dialog, so the button is
    // looked up again.
    open();
    EXPECT_FALSE(button(*dialog, QStringLiteral("Restore Main Window Position")).isEnabled());
}

TEST_F(OptionsWindow, TheTagEditorAndTheRegistrationAreCommands)
{
    open();
    click(*dialog, QStringLiteral("Edit System HTML Tags"));
    click(*dialog, QStringLiteral("Add to right mouse options in Explorer"));
    EXPECT_EQ(keysRun, (QStringList{CommandKey::EditSystemTags, CommandKey::RegisterShell}));
    // Running a command from a button leaves the dialog open.
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(OptionsWindow, RestoreDefaultsAnsweredYesEndsTheDialogWithTheDefaultsShown)
{
    // With the options moved off their defaults, the last checks can tell what is reset from what
    // is kept.
    t.state.settings = everyOptionChanged(t.state.settings);
    open();
    t.ui.answer({Answer::No});
    click(*dialog, QStringLiteral("Restore default settings"));
    EXPECT_TRUE(dialog->isVisible());
    // After No the dialog has no result and can be asked again.
    EXPECT_EQ(dialog->result(), std::nullopt);

    t.ui.answer({Answer::Yes});
    click(*dialog, QStringLiteral("Restore default settings"));
    EXPECT_FALSE(dialog->isVisible());
    ASSERT_TRUE(dialog->result());
    EXPECT_TRUE(dialog->result()->wordWrap);
    // The restored defaults do not cover everything: the bar position, browser kind and browser
    // path stay as shown, while word wrap and the tag colour go back.
    EXPECT_EQ(dialog->result()->tabBarPosition, BarPosition::Top); // as it was marked
    EXPECT_EQ(dialog->result()->browserKind, QStringLiteral("MICRO2"));
    EXPECT_EQ(dialog->result()->browserPath, QStringLiteral("/opt/web browser/run"));
    EXPECT_EQ(dialog->result()->tagColour, 0xFF0000u);
}

TEST_F(OptionsWindow, CancelGivesNothing)
{
    open();
    // A change is made first, so that Cancel has something to drop.
    control<QCheckBox>(QStringLiteral("WordWrap")).click();
    click(*dialog, QStringLiteral("&Cancel"));
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), std::nullopt);
}

// Tools > "&Options" in the program's main window, with the real dialog.
TEST(OptionsOnScreen, OkRestylesTheOpenWindowsAndTheSettingsSurviveARestart)
{
    TestHome home;
    ProgramState state;
    state.paths.ProgramFolder = home.programFolder();
    ScriptedUi ui;
    frmMDI window{state, ui};
    RunStartup(window.editor(), QString());
    FinishStartup(window.editor());
    QApplication::processEvents();
    auto& pane = qobject_cast<frmNotePad*>(window.mdiArea().activeSubWindow()->widget())->paneWidget();
    EXPECT_EQ(pane.font().family(), desktopFixedFamily());
    EXPECT_EQ(pane.lineWrapMode(), QPlainTextEdit::WidgetWidth);
    // Cleared here so that the check after OK can show that new wrapping and colours do not mark
    // the document as changed.
    state.documents.slot(state.documents.activeIndex).changed = false;

    // The command returns only when the dialog has closed, so the clicks are passed as a handler
    // that runs while it is up. The colour answer is queued before the Normal button asks for it,
    // and OK comes last because it ends the dialog.
    whileModals([&] { ProgramCommands().run(window.editor(), CommandKey::Options); },
                {[&ui](QWidget& options) {
                    child<QCheckBox>(options, QStringLiteral("WordWrap")).click();
                    child<QCheckBox>(options, QStringLiteral("UseParagraphAlign")).click();
                    child<QLineEdit>(options, QStringLiteral("UserNickName")).setText(QStringLiteral("ann"));
                    ui.answerColour(0x0000C0);
                    button(options, QStringLiteral("&Normal")).click();
                    button(options, QStringLiteral("&OK")).click();
                }});

    EXPECT_EQ(pane.lineWrapMode(), QPlainTextEdit::NoWrap);
    // 0x0000C0 has its value in the lowest byte, so the text turns red: 0xC0, 0, 0.
    EXPECT_EQ(pane.currentCharFormat().foreground().color(), QColor(0xC0, 0, 0));
    EXPECT_FALSE(state.documents.slot(state.documents.activeIndex).changed);
    // The second state shares only the paths with the first, so the values checked can have come
    // only from the saved settings.
    ProgramState restarted;
    restarted.paths = state.paths;
    ScriptedUi restartUi;
    LoadSettings(restarted, restartUi);
    EXPECT_FALSE(restarted.settings.WordWrap);
    EXPECT_EQ(restarted.settings.UseParagraphAlign, 1);
    EXPECT_EQ(restarted.settings.UserNickName, QStringLiteral("ann"));
    EXPECT_EQ(restarted.settings.NormalTextColour, 0x0000C0u);
}

TEST(EditorFont, ANameTheDesktopLacksGivesItsFixedWidthFont)
{
    // This counts on a desktop without a font of this name; an empty name must fall back in the
    // same way.
    EXPECT_EQ(editorFontFamily(QStringLiteral("MS Sans Serif")).family(), desktopFixedFamily());
    EXPECT_EQ(editorFontFamily(QString()).family(), desktopFixedFamily());
    // value(0) gives an empty string when no font is installed, which the assertion below reports
    // before the comparison.
    const QString present = QFontDatabase::families().value(0);
    ASSERT_FALSE(present.isEmpty());
    EXPECT_EQ(editorFontFamily(present).family(), present);
}

// The dialog starts at the editor font's family, size and style, so that OK without a change
// gives the font back as it was (the desktop's fixed-width family names its upright style "Book",
// not "Normal"); Cancel gives nothing.
TEST(EditorFont, TheFontDialogStartsAtTheEditorFontAndCancelGivesNothing)
{
    for (const auto& [bold, italic] : {std::pair{true, false}, std::pair{false, false}, std::pair{false, true}}) {
        SCOPED_TRACE(testing::Message() << "bold " << bold << ", italic " << italic);
        const EditorFont start{QStringLiteral("MS Sans Serif"), 13, bold, italic};
        std::optional<EditorFont> chosen;
        QFont shown;
        whileModals([&] { chosen = chooseEditorFont(start, nullptr); },
                    {[&](QWidget& window) {
                        auto& fonts = dynamic_cast<QFontDialog&>(window);
                        // The dialog's font is copied while it is open, since the dialog may be
                        // gone when the call returns.
                        shown = fonts.currentFont();
                        fonts.accept();
                    }});
        EXPECT_EQ(shown.family(), desktopFixedFamily());
        ASSERT_TRUE(chosen);
        // The name given back is the family shown, not the missing one asked for.
        EXPECT_EQ(chosen->name, shown.family());
        EXPECT_EQ(chosen->size, 13);
        EXPECT_EQ(chosen->bold, bold);
        EXPECT_EQ(chosen->italic, italic);
    }

    const EditorFont start{QStringLiteral("MS Sans Serif"), 13, true, false};
    std::optional<EditorFont> chosen;
    whileModals([&] { chosen = chooseEditorFont(start, nullptr); },
                {[](QWidget& window) { dynamic_cast<QDialog&>(window).reject(); }});
    EXPECT_EQ(chosen, std::nullopt);
}

} // namespace

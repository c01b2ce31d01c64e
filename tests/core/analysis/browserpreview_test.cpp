/*
 * Checks that a preview writes a numbered file name beside the page and hands it to the chosen
 * browser or, without one, to the desktop. Starts, opened URLs and file dialogs are recorded by
 * the scripted user interface, which can also be told to let starts fail. When the browser will
 * not start, a file dialog asks for another, and the tests follow how the answer changes the path
 * and kind in the settings and whether a second preview comes.
 */
#include "core/analysis/browserpreview.h"
#include "core/app/appcommands.h"
#include "core/base/commands/buttonkeys.h"
#include "core/base/commands/commandkeys.h"
#include "core/base/commands/commandtable.h"
#include "core/base/program/programstate.h"
#include "core/base/program/settingsfile.h"
#include "testeditor.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

// Opens one page in a folder whose name has a blank, so that an argument split at blanks or a URL
// left unescaped would be noticed.
class BrowserPreview : public ::testing::Test
{
protected:
    BrowserPreview()
    {
        // The folder must exist before a preview is asked for, as the preview file belongs in it.
        QDir().mkpath(web);
        t.state.settings.BrowserPath = QStringLiteral("/usr/bin/browser");
        t.openWindow(QStringLiteral("<P>page"), web + QStringLiteral("index.htm"));
    }

    // The settings file as the next start would read it.
    AppSettings savedSettings()
    {
        // Loading into a second program state with the same paths shows what reached the disk, not
        // what is merely set in memory.
        ProgramState next;
        next.paths = t.state.paths;
        LoadSettings(next, t.ui);
        return next.settings;
    }

    // The order matters: web is made from t.home and firstPreview from web, and members are
    // initialised in the order they are declared.
    TestEditor t;
    const QString web = t.home.path(QStringLiteral("my web/"));
    const QString firstPreview = web + QStringLiteral("!H$10001.htm");
};

// Two kinds take the bare path; the others, an unset kind among them, take a file URL. Either way
// it is one argument, though the path has a blank.
TEST_F(BrowserPreview, EachKindGetsTheFileOrItsUrlAsOneArgument)
{
    const QString url = QStringLiteral("file://") + QString(firstPreview).replace(u' ', QStringLiteral("%20"));
    struct Case
    {
        QString kind;
        QString argument;
    };
    const Case cases[] = {
        {BrowserKind::Netscape, firstPreview},
        {BrowserKind::Microsoft, firstPreview},
        {BrowserKind::Micro2, url},
        {BrowserKind::Other, url},
        {QString(), url},
    };
    for (const Case& c : cases) {
        // Each preview counts on, so the counter is set back to make every round use the same file
        // name, !H$10001.htm.
        t.state.preview.PreviewCounter = FirstPreviewCounter;
        t.ui.programStarts.clear();
        t.state.settings.BrowserKind = c.kind;
        PreviewInBrowser(t.editor);
        EXPECT_EQ(t.ui.programStarts, (QList<ScriptedUi::ProgramStart>{{QStringLiteral("/usr/bin/browser"), {c.argument}}}))
            << c.kind.toStdString();
    }
    EXPECT_TRUE(t.ui.openedUrls.isEmpty());
    EXPECT_TRUE(t.ui.fileDialogs.isEmpty());
}

// F2 and the toolbar's button preview alike; the button leaves the focus with the browser.
TEST_F(BrowserPreview, TheMenuItemAndTheToolbarButtonPreview)
{
    const Command& item = *ProgramCommands().find(CommandKey::PreviewInBrowser);
    EXPECT_EQ(item.caption, QStringLiteral("&Preview in Browser"));
    EXPECT_EQ(item.shortcut, QStringLiteral("F2"));
    ProgramCommands().run(t.editor, CommandKey::PreviewInBrowser);
    EXPECT_EQ(ProgramCommands().run(t.editor, ButtonKey::Preview), CommandEnd::Stopped);
    ASSERT_EQ(t.ui.programStarts.size(), 2);
    // The second preview has the next number, 10002, and with no kind set it is passed as a URL.
    EXPECT_EQ(t.ui.programStarts.last().arguments, QStringList{fileUrlOf(web + QStringLiteral("!H$10002.htm"))});
}

TEST_F(BrowserPreview, WithoutABrowserTheDesktopsDefaultShowsTheUrl)
{
    // An empty path goes straight to the desktop; no program start is tried.
    t.state.settings.BrowserPath.clear();
    PreviewInBrowser(t.editor);
    EXPECT_EQ(t.ui.openedUrls, QStringList{fileUrlOf(firstPreview)});
    EXPECT_TRUE(t.ui.programStarts.isEmpty());
}

// A raw # would begin a fragment and a raw % an escape, so "C# 100%" becomes "C%23%20100%25". The
// ! and $ of the preview's name stay as they are.
TEST_F(BrowserPreview, AFileUrlEscapesWhatWouldChangeItsMeaning)
{
    EXPECT_EQ(fileUrlOf(QStringLiteral("/home/ann/web/!H$10002.htm")), QStringLiteral("file:///home/ann/web/!H$10002.htm"));
    EXPECT_EQ(fileUrlOf(QStringLiteral("/home/ann/C# 100%/!H$10002.htm")),
              QStringLiteral("file:///home/ann/C%23%20100%25/!H$10002.htm"));
}

// The browser question: the chosen program and the kind its name tells are saved at once; a kind
// other than OTHER previews again with a new file.
TEST_F(BrowserPreview, ABrowserThatWillNotStartIsAskedForAndSaved)
{
    t.ui.programsStart = false;
    t.ui.answerFile(QStringLiteral("/opt/ie/IExplore.exe"));
    // The second start fails too and asks again; the empty answer cancels that question and ends
    // the preview.
    t.ui.answerFile(QString());
    PreviewInBrowser(t.editor);
    ASSERT_EQ(t.ui.fileDialogs.size(), 2);
    EXPECT_EQ(t.ui.fileDialogs.first(), (FileDialogRequest{QStringLiteral("Browser Loaction ?"), QString(), QString(),
                                                            QStringLiteral("Program (*.exe)|*.exe|All Files (*.*)|*.*")}));
    EXPECT_EQ(t.ui.programStarts, (QList<ScriptedUi::ProgramStart>{{QStringLiteral("/usr/bin/browser"), {fileUrlOf(firstPreview)}},
                                                                   {QStringLiteral("/opt/ie/IExplore.exe"), {web + QStringLiteral("!H$10002.htm")}}}));
    // The cancelled second question leaves the first answer saved.
    EXPECT_EQ(savedSettings().BrowserPath, QStringLiteral("/opt/ie/IExplore.exe"));
    EXPECT_EQ(savedSettings().BrowserKind, BrowserKind::Microsoft);
    EXPECT_TRUE(t.ui.messages.isEmpty());
}

// A second start needs a kind that was OTHER before and is known afterwards. Going from Netscape
// to iexplore.exe changes the kind but starts nothing more. The name is matched whatever its case,
// as NETSCAPE.EXE shows.
TEST_F(BrowserPreview, AfterTheQuestionOnlyAKnownKindPreviewsAgain)
{
    struct Case
    {
        QString kindBefore;
        QString chosen;
        QString kindAfter;
        int starts;
    };
    const Case cases[] = {
        {BrowserKind::Other, QStringLiteral("/usr/bin/firefox"), BrowserKind::Other, 1},
        {BrowserKind::Other, QStringLiteral("/opt/NETSCAPE.EXE"), BrowserKind::Netscape, 2},
        {BrowserKind::Other, QStringLiteral("/opt/ie20.exe"), BrowserKind::Micro2, 2},
        {BrowserKind::Netscape, QStringLiteral("/opt/iexplore.exe"), BrowserKind::Microsoft, 1},
    };
    for (const Case& c : cases) {
        t.ui.programStarts.clear();
        t.ui.programsStart = false;
        t.state.settings.BrowserKind = c.kindBefore;
        t.ui.answerFile(c.chosen);
        // Two starts mean two failures and so two questions; the second is answered with a cancel.
        if (c.starts == 2)
            t.ui.answerFile(QString());
        PreviewInBrowser(t.editor);
        // Counts are compared and not file names, because the preview counter runs on from round
        // to round.
        EXPECT_EQ(t.ui.programStarts.size(), c.starts) << c.chosen.toStdString();
        EXPECT_EQ(t.state.settings.BrowserKind, c.kindAfter) << c.chosen.toStdString();
    }
}

TEST_F(BrowserPreview, CancellingTheQuestionChangesNothing)
{
    // With no path the desktop is tried first; as urlsOpen is false that fails too, and the
    // question follows.
    t.state.settings.BrowserPath.clear();
    t.state.settings.BrowserKind = BrowserKind::Micro2;
    t.ui.urlsOpen = false;
    t.ui.answerFile(QString());
    PreviewInBrowser(t.editor);
    EXPECT_EQ(t.ui.fileDialogs.size(), 1);
    EXPECT_TRUE(t.state.settings.BrowserPath.isEmpty());
    EXPECT_EQ(t.state.settings.BrowserKind, BrowserKind::Micro2);
    EXPECT_TRUE(t.ui.messages.isEmpty());
}

} // namespace

/*
 * Opens and saves real files in a temporary home and checks the bytes on disk, the messages shown
 * and the state of the window afterwards. Dialog answers and file names are queued on t.ui before
 * the command that asks for them, and the messages collect there until a test clears them. The
 * cases run from byte-exact round trips and changes of encoding, through size limits, pipes,
 * read-only folders and failing writes, to the questions asked on closing. Several rely on POSIX
 * calls for limits, links and ownership.
 */
#include "core/base/commands/buttonkeys.h"
#include "core/base/files/textcodec.h"
#include "core/documents/documentwindows.h"
#include "core/documents/encodingchange.h"
#include "core/documents/largedocumentquestion.h"
#include "core/documents/opendocument.h"
#include "core/documents/pagewrite.h"
#include "core/documents/savedocument.h"
#include "namedpipe.h"
#include "ordinaryuser.h"
#include "testeditor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using namespace qhtml;
using namespace qhtml::test;

namespace {

class OpenAndSave : public ::testing::Test
{
protected:
    // The closing slash matters: names are appended to this folder directly.
    OpenAndSave() { t.state.settings.HtmlFolder = t.home.path(QStringLiteral("web/")); }

    // A copy of a tests/data file in the HTML folder.
    QString copyOfTestData(const QString& name)
    {
        const QString path = t.state.settings.HtmlFolder + name;
        TestHome::write(path, TestHome::read(testData(name)));
        return path;
    }

    // An untitled window whose page holds text.
    DocumentWindow& typedPage(const QString& text)
    {
        DocumentWindow& window = t.openWindow();
        t.pane().typeText(text);
        return window;
    }

    TestEditor t;
};

TEST_F(OpenAndSave, OpeningAndSavingKeepsEveryByte)
{
    // Nothing is typed between opening and saving, so any difference in the bytes comes from
    // reading or writing. The windows stay open from one file to the next.
    for (const char* name : {"utf8-page.htm", "cp1252-page.htm", "lf-page.htm", "utf8-bom-page.htm"}) {
        SCOPED_TRACE(name);
        const QString path = copyOfTestData(QString::fromLatin1(name));
        ASSERT_TRUE(OpenFile(t.editor, path));
        SaveActive(t.editor);
        // Compared with the original in tests/data, not with the copy that was just saved.
        EXPECT_EQ(TestHome::read(path), TestHome::read(testData(QString::fromLatin1(name))));
        EXPECT_FALSE(t.changed(t.state.documents.activeIndex));
    }
    EXPECT_TRUE(t.ui.messages.isEmpty());
}

// A Windows-1252 page given characters the code page lacks changes to UTF-8 only when the person
// says so: its own charset declaration would be wrong afterwards.
TEST_F(OpenAndSave, AWindows1252PageTurnsUtf8OnlyWhenThePersonSaysSo)
{
    const QString path = copyOfTestData(QStringLiteral("cp1252-page.htm"));
    const QByteArray before = TestHome::read(path);
    ASSERT_TRUE(OpenFile(t.editor, path));
    const DocumentWindow& window = *t.state.documents.window(t.state.documents.activeIndex);
    // Two characters the code page lacks, one beyond the 16-bit range, the first one again, and a
    // euro sign, which Windows-1252 does have.
    t.pane().typeText(QStringLiteral("\u65E5\u672C \U0001D11E \u65E5 \u20AC "));
    // The question lists each missing character once, in the order of the text. The repeated one
    // and the euro sign are therefore absent, and U+1D11E is a single entry although a QString
    // stores it as two units.
    const QString question = EncodingChangeQuestion(path, {QStringLiteral("\u65E5"), QStringLiteral("\u672C"),
                                                           QStringLiteral("\U0001D11E")});
    EXPECT_EQ(question, QStringLiteral("The page ") + path
                            + QStringLiteral(" is in Windows-1252, which has no \u65E5 \u672C \U0001D11E .\r\n\r\n"
                                             "Save it in UTF-8 instead ? A charset the page declares must then say UTF-8."));

    // After No everything stays as it was: the bytes on disk, the window's encoding and its
    // changed mark.
    t.ui.answer({Answer::No});
    SaveActive(t.editor);
    EXPECT_EQ(t.ui.messages, (QList<Message>{{question, QStringLiteral("Quorbel HTML"), MessageIcon::Exclamation,
                                              MessageButtons::YesNo}}));
    EXPECT_EQ(TestHome::read(path), before);
    EXPECT_TRUE(t.changed(window.slot()));
    EXPECT_EQ(window.encoding, TextEncoding::Windows1252);

    t.ui.answer({Answer::Yes});
    SaveActive(t.editor);
    // Decoded before comparing, since the pane holds text and the file now holds UTF-8 bytes.
    EXPECT_EQ(decodeText(TestHome::read(path)).text, t.pane().text());
    EXPECT_EQ(window.encoding, TextEncoding::Utf8);
    EXPECT_FALSE(t.changed(window.slot()));

    t.ui.messages.clear();
    SaveActive(t.editor); // UTF-8 now: nothing more to ask
    EXPECT_TRUE(t.ui.messages.isEmpty());
}

TEST_F(OpenAndSave, AnOpenedFileTakesItsPathAsCaptionAndItsNameAsTab)
{
    const QString path = copyOfTestData(QStringLiteral("lf-page.htm"));
    ASSERT_TRUE(OpenFile(t.editor, path));
    DocumentWindow& window = *t.state.documents.window(1);
    EXPECT_EQ(window.caption(), path);
    EXPECT_EQ(t.state.frame.tabCaptions(), QStringList{QStringLiteral("lf-page.htm")});
    // The file has bare line feeds, but a pane works with "\r\n". The file's own style comes back
    // on saving, as the byte comparison above requires.
    EXPECT_EQ(t.pane().text(), QStringLiteral("<html>\r\n<p>Line feeds only</p>\r\n</html>\r\n"));
    EXPECT_EQ(t.state.frame.changeLabel(), ChangeState::UnChanged);
    // Filling the pane from the file takes no snapshot, so undo cannot empty a page that was just
    // opened.
    EXPECT_TRUE(window.undoStack().isEmpty());
}

// Refused, after the large document question was answered No; such a file does not join the recent
// files.
TEST_F(OpenAndSave, TheOpenDialogRefusesFilesOf65001BytesOrMore)
{
    // Three-byte characters keep 65000 bytes within what a pane holds.
    const QString fits = t.home.path(QStringLiteral("web/fits.htm"));
    // 21666 characters of three bytes make 64998 bytes, and "xx" brings them to 65000, the largest
    // size accepted. In the pane that is only 21668 characters.
    QByteArray euros;
    for (int i = 0; i < 21666; ++i)
        euros += "\xE2\x82\xAC";
    TestHome::write(fits, euros + "xx");
    const QString tooLarge = t.home.path(QStringLiteral("web/large.htm"));
    // One byte over.
    TestHome::write(tooLarge, QByteArray(65001, 'x'));

    t.ui.answerFile(fits);
    EXPECT_TRUE(OpenCommand(t.editor));
    t.ui.answerFile(tooLarge);
    t.ui.answer({Answer::No});
    // The No queued above answers the large document question, and OpenCommand then reports
    // failure.
    EXPECT_FALSE(OpenCommand(t.editor));
    EXPECT_EQ(t.ui.messageTexts(), QStringList{largeDocumentQuestion(fileTooLargeReason(tooLarge, 65001, 65001),
                                                                     LargeDocumentUse::Open)});
    // Only the file that fits has a window and a place among the recent files.
    EXPECT_EQ(t.state.documents.openCount(), 1);
    EXPECT_EQ(t.state.frame.recentFiles(), QStringList{fits});
    EXPECT_EQ(t.ui.fileDialogs.first().title, QStringLiteral("Open Web Document"));
    EXPECT_EQ(t.ui.fileDialogs.first().folder, t.state.settings.HtmlFolder);
}

TEST_F(OpenAndSave, FilesThatCannotGoIntoAPaneAreRefusedWithAMessage)
{
    struct Case
    {
        QString name;
        // Left empty, no file is written, and opening meets a missing one.
        QByteArray bytes;
        QString message;
    };
    const QString folder = t.state.settings.HtmlFolder;
    // The length 9 is given for the picture because its bytes include zeros, at the first of which
    // a plain C string would end. The long file is plain text but has 30001 characters, too many
    // for a pane.
    const Case cases[] = {
        {QStringLiteral("missing.htm"), QByteArray(), QStringLiteral("Can't open file: ") + folder + "missing.htm"},
        {QStringLiteral("picture.gif"), QByteArray("GIF89a\0\0\1", 9), folder + "picture.gif is not a text file."},
        {QStringLiteral("long.htm"), QByteArray(30001, 'x'),
         largeDocumentQuestion(fileTooLargeReason(folder + "long.htm", 30001, 30001), LargeDocumentUse::Open)},
    };
    for (const Case& c : cases) {
        if (!c.bytes.isEmpty())
            TestHome::write(folder + c.name, c.bytes);
        t.ui.messages.clear();
        // Only the long file leads to a question. The other two bring a plain message, for which
        // no answer is queued.
        if (c.bytes.size() > TextSpaceLimit)
            t.ui.answer({Answer::No});
        EXPECT_FALSE(OpenFile(t.editor, folder + c.name));
        EXPECT_EQ(t.ui.messageTexts(), QStringList{c.message});
    }
    EXPECT_EQ(t.state.documents.openCount(), 0);
}

TEST_F(OpenAndSave, AFileAlreadyOpenIsShownNotOpenedAgain)
{
    const QString path = copyOfTestData(QStringLiteral("lf-page.htm"));
    ASSERT_TRUE(OpenFile(t.editor, path));
    // A second window becomes active, so that the return to slot 1 below can be seen.
    t.openWindow();
    // False although the page is now in front: the result tells whether a file was opened, not
    // whether it is shown.
    EXPECT_FALSE(OpenFile(t.editor, path));
    EXPECT_EQ(t.ui.messages.size(), 1);
    EXPECT_EQ(t.ui.messages.first().text, QStringLiteral("File already open"));
    EXPECT_EQ(t.ui.messages.first().icon, MessageIcon::Critical);
    EXPECT_EQ(t.state.documents.activeIndex, 1);
    EXPECT_EQ(t.state.frame.currentTab(), 0);
    // Another letter case is another file here.
    const QString upper = t.state.settings.HtmlFolder + QStringLiteral("LF-PAGE.htm");
    // Its own file on a case-sensitive file system, so it opens beside lf-page.htm.
    TestHome::write(upper, "<p>other</p>");
    EXPECT_TRUE(OpenFile(t.editor, upper));
}

TEST_F(OpenAndSave, SavingWritesTheTextAndABackupWithOneClosingLineEnd)
{
    t.state.settings.LowercaseFilenames = true;
    typedPage(QStringLiteral("<p>x</p>"));
    const QString chosen = t.home.path(QStringLiteral("Site/Index.HTM"));
    // Saving does not create the folder, so it has to exist beforehand.
    QDir().mkpath(t.home.path(QStringLiteral("Site")));
    t.ui.answerFile(chosen);
    SaveActive(t.editor);
    // Only the file's name is lowered; the folder keeps its capital S.
    const QString written = t.home.path(QStringLiteral("Site/index.htm"));
    EXPECT_EQ(TestHome::read(written), QByteArray("<p>x</p>\r\n"));
    // The backup holds the text just saved, not an earlier version: before this save there was no
    // file at all.
    EXPECT_EQ(TestHome::read(written + ".bak"), QByteArray("<p>x</p>\r\n"));
    EXPECT_EQ(t.state.documents.window(1)->caption(), written);
    EXPECT_EQ(t.state.frame.tabCaptions(), QStringList{QStringLiteral("index.htm")});
    // The HTML folder follows the page to where it was saved, closing slash included.
    EXPECT_EQ(t.state.settings.HtmlFolder, t.home.path(QStringLiteral("Site/")));
    EXPECT_FALSE(t.changed(1));
    EXPECT_FALSE(t.state.frame.buttonEnabled(ButtonKey::Save));

    // The page in the file ends with a line end already, and a second save must not add another.
    SaveActive(t.editor);
    EXPECT_EQ(TestHome::read(written), QByteArray("<p>x</p>\r\n"));
}

TEST_F(OpenAndSave, SavingWarnsOfTheDefaultTitleAndRefusesBlankPages)
{
    // Typed in small letters while the message shows capitals: the title is recognised in either
    // case.
    typedPage(QStringLiteral("<title>_www_page_title_</title>"));
    const QString path = t.home.path(QStringLiteral("a.htm"));
    // The warning does not stop the save, so the result is still true.
    EXPECT_TRUE(WriteFile(t.editor, path));
    EXPECT_EQ(t.ui.messageTexts(),
              QStringList{QStringLiteral("Document : ") + path
                          + QStringLiteral("\r\n\r\nis saving with the default Web page title\r\n\r\nie. <TITLE>_WWW_PAGE_TITLE_</TITLE>")});

    t.openWindow();
    t.ui.messages.clear();
    const QString blank = t.home.path(QStringLiteral("blank.htm"));
    // Refused before anything is created, so no empty file is left behind.
    EXPECT_FALSE(WriteFile(t.editor, blank));
    EXPECT_EQ(t.ui.messageTexts(), QStringList{QStringLiteral("Sorry can`t save blank pages")});
    EXPECT_FALSE(QFile::exists(blank));
}

TEST_F(OpenAndSave, AFailedWriteLeavesTheOldFileWholeAndTheWindowChanged)
{
    const QString path = copyOfTestData(QStringLiteral("utf8-page.htm"));
    const QByteArray before = TestHome::read(path);
    ASSERT_TRUE(OpenFile(t.editor, path));
    t.pane().setSelStart(t.pane().length());
    // 200 more characters put the page well beyond the limit of 100 bytes set below.
    t.pane().typeText(QString(200, u'y'));

    // A file size limit makes every longer write fail, as a full disk would.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit previous{};
    getrlimit(RLIMIT_FSIZE, &previous);
    // Only the soft limit is lowered. The hard one stays, since an ordinary process could not
    // raise it again to restore the old state.
    rlimit small = previous;
    small.rlim_cur = 100;
    // With SIGXFSZ ignored, a write beyond the limit returns the error "File too large" instead of
    // ending the process.
    setrlimit(RLIMIT_FSIZE, &small);
    // The backup copy goes first; asked whether to save without it, the person says yes.
    t.ui.answer({Answer::Yes});
    SaveActive(t.editor);
    // The limit holds for the whole process, so it is lifted before the checks.
    setrlimit(RLIMIT_FSIZE, &previous);

    EXPECT_EQ(TestHome::read(path), before);
    EXPECT_TRUE(t.changed(1));
    // Each message names the file that could not be written.
    EXPECT_EQ(t.ui.messageTexts(), (QStringList{BackupFailedQuestion(path + ".bak: File too large"),
                                                path + ": File too large"}));
    EXPECT_EQ(t.ui.messages.last().icon, MessageIcon::Exclamation);
}

// A page the person may write is saved though its folder is read-only; only its backup copy,
// which would be a new file there, cannot be, and the person decides.
TEST_F(OpenAndSave, APageInAReadOnlyFolderIsSavedInPlace)
{
    const QString folder = t.state.settings.HtmlFolder;
    const QString path = copyOfTestData(QStringLiteral("lf-page.htm"));
    ASSERT_TRUE(OpenFile(t.editor, path));
    t.pane().setSelStart(0);
    t.pane().typeText(QStringLiteral("!"));
    letOthersThrough(t.home.path(QString()));
    // Permission bits do not hold back the superuser. When the tests run as root, the page is
    // handed to an ordinary user, under whose rights the saves below are made.
    if (runsAsSuperuser())
        ::chown(QFile::encodeName(path).constData(), OrdinaryUserId, OrdinaryGroupId);
    // The folder can be listed and entered but takes no new files. The page's own permissions are
    // untouched, so it can still be written in place.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                      | QFileDevice::ExeOther);
    // Read while still the owner: the project's folder need not be open to the ordinary user.
    const QByteArray old = TestHome::read(testData(QStringLiteral("lf-page.htm")));
    const bool asked = asOrdinaryUser([&] {
        // One answer for each save: No to the first, Yes to the second.
        t.ui.answer({Answer::No, Answer::Yes});
        SaveActive(t.editor); // without its backup: nothing is written
        const bool keptOld = TestHome::read(path) == old;
        SaveActive(t.editor); // saved without it
        // value gives an empty message when the list has none, so a missing question fails the
        // comparison instead of reading past the end.
        const Message question = t.ui.messages.value(0);
        return keptOld && t.ui.messages.size() == 2 && question.buttons == MessageButtons::YesNo
            && question.text == BackupFailedQuestion(path + ".bak: Permission denied") && !t.changed(1);
    });
    // Writable again, so that the folder's contents can be removed after the test.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_TRUE(asked);
    EXPECT_TRUE(TestHome::read(path).startsWith('!'));
    // Hidden files are listed too: neither a backup nor a temporary file may remain beside the
    // page.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("lf-page.htm")});
}

// Its hard links, owner and group stay the page's (the writer's own tests show the ways); its
// backup copy is no more readable than the page.
TEST_F(OpenAndSave, SavingKeepsWhatThePageWasAndItsBackupIsAsPrivate)
{
    const QString path = copyOfTestData(QStringLiteral("lf-page.htm"));
    const QString link = t.home.path(QStringLiteral("elsewhere.htm"));
    // A second name for the same file. If saving put a new file in the page's place, this name
    // would keep the old text, so the "!" read through it below shows that the file itself was
    // rewritten.
    ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(link).constData()), 0);
    // From here only the owner may read the page. The old backup below starts out readable by
    // everyone, and the save has to narrow it.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    TestHome::write(path + ".bak", "an old backup, readable by all");
    QFile::setPermissions(path + ".bak", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                             | QFileDevice::ReadOther);
    ASSERT_TRUE(OpenFile(t.editor, path));
    t.pane().setSelStart(0);
    t.pane().typeText(QStringLiteral("!"));
    SaveActive(t.editor);

    EXPECT_TRUE(t.ui.messages.isEmpty());
    EXPECT_TRUE(TestHome::read(link).startsWith('!'));
    EXPECT_EQ(TestHome::read(path + ".bak"), TestHome::read(path));
    const QFileDevice::Permissions privateMode = QFile::permissions(path);
    // Qt also reports what the current user may do, through the ReadUser and WriteUser flags. They
    // are masked out to leave the owner's bits alone.
    EXPECT_EQ(privateMode & ~(QFileDevice::ReadUser | QFileDevice::WriteUser), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(QFile::permissions(path + ".bak"), privateMode);

    // A new page's backup takes the mode the page got.
    typedPage(QStringLiteral("new"));
    const QString fresh = t.home.path(QStringLiteral("fresh.htm"));
    ASSERT_TRUE(WriteFile(t.editor, fresh));
    EXPECT_EQ(QFile::permissions(fresh + ".bak"), QFile::permissions(fresh));
}

TEST_F(OpenAndSave, AFailedSaveNamesTheFile)
{
    typedPage(QStringLiteral("x"));
    // Without a backup there is no question about one, and the only messages are those about the
    // page itself.
    t.state.settings.SaveBackup = false;
    // The folder is never created, so the write fails on the path.
    const QString inMissingFolder = t.home.path(QStringLiteral("gone/page.htm"));
    EXPECT_FALSE(WriteFile(t.editor, inMissingFolder));
    const NamedPipe pipe(t.home.path(QStringLiteral("pipe.htm")));
    // A pipe exists and has a name like any file, yet a page cannot be kept in one. The save
    // refuses it and names the reason.
    EXPECT_FALSE(WriteFile(t.editor, pipe.path()));
    EXPECT_EQ(t.ui.messageTexts(), (QStringList{inMissingFolder + ": No such file or directory",
                                                pipe.path() + ": Not a regular file"}));
    // Neither failure may clear the mark, or the text could be lost on closing.
    EXPECT_TRUE(t.changed(1));
}

// A named pipe, whose opening would wait for good, or a device: refused at once, from the open
// dialog, the recent files and a file pane alike.
TEST_F(OpenAndSave, PipesAndDevicesAreRefusedAtOnce)
{
    const NamedPipe pipe(t.state.settings.HtmlFolder + QStringLiteral("pipe.htm"));
    t.ui.answerFile(pipe.path());
    EXPECT_FALSE(OpenCommand(t.editor));
    EXPECT_FALSE(OpenRecentFile(t.editor, pipe.path()));
    // Reading /dev/zero would never reach an end, so it has to be turned down before any reading
    // starts.
    EXPECT_FALSE(OpenFile(t.editor, QStringLiteral("/dev/zero")));
    const QString notText = pipe.path() + QStringLiteral(" is not a text file.");
    // One message for each attempt, in the same words whichever way the file was chosen.
    EXPECT_EQ(t.ui.messageTexts(), (QStringList{notText, notText, QStringLiteral("/dev/zero is not a text file.")}));
    EXPECT_EQ(t.state.documents.openCount(), 0);
}

TEST_F(OpenAndSave, CancellingTheSaveDialogOfAnUntitledWindowKeepsItUnsaved)
{
    typedPage(QStringLiteral("x"));
    t.openWindow();
    DocumentWindow& third = typedPage(QStringLiteral("y"));
    EXPECT_EQ(third.caption(), QStringLiteral("Untitled.htm:3"));
    // An empty name stands for a dialog that was cancelled.
    t.ui.answerFile(QString());
    SaveActive(t.editor);
    EXPECT_EQ(third.caption(), QStringLiteral("Untitled.htm"));
    EXPECT_TRUE(t.changed(3));
}

TEST_F(OpenAndSave, SaveAllAsksForANameForEachUntitledWindow)
{
    typedPage(QStringLiteral("a"));
    typedPage(QStringLiteral("b"));
    // The names are used in the order of the windows: the first page goes to a.htm, the second to
    // b.htm.
    t.ui.answerFile(t.home.path(QStringLiteral("a.htm")));
    t.ui.answerFile(t.home.path(QStringLiteral("b.htm")));
    SaveAll(t.editor);
    EXPECT_EQ(t.ui.fileDialogs.size(), 2);
    EXPECT_EQ(TestHome::read(t.home.path(QStringLiteral("a.htm"))), QByteArray("a\r\n"));
    EXPECT_EQ(TestHome::read(t.home.path(QStringLiteral("b.htm"))), QByteArray("b\r\n"));
    // The window that was active before is active again once all are saved.
    EXPECT_EQ(t.state.documents.activeIndex, 2);
}

TEST_F(OpenAndSave, TheSaveQuestionOnClosing)
{
    const QString path = copyOfTestData(QStringLiteral("lf-page.htm"));
    struct Case
    {
        Answer answer;
        // Both what CloseActiveWindow returns and whether the window is gone afterwards.
        bool closes;
        bool written;
    };
    // Cancel differs from No only in that the window stays open; neither writes the file.
    for (const Case c : {Case{Answer::Yes, true, true}, Case{Answer::No, true, false}, Case{Answer::Cancel, false, false}}) {
        // A new editor for each answer, as the window of the Cancel case would otherwise still
        // hold the page.
        TestEditor fresh;
        fresh.state.settings.SaveBackup = false;
        ASSERT_TRUE(OpenFile(fresh.editor, path));
        fresh.pane().setSelStart(0);
        fresh.pane().typeText(QStringLiteral("!"));
        fresh.ui.answer({c.answer});
        EXPECT_EQ(CloseActiveWindow(fresh.editor), c.closes);
        EXPECT_EQ(fresh.state.documents.openCount(), c.closes ? 0 : 1);
        EXPECT_EQ(TestHome::read(path).startsWith('!'), c.written);
        ASSERT_EQ(fresh.ui.messages.size(), 1);
        EXPECT_EQ(fresh.ui.messages.first().text,
                  QStringLiteral("The text in [") + path + QStringLiteral("] has changed.\r\nDo you want to save the changes ?"));
        EXPECT_EQ(fresh.ui.messages.first().buttons, MessageButtons::YesNoCancel);
        // The Yes case leaves its "!" in the file, which would make the next case look as if it
        // had written.
        TestHome::write(path, TestHome::read(testData(QStringLiteral("lf-page.htm"))));
    }
}

TEST_F(OpenAndSave, ClosingAllStopsAtTheFirstWindowThatStaysOpen)
{
    typedPage(QStringLiteral("a"));
    typedPage(QStringLiteral("b"));
    t.openWindow();
    // One answer is enough. The empty third window closes without a question, and the Cancel at
    // the first typed page ends the closing, so two of the three windows remain.
    t.ui.answer({Answer::Cancel});
    EXPECT_FALSE(CloseAllWindows(t.editor));
    EXPECT_EQ(t.state.documents.openCount(), 2);
}

} // namespace

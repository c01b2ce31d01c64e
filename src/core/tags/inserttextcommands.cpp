/*
 * Builds the command table's entries for inserted texts, three wrapping tags and the custom tags
 * window. Most text items differ only in a small function that produces the text; inserting turns
 * such a function into a command. The e-mail link has its own function because it also handles the
 * selection and the repeated tag.
 */
#include "core/tags/inserttextcommands.h"

#include "core/base/commands/activepane.h"
#include "core/base/commands/commandkeys.h"
#include "core/base/commands/commandtable.h"
#include "core/base/commands/snapshot.h"
#include "core/base/ports/editor.h"
#include "core/base/ports/editpane.h"
#include "core/base/program/programstate.h"
#include "core/base/text/homepage.h"
#include "core/tags/customtags.h"
#include "core/tags/insertedtexts.h"
#include "core/tags/tagcommands.h"
#include "core/tags/tagprimitives.h"

namespace qhtml {

namespace {

using TextOf = QString (*)(const Editor&);

// A Special item: a snapshot, the text in place of the selection (in the tag case), the focus back.
CommandRun inserting(TextOf text)
{
    // Only the function pointer is captured, so the text is produced on each run, from the
    // settings and clock of that moment, not when the command is registered.
    return [text](Editor& editor) {
        TakeSnapshot(editor);
        // The end tag is left empty, so the whole text travels as the start tag of the pair that
        // InsertWizardResult works from.
        editor.state.tags.tagPair = {text(editor), QString()};
        InsertWizardResult(editor);
        FocusVisiblePane(editor);
        return CommandEnd::Finished;
    };
}

// The editor is not needed here, but the parameter must stay for the function to fit TextOf.
QString timeDateNow(const Editor&)
{
    return timeDateText(QDateTime::currentDateTime(), QLocale::system());
}

QString versionCreditText(const Editor& editor)
{
    return versionCredit(MakerHomePage(), editor.state.paths.VersionStamp);
}

QString fileNameShown(const Editor& editor)
{
    // The name comes from the frame's panel, so the page receives what the panel holds.
    return editor.state.frame.fileNamePanel();
}

QString userName(const Editor& editor)
{
    return editor.state.settings.UserFullName;
}

QString companyName(const Editor& editor)
{
    return editor.state.settings.UserCompany;
}

QString copyrightNow(const Editor& editor)
{
    const AppSettings& s = editor.state.settings;
    return copyrightLine(s.UserFullName, s.UserCompany, QDate::currentDate());
}

// The link stays selected with KeepSelectedText, and Repeat Last Tag puts it in again.
void InsertEmailLink(Editor& editor)
{
    // Without a pane the function ends before the snapshot and leaves both tagPair and lastTagPair
    // as they were.
    EditPane* pane = ActivePane(editor);
    if (!pane)
        return;
    TakeSnapshot(editor);
    // The start is read before the insertion, which replaces the selection and moves the caret.
    const int s = pane->selStart();
    editor.state.tags.tagPair = {emailLink(editor.state.settings.UserEmail), QString()};
    InsertWizardResult(editor);
    // The text is read back from the state, so the selection length and the repeated tag rest on
    // the result and not on the link as first built.
    const QString inserted = editor.state.tags.WizardResult();
    if (editor.state.settings.KeepSelectedText) {
        pane->setSelStart(s);
        // With s = 20 and 45 characters inserted, the selection runs from 20 to 65.
        pane->setSelLength(int(inserted.size()));
    }
    editor.state.tags.lastTagPair = {inserted, QString()};
    FocusVisiblePane(editor);
}

} // namespace

void AddInsertTextCommands(CommandTable& commands)
{
    commands.add({CommandKey::InsertTimeDate, QStringLiteral("Time/&Date"), QStringLiteral("Ctrl+W"), inserting(timeDateNow)});
    commands.add({CommandKey::InsertVersionCredit, QStringLiteral("&Quorbel HTML Version"), QString(),
                  inserting(versionCreditText)});
    commands.add({CommandKey::InsertFileName, QStringLiteral("Current &Filename"), QString(), inserting(fileNameShown)});
    commands.add({CommandKey::InsertUserName, QStringLiteral("&User Name"), QString(), inserting(userName)});
    commands.add({CommandKey::InsertCompanyName, QStringLiteral("&Company Name"), QString(), inserting(companyName)});
    commands.add({CommandKey::InsertCopyright, QStringLiteral("&Copyright ©"), QString(), inserting(copyrightNow)});
    commands.add({CommandKey::InsertEmailLink, QStringLiteral("&E-Mail Link"), QString(), finishing(InsertEmailLink)});
    commands.add({CommandKey::SpecialBold, QStringLiteral("&Bold"), QStringLiteral("Ctrl+B"), wrapping(QStringLiteral("b"))});
    commands.add({CommandKey::SpecialItalics, QStringLiteral("&Italics"), QStringLiteral("Ctrl+I"), wrapping(QStringLiteral("i"))});
    commands.add({CommandKey::SpecialUnderline, QStringLiteral("Underline"), QStringLiteral("Ctrl+U"), wrapping(QStringLiteral("u"))});
    commands.add({CommandKey::CustomTags, QStringLiteral("&Custom Tags"), QStringLiteral("Ctrl+Shift+F6"), finishing(OpenCustomTags)});
}

} // namespace qhtml

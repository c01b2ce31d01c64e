#pragma once

#include "core/base/ports/dialogtable.h"
#include "core/base/text/colournumber.h"
#include "core/base/text/programtitle.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace qhtml {

class Printer;

enum class MessageIcon { None, Information, Question, Exclamation, Critical };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Answer { Ok, Yes, No, Cancel };

struct Message
{
    QString text;
    QString caption;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
    // The button Enter presses; nothing leaves the dialog's own choice.
    std::optional<Answer> defaultButton{};
    // Words for the buttons in place of the standard ones, in the order of buttons (Yes, No,
    // Cancel), where the standard words would not say what a button does.
    QStringList buttonTexts{};

    bool operator==(const Message&) const = default;
};

// What a file dialog shows: its title, the folder it starts in, the proposed file name and the
// file types as "description|pattern;pattern|description|pattern...".
struct FileDialogRequest
{
    QString title;
    QString folder;
    QString fileName;
    QString filter;

    bool operator==(const FileDialogRequest&) const = default;
};

// Everything the program asks of the person at the keyboard: messages, questions and dialogs.
// The program shows Qt's dialogs; tests answer from a script.
class Ui
{
public:
    virtual ~Ui() = default;

    virtual Answer showMessage(const Message& message) = 0;
    // Cancel gives an empty text.
    virtual QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) = 0;
    // The chosen file's full path, or empty when cancelled.
    virtual QString openFileDialog(const FileDialogRequest& request) = 0;
    virtual QString saveFileDialog(const FileDialogRequest& request) = 0;
    // The colour dialog, starting from a colour; nothing when cancelled.
    virtual std::optional<ColourNumber> pickColour(ColourNumber start) = 0;
    // The clipboard's plain text.
    virtual QString clipboardText() = 0;
    virtual void setClipboardText(const QString& text) = 0;
    // The About box, modal.
    virtual void showAboutBox() = 0;
    // The welcome tips, modal; gives whether they are to be shown at the next start.
    virtual bool showWelcomeTips(bool showAtStartup) = 0;
    // The hourglass pointer; calls nest.
    virtual void setBusy(bool busy) = 0;
    // Starts a program with its arguments, detached and never through a shell. False when it
    // could not be started.
    virtual bool startProgram(const QString& program, const QStringList& arguments) = 0;
    // Opens a URL with the desktop's default program for it. False when that failed.
    virtual bool openUrl(const QString& url) = 0;
    // The help file at a topic (0: its contents) in the help window. False when there is no such
    // file.
    virtual bool showHelp(const QString& helpFile, int context) = 0;
    virtual void closeHelp() = 0;
    // The printer every print command uses.
    virtual Printer& printer() = 0;

    // How each modal dialog of the program is shown (see DialogTable).
    DialogTable dialogs;

    Answer message(const QString& text, MessageIcon icon = MessageIcon::None,
                   MessageButtons buttons = MessageButtons::Ok, const QString& caption = ProgramTitle)
    {
        return showMessage({text, caption, icon, buttons});
    }
};

// Shows the hourglass pointer for as long as it lives.
class BusyCursor
{
public:
    explicit BusyCursor(Ui& ui) : m_ui(ui) { m_ui.setBusy(true); }
    ~BusyCursor() { m_ui.setBusy(false); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

private:
    Ui& m_ui;
};

} // namespace qhtml

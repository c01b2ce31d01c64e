#pragma once

#include "core/base/ports/printer.h"
#include "core/base/ports/ui.h"
#include "randomanswers.h"

#include <QList>
#include <QStringList>

#include <deque>
#include <functional>

namespace qhtml::test {

// A printer for tests: it answers the print dialog from a script and records every job.
class ScriptedPrinter : public Printer
{
public:
    std::optional<PrintChoice> choosePrint(bool selectionOffered, const QString& documentName) override;
    void setUp() override { ++setups; }
    bool printJob(const QStringList& lines) override;

    // What the next print dialog gives (nothing: cancelled).
    void answerPrint(std::optional<PrintChoice> choice) { m_choices.push_back(choice); }
    std::size_t unusedAnswers() const { return m_choices.size(); }

    QList<bool> selectionOffers; // one per print dialog shown
    QStringList documentNames;   // the name each print dialog was given
    QList<QStringList> jobs;     // every job the printer was given, failed ones too
    int setups = 0;
    int failingJob = -1; // the job (from 0) at which the printer fails; -1: none
    RandomAnswers* random = nullptr; // answers what the script does not, when set

private:
    std::deque<std::optional<PrintChoice>> m_choices;
};

// A Ui for tests: it records every message exactly and answers from a script. A question with no
// answer left in the script fails the test.
class ScriptedUi : public Ui
{
public:
    ScriptedUi() = default;
    // A scripted answer that no question took fails the test.
    ~ScriptedUi() override;
    ScriptedUi(const ScriptedUi&) = delete;
    ScriptedUi& operator=(const ScriptedUi&) = delete;

    Answer showMessage(const Message& message) override;
    QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) override;
    QString openFileDialog(const FileDialogRequest& request) override;
    QString saveFileDialog(const FileDialogRequest& request) override;
    std::optional<ColourNumber> pickColour(ColourNumber start) override;
    QString clipboardText() override { return clipboard; }
    void setClipboardText(const QString& text) override { clipboard = text; }
    void showAboutBox() override { ++aboutBoxes; }
    bool showWelcomeTips(bool) override
    {
        ++welcomeTips;
        return keepWelcomeTips;
    }
    void setBusy(bool busy) override { busyDepth += busy ? 1 : -1; }
    bool startProgram(const QString& program, const QStringList& arguments) override;
    bool openUrl(const QString& url) override;
    // The help file "opens" when it exists.
    bool showHelp(const QString& helpFile, int context) override;
    void closeHelp() override { ++helpClosings; }
    Printer& printer() override { return *printerInUse; }

    // The answers to the next questions, in order.
    void answer(std::initializer_list<Answer> answers) { m_answers.insert(m_answers.end(), answers); }
    void answerInput(const QString& text) { m_inputs.push_back(text); }
    // The file the next file dialog gives (empty: cancelled).
    void answerFile(const QString& path) { m_files.push_back(path); }
    // The colour the next colour dialog gives (nothing: cancelled).
    void answerColour(std::optional<ColourNumber> colour) { m_colours.push_back(colour); }

    // A program start, as asked for.
    struct ProgramStart
    {
        QString program;
        QStringList arguments;
        bool operator==(const ProgramStart&) const = default;
    };

    QList<Message> messages;
    QStringList inputPrompts;
    QStringList inputTitles;
    QList<FileDialogRequest> fileDialogs;
    QList<ColourNumber> colourDialogStarts;
    QString clipboard;
    int busyDepth = 0;
    int aboutBoxes = 0;
    int welcomeTips = 0;
    QList<ProgramStart> programStarts;
    bool programsStart = true; // whether startProgram succeeds
    QStringList openedUrls;
    bool urlsOpen = true; // whether openUrl succeeds
    QList<int> helpTopics;
    int helpClosings = 0;
    bool keepWelcomeTips = true; // the welcome tips' "show at start-up" box as the person leaves it
    // Called with each message while it is shown, for a test that looks at the screen then.
    std::function<void(const Message&)> whileShowing;
    ScriptedPrinter scriptedPrinter;
    Printer* printerInUse = &scriptedPrinter; // a test may print on a real printer instead

    // Every question and dialog the script does not answer gets a random answer from then on
    // (nullptr: it fails the test).
    void answerAtRandom(RandomAnswers* answers)
    {
        m_random = answers;
        scriptedPrinter.random = answers;
    }

    // The texts of the messages shown so far.
    QStringList messageTexts() const;

private:
    RandomAnswers* m_random = nullptr;
    std::deque<Answer> m_answers;
    std::deque<QString> m_inputs;
    std::deque<QString> m_files;
    std::deque<std::optional<ColourNumber>> m_colours;
};

} // namespace qhtml::test

/*
 * Answers the program's dialogs from queues that the test fills, and records what was asked. A
 * question takes the front of its own queue; once that is empty, the random source answers if one
 * is set. Otherwise nextAnswer fails the test and gives a fallback, so that the code under test
 * can go on. The destructor then looks for answers left over, the printer's included.
 */
#include "scriptedui.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace qhtml::test {

namespace {

// Takes the next scripted answer of a kind; a dialog nobody scripted fails the test and gets
// the given fallback.
template <typename T>
T nextAnswer(std::deque<T>& answers, const char* what, const QString& detail, T fallback = T())
{
    // ADD_FAILURE does not end the test, so a value must still be returned; for most kinds it is
    // the empty one that means cancelled.
    if (answers.empty()) {
        ADD_FAILURE() << "Unexpected " << what << ": " << detail.toStdString();
        return fallback;
    }
    T next = std::move(answers.front());
    answers.pop_front();
    return next;
}

} // namespace

ScriptedUi::~ScriptedUi()
{
    const auto unused = m_answers.size() + m_inputs.size() + m_files.size() + m_colours.size()
                        + scriptedPrinter.unusedAnswers();
    if (unused > 0)
        ADD_FAILURE() << unused << " scripted answers were never asked for";
}

bool ScriptedUi::startProgram(const QString& program, const QStringList& arguments)
{
    // The request is recorded even when the start is set to fail.
    programStarts.append({program, arguments});
    return programsStart;
}

bool ScriptedUi::openUrl(const QString& url)
{
    openedUrls.append(url);
    return urlsOpen;
}

bool ScriptedUi::showHelp(const QString& helpFile, int context)
{
    helpTopics.append(context);
    return QFileInfo(helpFile).isFile();
}

Answer ScriptedUi::showMessage(const Message& message)
{
    messages.append(message);
    // This runs before the answer is chosen, so the hook can still script the answer to this very
    // message.
    if (whileShowing)
        whileShowing(message);
    // A message with just an OK button takes nothing from the script.
    if (message.buttons == MessageButtons::Ok)
        return Answer::Ok;
    if (m_answers.empty() && m_random)
        return m_random->answer(message.buttons);
    return nextAnswer(m_answers, "question", message.text, Answer::Cancel);
}

QString ScriptedUi::inputBox(const QString& prompt, const QString& title, const QString&)
{
    inputPrompts.append(prompt);
    inputTitles.append(title);
    if (m_inputs.empty() && m_random)
        return m_random->input();
    return nextAnswer(m_inputs, "input box", prompt);
}

QString ScriptedUi::openFileDialog(const FileDialogRequest& request)
{
    fileDialogs.append(request);
    if (m_files.empty() && m_random)
        return m_random->file();
    return nextAnswer(m_files, "open dialog", request.title);
}

QString ScriptedUi::saveFileDialog(const FileDialogRequest& request)
{
    fileDialogs.append(request);
    if (m_files.empty() && m_random)
        return m_random->file();
    return nextAnswer(m_files, "save dialog", request.title);
}

std::optional<ColourNumber> ScriptedUi::pickColour(ColourNumber start)
{
    colourDialogStarts.append(start);
    if (m_colours.empty() && m_random)
        return m_random->colour();
    // A scripted empty colour is an answer (cancelled), unlike an empty queue, which fails the
    // test.
    return nextAnswer(m_colours, "colour dialog", QString::number(start));
}

std::optional<PrintChoice> ScriptedPrinter::choosePrint(bool selectionOffered, const QString& documentName)
{
    selectionOffers.append(selectionOffered);
    documentNames.append(documentName);
    if (m_choices.empty() && random)
        return random->printChoice();
    return nextAnswer(m_choices, "print dialog", QString());
}

bool ScriptedPrinter::printJob(const QStringList& lines)
{
    jobs.append(lines);
    // The job is already in the list, so its index is the size less one: the first job gives 1 - 1
    // = 0 and fails when failingJob is 0. An index is never -1.
    return jobs.size() - 1 != failingJob;
}

QStringList ScriptedUi::messageTexts() const
{
    QStringList texts;
    for (const Message& message : messages)
        texts << message.text;
    return texts;
}

} // namespace qhtml::test

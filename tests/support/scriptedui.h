#pragma once

#include "app/ui.h"

#include <QList>
#include <QStringList>

#include <deque>

namespace qhtml::test {

// A Ui for tests: it records every message exactly and answers from a script. A question with no
// answer left in the script fails the test.
class ScriptedUi : public Ui
{
public:
    Answer showMessage(const Message& message) override;
    QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) override;
    void setBusy(bool busy) override { busyDepth += busy ? 1 : -1; }

    // The answers to the next questions, in order.
    void answer(std::initializer_list<Answer> answers) { m_answers.insert(m_answers.end(), answers); }
    void answerInput(const QString& text) { m_inputs.push_back(text); }

    QList<Message> messages;
    QStringList inputPrompts;
    int busyDepth = 0;

    // The texts of the messages shown so far.
    QStringList messageTexts() const;

private:
    std::deque<Answer> m_answers;
    std::deque<QString> m_inputs;
};

} // namespace qhtml::test

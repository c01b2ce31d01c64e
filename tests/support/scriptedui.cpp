#include "scriptedui.h"

#include <gtest/gtest.h>

namespace qhtml::test {

Answer ScriptedUi::showMessage(const Message& message)
{
    messages.append(message);
    if (message.buttons == MessageButtons::Ok)
        return Answer::Ok;
    if (m_answers.empty()) {
        ADD_FAILURE() << "Unexpected question: " << message.text.toStdString();
        return Answer::Cancel;
    }
    const Answer next = m_answers.front();
    m_answers.pop_front();
    return next;
}

QString ScriptedUi::inputBox(const QString& prompt, const QString&, const QString&)
{
    inputPrompts.append(prompt);
    if (m_inputs.empty()) {
        ADD_FAILURE() << "Unexpected input box: " << prompt.toStdString();
        return QString();
    }
    const QString next = m_inputs.front();
    m_inputs.pop_front();
    return next;
}

QStringList ScriptedUi::messageTexts() const
{
    QStringList texts;
    for (const Message& message : messages)
        texts << message.text;
    return texts;
}

} // namespace qhtml::test

/*
 * Draws its answers from one shared engine, so an answer depends on the seed and on the draws
 * before it: one question more or fewer changes those that follow.
 */
#include "randomanswers.h"

#include <array>

namespace qhtml::test {

int RandomAnswers::below(int count)
{
    // A count of 0 would give the distribution an upper bound below its lower one, which it does
    // not allow; 0 and 1 return without a draw.
    return count <= 1 ? 0 : std::uniform_int_distribution<int>(0, count - 1)(m_engine);
}

Answer RandomAnswers::answer(MessageButtons buttons)
{
    switch (buttons) {
    case MessageButtons::OkCancel:
        return pick(std::array{Answer::Ok, Answer::Cancel});
    case MessageButtons::YesNo:
        return pick(std::array{Answer::Yes, Answer::No});
    case MessageButtons::YesNoCancel:
        return pick(std::array{Answer::Yes, Answer::No, Answer::Cancel});
    case MessageButtons::Ok:
        break;
    }
    return Answer::Ok;
}

QString RandomAnswers::input()
{
    static const std::array<QString, 7> inputs{
        QString(), QStringLiteral("1"), QStringLiteral("text"), QStringLiteral("<b>\"x\"</b>"),
        QStringLiteral("caf\u00e9 \U0001F600"), QStringLiteral("-40000"), QStringLiteral("line\r\nbreak"),
    };
    return pick(inputs);
}

QString RandomAnswers::file()
{
    // The empty check comes first because pick would read element 0 of a list that has none.
    return files.isEmpty() || chance(30) ? QString() : pick(files);
}

std::optional<ColourNumber> RandomAnswers::colour()
{
    if (chance(30))
        return std::nullopt;
    return ColourNumber(std::uniform_int_distribution<std::uint32_t>(0, 0xFFFFFF)(m_engine));
}

std::optional<PrintChoice> RandomAnswers::printChoice()
{
    if (chance(50))
        return std::nullopt;
    // below(3) gives 0 to 2, so the first value is 1 to 3. Braces evaluate left to right, which
    // fixes the order of the two draws.
    return PrintChoice{1 + below(3), chance(50)};
}

} // namespace qhtml::test

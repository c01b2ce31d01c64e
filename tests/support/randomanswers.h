#pragma once

#include "core/base/ports/printer.h"
#include "core/base/ports/ui.h"
#include "core/base/text/colournumber.h"

#include <QStringList>

#include <optional>
#include <random>

namespace qhtml::test {

// Answers drawn from a seeded generator, for a test that lets the scripted Ui answer whatever it
// is asked (a soak): the same seed gives the same answers.
class RandomAnswers
{
public:
    explicit RandomAnswers(std::uint32_t seed) : m_engine(seed) {}

    // A number from 0 to count - 1.
    int below(int count);
    bool chance(int percent) { return below(100) < percent; }
    template <class List>
    const auto& pick(const List& list)
    {
        return list[below(int(list.size()))];
    }

    Answer answer(MessageButtons buttons);
    QString input();
    // Cancelled, or one of files.
    QString file();
    std::optional<ColourNumber> colour();
    std::optional<PrintChoice> printChoice();

    QStringList files; // what a file dialog may give

private:
    std::mt19937 m_engine;
};

} // namespace qhtml::test

#include "core/transforms/rtfcolourtable.h"

#include <algorithm>

namespace qhtml {

namespace {

// Digits read of a colour component; the blue one is read from at most four characters.
constexpr qsizetype ComponentDigits = 18;
constexpr qsizetype BlueDigits = 4;

// The value of a colour component, from at most maxDigits of its digits.
qint64 componentOf(QStringView digits, qsizetype maxDigits)
{
    if (digits.startsWith(u'-'))
        return 0;
    return digits.first(std::min(maxDigits, digits.size())).toLongLong();
}

// The first two upper-case hexadecimal digits of a value, at least two.
QString hexPair(qint64 value)
{
    return QString::number(value, 16).toUpper().left(2).rightJustified(2, u'0');
}

} // namespace

void RtfColourTable::clear()
{
    m_colours.clear();
    m_entry = Entry();
}

void RtfColourTable::setComponent(RtfWord component, QStringView digits)
{
    switch (component) {
    case RtfWord::Red:
        m_entry.red = componentOf(digits, ComponentDigits);
        break;
    case RtfWord::Green:
        m_entry.green = componentOf(digits, ComponentDigits);
        break;
    case RtfWord::Blue:
        m_entry.blue = componentOf(digits, BlueDigits);
        break;
    default:
        return;
    }
    m_entry.named = true;
}

void RtfColourTable::endEntry()
{
    m_colours.push_back(m_entry.named ? hexPair(m_entry.red) + hexPair(m_entry.green) + hexPair(m_entry.blue)
                                      : QString());
    m_entry = Entry();
}

void RtfColourTable::end()
{
    if (m_entry.named)
        endEntry();
}

const QString* RtfColourTable::colour(int index) const
{
    if (index < 0 || std::size_t(index) >= m_colours.size() || m_colours[std::size_t(index)].isEmpty())
        return nullptr;
    return &m_colours[std::size_t(index)];
}

} // namespace qhtml

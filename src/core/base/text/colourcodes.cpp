#include "core/base/text/colourcodes.h"

namespace qhtml {

namespace {

// A digit's value is its place in this text; "0" and anything not in it count 0.
const QString HexDigits = QStringLiteral("123456789ABCDEF0");

int digitValue(QChar digit)
{
    const qsizetype place = HexDigits.indexOf(digit);
    return place < 0 || place == HexDigits.size() - 1 ? 0 : int(place + 1);
}

QString hexPair(int value)
{
    return QString::number(value, 16).toUpper().left(2).rightJustified(2, u'0');
}

} // namespace

int HexPairValue(const QString& pair)
{
    return 16 * digitValue(pair.size() > 0 ? pair.at(0) : QChar()) + digitValue(pair.size() > 1 ? pair.at(1) : QChar());
}

ColourComponentValues ColourComponents(ColourNumber colour)
{
    const QString digits = QString::number(colour, 16).toUpper().rightJustified(6, u'0');
    return {HexPairValue(digits.mid(4, 2)), HexPairValue(digits.mid(2, 2)), HexPairValue(digits.mid(0, 2))};
}

QString ColourCode(int red, int green, int blue)
{
    return u'#' + hexPair(red) + hexPair(green) + hexPair(blue);
}

} // namespace qhtml

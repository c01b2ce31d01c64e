#include "core/base/text/leadingnumber.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qhtml {

namespace {

qsizetype skipDigits(const QString& text, qsizetype at)
{
    while (at < text.size() && text.at(at).isDigit() && text.at(at).unicode() < 128)
        ++at;
    return at;
}

} // namespace

double leadingNumber(const QString& text)
{
    qsizetype start = 0;
    while (start < text.size() && (text.at(start) == u' ' || text.at(start) == u'\t'))
        ++start;
    qsizetype end = start;
    if (end < text.size() && (text.at(end) == u'+' || text.at(end) == u'-'))
        ++end;
    const qsizetype digits = end;
    end = skipDigits(text, end);
    bool hasDigits = end > digits;
    if (end < text.size() && text.at(end) == u'.') {
        const qsizetype fraction = end + 1;
        const qsizetype fractionEnd = skipDigits(text, fraction);
        hasDigits = hasDigits || fractionEnd > fraction;
        end = fractionEnd;
    }
    return hasDigits ? QStringView(text).mid(start, end - start).toDouble() : 0.0;
}

int roundHalfEven(double value)
{
    constexpr double limit = std::numeric_limits<int>::max();
    double whole = std::floor(std::clamp(value, -limit, limit));
    const double rest = value - whole;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) != 0.0))
        whole += 1.0;
    return int(std::min(whole, limit));
}

} // namespace qhtml

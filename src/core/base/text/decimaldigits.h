#pragma once

#include <QByteArray>

#include <optional>

namespace qhtml {

// The number written by one to mostDigits decimal digits and nothing else (no sign, no blank).
inline std::optional<qint64> decimalDigits(const QByteArray& digits, int mostDigits)
{
    if (digits.isEmpty() || digits.size() > mostDigits)
        return std::nullopt;
    for (const char digit : digits) {
        if (digit < '0' || digit > '9')
            return std::nullopt;
    }
    return digits.toLongLong();
}

} // namespace qhtml

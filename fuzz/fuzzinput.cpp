/*
 * Hands the fuzz targets their input as bytes or decoded text and aborts the process when a
 * checked property fails.
 */
#include "fuzz/fuzzinput.h"

#include "core/base/files/datalines.h"
#include "core/base/files/textcodec.h"

#include <cstdio>
#include <cstdlib>

namespace qhtml::fuzz {

QByteArray inputBytes(const uint8_t* data, size_t size)
{
    return QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
}

QString inputText(const uint8_t* data, size_t size)
{
    return decodeText(inputBytes(data, size)).text;
}

void require(bool holds, const char* property)
{
    if (holds)
        return;
    std::fprintf(stderr, "Property does not hold: %s\n", property);
    std::abort();
}

bool hasLoneLineBreak(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'\n')
            return true;
        // The ++i steps onto the LF of a pair, so the next turn does not take it for a lone one:
        // CR LF gives false, CR CR LF true.
        if (text.at(i) == u'\r' && (i + 1 == text.size() || text.at(++i) != u'\n'))
            return true;
    }
    return false;
}

QStringList dataFileRoundTrip(const QStringList& lines)
{
    return dataFileLines(dataFileBytes(lines));
}

} // namespace qhtml::fuzz

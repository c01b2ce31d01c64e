#pragma once

#include "core/transforms/rtfwords.h"

#include <QByteArray>
#include <QString>
#include <QStringDecoder>

#include <optional>

namespace qhtml {

// The code page a Rich Text file writes its escaped bytes ("\'e9") in: Windows-1252 unless the
// file names another (\ansicpg, \mac, \pc, \pca) that the system's converters know.
class RtfCodePage
{
public:
    // The code page a word names: \ansicpg its number, \mac, \pc and \pca their own.
    void select(RtfWord word, int codePage);
    // The characters of bytes written one after another, so that a character of two bytes is one.
    QString decode(const QByteArray& bytes);

private:
    void select(int codePage);

    std::optional<QStringDecoder> m_decoder; // none: Windows-1252
};

} // namespace qhtml

/*
 * Turns escaped bytes into text by the code page last selected: select leaves either a valid
 * decoder or none, and decode takes none as Windows-1252.
 */
#include "core/transforms/rtfcodepage.h"

#include "core/base/files/textcodec.h"

namespace qhtml {

namespace {

constexpr int Windows1252 = 1252;
constexpr int Utf8CodePage = 65001;
constexpr int MacRoman = 10000;
constexpr int IbmPc = 437;
constexpr int IbmPcMultilingual = 850;

// Other pages follow one pattern: 932 gives "cp932".
QByteArray decoderName(int codePage)
{
    switch (codePage) {
    case Utf8CodePage:
        return QByteArrayLiteral("UTF-8");
    case MacRoman:
        return QByteArrayLiteral("macintosh");
    default:
        return "cp" + QByteArray::number(codePage);
    }
}

} // namespace

void RtfCodePage::select(RtfWord word, int codePage)
{
    switch (word) {
    case RtfWord::MacCodePage:
        select(MacRoman);
        break;
    case RtfWord::PcCodePage:
        select(IbmPc);
        break;
    case RtfWord::PcaCodePage:
        select(IbmPcMultilingual);
        break;
    default:
        select(codePage);
        break;
    }
}

void RtfCodePage::select(int codePage)
{
    m_decoder.reset();
    if (codePage == Windows1252)
        return;
    // Stateless, so half a character left at the end of one call does not carry into the next.
    m_decoder.emplace(decoderName(codePage).constData(), QStringDecoder::Flag::Stateless);
    // An unknown name drops the decoder, which puts decode back on Windows-1252.
    if (!m_decoder->isValid())
        m_decoder.reset();
}

QString RtfCodePage::decode(const QByteArray& bytes)
{
    return m_decoder ? m_decoder->decode(bytes) : fromWindows1252(bytes);
}

} // namespace qhtml

// The document decoder, bytes to text and back: any bytes decode to pane text that encodes as it
// was read and decodes again to the same text. Every file the editor opens comes back byte for byte
// when its line ends are of one style (CR LF or LF, no lone CR); mixed line ends are written as CR
// LF, since a pane holds only those. Plain-text import, which decodes the same way, is run too.
#include "fuzz/fuzzinput.h"

#include "core/base/files/textcodec.h"
#include "core/documents/pagefile.h"
#include "core/transforms/textimport.h"

using namespace qhtml;
using namespace qhtml::fuzz;

namespace {

// True when the bytes' line ends are all CR LF pairs or all lone line feeds.
bool oneLineEndStyle(const QByteArray& bytes)
{
    bool crLf = false;
    bool lf = false;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes.at(i) == '\n') {
            lf = true;
        } else if (bytes.at(i) == '\r') {
            if (i + 1 == bytes.size() || bytes.at(i + 1) != '\n')
                return false;
            crLf = true;
            ++i;
        }
    }
    return !(crLf && lf);
}

bool sameDecoding(const DecodedText& a, const DecodedText& b)
{
    return a.text == b.text && a.encoding == b.encoding && a.lineEnds == b.lineEnds;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = inputBytes(data, size);
    const DecodedText decoded = decodeText(bytes);
    require(!hasLoneLineBreak(decoded.text), "decoded line ends are CR LF");
    const std::optional<QByteArray> encoded = encodeText(decoded.text, decoded.encoding, decoded.lineEnds);
    require(encoded.has_value(), "a decoded text encodes as it was read");
    require(sameDecoding(decodeText(*encoded), decoded), "an encoded text decodes to the same text");
    const PageFile page = pageFromBytes(bytes, LargeDocumentLimits);
    if (page.taken() && oneLineEndStyle(bytes))
        require(*encoded == bytes, "a page the editor opens is written back byte for byte");
    for (const bool usePre : {false, true})
        require(!hasLoneLineBreak(importedText(bytes, usePre)), "imported line ends are CR LF");
    return 0;
}

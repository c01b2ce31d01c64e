// The document wizard on any page text: the colour codes it reads are six upper-case hexadecimal
// digits, and the page rewritten with the fields as the wizard opens on it keeps CR LF line ends.
#include "fuzz/fuzzinput.h"

#include "core/wizards/colourschemes.h"
#include "core/wizards/documentwizard.h"

using namespace qhtml;
using namespace qhtml::fuzz;

namespace {

bool isColourCode(const QString& code)
{
    if (code.size() != 6)
        return false;
    for (const QChar c : code) {
        if (!((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F')))
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = inputText(data, size);
    const DocumentSettings settings = ScanDocument(text);
    for (const std::optional<QString>& code : settings.colourCodes)
        require(!code || isColourCode(*code), "a colour code read is six upper-case hexadecimal digits");
    const PageColours colours = coloursOf(settings, NormalScheme);
    const DocumentFields opened{settings.title, settings.metas.join(QStringLiteral("\r\n")), settings.background,
                                settings.fixed, colours, colours};
    for (const bool upper : {true, false})
        require(!hasLoneLineBreak(RewriteDocument(text, opened, upper)), "a rewritten page's line ends are CR LF");
    return 0;
}

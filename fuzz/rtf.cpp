// The Rich Text converter: any bytes give HTML, with every line ended by CR LF as a pane holds it,
// whose only markup is the converter's own: the file's text never becomes a tag or an entity.
#include "fuzz/fuzzinput.h"

#include "core/transforms/rtfconverter.h"

#include <QLatin1StringView>

#include <array>

using namespace qhtml;
using namespace qhtml::fuzz;
using namespace Qt::StringLiterals;

namespace {

constexpr std::array Tags{"<B>"_L1,    "</B>"_L1,  "<I>"_L1,     "</I>"_L1,    "<U>"_L1,  "</U>"_L1,
                          "<BR>"_L1,   "<TAB>"_L1, "<LI>"_L1,    "</P>"_L1,    "<TR>"_L1, "</TR>"_L1,
                          "<TD>"_L1,   "</TD>"_L1, "<TABLE>"_L1, "</TABLE>"_L1, "</A>"_L1, "</FONT>"_L1,
                          "<P ALIGN=CENTER>"_L1, "<P ALIGN=RIGHT>"_L1};
// Tags with attributes: their values hold no "<" or ">".
constexpr std::array TagStarts{"<FONT"_L1, "<A HREF=\""_L1};
constexpr std::array Entities{"&lt;"_L1, "&gt;"_L1, "&amp;"_L1, "&nbsp;"_L1, "&shy;"_L1, "&quot;"_L1};

template<std::size_t N>
bool startsOneOf(QStringView text, const std::array<QLatin1StringView, N>& starts)
{
    for (QLatin1StringView start : starts) {
        if (text.startsWith(start))
            return true;
    }
    return false;
}

bool onlyOwnMarkup(const QString& html)
{
    for (qsizetype i = 0; i < html.size(); ++i) {
        const QStringView rest = QStringView(html).sliced(i);
        if (html[i] == u'&' && !startsOneOf(rest, Entities))
            return false;
        if (html[i] == u'>')
            return false;
        if (html[i] != u'<')
            continue;
        if (startsOneOf(rest, TagStarts)) {
            const qsizetype end = rest.indexOf(u'>');
            if (end < 0 || rest.first(end).sliced(1).contains(u'<'))
                return false;
            i += end;
        } else if (startsOneOf(rest, Tags)) {
            i += rest.indexOf(u'>');
        } else {
            return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString html = RichTextToHtml(inputBytes(data, size));
    require(!hasLoneLineBreak(html), "the HTML's line ends are CR LF");
    require(onlyOwnMarkup(html), "the HTML's markup is the converter's own");
    return 0;
}

// A home page template (.wiz): any bytes give the header fields and a page; a template without a
// placeholder comes back unchanged.
#include "fuzz/fuzzinput.h"

#include "core/wizards/homepagewizard.h"

using namespace qhtml;
using namespace qhtml::fuzz;

namespace {

// The values mix awkward cases: a blank in a file name, quotes in a URL, and a text with both a CR
// LF and a lone LF.
HomePageFields filledFields()
{
    HomePageFields f;
    f.title = QStringLiteral("Title");
    f.heading = QStringLiteral("Heading");
    f.centreHeading = true;
    f.background = QStringLiteral("back ground.gif");
    f.picture = QStringLiteral("me.jpg");
    f.text = QStringLiteral("one\r\ntwo\nthree");
    // The third link has a URL but an empty text.
    f.linkTexts = {QStringLiteral("A"), QStringLiteral("B"), QString()};
    f.linkUrls = {QStringLiteral("a.htm"), QStringLiteral("\"b\".htm"), QStringLiteral("c.htm")};
    f.centreLinks = true;
    f.author = QStringLiteral("Ann");
    f.email = QStringLiteral("ann@example.org");
    f.updated = true;
    return f;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const HomePageFields fields = filledFields();
    const QString page = homePageTemplateText(inputBytes(data, size));
    // The result is dropped; the call only has to get through any page.
    templateHeader(page);
    const QString built = BuildHomePage(page, fields, QStringLiteral("14/12/2026 23:59"));
    // With "@!" in the page the fields may change it, so only a page without it is compared, as
    // decoded text and not as raw bytes.
    if (!page.contains(QStringLiteral("@!")))
        require(built == page, "a template without placeholders is the page");
    return 0;
}

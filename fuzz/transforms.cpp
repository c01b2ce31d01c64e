// The document and selection rewrites, the letter effects (on as much text as their commands
// take), the swear filter, the line sort and the tag case on any page text: each gives text whose
// line ends are CR LF, as a pane holds them. The tag case changes the case of ASCII letters and
// nothing else, and a second fold changes nothing more; compacting only takes out line ends and
// puts in blanks.
#include "fuzz/fuzzinput.h"

#include "core/base/text/lineends.h"
#include "core/base/text/tagcase.h"
#include "core/transforms/documenttransforms.h"
#include "core/transforms/lettereffects.h"
#include "core/transforms/selectiontransforms.h"
#include "core/transforms/sortlines.h"
#include "core/transforms/swearfilter.h"

#include <QLocale>

#include <algorithm>

using namespace qhtml;
using namespace qhtml::fuzz;

namespace {

bool sameButForAsciiCase(const QString& a, const QString& b)
{
    return a.size() == b.size() && std::equal(a.cbegin(), a.cend(), b.cbegin(), [](QChar x, QChar y) {
        return x == y || (x.unicode() < 128 && y.unicode() < 128 && x.toLower() == y.toLower());
    });
}

QString withoutBlanks(const QString& text)
{
    QString result = text;
    result.removeIf([](QChar c) { return c == u' ' || c == u'\r' || c == u'\n'; });
    return result;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Made once: a collator is slow to make.
    static const QLocale english(QLocale::English);
    const QString text = inputText(data, size);
    // The letter effects rewrite at most this much (their commands refuse more); one character
    // more, so that a surrogate pair can be cut at the end. A selection never splits a CR LF.
    const QString special = text.left(snapDown(text, SpecialTextLimit + 1));
    const QString rewrites[] = {
        formattedHtml(text),
        withoutLineBreaks(text),
        withoutTags(text),
        withBreaksAfterTags(text),
        withBreakTagsAtLineEnds(text),
        withSlashes(text),
        bigFirstLetter(text),
        allBigFirstLetters(special),
        waveLetters(special),
        withoutSwearWords(text, QStringLiteral("#!*")),
        foldTagCase(text, true),
        foldTagCase(text, false),
    };
    for (const QString& rewritten : rewrites)
        require(!hasLoneLineBreak(rewritten), "a rewrite's line ends are CR LF");
    for (const bool upper : {true, false}) {
        const QString folded = foldTagCase(text, upper);
        require(sameButForAsciiCase(folded, text), "the tag case changes only the case of ASCII letters");
        require(foldTagCase(folded, upper) == folded, "a second fold changes nothing");
    }
    require(withoutBlanks(withoutLineBreaks(text)) == withoutBlanks(text), "compacting takes out line ends and puts in blanks only");
    if (const std::optional<QStringList> lines = linesToSort(text)) {
        for (const SortOrder order : {SortOrder::Ascending, SortOrder::Descending})
            require(!hasLoneLineBreak(sortedText(*lines, order, english)), "sorted line ends are CR LF");
    }
    return 0;
}

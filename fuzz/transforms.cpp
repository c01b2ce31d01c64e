// The document and selection rewrites, the letter effects (on as much text as their commands
// take), the swear filter, the line sort and the tag case on any page text: each gives text whose
// line ends are CR LF, as a pane holds them.
#include "fuzz/fuzzinput.h"

#include "core/base/text/lineends.h"
#include "core/base/text/tagcase.h"
#include "core/transforms/documenttransforms.h"
#include "core/transforms/lettereffects.h"
#include "core/transforms/selectiontransforms.h"
#include "core/transforms/sortlines.h"
#include "core/transforms/swearfilter.h"

#include <QLocale>

using namespace qhtml;
using namespace qhtml::fuzz;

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
    if (const std::optional<QStringList> lines = linesToSort(text)) {
        for (const SortOrder order : {SortOrder::Ascending, SortOrder::Descending})
            require(!hasLoneLineBreak(sortedText(*lines, order, english)), "sorted line ends are CR LF");
    }
    return 0;
}

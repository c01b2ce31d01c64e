// Regular-expression find and replace on any page text, the pattern and the replacement taken from
// the input's first two lines: every match lies in the text and never splits a line end, and a
// Replace All gives a text a pane can hold with its caret inside it.
#include "fuzz/fuzzinput.h"

#include "core/documents/regexsearch.h"

using namespace qhtml;
using namespace qhtml::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString input = inputText(data, size);
    const QString pattern = input.section(QStringLiteral("\r\n"), 0, 0);
    const QString replacement = input.section(QStringLiteral("\r\n"), 1, 1);
    const QString text = input.section(QStringLiteral("\r\n"), 2);
    const QRegularExpression expression = searchExpression(pattern, size % 2 == 0);
    if (!expression.isValid())
        return 0;
    const int start = text.isEmpty() ? 0 : int(size % size_t(text.size() + 1));
    const auto splitsLineEnd = [&text](qsizetype p) {
        return p > 0 && p < text.size() && text.at(p - 1) == u'\r' && text.at(p) == u'\n';
    };
    for (const SearchDirection direction : {SearchDirection::Down, SearchDirection::Up}) {
        const TextMatch match = findMatch(text, expression, start, direction);
        if (match.found()) {
            require(match.length >= 0 && match.start + match.length <= text.size(), "a match lies in the text");
            require(!splitsLineEnd(match.start) && !splitsLineEnd(match.start + match.length),
                    "a match never splits a line end");
        }
        const ReplacedText replaced = replaceMatches(text, expression, replacement, start, direction);
        require(!hasLoneLineBreak(replaced.text), "the result holds only whole line ends");
        require(replaced.caret >= 0 && replaced.caret <= replaced.text.size(), "the caret stands in the result");
    }
    return 0;
}

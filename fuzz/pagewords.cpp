// The words a spelling check reads from any page text: each stands inside the text, after the one
// before it, holds no markup and reads as a word.
#include "fuzz/fuzzinput.h"

#include "core/base/spelling/pagewords.h"

using namespace qhtml;
using namespace qhtml::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = inputText(data, size);
    qsizetype end = 0;
    for (const PageWord& word : pageWords(text)) {
        require(word.start >= end && word.length > 0 && word.end() <= text.size(), "words stand in order in the text");
        require(!word.word.isEmpty() && word.word.size() <= word.length, "a word is at most as long as it is written");
        const QStringView written = QStringView(text).sliced(word.start, word.length);
        require(!written.contains(u'<') && !written.contains(u'>') && !written.contains(u' '),
                "a word holds no markup and no blank");
        end = word.end();
    }
    require(pageLanguage(text).size() <= text.size(), "the language is part of the text");
    return 0;
}

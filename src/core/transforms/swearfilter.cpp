/*
 * Replaces listed words in one pass from left to right. At each position swearWordAt uses the
 * first letters to pick the few words worth comparing, and withoutSwearWords either skips the word
 * found or copies one character. The list and its letters are built once, on first use.
 */
#include "core/transforms/swearfilter.h"

namespace qhtml {

const QStringList& SwearWords()
{
    static const QStringList words{
        QStringLiteral("SHIT "),   QStringLiteral("FUCKING "), QStringLiteral("CRAP "),    QStringLiteral("TOSS "),
        QStringLiteral("PISS "),   QStringLiteral("FUCK "),    QStringLiteral("ARSEHOLE "), QStringLiteral("WANK "),
        QStringLiteral("FART "),   QStringLiteral("BASTERD "), QStringLiteral("CUNT "),    QStringLiteral("UPYOURS "),
        QStringLiteral("TWAT "),   QStringLiteral("FUCKER "),  QStringLiteral("TOSSER "),  QStringLiteral("SHITER "),
        QStringLiteral("ARSE "),   QStringLiteral("FANNY "),   QStringLiteral("TWATS "),
    };
    return words;
}

namespace {

// The case-folded first letter of each listed word, in the list's order.
const QString& firstLetters()
{
    // Letter k belongs to word k, so an index found here is also an index into SwearWords(). This
    // needs exactly one letter for each word.
    static const QString letters = [] {
        QString folded;
        for (const QString& word : SwearWords())
            folded += word.front().toCaseFolded();
        return folded;
    }();
    return letters;
}

// The listed word text starts with, or nullptr.
const QString* swearWordAt(QStringView text)
{
    // front() needs a text that is not empty; the caller's loop passes only positions before the
    // end.
    const QChar first = text.front().toCaseFolded();
    const QString& letters = firstLetters();
    for (qsizetype k = letters.indexOf(first); k >= 0; k = letters.indexOf(first, k + 1)) {
        if (text.startsWith(SwearWords().at(k), Qt::CaseInsensitive))
            return &SwearWords().at(k);
    }
    return nullptr;
}

} // namespace

QString withoutSwearWords(const QString& text, const QString& replacement)
{
    QString result;
    result.reserve(text.size());
    // The blank makes up for the one that ends each listed word: "crap x" with "oh" gives "oh x".
    const QString replaced = replacement + u' ';
    for (qsizetype i = 0; i < text.size();) {
        if (const QString* word = swearWordAt(QStringView(text).mid(i))) {
            result += replaced;
            i += word->size();
        } else {
            result += text.at(i++);
        }
    }
    return result;
}

} // namespace qhtml

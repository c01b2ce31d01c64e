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

// The listed word text has at position, or nullptr.
const QString* swearWordAt(QStringView text)
{
    for (const QString& word : SwearWords()) {
        if (text.startsWith(word, Qt::CaseInsensitive))
            return &word;
    }
    return nullptr;
}

} // namespace

QString withoutSwearWords(const QString& text, const QString& replacement)
{
    QString result;
    result.reserve(text.size());
    const QString replaced = replacement + u' ';
    for (qsizetype i = 0; i < text.size();) {
        if (const QString* word = text.at(i).isLetter() ? swearWordAt(QStringView(text).mid(i)) : nullptr) {
            result += replaced;
            i += word->size();
        } else {
            result += text.at(i++);
        }
    }
    return result;
}

} // namespace qhtml

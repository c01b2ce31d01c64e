/*
 * Checks words and suggests corrections with a Hunspell library loaded at run time.
 * Speller::open() is the way in: it loads the library, opens the dictionary's two files and makes
 * a Speller only once the dictionary's encoding is known to be convertible. Words then pass
 * through encoded() on their way to Hunspell, and answers are remembered per word, so a repeated
 * word costs one lookup.
 */
#include "core/base/spelling/speller.h"

#include "core/base/files/regularfile.h"
#include "core/base/files/runtimelibrary.h"

#include <hunspell.h>

#include <QFile>

namespace qhtml {

namespace {

// The part of Hunspell's interface the program uses, loaded with the first dictionary.
struct HunspellLibrary
{
    // Taking each type from Hunspell's header keeps the pointers in step with its declarations
    // without linking to the library.
    decltype(Hunspell_create)* create = nullptr;
    decltype(Hunspell_destroy)* destroy = nullptr;
    decltype(Hunspell_get_dic_encoding)* encoding = nullptr;
    decltype(Hunspell_spell)* spell = nullptr;
    decltype(Hunspell_suggest)* suggest = nullptr;
    decltype(Hunspell_free_list)* freeList = nullptr;
    decltype(Hunspell_add)* add = nullptr;

    // True only when all the functions are found; the chain stops at the first one missing.
    bool resolve(QLibrary& library)
    {
        return resolveFunction(library, create, "Hunspell_create")
               && resolveFunction(library, destroy, "Hunspell_destroy")
               && resolveFunction(library, encoding, "Hunspell_get_dic_encoding")
               && resolveFunction(library, spell, "Hunspell_spell")
               && resolveFunction(library, suggest, "Hunspell_suggest")
               && resolveFunction(library, freeList, "Hunspell_free_list") && resolveFunction(library, add, "Hunspell_add");
    }
};

// Hunspell, loaded once for the run; nothing when it is not installed.
const HunspellLibrary* hunspellLibrary()
{
    return loadedLibrary<HunspellLibrary>(QHTML_HUNSPELL_LIBRARY);
}

constexpr char16_t RightSingleQuote = 0x2019;

} // namespace

// On failure the result is null and trouble holds a message for the user; on success trouble is
// left as it was.
std::unique_ptr<Speller> Speller::open(const QString& name, const QString& affixPath, QString& trouble)
{
    const HunspellLibrary* hunspell = hunspellLibrary();
    if (!hunspell) {
        trouble = QStringLiteral("Checking spelling needs Hunspell (" QHTML_HUNSPELL_LIBRARY "), which is not installed.");
        return nullptr;
    }
    // The path must end in a four-character suffix: "/d/en_US.aff" becomes "/d/en_US.dic".
    const QString wordsPath = affixPath.chopped(4) + QStringLiteral(".dic");
    Hunhandle* handle = isRegularFile(affixPath) && isRegularFile(wordsPath)
                            ? hunspell->create(QFile::encodeName(affixPath).constData(),
                                               QFile::encodeName(wordsPath).constData())
                            : nullptr;
    if (!handle) {
        trouble = QStringLiteral("The dictionary ") + name + QStringLiteral(" cannot be read.");
        return nullptr;
    }
    // Copied, because the message below still needs the name after the handle that owns it is
    // destroyed.
    const QByteArray encoding(hunspell->encoding(handle));
    if (!QStringEncoder(encoding.constData()).isValid()) {
        // No Speller owns the handle yet, so it has to be released by hand here.
        hunspell->destroy(handle);
        trouble = QStringLiteral("The dictionary ") + name + QStringLiteral(" is in an encoding this program does not know (")
                  + QString::fromLatin1(encoding) + u')' + u'.';
        return nullptr;
    }
    return std::unique_ptr<Speller>(new Speller(name, handle, encoding));
}

Speller::Speller(QString name, Hunhandle* handle, const QByteArray& encoding)
    : m_name(std::move(name)), m_handle(handle), m_encoder(encoding.constData()), m_decoder(encoding.constData())
{
}

Speller::~Speller()
{
    // No null check is needed here or in the methods below: a Speller is made only after the
    // library has loaded, and it stays loaded for the run.
    hunspellLibrary()->destroy(m_handle);
}

QByteArray Speller::encoded(const QString& word) const
{
    QString plain = word;
    // A word typed with a curly apostrophe is looked up with the straight one, so "don’t" is
    // checked as "don't".
    plain.replace(RightSingleQuote, u'\'');
    return m_encoder.encode(plain);
}

// Fills m_known although it is const, so calls on one Speller must not overlap between threads.
// The key is the word as given, before its apostrophes are changed.
bool Speller::isCorrect(const QString& word) const
{
    const auto known = m_known.constFind(word);
    if (known != m_known.constEnd())
        return *known;
    const bool correct = hunspellLibrary()->spell(m_handle, encoded(word).constData()) != 0;
    m_known.insert(word, correct);
    return correct;
}

QStringList Speller::suggestions(const QString& word) const
{
    const auto known = m_suggestions.constFind(word);
    if (known != m_suggestions.constEnd())
        return *known;
    const HunspellLibrary* hunspell = hunspellLibrary();
    char** list = nullptr;
    const int count = hunspell->suggest(m_handle, &list, encoded(word).constData());
    QStringList suggestions;
    for (int i = 0; i < count; ++i)
        suggestions << QString(m_decoder.decode(QByteArrayView(list[i])));
    // Hunspell allocated the list, so Hunspell must free it, with the same count, and only after
    // the strings have been decoded into copies.
    hunspell->freeList(m_handle, &list, count);
    m_suggestions.insert(word, suggestions);
    return suggestions;
}

void Speller::add(const QString& word)
{
    hunspellLibrary()->add(m_handle, encoded(word).constData());
    // Replaces an earlier "wrong" answer: a word that isCorrect() had remembered as false would
    // otherwise stay false after being added.
    m_known.insert(word, true);
}

} // namespace qhtml

/*
 * Chooses a dictionary for a page, opens it on first need and keeps it for later pages, and lets
 * extra words pass. spellerFor lists the installed dictionaries once, picks a name from the page
 * language and the system locale, and returns an open Speller or the reason there is none.
 * Personal words reach a dictionary in two ways: spellerFor adds the whole list to a newly opened
 * one, and addToPersonalWords adds a new word to those already open. Ignored words stay in a set
 * of their own that no dictionary sees.
 */
#include "core/base/spelling/spelling.h"

#include "core/base/files/datafile.h"
#include "core/base/spelling/dictionaries.h"
#include "core/base/spelling/pagewords.h"

#include <QLocale>

namespace qhtml {

PageSpeller Spelling::spellerFor(const QString& pageText, const QString& programFolder)
{
    if (!m_installed)
        m_installed = installedDictionaries(dictionaryFolders());
    QStringList names;
    for (const auto& [name, path] : *m_installed)
        names << name;
    const QString name = chooseDictionary(names, pageLanguage(pageText), QLocale::system().name());
    if (name.isEmpty())
        return {nullptr, QStringLiteral("No dictionary for ") + FallbackDictionary
                             + QStringLiteral(" or the page`s language is installed (Debian`s hunspell-en-us has one).")};
    // The map keeps ownership and nothing here removes an entry, so the returned pointer stays
    // good as long as this object.
    if (const auto open = m_spellers.find(name); open != m_spellers.end())
        return {open->second.get(), QString()};
    QString trouble;
    std::unique_ptr<Speller> speller = Speller::open(name, m_installed->at(name), trouble);
    // A failed open is not remembered, so the next call for the same dictionary tries again.
    if (!speller)
        return {nullptr, trouble};
    for (const QString& word : personalWords(programFolder))
        speller->add(word);
    return {m_spellers.emplace(name, std::move(speller)).first->second.get(), QString()};
}

bool Spelling::accepts(const Speller& speller, const QString& word) const
{
    return m_ignored.contains(word) || speller.isCorrect(word);
}

void Spelling::ignoreAll(const QString& word)
{
    m_ignored.insert(word);
    announceChange();
}

bool Spelling::addToPersonalWords(const QString& word, const QString& programFolder)
{
    QStringList words = personalWords(programFolder);
    for (const auto& [name, speller] : m_spellers)
        speller->add(word);
    bool written = true;
    // A word already listed is not written twice, and the result is then true.
    if (!words.contains(word)) {
        words << word;
        written = writeDataLines(programFolder + PersonalWordsFileName, words);
        // Kept even when the write failed, so that dictionaries opened later get the word too.
        m_personal = words;
    }
    announceChange();
    return written;
}

const QStringList& Spelling::personalWords(const QString& programFolder)
{
    if (!m_personal) {
        // A list that cannot be read counts as empty, and blank lines are dropped so that no empty
        // word is added.
        QStringList words = readDataLines(programFolder + PersonalWordsFileName).value_or(QStringList());
        words.removeAll(QString());
        m_personal = words;
    }
    return *m_personal;
}

} // namespace qhtml

#pragma once

#include "core/base/spelling/speller.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <optional>

namespace qhtml {

// The personal word list, in the program folder: one word a line.
inline const QString PersonalWordsFileName = QStringLiteral("Personal.dic");

// A page's dictionary, or why none can be had.
struct PageSpeller
{
    Speller* speller = nullptr;
    QString trouble;
};

// Spelling for the run: the dictionaries opened so far (each once, with the personal words
// added), the words ignored for the run and the personal word list.
class Spelling : public QObject
{
    Q_OBJECT

public:
    // The dictionary a page is checked with: the one its lang attribute names when it is
    // installed, else the locale's, else en_US.
    PageSpeller spellerFor(const QString& pageText, const QString& programFolder);
    // Whether a word passes: the dictionary knows it, or it is ignored for the run.
    bool accepts(const Speller& speller, const QString& word) const;
    // "Ignore All": the word passes for the rest of the run.
    void ignoreAll(const QString& word);
    // "Add": the word goes into the personal word list and passes in every dictionary. False
    // when the list could not be written (the word still passes for the run).
    bool addToPersonalWords(const QString& word, const QString& programFolder);
    // Says that what passes, or whether it is shown, changed.
    void announceChange() { Q_EMIT changed(); }

Q_SIGNALS:
    void changed();

private:
    const QStringList& personalWords(const QString& programFolder);

    std::optional<std::map<QString, QString>> m_installed;
    std::map<QString, std::unique_ptr<Speller>> m_spellers;
    QSet<QString> m_ignored;
    std::optional<QStringList> m_personal;
};

} // namespace qhtml

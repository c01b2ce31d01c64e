#pragma once

#include <QString>
#include <QStringList>

#include <map>

namespace qhtml {

// The dictionary every other choice falls back to.
inline const QString FallbackDictionary = QStringLiteral("en_US");

// Where Hunspell's dictionaries are looked for, in order: the folders of DICPATH (as the hunspell
// program reads it, ":"-separated), then Debian's.
QStringList dictionaryFolders();

// The dictionaries in the folders by name ("en_US"): the path of each affix file, whose word
// list (".dic") stands beside it. A name in two folders is taken from the first.
std::map<QString, QString> installedDictionaries(const QStringList& folders);

// The dictionary for a page among the installed names: the one its language (a lang attribute,
// "en-GB") names, else the one the locale names ("de_DE.UTF-8"), else en_US; empty when none of
// them is installed. A name fits without regard to case, "-" standing for "_"; a language alone
// ("de", or "de-AT" with no such dictionary) takes the dictionary of its own country (de_DE) or
// en_US for "en", else the first of its language.
QString chooseDictionary(const QStringList& installed, const QString& pageLanguage, const QString& localeName);

} // namespace qhtml

#include "core/base/spelling/dictionaries.h"

#include "core/base/files/regularfile.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace qhtml {

namespace {

const QStringList DebianDictionaryFolders{QStringLiteral("/usr/share/hunspell"), QStringLiteral("/usr/share/myspell")};

// A language tag or locale name split into its language and country ("en-GB", "en_GB.UTF-8",
// "zh-Hant-TW"), both in lower case; the country empty when it names none.
struct LanguageName
{
    QString language;
    QString country;
};

LanguageName languageName(const QString& name)
{
    static const QRegularExpression separators(QStringLiteral("[-_]"));
    // A locale's codeset and modifier ("UTF-8", "@euro") are not part of its name.
    const QString bare = name.section(u'.', 0, 0).section(u'@', 0, 0).trimmed().toLower();
    const QStringList parts = bare.split(separators, Qt::SkipEmptyParts);
    LanguageName result;
    if (parts.isEmpty() || parts.first() == u"c" || parts.first() == u"posix")
        return result;
    result.language = parts.first();
    for (qsizetype i = 1; i < parts.size(); ++i) {
        if (parts[i].size() == 2) {
            result.country = parts[i];
            break;
        }
    }
    return result;
}

// The installed dictionary that fits the name, or empty.
QString fittingDictionary(const QStringList& installed, const QString& name)
{
    const LanguageName wanted = languageName(name);
    if (wanted.language.isEmpty())
        return QString();
    QString sameLanguage;
    QString ownCountry;
    for (const QString& dictionary : installed) {
        const LanguageName have = languageName(dictionary);
        if (have.language != wanted.language)
            continue;
        if (!wanted.country.isEmpty() && have.country == wanted.country)
            return dictionary;
        if (ownCountry.isEmpty() && (have.country == have.language || dictionary == FallbackDictionary))
            ownCountry = dictionary;
        if (sameLanguage.isEmpty())
            sameLanguage = dictionary;
    }
    return ownCountry.isEmpty() ? sameLanguage : ownCountry;
}

} // namespace

QStringList dictionaryFolders()
{
    QStringList folders = qEnvironmentVariable("DICPATH").split(u':', Qt::SkipEmptyParts);
    folders << DebianDictionaryFolders;
    return folders;
}

std::map<QString, QString> installedDictionaries(const QStringList& folders)
{
    std::map<QString, QString> dictionaries;
    for (const QString& folder : folders) {
        const QDir dir(folder);
        for (const QFileInfo& affix : dir.entryInfoList({QStringLiteral("*.aff")}, QDir::Files | QDir::Readable, QDir::Name)) {
            // Hunspell reads both files whole, so a pipe in their place would keep it waiting.
            if (isRegularFile(affix.absoluteFilePath())
                && isRegularFile(dir.filePath(affix.completeBaseName() + QStringLiteral(".dic"))))
                dictionaries.try_emplace(affix.completeBaseName(), affix.absoluteFilePath());
        }
    }
    return dictionaries;
}

QString chooseDictionary(const QStringList& installed, const QString& pageLanguage, const QString& localeName)
{
    for (const QString& name : {pageLanguage, localeName, FallbackDictionary}) {
        if (const QString dictionary = fittingDictionary(installed, name); !dictionary.isEmpty())
            return dictionary;
    }
    return QString();
}

} // namespace qhtml

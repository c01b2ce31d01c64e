#pragma once

#include <QHash>
#include <QString>
#include <QStringConverter>
#include <QStringList>

#include <memory>

struct Hunhandle;

namespace qhtml {

// One Hunspell dictionary, open for the run. Hunspell itself is loaded with the first dictionary.
class Speller
{
public:
    // The dictionary of the affix file (its word list beside it), or nothing with the reason in
    // trouble when Hunspell is not installed or the dictionary cannot be read.
    static std::unique_ptr<Speller> open(const QString& name, const QString& affixPath, QString& trouble);
    ~Speller();
    Speller(const Speller&) = delete;
    Speller& operator=(const Speller&) = delete;

    const QString& name() const { return m_name; }
    // Whether the dictionary (with the words added to it) knows the word; a typographic
    // apostrophe counts as a plain one.
    bool isCorrect(const QString& word) const;
    // What the dictionary offers instead, best first. Hunspell takes a while to find them (about
    // 10 ms a word), so each word's are kept for the run.
    QStringList suggestions(const QString& word) const;
    // Takes the word as known for the rest of the run.
    void add(const QString& word);

private:
    Speller(QString name, Hunhandle* handle, const QByteArray& encoding);
    QByteArray encoded(const QString& word) const;

    QString m_name;
    Hunhandle* m_handle;
    mutable QStringEncoder m_encoder;
    mutable QStringDecoder m_decoder;
    mutable QHash<QString, bool> m_known;
    mutable QHash<QString, QStringList> m_suggestions;
};

} // namespace qhtml

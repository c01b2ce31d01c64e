#pragma once

#include <QSettings>
#include <QString>

#include <optional>

namespace qhtml {

// The per-user store of the program ("kestrix HTML"): a few named texts in sections, kept as an
// INI file in the user's configuration folder. Each store reads the file when it is made and
// writes every change at once. A store whose file is not a regular file (a named pipe would make
// reading it wait for good) holds nothing and keeps nothing.
class UserStore
{
public:
    UserStore();
    // A store kept in the given file.
    explicit UserStore(const QString& file);

    // The text of a key; empty when the key was never written.
    QString value(const QString& section, const QString& key) const;
    void setValue(const QString& section, const QString& key, const QString& value);
    // A setting kept as "true" or "false": on when the text is "true", in any case.
    bool flag(const QString& section, const QString& key) const;
    void setFlag(const QString& section, const QString& key, bool on);

private:
    mutable std::optional<QSettings> m_settings;
};

// The version record: the stamp of the program version that ran last.
inline const QString VersionSection = QStringLiteral("Version");
inline const QString VersionKey = QStringLiteral("VER");
// The editor's settings that the settings file has no line for, as "true" or "false".
inline const QString EditorSection = QStringLiteral("Editor");
inline const QString UnderlineMisspeltKey = QStringLiteral("UnderlineMisspelt");

} // namespace qhtml

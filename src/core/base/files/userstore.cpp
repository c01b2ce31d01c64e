/*
 * Keeps texts by section and key in an INI file through QSettings. Flags are stored as texts, so
 * they pass through value and setValue as well. When the constructor leaves m_settings empty,
 * reads give an empty text, flags read as off and writes are dropped.
 */
#include "core/base/files/userstore.h"

#include "core/base/files/regularfile.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace qhtml {

namespace {

const QString StoreName = QStringLiteral("kestrix HTML");
const QString TrueText = QStringLiteral("true");
const QString FalseText = QStringLiteral("false");

// Looked up on every use rather than left to QSettings, which fixes the configuration folder
// once per process.
QString storeFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/' + StoreName
        + QStringLiteral(".ini");
}

QString sectionKey(const QString& section, const QString& key)
{
    // QSettings splits at the slash: Version and VER become the key VER in the group Version.
    return section + u'/' + key;
}

} // namespace

UserStore::UserStore() : UserStore(storeFile())
{
}

UserStore::UserStore(const QString& file)
{
    // A missing file is accepted, since the first write can create it.
    if (!QFileInfo::exists(file) || isRegularFile(file))
        m_settings.emplace(file, QSettings::IniFormat);
}

QString UserStore::value(const QString& section, const QString& key) const
{
    return m_settings ? m_settings->value(sectionKey(section, key)).toString() : QString();
}

void UserStore::setValue(const QString& section, const QString& key, const QString& value)
{
    if (!m_settings)
        return;
    m_settings->setValue(sectionKey(section, key), value);
    // Writes the change out now instead of when QSettings next does so by itself.
    m_settings->sync();
}

bool UserStore::flag(const QString& section, const QString& key) const
{
    // " TRUE " is on; "1", an empty text and a key never written are off.
    return value(section, key).trimmed().compare(TrueText, Qt::CaseInsensitive) == 0;
}

void UserStore::setFlag(const QString& section, const QString& key, bool on)
{
    setValue(section, key, on ? TrueText : FalseText);
}

} // namespace qhtml

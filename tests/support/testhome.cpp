/*
 * Points the environment at a temporary folder for one test and puts the old values back at the
 * end. The environment belongs to the whole process, so homes that overlap must end in reverse
 * order.
 */
#include "testhome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace qhtml::test {

namespace {
// A variable set in the constructor must be listed here, or its test value would outlive the test.
const QList<QByteArray> Variables = {"QHTML_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "DICPATH"};
}

TestHome::TestHome() : m_previousCurrent(QDir::currentPath())
{
    for (const QByteArray& name : Variables)
        m_saved[name] = qgetenv(name.constData());
    // Just the program folder is created; the config, data and state folders do not exist yet.
    QDir(m_dir.path()).mkpath(QStringLiteral("home"));
    qputenv("QHTML_HOME", (m_dir.path() + QStringLiteral("/home")).toUtf8());
    qputenv("XDG_CONFIG_HOME", (m_dir.path() + QStringLiteral("/config")).toUtf8());
    qputenv("XDG_DATA_HOME", (m_dir.path() + QStringLiteral("/data")).toUtf8());
    qputenv("XDG_STATE_HOME", (m_dir.path() + QStringLiteral("/state")).toUtf8());
    // Hunspell's dictionaries: the test dictionaries first, then the system's (en_US).
    qputenv("DICPATH", QHTML_TEST_DATA_DIR "/dictionaries");
}

TestHome::~TestHome()
{
    // The test may have moved into the temporary folder, which is removed after this body when
    // m_dir is destroyed.
    QDir::setCurrent(m_previousCurrent);
    for (const auto& [name, value] : m_saved) {
        // qgetenv gives an empty array for an unset variable, so empty is restored as unset.
        if (value.isEmpty())
            qunsetenv(name.constData());
        else
            qputenv(name.constData(), value);
    }
}

QString TestHome::programFolder() const
{
    return m_dir.path() + QStringLiteral("/home/");
}

QString TestHome::path(const QString& name) const
{
    return m_dir.path() + u'/' + name;
}

void TestHome::write(const QString& file, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile out(file);
    if (out.open(QIODevice::WriteOnly))
        out.write(bytes);
}

QByteArray TestHome::read(const QString& file)
{
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

QString testData(const QString& name)
{
    return QStringLiteral(QHTML_TEST_DATA_DIR) + u'/' + name;
}

} // namespace qhtml::test

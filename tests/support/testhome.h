#pragma once

#include "qstringprinter.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <map>

namespace qhtml::test {

// A fresh program folder and per-user configuration for one test: QHTML_HOME, XDG_CONFIG_HOME,
// XDG_DATA_HOME and XDG_STATE_HOME point into a temporary folder for as long as it lives, so no
// test touches a real user's files; DICPATH names the test dictionaries (tests/data/dictionaries)
// before the system's.
class TestHome
{
public:
    TestHome();
    ~TestHome();
    TestHome(const TestHome&) = delete;
    TestHome& operator=(const TestHome&) = delete;

    // The program folder, ending in "/".
    QString programFolder() const;
    // A path inside the temporary folder (not the program folder).
    QString path(const QString& name) const;
    // Writes bytes to a file (a path from path() or programFolder()), creating its folder.
    static void write(const QString& file, const QByteArray& bytes);
    static QByteArray read(const QString& file);

private:
    QTemporaryDir m_dir;
    std::map<QByteArray, QByteArray> m_saved;
    QString m_previousCurrent;
};

// A file of tests/data.
QString testData(const QString& name);

} // namespace qhtml::test

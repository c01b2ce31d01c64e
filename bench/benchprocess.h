#pragma once

// What the benchmarks that start programs share: the median of their figures, the environment they
// start the editor in, and a home as a later start finds it.
#include <QFile>
#include <QProcess>
#include <QThread>

#include <algorithm>
#include <vector>

// The page the start-up benchmarks open: about 28 KB, like a long hand-written page.
constexpr int StartupPageLength = 28000;

inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The editor in home, quitting right after its window's first paint; offscreen unless it is to show
// on the display.
enum class Shown { Offscreen, OnDisplay };
inline QProcessEnvironment environmentFor(const QString& home, Shown shown)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (shown == Shown::Offscreen)
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QHTML_HOME"), home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    environment.insert(QStringLiteral("QHTML_QUIT_WHEN_SHOWN"), QStringLiteral("1"));
    return environment;
}

// A home as a later start finds it: the editor ran in it once, to the end of its start-up.
inline bool setUpHome(const QString& editor, const QString& home)
{
    QProcessEnvironment environment = environmentFor(home, Shown::Offscreen);
    environment.remove(QStringLiteral("QHTML_QUIT_WHEN_SHOWN"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(editor, {});
    const QString settings = home + QStringLiteral("/QHTML.ini");
    for (int wait = 0; wait < 100 && !QFile::exists(settings); ++wait)
        QThread::msleep(100);
    QThread::msleep(500); // the rest of the files it writes once shown
    process.kill();
    process.waitForFinished();
    return QFile::exists(settings);
}

inline bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

#pragma once

// What the benchmarks that start programs share: the median of their figures, the environment they
// start the editor in, a home as a later start finds it, and the line a program writes once shown.
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QSize>
#include <QThread>

#include <algorithm>
#include <optional>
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
    // Its recovery files too, so that an editor the benchmark ends never reaches the user's.
    environment.insert(QStringLiteral("XDG_STATE_HOME"), home + QStringLiteral("/state"));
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

// Waits for the line a program started with QHTML_QUIT_WHEN_SHOWN writes right after its window's
// first paint, "shown WIDTHxHEIGHT", and gives that window's size; nothing when the program ended
// or the time ran out first.
inline std::optional<QSize> waitForShown(QProcess& process, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    const QByteArray mark = "shown ";
    for (;;) {
        while (process.canReadLine()) {
            const QByteArray line = process.readLine().trimmed();
            if (!line.startsWith(mark))
                continue;
            const QList<QByteArray> size = line.mid(mark.size()).split('x');
            return QSize(size.value(0).toInt(), size.value(1).toInt());
        }
        if (deadline.hasExpired() || !process.waitForReadyRead(int(deadline.remainingTime())))
            return std::nullopt;
    }
}

/*
 * Makes a FIFO and lets a thread open and close its writing end until the destructor sets the
 * shared flag.
 */
#include "namedpipe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qhtml::test {

namespace {
constexpr std::chrono::milliseconds WriterPause{5};
}

NamedPipe::NamedPipe(const QString& path) : m_path(path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QByteArray name = QFile::encodeName(path);
    ::mkfifo(name.constData(), 0600);
    // The thread holds its own copy of the encoded name and shares just the flag with the object.
    m_writer = std::thread([this, name] {
        while (!m_done) {
            // Opening without waiting succeeds only while a reader has the pipe open.
            const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0)
                ::close(fd);
            std::this_thread::sleep_for(WriterPause);
        }
    });
}

NamedPipe::~NamedPipe()
{
    // The flag must be set before the join, or the loop would never end.
    m_done = true;
    m_writer.join();
}

} // namespace qhtml::test

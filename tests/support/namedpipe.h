#pragma once

#include <QString>

#include <atomic>
#include <thread>

namespace qhtml::test {

// A real named pipe (FIFO) for a test. A reader that opens it waits for a writer for good; so
// that such a reader fails its test instead of hanging it, a writer comes by every few
// milliseconds while the pipe lives and goes again at once: the reader then reads an empty file.
class NamedPipe
{
public:
    explicit NamedPipe(const QString& path);
    ~NamedPipe();
    NamedPipe(const NamedPipe&) = delete;
    NamedPipe& operator=(const NamedPipe&) = delete;

    const QString& path() const { return m_path; }

private:
    QString m_path;
    std::atomic<bool> m_done{false};
    std::thread m_writer;
};

} // namespace qhtml::test

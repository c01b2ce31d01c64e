#pragma once

#include <QByteArray>
#include <QString>
#include <QStringEncoder>

class QIODevice;

namespace qhtml {

// The lines a batch command reports on a file, as compilers print them: "FILE:LINE: kind: text".
// They go out in stretches of a few kilobytes: a page can have thousands of them, and neither a
// write for each line nor the whole report held at once is wanted.
class ReportWriter
{
public:
    ReportWriter(QIODevice& out, const QString& file);

    void add(qsizetype line, QLatin1StringView kind, const QString& text);
    // Writes what is still held; call it once the file's lines are all added.
    void finish();
    bool reported() const { return m_reported; }

private:
    QIODevice& m_out;
    QByteArray m_file;
    QByteArray m_held; // the lines not yet written are its first m_used bytes
    qsizetype m_used = 0;
    QStringEncoder m_utf8{QStringEncoder::Utf8};
    bool m_reported = false;
};

} // namespace qhtml

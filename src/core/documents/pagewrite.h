#pragma once

#include <QByteArray>
#include <QString>

namespace qhtml {

struct Editor;

inline const QString BackupSuffix = QStringLiteral(".bak");

// The question when the backup copy of a page on the disk cannot be written.
QString BackupFailedQuestion(const QString& error);

// Writes a page's bytes to its file and, with backup, the same bytes to its ".bak" copy, which
// takes the page's own mode. The backup of a page already on the disk goes first, so that a page
// written in place has its new text whole beside it before a byte of its own changes; when it
// cannot be written, the person is asked whether to save the page without it. Every failure is
// shown, naming its file. True when the page was written.
bool WritePage(Editor& editor, const QString& name, const QByteArray& bytes, bool backup);

} // namespace qhtml

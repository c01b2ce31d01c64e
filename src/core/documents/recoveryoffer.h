#pragma once

#include <QString>

namespace qhtml {

struct Editor;

// The question at start-up when recovery files of editors that did not end cleanly are found,
// and the second one before they are deleted.
QString RecoverQuestion(int count);
QString DeleteRecoveredQuestion(int count);
inline const QString DamagedRecoverySuffix = QStringLiteral(".damaged");

// At start-up, after the window shows: takes the recovery files of editors that no longer run and
// asks once whether to recover them (Yes is the default). Yes reopens each as a changed window
// under its own name, its file on disk untouched; No deletes them after a second question, whose
// No keeps them for the next start. A file that cannot be read is kept beside them, renamed
// with DamagedRecoverySuffix, and never offered again.
void OfferRecovery(Editor& editor);

} // namespace qhtml

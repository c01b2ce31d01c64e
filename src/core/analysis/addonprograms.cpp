/*
 * Starts add-on programs from their stored command lines and turns a bare path into such a command
 * line.
 */
#include "core/analysis/addonprograms.h"

#include "core/base/ports/editor.h"
#include "core/base/ports/ui.h"
#include "core/base/program/programstate.h"

#include <QProcess>

#include <algorithm>

namespace qhtml {

void StartAddonProgram(Editor& editor, int number)
{
    // Programs count from 1, list entries from 0: program 1 reads entry 0.
    QStringList words = QProcess::splitCommand(editor.state.settings.AddonPath.at(number - 1));
    // A blank command line gives no words, and takeFirst needs one.
    if (words.isEmpty())
        return;
    const QString program = words.takeFirst();
    editor.ui.startProgram(program, words);
}

QString AddonCommandLine(const QString& programPath)
{
    const bool splits = std::any_of(programPath.begin(), programPath.end(),
                                    [](QChar c) { return c.isSpace() || c == u'"'; });
    if (!splits)
        return programPath;
    // Inside quotes a quote of the path is written three times.
    QString quoted = programPath;
    // splitCommand reads three quotes as one literal quote, so a"b, stored as "a"""b", comes back
    // as one word.
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\"\""));
    return u'"' + quoted + u'"';
}

void ShowAddonPrograms(Editor& editor)
{
    editor.state.frame.refreshMenus();
}

} // namespace qhtml

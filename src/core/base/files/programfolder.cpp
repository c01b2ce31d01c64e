/*
 * Builds the program folder's path from the environment or the user's data location; only
 * determineProgramFolder creates it.
 */
#include "core/base/files/programfolder.h"

#include "core/base/text/pathtext.h"

#include <QDir>
#include <QStandardPaths>

namespace qhtml {

QString programFolderPath()
{
    QString folder = qEnvironmentVariable("QHTML_HOME");
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/quorbel-html");
    // A relative folder is resolved against the current directory; cleanPath drops a closing
    // slash, so it is added last.
    return withClosingSlash(QDir::cleanPath(QDir::current().absoluteFilePath(folder)));
}

QString determineProgramFolder()
{
    const QString folder = programFolderPath();
    QDir().mkpath(folder);
    return folder;
}

} // namespace qhtml

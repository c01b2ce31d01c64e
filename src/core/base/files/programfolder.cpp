#include "core/base/files/programfolder.h"

#include "core/base/text/pathtext.h"

#include <QDir>
#include <QStandardPaths>

namespace qhtml {

QString determineProgramFolder()
{
    QString folder = qEnvironmentVariable("QHTML_HOME");
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/quorbel-html");
    folder = withClosingSlash(QDir::cleanPath(QDir::current().absoluteFilePath(folder)));
    QDir().mkpath(folder);
    return folder;
}

} // namespace qhtml

/*
 * Locates the shipped files and fills the gaps in the program folder, keeping each file's path
 * relative to the shipped folder.
 */
#include "core/base/files/shippeddata.h"

#include "core/base/files/regularfile.h"
#include "core/base/files/wholefile.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace qhtml {

QString determineShippedDataFolder(const QString& executableFolder)
{
    // For /opt/q/bin this gives /opt/q/share/quorbel-html.
    const QString besideExecutable = QDir::cleanPath(executableFolder + QStringLiteral("/../share/quorbel-html"));
    return QFileInfo(besideExecutable).isDir() ? besideExecutable : QDir::cleanPath(QStringLiteral(QHTML_SOURCE_DATA_DIR));
}

void copyShippedData(const QString& shippedFolder, const QString& programFolder)
{
    const QDir source(shippedFolder);
    const QDir target(programFolder);
    QDirIterator files(shippedFolder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString from = files.next();
        const QString to = target.filePath(source.relativeFilePath(from));
        // Checked before anything is read, so a file already in place costs no copying.
        if (QFileInfo::exists(to))
            continue;
        // The write creates its file inside this folder, so the folder must exist first.
        target.mkpath(QFileInfo(to).absolutePath());
        // From here to the end of the loop body, source is the file and hides the folder of that
        // name.
        QFile source(from);
        if (openRegularFile(source) == ReadRefusal::None)
            WriteRecreatableFile(to, source.readAll());
    }
}

} // namespace qhtml

/*
 * Builds both possible paths from the program's folder and gives the installed one if that file
 * exists, else the other without testing it.
 */
#include "core/app/editorlibrary.h"

#include <QDir>
#include <QFileInfo>

namespace qhtml {

QString editorLibraryFile(const QString& executableFolder)
{
    const QString library = QStringLiteral(QHTML_EDITOR_LIBRARY);
    const QString installed =
        QDir::cleanPath(executableFolder + QStringLiteral("/../" QHTML_EDITOR_LIBRARY_DIR "/") + library);
    return QFileInfo::exists(installed) ? installed : QDir::cleanPath(executableFolder + u'/' + library);
}

} // namespace qhtml

/*
 * Sets a file aside by renaming it, removing the older copy first because QFile::rename does not
 * overwrite.
 */
#include "core/base/files/damagedfile.h"

#include <QFile>

namespace qhtml {

bool keepDamagedFile(const QString& path)
{
    if (!QFile::exists(path))
        return true;
    QFile::remove(path + DamagedFileSuffix);
    return QFile::rename(path, path + DamagedFileSuffix);
}

} // namespace qhtml

#include "core/base/text/pathtext.h"

#include <QDir>

namespace qhtml {

QString fileNamePart(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash < 0 ? path : path.mid(slash + 1);
}

QString folderPart(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash < 0 ? QString() : path.left(slash + 1);
}

QString withClosingSlash(const QString& folder)
{
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

QString pathInFolder(const QString& folder, const QString& path)
{
    return QDir::isAbsolutePath(path) ? path : withClosingSlash(folder) + path;
}

} // namespace qhtml

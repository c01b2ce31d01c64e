/*
 * Copies tags.dat into a program folder, leaving one that is already there as it is.
 */
#include "shippedtags.h"

#include <QDir>
#include <QFile>

namespace qhtml::test {

void installTagReference(const QString& programFolder)
{
    QDir().mkpath(programFolder);
    // The parts are joined as they stand, so programFolder must end with a slash.
    QFile::copy(QStringLiteral(QHTML_SOURCE_DATA_DIR "/tags.dat"), programFolder + QStringLiteral("tags.dat"));
}

} // namespace qhtml::test

/*
 * Detects a version's first run by comparing its stamp with the stored one. checkVersionRecord
 * must come before recordVersion, which relies on the stamp and flag it puts into the paths.
 */
#include "core/base/program/versionrecord.h"

#include "core/base/files/userstore.h"
#include "core/base/ports/ui.h"
#include "core/base/program/programstate.h"

namespace qhtml {

QString versionStampOf(int major, int minor, int patch)
{
    return QStringLiteral("Beta %1.%2 r%3").arg(major).arg(minor).arg(patch);
}

void checkVersionRecord(ProgramPaths& paths, Ui& ui)
{
    paths.VersionStamp = versionStampOf(QHTML_VERSION_MAJOR, QHTML_VERSION_MINOR, QHTML_VERSION_PATCH);
    const QString stored = UserStore().value(VersionSection, VersionKey);
    paths.FirstRunOfVersion = stored != paths.VersionStamp;
    // With no stored stamp there was nothing to upgrade from, so the greeting is skipped.
    if (paths.FirstRunOfVersion && !stored.isEmpty())
        ui.message(UpgradeMessage);
}

void recordVersion(const ProgramPaths& paths)
{
    if (paths.FirstRunOfVersion)
        UserStore().setValue(VersionSection, VersionKey, paths.VersionStamp);
}

} // namespace qhtml

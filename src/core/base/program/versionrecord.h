#pragma once

#include <QString>

namespace qhtml {

class Ui;
struct ProgramPaths;

inline const QString UpgradeMessage =
    QStringLiteral("Thank you for upgrading\n\nI`m sure you`ll love the improvements!");

// "Beta 1.2 r3" for version 1.2.3.
QString versionStampOf(int major, int minor, int patch);

// Compares the running version's stamp with the one the user store keeps: a different stored
// stamp is an upgrade and is greeted. The first run of a version is one with no stamp stored or a
// different one.
void checkVersionRecord(ProgramPaths& paths, Ui& ui);

// Stores the running version's stamp on its first run (start-up does so once its window is shown).
void recordVersion(const ProgramPaths& paths);

} // namespace qhtml

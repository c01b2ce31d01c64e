#pragma once

#include "core/base/files/userstore.h"

#include <QString>

namespace qhtml {

struct ProgramState;

// Where the per-user store keeps the setting "Large documents": [Editor] LargeDocuments=true.
inline const QString LargeDocumentsKey = QStringLiteral("LargeDocuments");

// The stored setting; off unless the store says "true".
bool storedLargeDocuments(const UserStore& store);
void storeLargeDocuments(UserStore& store, bool on);

// The setting as the store keeps it, read at start-up.
void LoadLargeDocuments(ProgramState& state);
// Turns large documents on or off for this run and in the store.
void SetLargeDocuments(ProgramState& state, bool on);

} // namespace qhtml

/*
 * Keeps the large documents setting in the running program's state and in the per-user store.
 */
#include "core/base/program/largedocuments.h"

#include "core/base/files/userstore.h"
#include "core/base/program/programstate.h"

namespace qhtml {

bool storedLargeDocuments(const UserStore& store)
{
    return store.flag(EditorSection, LargeDocumentsKey);
}

void storeLargeDocuments(UserStore& store, bool on)
{
    store.setFlag(EditorSection, LargeDocumentsKey, on);
}

void LoadLargeDocuments(ProgramState& state)
{
    state.largeDocuments.LargeDocuments = storedLargeDocuments(UserStore());
}

void SetLargeDocuments(ProgramState& state, bool on)
{
    // LimitsInEffect reads the state, not the store, so this makes the change count at once.
    state.largeDocuments.LargeDocuments = on;
    UserStore store;
    storeLargeDocuments(store, on);
}

} // namespace qhtml

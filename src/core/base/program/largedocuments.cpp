#include "core/base/program/largedocuments.h"

#include "core/base/files/userstore.h"
#include "core/base/program/programstate.h"

namespace qhtml {

namespace {

const QString True = QStringLiteral("true");
const QString False = QStringLiteral("false");

} // namespace

bool storedLargeDocuments(const UserStore& store)
{
    return store.value(EditorSection, LargeDocumentsKey).trimmed().compare(True, Qt::CaseInsensitive) == 0;
}

void storeLargeDocuments(UserStore& store, bool on)
{
    store.setValue(EditorSection, LargeDocumentsKey, on ? True : False);
}

void LoadLargeDocuments(ProgramState& state)
{
    state.largeDocuments.LargeDocuments = storedLargeDocuments(UserStore());
}

void SetLargeDocuments(ProgramState& state, bool on)
{
    state.largeDocuments.LargeDocuments = on;
    UserStore store;
    storeLargeDocuments(store, on);
}

} // namespace qhtml

#pragma once

#include <QString>

#include <functional>
#include <vector>

#include <sys/types.h>

namespace qhtml::test {

// The ordinary user a superuser's test works as, and that user's own group.
constexpr uid_t OrdinaryUserId = 65534;
constexpr gid_t OrdinaryGroupId = 65534;

bool runsAsSuperuser();

// Runs work as an ordinary user, who cannot write where the folder modes say no: in a child
// process as OrdinaryUserId, also a member of the groups given, when the test runs as the
// superuser; here otherwise. Gives work's result. The child's folders must let that user through
// (see letOthersThrough).
bool asOrdinaryUser(const std::function<bool()>& work, const std::vector<gid_t>& groups = {});

// Lets every user pass through a folder (mode 0711) to what lies in it.
void letOthersThrough(const QString& folder);

} // namespace qhtml::test

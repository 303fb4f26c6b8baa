#pragma once
// The wind loads the engineer entered in the host model: on joints (host cases 5 to 8) and on
// members (host cases 9 to 12 and 13 to 16), which stand for the wind cases 101 to 104.
#include "building/HostRecords.h"
#include "wind/SpecialWindData.h"

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace kvq::wind {

// The host loads (host case, load) of a member or joint given by its host id, read on its standard
// floor; the host's current floor is put back afterwards.
using HostLoads = std::vector<std::pair<int, kvqhost::HostLoadDef>>;
HostLoads HostLoadsOf(int id);

// Whether the host has wind loads of the case: it has them of cases 101 to 104 only.
bool HasHostWindLoads(int caseId);

// The first host joint wind load of a wind case 101 to 104, as (Fx, Fy, Fz, Mx, My, Mz).
std::optional<std::array<float, 6>> HostJointWindLoad(const HostLoads& loads, int caseId);
// The host member wind load of a wind case 101 to 104 along the local axes (0, section Y, section
// X): the second value of the last load of each of the two host cases; a missing one counts 0.
std::optional<MemberLoad> HostMemberWindLoad(const HostLoads& loads, int caseId);

}  // namespace kvq::wind

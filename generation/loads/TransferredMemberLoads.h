#pragma once
// Loads of walls and beams that come from other structures: transferred from upper structures,
// infill walls standing on them, composite-beam construction stages, and civil air defence on
// basement floors. Their records are six numbers (type, r1 … r4, source room) in millimetre units;
// each is converted on the member's stored length, rescaled on an arc.
#include <cstddef>

namespace kvq::gen {

class MemberLoadTarget;

// The transferred plane loads of the member, under their own load cases. The member's list is
// reserved once for them and for the `following` loads the caller adds next.
void AddTransferredPlaneLoads(MemberLoadTarget& target, std::size_t following = 0);
// The loads of infill walls on the member, as dead loads.
void AddInfillWallLoads(MemberLoadTarget& target);
// The two construction-stage loads of a composite beam (cases 15 and 31), the first scaled by
// analysis parameter 742.
void AddCompositeBeamLoads(MemberLoadTarget& target);
// The civil air-defence loads (case 7) of a member of a basement floor, when parameter 623 is set.
void AddAirDefenceLoads(MemberLoadTarget& target);

}  // namespace kvq::gen

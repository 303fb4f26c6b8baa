#pragma once
// The edits the wind commands (and the portal-frame computation) make to the special wind data.
#include "wind/SpecialWindData.h"

#include <array>

namespace kvq::wind {

// Case numbers from this one on (mod 100) are the custom wind directions.
inline constexpr int kFirstCustomDirection = 5;

// Empties the automatic node loads of every floor of the case (the floor lists keep their length)
// and drops the engineer's node loads of the case; member loads, marks and room factors stay.
void ClearCaseNodeLoads(SpecialWindData& data, int caseId);
// Drops the member's loads from every floor of every case, and its user marks of every floor (member
// numbers are the host's identifiers, one per member of the model).
void DeleteMemberWind(SpecialWindData& data, int member);
// For every case that has automatic node loads: drops the node's automatic load of the natural
// floor and the engineer's load of the node on that floor. Loads of other cases stay.
void DeleteNodeWind(SpecialWindData& data, int floor, int node);
// Sets or replaces the engineer's load (Fx, Fy, Fz, Mx, My, Mz) of a node of a natural floor.
void SetUserNodeLoad(SpecialWindData& data, int floor, int node, int caseId, const NodeOverride& load);

enum class MemberLoadRefusal { kNone, kNoAutomaticLoads, kCustomDirection };
// Sets the member's loads along its section's X (3) and Y (2) axes in the case on a natural floor,
// keeping the axial one, and marks the load as the engineer's. The case's floor list is extended to
// the natural floors when it is shorter. Refused (nothing set) before any automatic run has made
// member loads, and for a custom wind direction (case mod 100 at least 5); a floor outside the
// natural floors is ignored.
MemberLoadRefusal SetUserMemberLoad(SpecialWindData& data, int floor, int member, int caseId, float x, float y);
// Sets the room's shape factors of the natural floor's (positive, negative side), or removes them
// when both are 0.
void SetRoomMu(SpecialWindData& data, int floor, int room, float plus, float minus);

}  // namespace kvq::wind

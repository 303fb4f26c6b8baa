#pragma once
// The measurements of the model that the automatic wind computations take: where a tower stack
// starts and ends, how wide a tower's floor is across and along the main wind axis, how much of a
// floor's width the shielding areas hide, how tall a tower is, how wide a brace looks across the
// wind, and the corners of a room.
#include "services/Pi.h"
#include "specdef/SpecDef.h"
#include "wind/SpecialWindData.h"

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace kvq::wind {

inline double Radians(double degrees) { return degrees * kvq::kPi / 180.0; }

// The bottom elevation (m) of the lowest tower floor of the stack under tower floor (floor,
// tower): the walk follows the first link down while it leads to an existing tower floor above
// the basements (natural floors up to analysis parameter 106) and stops at a tower floor met
// twice. None when the tower floor does not exist.
std::optional<float> TowerBaseElevation(int floor, int tower);

// The highest top elevation (m) of the tower floors at the top of the stacks over tower floor
// (floor, tower). A top is a tower floor with no link up, or whose only link up leads to a
// spatial floor. top and topFloor are kept unless a top is higher or no floor is recorded yet
// (topFloor 0). A tower floor met twice is not searched again.
void TowerTopSearch(int floor, int tower, float& top, int& topFloor);

// The extents (mm) of tower `tower` (every tower for 0) of natural floor `floor` in the host's
// current floor, over the joints at the ends of its beams', walls' and braces' lines and under its
// columns: across the main wind axis (analysis parameter 622 + 90°) and along it. Zero without
// two such joints.
std::array<double, 2> TowerExtents(int floor, int tower);

// The joints (numbers, ascending) of the host's current floor that carry a member (both ends of
// every beam's, wall's and brace's line, the joint under every column) and lie in tower `tower` of
// natural floor `floor`.
std::vector<int> TowerMemberJoints(int floor, int tower);

// The windward width (first) and the depth (second) of the joints (numbers of the host's current
// floor) for each wind angle (degrees): the spread of their plan points (mm) across the wind and
// along it; zeros without joints.
std::pair<std::vector<float>, std::vector<float>> WidthsAndDepths(const std::vector<int>& joints,
                                                                  const std::vector<float>& angles);

// The width (mm) the shielding areas of natural floor `floor` hide, for each wind angle
// (degrees): each area adds the spread across the wind of the listed joints (joint numbers of the
// host's current floor) that lie in it or on its boundary. Without areas or angles the widths are
// left as they are.
void ShieldedWidths(int floor, const std::vector<int>& joints, const std::vector<double>& angles,
                    std::vector<float>& widths);

// The height (mm) of a tower from the wind data's tower elevations: the building height when the
// tower has no entry, or when the only entry belongs to tower 1.
float TowerHeightOf(const SpecialWindData& data, int tower);

// A line of the plan (mm).
struct PlanLine {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// The width (mm) brace n (1-based) of the host's current floor shows in the vertical plane through
// each plan line, one per line (0 for a line of no length), and the brace's local axes: its section
// outline swept from end to end, section x along axis 3 and y along axis 2, seen in the plane.
// Member kinds other than 13 (braces), and braces the floor lacks, give zeros.
void BraceWindWidths(const std::vector<PlanLine>& lines, int kind, int brace, std::vector<float>& widths,
                     MemberFrame& axes);

// The corners of a room of the host's current floor (joint numbers), one per edge in the order of
// its edges; empty for a room of fewer than three edges. RoomOutline gives their plan points.
std::vector<int> RoomJointLoop(int room);
std::vector<std::pair<float, float>> RoomOutline(int room);

}  // namespace kvq::wind

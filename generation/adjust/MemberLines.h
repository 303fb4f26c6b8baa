#pragma once
// The plan lines on which eccentric members really lie, and the tests the joint adjustment makes on
// them: whether two lines run parallel, and where an arc crosses a straight line.
#include "services/PlanOperations.h"

#include <cstdint>

class CPBE;
class CPDataSS;
class CPWA;

// The wall's line along its top, moved by its offset: an arc wall radially (both ends on the circle
// of radius |centre to top-i| + offset), a straight wall sideways to the left of its left-to-right
// direction (the direction from the end with the smaller x, within 5 mm the smaller y, to the other).
// Computed from the node table's positions; nodeA and nodeB receive top-i and top-j, whose moved
// positions are the line's first and second ends. Returns 1 for an arc wall, 0 for a straight one.
int WallOffsetLine(const CPDataSS& data, const CPWA& wall, int32_t& nodeA, int32_t& nodeB,
                   kvq::services::MemberLine& line);

namespace kvq::gen {

// The beam's line moved by its lateral offset (CPBE::PlanEndPoints); first end at node i.
kvq::services::MemberLine BeamOffsetLine(const CPBE& beam);

// The end of a member line that belongs to a joint: the second end when the joint is the member's
// second node, else the first.
struct PlanPoint2f {
  float x = 0.0f;
  float y = 0.0f;
};
PlanPoint2f LineEndAt(const kvq::services::MemberLine& line, bool secondEnd);

}  // namespace kvq::gen

// Crosses the unbounded line through (lx1, ly1) and (lx2, ly2) with the arc's circle, the arc read
// as the shorter way between its ends. The crossings replace the line's points, in order along the
// line. Returns -1 when none lies on the arc, 1 for one (both points then hold it), 2 for two.
int IntersectArcWithLine(const kvq::services::MemberLine& arc, float& lx1, float& ly1, float& lx2, float& ly2);

// 1 when two member lines count as parallel: two arcs whose centres lie less than 50 mm apart; an
// arc and a straight line that cross at most once; two straight lines both (nearly) vertical or both
// (nearly) horizontal in plan, or whose direction angles differ, in whole degrees taken modulo 180,
// by less than 5 from 0 or 180. Otherwise 0.
int ParallelMemberLines(const kvq::services::MemberLine& line1, const kvq::services::MemberLine& line2);

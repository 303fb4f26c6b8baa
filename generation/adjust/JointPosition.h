#pragma once
// Where a frame joint really lies when eccentric members meet at it: the members listed at the
// joint give their offset lines (walls, wall-like beams, beams) or section centres (columns), and
// the joint goes to where those meet.
#include <cstdint>
#include <vector>

class CPDataSS;

namespace kvq::gen {

// Kind codes of the members listed at a joint.
enum JointMemberKind : int32_t { kJointWall = 1, kJointColumn = 11, kJointBeam = 12 };

// One member at a joint: a wall (reference = wall id), a wall-like beam (kind wall, reference =
// -beam id), a column or a beam (reference = its id).
struct JointMember {
  int32_t kind = 0;
  int32_t reference = 0;
};

}  // namespace kvq::gen

// On entry x, y hold the joint's own position. Returns 0 when no member at the joint is eccentric
// (by more than 1 mm): the joint stays. Otherwise returns 1 with the joint's position in x, y:
// - walls (and wall-like beams) with a column: the column's section centre projected on the last
//   wall line;
// - walls alone: the end of the one line, the crossing of two (their ends' mean when parallel), the
//   mean of the crossings of three or more;
// - columns alone: the first column's section centre;
// - beams alone: the crossing of the first two beam lines that cross, else the first line's end.
// With underWall set, a joint of columns alone or beams alone keeps its position (and 1 is
// returned). A joint that holds a wall-like beam loses its first column from the list.
int CalcAdjustedJointPos(const CPDataSS& data, int32_t node, std::vector<kvq::gen::JointMember>& list, int underWall,
                         float* x, float* y);

#pragma once
// Fixed-end forces of a member load: the end shears and end moments of a member fixed at both ends,
// which the writers of programs without member loads apply at the member's end nodes instead.
//
// The routines know no units: lengths, positions and values come in one consistent set and the
// results come out in the matching force and moment units. A position is a distance from end I
// along the member. VI and VJ carry the load's own sign and add up to the total load; MI and MJ
// carry the sign opposite to the load at both ends (a downward, negative load gives positive
// moments). A caller applies -MI at end I and +MJ at end J about the axis the load bends the
// member about. Every closed form needs a span L > 0.
#include "export/common/ExportModel.h"

#include <array>

namespace kvq::exporter {

struct FixedEndForces {
  float vi = 0, vj = 0, mi = 0, mj = 0;

  FixedEndForces& operator+=(const FixedEndForces& other) {
    vi += other.vi;
    vj += other.vj;
    mi += other.mi;
    mj += other.mj;
    return *this;
  }
  bool operator==(const FixedEndForces&) const = default;
};

// A load of intensity w from position a to a + c.
FixedEndForces UniformLoadFixedEndForces(float L, float a, float c, float w);
// A load from position a to a + c rising linearly from 0 at a to w at a + c.
FixedEndForces TriangleLoadFixedEndForces(float L, float a, float c, float w);
// A force P at distance a from end I and b from end J (b = L - a).
FixedEndForces PointLoadFixedEndForces(float L, float a, float b, float P);
// A load varying linearly from q1 at position a to q2 at a + c; each value keeps its sign (a
// uniform q1 plus a triangle rising to q2 - q1).
FixedEndForces TrapezoidLoadFixedEndForces(float L, float a, float c, float q1, float q2);

// A member load as the export model keeps it: one point is a point force, two to four points the
// linear pieces between them. A negative position -f stands for f × L and is written back into the
// caller's points as the absolute position. Writes `result` (kComputed); leaves it as it was for a count
// outside 1 to 4 (kNoPoints); leaves `result` and `points` untouched for a span that is not a
// positive length (kNoSpan: the caller reports the member, the load is not applied).
enum class FixedEndStatus { kComputed, kNoPoints, kNoSpan };
[[nodiscard]] FixedEndStatus MemberLoadFixedEndForces(float L, int pointCount,
                                                      std::array<ExportMemberLoad::Point, 4>& points,
                                                      FixedEndForces& result);

}  // namespace kvq::exporter

#pragma once
// The end reactions and end moments of a beam fixed at both ends along a wall's top edge under one
// of the wall's line loads, in 32-bit floats: the wall loads that go to the wall's top corners as
// nodal loads. Values keep the store's sign (negative downward): a load's reactions carry its sign
// and both end moments the opposite sign.
#include "export/common/FixedEndForces.h"

#include <array>

namespace kvq::etabs {

using kvq::exporter::FixedEndForces;
using kvq::exporter::FixedEndStatus;

// A force P at a from end i and b from end j, span L.
FixedEndForces PointLoadFixedEnd(float L, float a, float b, float P);
// Intensity w from s over length c.
FixedEndForces UniformLoadFixedEnd(float L, float s, float c, float w);
// Intensity rising linearly from 0 at s to w at s + c.
FixedEndForces TriangleLoadFixedEnd(float L, float s, float c, float w);
// Values q1 at s and q2 at s + c: a uniform part of the value of smaller size, and a triangle of the
// signed difference rising towards the end of the larger one (computed on the mirrored span when
// that is end i). Both parts keep their signs, so an uplift stays an uplift.
FixedEndForces TrapezoidLoadFixedEnd(float L, float s, float c, float q1, float q2);

// A wall line load of n points (position in m, -f the fraction f of the length; value in kN or kN/m)
// on a wall of length wallLength (mm): one point is a force, two to four the linear pieces between
// them; values are taken × 1000 and the result is in N and N·m over L = wallLength / 1000. kNoPoints
// for a count outside 1 to 4 and kNoSpan for a length that is not positive: then `result` is left
// as it was and the load is not applied.
[[nodiscard]] FixedEndStatus WallFixedEndForces(float wallLength, int n, std::array<std::array<float, 2>, 4> pairs,
                                                FixedEndForces& result);

}  // namespace kvq::etabs

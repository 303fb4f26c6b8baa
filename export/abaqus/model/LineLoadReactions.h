#pragma once
// The end reactions of a line load on a wall's grid line, for turning wall loads into nodal loads:
// the fixed-end shears and moments of the member held at both ends.
#include "export/common/FixedEndForces.h"

#include <array>

namespace kvq::abaqus {

using LoadPoint = exporter::ExportMemberLoad::Point;

// The load on a member of lengthMm is given by pointCount (position, value) points: a position of 0
// or more is metres from the first end, a negative one -f the fraction f of the length; values are
// kN (one point) or kN/m. The points are converted in place to metres and N (or N/m), then one point
// is a point load and two to four points the linear pieces between them. The reactions (shear at
// the first end, at the second, moment at the first end, at the second; N and N·m) are written for
// kComputed; a count outside 1 to 4 (kNoPoints) or a member without length (kNoSpan) leaves the
// points and the reactions as they were.
exporter::FixedEndStatus LineLoadEndReactions(float lengthMm, int pointCount, std::array<LoadPoint, 4>& points,
                                              exporter::FixedEndForces& reactions);

}  // namespace kvq::abaqus

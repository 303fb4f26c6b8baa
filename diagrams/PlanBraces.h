#pragma once
// Nearly vertical braces in the plan diagram: a concrete brace that stands almost upright is shown
// like a column, as the outline of its host section at the host joint it stands on.
#include "geometry/GePolygon.h"

#include <optional>
#include <vector>

class CPBR;

namespace kvq::diagrams {

// Whether the plan of natural floor `floor` shows the brace: not steel, not on a spatial floor,
// made from a host brace, and its axis at least 0.95 vertical.
bool ShowsBraceInPlan(const CPBR& brace, int floor);

// The brace's section outline placed in plan: the host section's shape, moved by the host record's
// plan offsets of the first end, turned to the plan direction of the brace's third local axis and
// set on the host joint of the first end; on the second end's joint instead, the shape and the
// first offset mirrored, when the first end's height code is not the floor top (1) and lies below
// the second's. Makes the floor's records the host's current ones. None, logged, when the host
// has no such floor, or no record of the brace or of that joint.
std::optional<std::vector<gePoint2d>> BracePlanOutline(const CPBR& brace, int floor);

}  // namespace kvq::diagrams

#pragma once
// The plan curve of a beam of the current floor: the arc of its arc axis, or its grid line moved
// sideways by the beam's offset. The end marks are placed along it and the end-release commands
// find the end a picked point lies nearer to.
#include "building/HostRecords.h"
#include "geometry/GeArc.h"
#include "geometry/GeLine.h"

#include <optional>

namespace kvq::specdef {

struct BeamPlanCurve {
  geLine2d line;
  std::optional<geArc2d> arc;

  double Length() const { return arc ? arc->Length() : line.Length(); }
  gePoint2d PointAt(double t) const { return arc ? arc->PointAt(t) : line.PointAt(t); }
  // Where the foot of the perpendicular from the point lies along the curve: 0 at joint I, 1 at
  // joint J, beyond them outside the curve; 0 for a curve without length.
  double ParameterOf(const gePoint2d& point) const;
};

// None when the floor lacks the beam's grid line or its joints.
std::optional<BeamPlanCurve> PlanCurveOf(const kvqhost::HostBeam& beam);

}  // namespace kvq::specdef

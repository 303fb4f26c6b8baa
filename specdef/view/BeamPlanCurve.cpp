/*
 * Derives a beam's plan curve from the current floor's tables and projects picked points onto it.
 */
#include "specdef/view/BeamPlanCurve.h"

#include "specdef/view/ViewSupport.h"

namespace kvq::specdef {

double BeamPlanCurve::ParameterOf(const gePoint2d& point) const {
  // Written as a negation so that a NaN length returns 0 as well.
  if (!(Length() > 0)) return 0;
  double distance = 0, param = 0;
  if (arc)
    arc->GetPerpFoot(point, distance, param);
  else
    line.GetPerpFoot(point, distance, param);
  return param;
}

std::optional<BeamPlanCurve> PlanCurveOf(const kvqhost::HostBeam& beam) {
  const ModelRelationData& floor = ViewFloor();
  const kvqhost::HostGrid* grid = RecordOf(floor.grids, beam.grid);
  BeamPlanCurve curve;
  if (!grid) return std::nullopt;
  // A centre joint other than 0 means an arc; the line then keeps its initial state, since the
  // curve's methods prefer the arc.
  if (const int centre = ArcCentreJoint(*grid)) {
    const kvqhost::HostJoint* i = RecordOf(floor.joints, grid->jointI);
    const kvqhost::HostJoint* j = RecordOf(floor.joints, grid->jointJ);
    const kvqhost::HostJoint* c = RecordOf(floor.joints, centre);
    if (!i || !j) return std::nullopt;
    curve.arc = geArc2d(gePoint2d(i->x, i->y), gePoint2d(j->x, j->y), gePoint2d(c->x, c->y));
  } else if (!GridLine(beam.grid, beam.offset, curve.line)) {
    return std::nullopt;
  }
  return curve;
}

}  // namespace kvq::specdef

/*
 * Gives the plan's drawing passes their common steps: making a layer current, tagging an entity,
 * and turning joint and axis numbers into plan positions.
 */
#include "building/PlanEntities.h"

#include "building/HostState.h"
#include "host/GraphicFunc.h"

namespace kvqhost::plan {

void UseLayer(const PlanLayer& layer) {
  hoxLayer found;
  if (GraphicFunc::GetLayerByName(layer.name, found) != 0) {
    hoxLayer made;
    made.SetName(layer.name);
    made.SetColor(hoxColor::ColorCFG[layer.colour]);
    GraphicFunc::SetLayer(made, 1);
  }
  // The layer must exist by now, as the result is used without a test. The draw method is set on
  // existing layers too.
  CurrentDrawing().FindLayer(layer.name)->drawMethod = layer.drawMethod;
  GraphicFunc::SetCurrentLayer(layer.name);
}

void TagMember(hoxEntityId entity, int kind, int hostId, int wallPart) {
  hoxXDataArray qotar{kind, hostId};
  if (wallPart >= 0) qotar.push_back(wallPart);
  GraphicFunc::SetXDatasetAt(entity, kQotarSet, qotar);
}

gePoint2d JointPoint(const StandardFloor& floor, int joint) {
  const HostJoint* j = RecordAt(floor.joints, joint);
  return j ? gePoint2d(j->x, j->y) : gePoint2d();
}

bool ArcCentre(const StandardFloor& floor, const HostGrid& grid, gePoint2d& centre) {
  const HostAxis* axis = RecordAt(floor.axes, grid.axis);
  // An arc axis holds its centre joint negated in first: -5 means joint 5. The joint is checked
  // here because JointPoint would answer the origin for an unknown one.
  if (!axis || !axis->IsArc() || !RecordAt(floor.joints, -axis->first)) return false;
  centre = JointPoint(floor, -axis->first);
  return true;
}

}  // namespace kvqhost::plan

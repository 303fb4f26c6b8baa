/*
 * Derives a segment's lengths and description from the adjusted positions of its nodes; the arc
 * centre comes from the owning beam, so a segment without one is measured as straight.
 */
#include "model/BeamElement.h"

#include "model/BarElement.h"
#include "model/Beam.h"
#include "model/PlanGeometry.h"

using namespace kvq::model;

float CPBeamEle::Length(int32_t mode) const {
  const int32_t centre = member ? member->ArcCentreNode() : 0;
  if (centre == 0) return SegmentLength(mode, nodeI, offsetI, nodeJ, offsetJ);
  const Point3f i = AdjustedNodePosition(nodeI);
  const Point3f j = AdjustedNodePosition(nodeJ);
  const Point3f c = AdjustedNodePosition(centre);
  return ArcLength2d(i.x, i.y, j.x, j.y, c.x, c.y);
}

std::pair<float, float> CPBeamEle::SpatialAndPlanLengths() const {
  const int32_t centre = member ? member->ArcCentreNode() : 0;
  const Point3f i = AdjustedNodePosition(nodeI);
  const Point3f j = AdjustedNodePosition(nodeJ);
  if (centre == 0) return {SpatialDistance(i, j), PlanDistance(i, j)};
  const Point3f c = AdjustedNodePosition(centre);
  const float arc = ArcLength2d(i.x, i.y, j.x, j.y, c.x, c.y);
  // On an arc the plan length serves as both values, so a height difference between the ends does
  // not count.
  return {arc, arc};
}

CString CPBeamEle::Describe() const {
  // Without a beam, the floor and number keep the defaults of this temporary head.
  CPObj head;
  head.id = id;
  if (member != nullptr) {
    head.floor = member->floor;
    head.numberOnFloor = member->numberOnFloor;
  }
  return DescribeBetween(head, AdjustedNodePosition(nodeI), AdjustedNodePosition(nodeJ));
}

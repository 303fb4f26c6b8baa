#pragma once
// The regions of a floor: one per connected part of its structure of beams and walls, the part's
// outline (its inner bays and courtyards inside it), widened around members that reach out of it;
// which region each joint lies in; and the joints of an outline that face a wind direction.
// Everything works on the host's current floor.
#include "services/FloorGraph.h"
#include "tower/TowerData.h"

#include <cstdint>
#include <set>
#include <vector>

namespace kvq::tower {

// Regions packed in one list: element 0 is the number of regions; then, per region, minus the
// number of its joints followed by its joint numbers (1-based joints of the floor) in boundary
// order. Region i (1-based) is found by skipping i - 1 groups.
using RegionList = std::vector<std::int32_t>;

// The regions of the list, each as its joint numbers; a group that runs past the list's end is cut
// there.
std::vector<std::vector<std::int32_t>> UnpackRegions(const RegionList& list);
// The joint numbers of region i of the list (1-based); none when there is no such region.
std::vector<std::int32_t> RegionJoints(const RegionList& list, int region);

// What ComputeFloorRegions finds on a floor of J joints.
struct FloorRegions {
  RegionList list{0};
  // The joints' plan points (point i is joint i), then the points added around members that
  // reach out of a region.
  std::vector<kvq::services::GraphPoint> points;
  std::vector<std::int32_t> jointRegion;  // per joint (entry j - 1 for joint j): its region, 0 for none
  bool uncovered = false;                 // a column's joint or a wall's end lies in no region
};

// Sets each of the first jointCount points' region: the last region that has it as a vertex,
// else the first region whose outline (cleaned of points on straight runs within 1 mm) holds it
// within 1 mm; 0 when none does.
void MarkJointRegions(const RegionList& list, const std::vector<kvq::services::GraphPoint>& points, int jointCount,
                      std::vector<std::int32_t>& jointRegion);

// Drops regions that lie inside another, judged by the first vertex: of two regions the one whose
// first vertex lies strictly inside the other (more than 0.1 mm from its outline) goes, and so
// does a region without joints. Each region removes at most one other (or itself) per pass.
void RemoveNestedRegions(RegionList& list, const std::vector<kvq::services::GraphPoint>& points);

class FloorRegionBuilder {
 public:
  // Joints met by a member that is part of a closed loop or of a path between loops, from the last
  // ComputeFloorRegions.
  std::set<std::int32_t> m_setLoopJoints;
  // The tower enclosures of the current floor (BuildTowerRegions).
  std::vector<Polygon> m_vRegions;

  // The regions of the host's current floor.
  FloorRegions ComputeFloorRegions();

  // The joints of a closed outline (joints of the current floor in boundary order, the first not
  // repeated) that face a wind blowing towards angleDeg (degrees, [0, 360)): those with no part of
  // the outline more than 5 mm upwind of them on the line through them in the wind direction, in
  // outline order, less the joints where two straight beams meet at an angle of at most 20 degrees
  // with nothing else there. An outline naming a joint the floor does not have gives none.
  static void WindwardNodes(const std::vector<std::int32_t>& outline, float angleDeg, std::vector<std::int32_t>& result);
};

}  // namespace kvq::tower

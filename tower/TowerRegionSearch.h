#pragma once
// The tower floors the automatic tower analysis starts from: one enclosure per region of each
// standard floor (the region grown outwards), the whole floor for floors without regions, and the
// members standing outside every enclosure covered by borrowing the enclosure of the tower they
// lead into above.
#include "services/FloorGraph.h"
#include "tower/FloorRegions.h"
#include "tower/TowerData.h"

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <vector>

namespace kvq::tower {

// The joints on closed loops of each standard floor that got regions (FloorRegionBuilder's
// m_setLoopJoints), by standard floor.
using BoundaryJointsByFloor = std::map<int, std::set<std::int32_t>>;

// The outward offset of a region's enclosure, mm: design-control key "多塔围区外扩" read as an
// integer (100 when absent).
int RegionEnclosureOffset();

// The enclosure of region `region` (1-based) of the list: its outline through the points, each
// place where it doubles back (within 5 degrees of a full reversal) widened by 50 mm, points on
// straight runs (within 1 mm) dropped, grown outwards by `offset` mm. Empty for a region the list
// does not have.
Polygon ExpandTowerRegion(const RegionList& list, const std::vector<kvq::services::GraphPoint>& points, int region,
                          int offset);

// Fills builder.m_vRegions with the enclosures of the host's current floor's regions, in region
// order; a region whose enclosure comes out empty is left out.
void BuildTowerRegions(FloorRegionBuilder& builder, int offset);

// The enclosure around every member of the host's current floor: the convex hull of the joints of
// its columns, beams, walls and braces (their bounding box grown by 10 mm when the hull has no
// area), grown by 100 mm. Empty for a floor without members.
Polygon WholeFloorPolygon();

// For every natural floor, the columns, walls and braces whose joint is neither a boundary joint of
// its standard floor nor inside (within 50 mm) an enclosure of the floor: the member is followed up
// through the floors it continues into until a floor where beams or walls meet it; the first tower
// floor there that holds it lends its enclosure, which is united with the enclosure of the floor
// it overlaps most (enclosures that then overlap the grown one join it) or becomes a new tower
// floor. Each (floor, joint) is visited once per member, so cyclic floor relations end.
void CoverStrayMembers(StructureTowerInfo::CPTowPre& data, const BoundaryJointsByFloor& boundaryJoints);

// How the region search treats floors, given by its caller.
struct RegionSearchRules {
  int offset = 100;                           // mm, RegionEnclosureOffset()
  bool wholeFloorForBasements = false;        // basement floors get the whole-floor enclosure
  std::function<bool(int)> isBasement;        // by natural floor
  std::function<void(int)> afterFloor;        // run for each natural floor once its towers are in
};

// The tower floors of every natural floor whose standard floor is used and not spatial, keyed
// 1, 2, ... in region order with tower number 0, then CoverStrayMembers. The host's current floor
// changes. Returns the boundary joints per standard floor.
BoundaryJointsByFloor SearchTowerRegions(StructureTowerInfo::CPTowPre& data, const RegionSearchRules& rules);

}  // namespace kvq::tower

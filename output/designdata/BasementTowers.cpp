// The towers of basement members: each node of a basement floor that lies inside the enclosure of
// a tower standing on the top basement floor's towers takes that tower, and the members take the
// tower their nodes agree on, as their records are made.
#include "output/designdata/BuildContext.h"
#include "output/designdata/BuildSteps.h"

#include "geometry/GePolygon.h"
#include "model/DataStore.h"
#include "model/Node.h"
#include "model/Wall.h"
#include "model/WallBeamRecords.h"
#include "tower/Tower.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace kvq::output {

namespace {

struct Enclosure {
  int32_t tower = 0;
  gePolygon2d outline;
};

// The enclosures of the towers related (first list) to the towers of floor `floor`.
std::vector<Enclosure> RelatedEnclosures(int floor) {
  std::vector<Enclosure> enclosures;
  const StructureTowerInfo::CPTowPre& data = *GetTowerData();
  if (floor < 1 || floor > static_cast<int>(data.m_vFlrTow.size())) return enclosures;
  for (const auto& [number, tower] : data.m_vFlrTow[floor - 1])
    for (const kvq::tower::TowerLink& link : tower.vUpTow) {
      const StructureTowerInfo::STow* related = data.FindSTow(link.floor, link.tower);
      if (related == nullptr || related->vPoly.size() < 3) continue;
      std::vector<gePoint2d> points;
      for (const kvq::tower::PlanPoint& p : related->vPoly) points.push_back({p.x, p.y});
      enclosures.push_back({link.tower, gePolygon2d(std::move(points))});
    }
  return enclosures;
}

}  // namespace

void FindBasementNodeTowers(BuildContext& context) {
  context.basementTop = std::max(std::min(context.basementFloors, context.set.FloorCount), 0);
  context.basementNodeTowers.clear();
  if (context.basementTop < 1) return;
  const CPDataSS& store = context.store;
  const std::vector<Enclosure> enclosures = RelatedEnclosures(context.basementTop);
  for (const auto& [id, node] : store.nodes) {
    if (node.floor < 1 || node.floor > context.basementTop) continue;
    const Point3f at = store.GetNodeCoord(id);
    for (const Enclosure& enclosure : enclosures)
      if (enclosure.outline.PtIn({at.x, at.y})) {
        context.basementNodeTowers[id] = enclosure.tower;
        break;
      }
  }
}

void AppendWallTowerNodes(const BuildContext& context, int32_t wallId, std::vector<int32_t>& nodes) {
  const CPWA* wall = context.store.walls.Find(wallId);
  if (wall == nullptr)
    nodes.push_back(-1);
  else
    nodes.insert(nodes.end(), wall->corners.begin(), wall->corners.end());
}

void AssignWallBeamBasementTower(const BuildContext& context, DsdWallBeam& record) {
  if (record.Floor < 1 || record.Floor > context.basementTop) return;
  std::vector<int32_t> corners;
  if (record.Walls.empty())
    corners.push_back(-1);
  else
    AppendWallTowerNodes(context, record.Walls.front(), corners);
  AssignBasementTower(context, record, {corners[0], corners.size() > 1 ? corners[1] : -1});
}

}  // namespace kvq::output

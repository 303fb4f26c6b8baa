// The towers of basement members: each node of a basement floor that lies inside the enclosure of
// a tower standing on the top basement floor's towers takes that tower, and the members take the
// tower their nodes agree on.
#include "output/designdata/BuildContext.h"
#include "output/designdata/BuildSteps.h"

#include "geometry/GePolygon.h"
#include "model/DataStore.h"
#include "model/Node.h"
#include "model/Wall.h"
#include "model/WallBeamRecords.h"
#include "tower/Tower.h"

#include <map>
#include <optional>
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

// The tower every listed node got; none when a node got none or they disagree.
std::optional<int32_t> CommonTower(const std::map<int32_t, int32_t>& nodeTowers, const std::vector<int32_t>& nodes) {
  std::optional<int32_t> common;
  for (const int32_t node : nodes) {
    const auto found = nodeTowers.find(node);
    if (found == nodeTowers.end() || (common && *common != found->second)) return std::nullopt;
    common = found->second;
  }
  return common;
}

std::vector<int32_t> WallNodes(const CPDataSS& store, int32_t wallId) {
  const CPWA* wall = store.walls.Find(wallId);
  if (wall == nullptr) return {-1};  // a node no tower was given
  return {wall->corners.begin(), wall->corners.end()};
}

}  // namespace

void AssignBasementTowers(BuildContext& context) {
  const int basement = std::min(context.basementFloors, context.set.FloorCount);
  if (basement < 1) return;
  const CPDataSS& store = context.store;
  const std::vector<Enclosure> enclosures = RelatedEnclosures(basement);

  std::map<int32_t, int32_t> nodeTowers;
  for (const auto& [id, node] : store.nodes) {
    if (node.floor < 1 || node.floor > basement) continue;
    const Point3f at = store.GetNodeCoord(id);
    for (const Enclosure& enclosure : enclosures)
      if (enclosure.outline.PtIn({at.x, at.y})) {
        nodeTowers[id] = enclosure.tower;
        break;
      }
  }

  CToQelmData& set = context.set;
  const auto assign = [&](auto& record, const std::vector<int32_t>& nodes) {
    if (record.Floor < 1 || record.Floor > basement) return;
    if (const std::optional<int32_t> tower = CommonTower(nodeTowers, nodes)) record.BaseTower = *tower;
  };
  for (auto& [id, beam] : set.BeamMap) assign(beam, {beam.NodeI, beam.NodeJ});
  for (auto& [id, column] : set.ColumnMap) assign(column, {column.NodeI});
  for (auto& [id, brace] : set.BraceMap) assign(brace, {brace.NodeI, brace.NodeJ});
  for (auto& [id, wallBeam] : set.WallBeamMap) {
    const std::vector<int32_t> corners =
        wallBeam.Walls.empty() ? std::vector<int32_t>{-1} : WallNodes(store, wallBeam.Walls.front());
    assign(wallBeam, {corners[0], corners.size() > 1 ? corners[1] : -1});
  }
  for (auto& [id, wall] : set.WallMap) {
    std::vector<int32_t> nodes;
    for (const int32_t panel : wall.PanelWall) {
      const std::vector<int32_t> corners = WallNodes(store, panel);
      nodes.insert(nodes.end(), corners.begin(), corners.end());
    }
    assign(wall, nodes);
  }
}

}  // namespace kvq::output

// TOWER_ADDAREA: the engineer draws an area that the towers of the current floor take: the first
// tower it touches grows by it (to the hull of its joints widened by 100 mm), a later tower it
// covers merges into the tower that took the area last, and a later one it only overlaps takes
// the area as well.
#include "tower/Tower.h"
#include "tower/TowerAreaDialogs.h"
#include "tower/UserEditMarks.h"

#include "building/ModelRelationData.h"
#include "geometry/GePolygon.h"
#include "host/CommandFunc.h"
#include "resources/StringTable.h"
#include "resources/strings/TowerStringIds.h"
#include "services/GeometryHelpers.h"
#include "services/ModuleInterface.h"
#include "services/NaturalFloors.h"
#include "services/PlanOperations.h"

#include <cmath>
#include <vector>

using StructureTowerInfo::CPTowPre;
using StructureTowerInfo::STow;

namespace {

constexpr double kAddTolerance = 2.0;
constexpr float kSameAreaMm2 = 1000;
constexpr double kHullWidening = 100;  // mm

using Ring = kvq::services::PlanRing;

std::vector<Ring> Combine(const Ring& a, const Ring& b, int mode) {
  return PolygonBooleanRings(static_cast<int>(a.x.size()), a.x.data(), a.y.data(), static_cast<int>(b.x.size()),
                             b.x.data(), b.y.data(), mode, kAddTolerance);
}

double AbsArea(const Ring& ring) {
  return std::fabs(PolygonSignedArea(static_cast<int>(ring.x.size()), ring.x.data(), ring.y.data()));
}

// The hull of the joints of the host's current floor that the floor's joint map gives the tower.
Ring JointHull(const CPTowPre& data, int floor, int tower) {
  std::vector<gePoint2d> points;
  const auto& towerOf = data.m_vFlrJDTow[static_cast<std::size_t>(floor) - 1];
  for (const kvqhost::HostJoint& joint : Get()->joints) {
    const auto found = towerOf.find(joint.id);
    if (found != towerOf.end() && found->second == tower) points.emplace_back(joint.x, joint.y);
  }
  const gePolygon2d outline = geConvexHull(std::move(points));
  Ring hull;
  for (const gePoint2d& p : outline.Points()) {
    hull.x.push_back(p.x);
    hull.y.push_back(p.y);
  }
  return hull;
}

// The tower grown by the area: the union, cut to the hull of the joints it then holds and widened
// by 100 mm. When that leaves no point the tower keeps the enclosure it had.
void GrowTower(CPTowPre& data, int floor, int number, STow& tower, const Ring& area) {
  const std::vector<Ring> joined = Combine(area, kvq::tower::RingOf(tower.vPoly), kvq::services::kPolygonUnion);
  if (joined.empty()) return;
  const kvq::tower::Polygon former = tower.vPoly;
  tower.vPoly.clear();
  for (std::size_t i = 0; i < joined.front().x.size(); ++i)
    tower.vPoly.push_back({static_cast<float>(joined.front().x[i]), static_cast<float>(joined.front().y[i])});
  kvq::tower::AssignFloorNodesToTowers(data, floor);
  const std::vector<Ring> cut = Combine(joined.front(), JointHull(data, floor, number), kvq::services::kPolygonIntersection);
  Ring grown = cut.empty() ? Ring() : cut.front();
  if (!grown.x.empty()) OffsetPolygonD(grown.x, grown.y, kHullWidening);
  if (grown.x.empty()) {
    tower.vPoly = former;
  } else {
    tower.vPoly.clear();
    for (std::size_t i = 0; i < grown.x.size(); ++i)
      tower.vPoly.push_back({static_cast<float>(grown.x[i]), static_cast<float>(grown.y[i])});
  }
  data.MarkUserSet(tower, kvq::tower::kMarkOutline);
}

}  // namespace

void OnCmdTOWER_ADDAREA() {
  OnCmdTOWER_PLAN();
  std::vector<gePoint2d> points;
  if (CommandFunc::GetPolygon2d(points, LoadResString(kStrTowerAddAreaPrompt)) != 0) return;
  CPTowPre& data = *GetTowerData();
  const int floor = CPModuleInterface::GetCurFloor();
  if (floor < 1 || static_cast<std::size_t>(floor) > data.m_vFlrTow.size()) return;
  if (data.m_vFlrJDTow.size() < data.m_vFlrTow.size()) data.m_vFlrJDTow.resize(data.m_vFlrTow.size());
  const Ring area = kvq::tower::RingOf(points);
  auto& towers = data.m_vFlrTow[static_cast<std::size_t>(floor) - 1];
  std::vector<std::int32_t> numbers;
  for (const auto& [number, tower] : towers) numbers.push_back(number);
  std::int32_t taker = 0;  // the tower that took the area last
  for (std::int32_t number : numbers) {
    const auto found = towers.find(number);
    if (found == towers.end()) continue;
    STow& tower = found->second;
    const Ring enclosure = kvq::tower::RingOf(tower.vPoly);
    const std::vector<Ring> common = Combine(area, enclosure, kvq::services::kPolygonIntersection);
    if (common.empty()) continue;
    const float difference = static_cast<float>(AbsArea(enclosure)) - static_cast<float>(AbsArea(common.front()));
    if (taker != 0 && std::fabs(difference) < kSameAreaMm2) {
      data.MarkUserSet(tower, kvq::tower::kMarkMerged);
      data.m_mapTowMerge[{floor, number}] = taker;
      towers.erase(found);
      continue;
    }
    GrowTower(data, floor, number, tower, area);
    kvq::tower::DrawTowerPlan(data, floor);
    taker = number;
  }
}

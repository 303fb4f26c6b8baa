// TOWER_INPUTAREA: the engineer draws the enclosure of a tower over a range of floors. On each
// standard floor of the range the enclosure is the hull of the joints inside the drawing widened by
// 100 mm when that is smaller, else the drawing; floors on the same standard floor as the floor
// below copy it, and a floor without joints inside loses the tower.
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

#include <algorithm>
#include <cmath>
#include <vector>

using StructureTowerInfo::CPTowPre;
using StructureTowerInfo::STow;

namespace {

constexpr double kHullWidening = 100;  // mm

// The joints of the host's current floor inside the drawn polygon.
std::vector<gePoint2d> JointsInside(const gePolygon2d& drawn) {
  double minX = drawn.Points().front().x, maxX = minX, minY = drawn.Points().front().y, maxY = minY;
  for (const gePoint2d& p : drawn.Points()) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  std::vector<gePoint2d> inside;
  for (const kvqhost::HostJoint& joint : Get()->joints) {
    if (joint.x < minX || joint.x > maxX || joint.y < minY || joint.y > maxY) continue;
    const gePoint2d at(joint.x, joint.y);
    if (drawn.PtIn(at)) inside.push_back(at);
  }
  return inside;
}

// The hull of the joints widened by 100 mm when it is smaller than the drawing, else the drawing.
kvq::tower::Polygon EnclosureOf(const gePolygon2d& drawn, const std::vector<gePoint2d>& joints) {
  const gePolygon2d hull = geConvexHull(joints);
  if (drawn.Area() * 1e-6 <= std::fabs(hull.SignedArea()) * 1e-6) return kvq::tower::PolygonOf(drawn.Points());
  std::vector<double> x, y;
  for (const gePoint2d& p : hull.Points()) {
    x.push_back(p.x);
    y.push_back(p.y);
  }
  GrowPolygonD(x, y, kHullWidening);
  kvq::tower::Polygon enclosure;
  for (std::size_t i = 0; i < x.size() && i < y.size(); ++i)
    enclosure.push_back({static_cast<float>(x[i]), static_cast<float>(y[i])});
  return enclosure;
}

void DropEmptyTowerFloors(CPTowPre& data) {
  for (auto& towers : data.m_vFlrTow)
    std::erase_if(towers, [](const auto& entry) { return entry.second.vPoly.empty(); });
}

}  // namespace

void OnCmdTOWER_INPUTAREA() {
  using kvq::services::NaturalFloorStandard;
  OnCmdTOWER_PLAN();
  const auto input = kvq::tower::AskFloorsAndNumber(CDlgTowerInput::kTowerAreas);
  if (!input) return;
  const int first = input->m_nFirstFloor;
  const int last = std::min(input->m_nLastFloor, kvq::services::NaturalFloorCount());
  const int number = input->m_nValue;
  if (last < first || first < 1 || number < 1) return;
  std::vector<gePoint2d> points;
  if (CommandFunc::GetPolygon2d(points, LoadResString(kStrTowerInputAreaPrompt)) != 0) return;
  const gePolygon2d drawn(points);

  CPTowPre& data = *GetTowerData();
  if (data.m_vFlrTow.size() < static_cast<std::size_t>(last)) data.m_vFlrTow.resize(static_cast<std::size_t>(last));
  const int current = CPModuleInterface::GetCurFloor();
  for (int floor = first; floor <= last; ++floor) {
    auto& towers = data.m_vFlrTow[static_cast<std::size_t>(floor) - 1];
    STow& tower = towers[number];
    tower.nFlr = floor;
    tower.nTow = number;
    data.MarkUserSet(tower, kvq::tower::kMarkTowersByHand);
    Get()->ReadFlr(NaturalFloorStandard(floor));
    data.SetFloorTowerDefaults(floor, tower);
    if (floor == first || NaturalFloorStandard(floor) != NaturalFloorStandard(floor - 1)) {
      const std::vector<gePoint2d> joints = JointsInside(drawn);
      if (joints.empty())
        towers.erase(number);
      else
        tower.vPoly = EnclosureOf(drawn, joints);
    } else if (const STow* below = data.FindSTow(floor - 1, number)) {
      tower.vPoly = below->vPoly;
    }
  }
  if (current >= 1) Get()->ReadFlr(NaturalFloorStandard(current));
  kvq::tower::AssignNodesToTowers(data);
  if (current >= 1) kvq::tower::DrawTowerPlan(data, current);
  DropEmptyTowerFloors(data);
}

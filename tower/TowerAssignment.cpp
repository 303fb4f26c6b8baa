// Which tower each joint of a floor belongs to: the lowest-numbered enclosure that holds it, else
// the tower a brace carries to it from its other end.
#include "tower/Tower.h"

#include "services/FloorModelData.h"
#include "services/GeometryHelpers.h"
#include "services/NaturalFloors.h"

#include <algorithm>

using StructureTowerInfo::CPTowPre;
using StructureTowerInfo::STow;

namespace kvq::tower {

namespace {

// Whether a joint carries structure: a grid line, a column or a brace.
bool CarriesMembers(CSMLayData& floor, int joint) {
  const auto hasGridLine = std::any_of(floor.hostGridLines.begin(), floor.hostGridLines.end(),
                                       [&](const kvqhost::HostGrid& grid) {
                                         return grid.jointI == joint || grid.jointJ == joint;
                                       });
  const auto* braces = floor.BracesAtJoint(joint);
  return hasGridLine || floor.ColumnOnJoint(joint) > 0 || (braces != nullptr && braces->count > 0);
}

}  // namespace

bool AssignFloorNodesToTowers(CPTowPre& data, int floor) {
  if (floor < 1 || static_cast<std::size_t>(floor) > data.m_vFlrJDTow.size() ||
      static_cast<std::size_t>(floor) > data.m_vFlrTow.size())
    return false;
  CSMLayData model;
  model.LoadFloorModel(floor);
  auto& joints = data.m_vFlrJDTow[static_cast<std::size_t>(floor) - 1];
  joints.clear();
  const std::size_t count = model.hostJoints.size();
  if (count == 0) return false;
  std::vector<std::int32_t> towerOf(count, 0);  // 0: not assigned
  for (const auto& [number, tower] : data.m_vFlrTow[static_cast<std::size_t>(floor) - 1]) {
    if (tower.vPoly.empty()) continue;
    std::vector<double> x, y;
    for (const PlanPoint& p : tower.vPoly) {
      x.push_back(p.x);
      y.push_back(p.y);
    }
    for (std::size_t j = 0; j < count; ++j) {
      if (towerOf[j] != 0) continue;
      const kvqhost::HostJoint& joint = model.hostJoints[j];
      if (PointInPolygonLegacyD(joint.x, joint.y, static_cast<int>(x.size()), x.data(), y.data()) == 0) continue;
      towerOf[j] = number;
      // A floor's joints mostly come in ascending ids: one past the map's last goes in without a search.
      joints.insert_or_assign(joints.end(), joint.id, number);
    }
  }
  const auto assign = [&](std::int32_t end, std::int32_t tower) {
    towerOf[static_cast<std::size_t>(end) - 1] = tower;
    joints[model.hostJoints[static_cast<std::size_t>(end) - 1].id] = tower;
  };
  const auto isJoint = [&](std::int32_t j) { return j >= 1 && static_cast<std::size_t>(j) <= count; };
  for (const kvqhost::HostBrace& brace : model.hostBraces) {
    const std::int32_t p = brace.jointI, q = brace.jointJ;
    if (!isJoint(p) || !isJoint(q)) continue;
    const std::int32_t towerP = towerOf[static_cast<std::size_t>(p) - 1];
    const std::int32_t towerQ = towerOf[static_cast<std::size_t>(q) - 1];
    if (towerP == 0 && towerQ != 0) assign(p, towerQ);
    else if (towerP != 0 && towerQ == 0) assign(q, towerP);
  }
  for (std::size_t j = 0; j < count; ++j)
    if (towerOf[j] == 0 && CarriesMembers(model, static_cast<int>(j) + 1)) return true;
  return false;
}

int AssignNodesToTowers(CPTowPre& data) {
  const int floors = services::NaturalFloorCount();
  data.m_vFlrJDTow.resize(static_cast<std::size_t>(std::max(floors, 0)));
  int first = 0;
  const int last = std::min(floors, static_cast<int>(data.m_vFlrTow.size()));
  for (int floor = 1; floor <= last; ++floor)
    if (AssignFloorNodesToTowers(data, floor) && first == 0) first = floor;
  return first;
}

}  // namespace kvq::tower

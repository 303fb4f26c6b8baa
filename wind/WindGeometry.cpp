#include "wind/WindGeometry.h"

#include "building/KvqRooms.h"
#include "building/ModelRelationData.h"
#include "building/Parameters.h"
#include "services/GeometryHelpers.h"
#include "services/NaturalFloors.h"
#include "services/Pi.h"
#include "tower/Tower.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

namespace kvq::wind {

namespace {

constexpr int kBasementFloorsParameter = 106;
constexpr int kWindPlanAngleParameter = 622;
constexpr double kShadeBoundaryTolerance = 0.1;  // mm

using TowerFloorKey = std::pair<int, int>;

void SearchTops(int floor, int tower, float& top, int& topFloor, std::set<TowerFloorKey>& seen) {
  if (!seen.insert({floor, tower}).second) return;
  const StructureTowerInfo::STow* stow = StructureTowerInfo::GetSTow(floor, tower);
  if (stow == nullptr) return;
  const auto& up = stow->vUpTow;
  if (up.empty() || (up.size() == 1 && kvq::services::IsSpatialNaturalFloor(up.front().floor))) {
    float bottom = 0, thisTop = 0;
    if (StructureTowerInfo::GetTowerQ(floor, tower, bottom, thisTop) == 0) return;
    if (topFloor == 0 || thisTop > top) {
      top = thisTop;
      topFloor = floor;
    }
    return;
  }
  for (const kvq::tower::TowerLink& link : up) SearchTops(link.floor, link.tower, top, topFloor, seen);
}

// The joints (numbers) of the current floor that carry a member: both ends of every beam's and
// wall's grid line and of every brace, and the joint under every column.
std::set<int> MemberJoints(const ModelRelationData& host) {
  std::set<int> joints;
  auto addGrid = [&](int grid) {
    if (grid < 1 || static_cast<std::size_t>(grid) > host.grids.size()) return;
    joints.insert(host.grids[static_cast<std::size_t>(grid) - 1].jointI);
    joints.insert(host.grids[static_cast<std::size_t>(grid) - 1].jointJ);
  };
  for (const kvqhost::HostBeam& beam : host.beams) addGrid(beam.grid);
  for (const kvqhost::HostWall& wall : host.walls) addGrid(wall.grid);
  for (const kvqhost::HostBrace& brace : host.braces) {
    joints.insert(brace.jointI);
    joints.insert(brace.jointJ);
  }
  for (const kvqhost::HostColumn& column : host.columns) joints.insert(column.joint);
  std::erase_if(joints, [&](int j) { return j < 1 || static_cast<std::size_t>(j) > host.joints.size(); });
  return joints;
}

struct Spread {
  double low = std::numeric_limits<double>::max();
  double high = std::numeric_limits<double>::lowest();
  bool any = false;
  void Add(double v) {
    low = std::min(low, v);
    high = std::max(high, v);
    any = true;
  }
  double Width() const { return any ? high - low : 0.0; }
};

}  // namespace

std::optional<float> TowerBaseElevation(int floor, int tower) {
  const StructureTowerInfo::STow* current = StructureTowerInfo::GetSTow(floor, tower);
  if (current == nullptr) return std::nullopt;
  const int basements = kvqGetPvel(kBasementFloorsParameter)->Int();
  std::set<TowerFloorKey> seen = {{current->nFlr, current->nTow}};
  while (!current->vDownTow.empty()) {
    const kvq::tower::TowerLink& down = current->vDownTow.front();
    if (down.floor <= basements) break;
    const StructureTowerInfo::STow* below = StructureTowerInfo::GetSTow(down.floor, down.tower);
    if (below == nullptr || !seen.insert({down.floor, down.tower}).second) break;
    current = below;
  }
  float bottom = 0, top = 0;
  if (StructureTowerInfo::GetTowerQ(current->nFlr, current->nTow, bottom, top) == 0) return std::nullopt;
  return bottom;
}

void TowerTopSearch(int floor, int tower, float& top, int& topFloor) {
  std::set<TowerFloorKey> seen;
  SearchTops(floor, tower, top, topFloor, seen);
}

std::vector<int> TowerMemberJoints(int floor, int tower) {
  std::vector<int> joints;
  for (int j : MemberJoints(*Get()))
    if (StructureTowerInfo::GetJDTower(floor, JointRecord(j).id) == tower) joints.push_back(j);
  return joints;
}

std::pair<std::vector<float>, std::vector<float>> WidthsAndDepths(const std::vector<int>& joints,
                                                                  const std::vector<float>& angles) {
  std::pair<std::vector<float>, std::vector<float>> result;
  for (float angle : angles) {
    const double a = Radians(angle);
    const double s = std::sin(a), c = std::cos(a);
    Spread across, along;
    for (int j : joints) {
      const kvqhost::HostJoint& joint = JointRecord(j);
      across.Add(-s * joint.x + c * joint.y);
      along.Add(c * joint.x + s * joint.y);
    }
    result.first.push_back(static_cast<float>(across.Width()));
    result.second.push_back(static_cast<float>(along.Width()));
  }
  return result;
}

std::array<double, 2> TowerExtents(int floor, int tower) {
  const ModelRelationData& host = *Get();
  const std::set<int> joints = MemberJoints(host);
  if (joints.size() < 2) return {0.0, 0.0};
  const double theta = Radians(kvqGetPvel(kWindPlanAngleParameter)->Float() + 90.0);
  const double s = std::sin(theta), c = std::cos(theta);
  Spread across, along;
  for (int j : joints) {
    const kvqhost::HostJoint& joint = JointRecord(j);
    if (tower != 0 && StructureTowerInfo::GetJDTower(floor, joint.id) != tower) continue;
    across.Add(s * joint.y + c * joint.x);
    along.Add(c * joint.y - s * joint.x);
  }
  return {across.Width(), along.Width()};
}

void ShieldedWidths(int floor, const std::vector<int>& joints, const std::vector<double>& angles,
                    std::vector<float>& widths) {
  const auto& shades = GetTowerData()->m_mapShade;
  const auto found = shades.find(floor);
  if (found == shades.end() || found->second.empty() || angles.empty()) return;
  const ModelRelationData& host = *Get();
  widths.assign(angles.size(), 0.0f);
  for (std::size_t a = 0; a < angles.size(); ++a) {
    const double s = std::sin(Radians(angles[a])), c = std::cos(Radians(angles[a]));
    for (const kvq::tower::Polygon& polygon : found->second) {
      std::vector<double> xs, ys;
      for (const kvq::tower::PlanPoint& p : polygon) {
        xs.push_back(p.x);
        ys.push_back(p.y);
      }
      Spread spread;
      for (int j : joints) {
        if (j < 1 || static_cast<std::size_t>(j) > host.joints.size()) continue;
        const kvqhost::HostJoint& joint = JointRecord(j);
        if (PointPolygonRelationD(joint.x, joint.y, static_cast<int>(xs.size()), xs.data(), ys.data(),
                                  kShadeBoundaryTolerance) == 0)
          continue;
        spread.Add(static_cast<float>(c * joint.y - s * joint.x));
      }
      widths[a] += static_cast<float>(spread.Width());
    }
  }
}

float TowerHeightOf(const SpecialWindData& data, int tower) {
  const auto& table = data.TowerElevations;
  const auto found = table.find(tower);
  if ((table.size() == 1 && tower == 1) || found == table.end()) return data.BuildingHeight;
  return found->second[1] - found->second[0];
}

std::vector<int> RoomJointLoop(int room) {
  std::vector<int> edges(kRoomEdgeCapacity, 0);
  int count = 0;
  kvqGetRoomEdge(room, &count, edges.data(), kRoomEdgeCapacity);
  edges.resize(static_cast<std::size_t>(std::clamp(count, 0, kRoomEdgeCapacity)));
  const ModelRelationData& host = *Get();
  for (int grid : edges)
    if (grid < 1 || static_cast<std::size_t>(grid) > host.grids.size()) return {};
  if (edges.size() <= 2) return {};
  auto gridOf = [&](int grid) -> const kvqhost::HostGrid& { return host.grids[static_cast<std::size_t>(grid) - 1]; };

  std::vector<int> loop;
  const kvqhost::HostGrid& first = gridOf(edges[0]);
  const kvqhost::HostGrid& second = gridOf(edges[1]);
  const bool firstShared = first.jointI == second.jointI || first.jointI == second.jointJ;
  loop.push_back(firstShared ? first.jointJ : first.jointI);
  int current = firstShared ? first.jointI : first.jointJ;
  for (std::size_t e = 1; e < edges.size(); ++e) {
    const kvqhost::HostGrid& edge = gridOf(edges[e]);
    loop.push_back(current);
    current = current == edge.jointI ? edge.jointJ : edge.jointI;
  }
  return loop;
}

std::vector<std::pair<float, float>> RoomOutline(int room) {
  std::vector<std::pair<float, float>> outline;
  for (int joint : RoomJointLoop(room)) {
    const kvqhost::HostJoint& record = JointRecord(joint);
    outline.emplace_back(static_cast<float>(record.x), static_cast<float>(record.y));
  }
  return outline;
}

}  // namespace kvq::wind

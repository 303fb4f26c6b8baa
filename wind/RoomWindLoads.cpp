// The wind loads of rooms that carry room shape factors (roofs and canopies the wind lifts or
// presses): each such room's wind force, its area times the factor, is spread over the beams on its
// edges along the wind axis the data shows, as a line load taken off their second load component.
#include "building/KvqMembers.h"
#include "building/KvqRooms.h"
#include "building/ModelRelationData.h"
#include "building/Parameters.h"
#include "services/NaturalFloors.h"
#include "services/Pi.h"
#include "wind/TowerFloorWind.h"
#include "wind/WindGeometry.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace kvq::wind {

namespace {

constexpr int kBeamKind = 12;
constexpr int kDisplayX = 1;
constexpr double kLeastFactor = 0.001;
constexpr double kEdgeAngleWindow = 30;  // degrees

// Per grid line carrying beams, the beam (index into the floor's beams) whose ends stand highest.
std::map<int, std::size_t> TopBeamsByGrid(const ModelRelationData& host) {
  std::map<int, std::pair<std::size_t, long>> best;
  for (std::size_t b = 0; b < host.beams.size(); ++b) {
    int heightI = 0, heightJ = 0;
    kvqGetGJHHAll(kBeamKind, static_cast<int>(b + 1), &heightI, &heightJ);
    const long sum = static_cast<long>(heightI) + heightJ;
    auto [entry, added] = best.try_emplace(host.beams[b].grid, b, sum);
    if (!added && sum > entry->second.second) entry->second = {b, sum};
  }
  std::map<int, std::size_t> beams;
  for (const auto& [grid, choice] : best) beams[grid] = choice.first;
  return beams;
}

// Whether a grid line runs along the shown wind axis: within 30° of 0° or 180° for X, of 90° for Y.
bool RunsAlongShownAxis(double angleDegrees, int displayDirection) {
  const double a = std::fabs(angleDegrees);
  if (displayDirection == kDisplayX) return a <= kEdgeAngleWindow || a >= 180 - kEdgeAngleWindow;
  return std::fabs(a - 90) <= kEdgeAngleWindow;
}

double PolygonArea(const std::vector<std::pair<float, float>>& outline) {
  double twice = 0;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const auto& [x0, y0] = outline[i];
    const auto& [x1, y1] = outline[(i + 1) % outline.size()];
    twice += static_cast<double>(x0) * y1 - static_cast<double>(x1) * y0;
  }
  return std::fabs(twice) / 2;
}

// Takes the load off the beam's second component in the case, unless the engineer set that load.
void SubtractLoad(SpecialWindData& data, int floor, int caseId, int member, double load) {
  if (data.UserMemberLoadKeys.count({caseId, floor, member}) != 0) return;
  const auto lists = data.MemberLoads.find(caseId);
  if (lists == data.MemberLoads.end() || lists->second.size() < static_cast<std::size_t>(floor)) return;
  MemberLoad& value = lists->second[static_cast<std::size_t>(floor) - 1][member];
  value[1] = static_cast<float>(value[1] - load);
}

}  // namespace

void RoomWindLoads(SpecialWindData& data, int floor, const std::vector<double>& factors, double mu) {
  const int standard = kvq::services::NaturalFloorStandard(floor);
  if (standard < 1 || floor < 1) return;
  ModelRelationData& host = *Get();
  host.ReadFlr(standard);
  const std::map<int, std::size_t> topBeams = TopBeamsByGrid(host);
  const bool showsX = data.DisplayDirection == kDisplayX;
  const std::size_t factorIndex = showsX ? 0 : 2;
  const float directionFactor = factorIndex < factors.size() ? static_cast<float>(factors[factorIndex]) : 0.0f;
  const double w0 = kvqGetPvel(202)->Float();
  const std::int32_t floorId = kvq::services::NaturalFloorId(floor);

  for (int room = 1; room <= host.roomCount; ++room) {
    int roomId = 0;
    if (kvqGetRoomId(room, &roomId) == 0) continue;
    const auto shape = data.RoomShapeFactors.find({floorId, roomId});
    if (shape == data.RoomShapeFactors.end()) continue;
    const auto [positive, negative] = shape->second;
    if (std::fabs(positive) < kLeastFactor && std::fabs(negative) < kLeastFactor) continue;

    std::vector<int> edges(kRoomEdgeCapacity, 0);
    int count = 0;
    kvqGetRoomEdge(room, &count, edges.data(), kRoomEdgeCapacity);
    double length = 0;
    std::vector<int> loaded;
    for (int e = 0; e < std::clamp(count, 0, kRoomEdgeCapacity); ++e) {
      const int grid = edges[static_cast<std::size_t>(e)];
      const auto beam = topBeams.find(grid);
      if (beam == topBeams.end() || grid < 1 || static_cast<std::size_t>(grid) > host.grids.size()) continue;
      const kvqhost::HostGrid& line = host.grids[static_cast<std::size_t>(grid) - 1];
      const kvqhost::HostJoint& i = JointRecord(line.jointI);
      const kvqhost::HostJoint& j = JointRecord(line.jointJ);
      const double angle = std::atan2(j.y - i.y, j.x - i.x) * 180 / kvq::kPi;
      if (!RunsAlongShownAxis(angle, data.DisplayDirection)) continue;
      length += std::hypot(j.x - i.x, j.y - i.y);
      loaded.push_back(host.beams[beam->second].id);
    }
    if (length < 0.001) continue;
    const double area = PolygonArea(RoomOutline(room)) * 1e-6;
    const double plus = directionFactor * positive * mu * w0 * area / length * 1000;
    const double minus = directionFactor * negative * mu * w0 * area / length * 1000;
    for (const int member : loaded) {
      SubtractLoad(data, floor, showsX ? 101 : 103, member, plus);
      SubtractLoad(data, floor, showsX ? 102 : 104, member, minus);
    }
  }
}

}  // namespace kvq::wind

// The stairs of a floor as calculation members: the stair sub-beams (secondary beams marked for
// stairs), and per stair placed in a room its flights, walked corner by corner around the room,
// with the landings between them. The last flight ends at a stair sub-beam of its room; the first
// one starts at the sub-beam of the floor below when that is where its offset puts it.
#include "building/KvqMembers.h"
#include "building/KvqRooms.h"
#include "building/ModelRelationData.h"
#include "building/ModelRelationExport.h"
#include "generation/driver/CPProcSS.h"
#include "generation/loading/ElementMaterials.h"
#include "generation/loading/LoadingSteps.h"
#include "generation/loading/StairBuildContext.h"
#include "generation/loading/StairLanding.h"
#include "generation/loading/StairRecord.h"
#include "generation/loading/StairSubBeams.h"
#include "geometry/GeLine.h"
#include "model/Beam.h"
#include "model/DataStore.h"
#include "model/Node.h"
#include "services/GeometryHelpers.h"
#include "services/LogManager.h"
#include "resources/StringTable.h"
#include "resources/strings/LoadingStringIds.h"
#include "tower/Tower.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <vector>
#include "building/MemberKinds.h"

using namespace kvq::gen;

namespace {

constexpr int32_t kSameLevel = 50;  // mm: supports of a stair room this close stand alike
constexpr int32_t kNoLevel = 9999;
constexpr double kSnapReach = 1000.0;  // mm: the first flight's offset snaps to a sub-beam this near
constexpr double kFarOffset = 100000.0;
constexpr double kCrossingTolerance = 1.0;
constexpr std::size_t kMinimumCorners = 3;
// Kind 2 has its first flight centred and its second in two side runs; kind 3 the other way round.
constexpr int kCentredFirstKind = 2;
constexpr int kCentredSecondKind = 3;

// A room's corners in plan, in the host's order.
std::vector<StairPoint> RoomCorners(int32_t room) {
  std::vector<int> ids(kRoomEdgeCapacity);
  int count = 0;
  kvqGetRoomCorner(room, &count, ids.data());
  const ModelRelationData& host = *Get();
  std::vector<StairPoint> corners;
  for (int k = 0; k < count; ++k) {
    int floor = 0, kind = 0, number = 0;
    if (!kvqGetGJById(ids[static_cast<std::size_t>(k)], &floor, &kind, &number) || kind != -1 || number < 1 ||
        static_cast<std::size_t>(number) > host.joints.size())
      continue;
    const kvqhost::HostJoint& joint = host.joints[static_cast<std::size_t>(number - 1)];
    corners.push_back({joint.x, joint.y});
  }
  return corners;
}

std::vector<int32_t> RoomEdges(int32_t room) {
  std::vector<int> grids(kRoomEdgeCapacity);
  int count = 0;
  kvqGetRoomEdge(room, &count, grids.data());
  return {grids.begin(), grids.begin() + count};
}

// Walks the supports of the room's edges for the floor they stand on: first the walls on the edges
// in order, then the columns at the edges' joints, until supports lie more than 50 mm apart in
// level; the last floor found stands. Without one, the first floor below the stair's tower.
int StairLowerFloor(int floor, int32_t tower, const std::vector<int32_t>& edges) {
  const ModelRelationData& host = *Get();
  int lower = -1;
  int32_t level = kNoLevel;
  // Takes a support's level; false when it differs from the first one's.
  auto sameLevel = [&level](int32_t elevation) {
    if (level == kNoLevel) {
      level = elevation;
      return true;
    }
    return std::abs(elevation - level) <= kSameLevel;
  };
  std::set<int32_t> joints;
  for (const int32_t grid : edges) {
    if (grid < 1 || static_cast<std::size_t>(grid) > host.grids.size()) continue;
    joints.insert(host.grids[grid - 1].jointI);
    joints.insert(host.grids[grid - 1].jointJ);
    const int wall = kvqGetJJWGJ(kWallKind, grid);
    if (wall < 1 || static_cast<std::size_t>(wall) > host.walls.size()) continue;
    lower = StructModelRelationExport::GJDwFlr(kWallKind, floor, wall);
    if (!sameLevel(host.walls[wall - 1].bottom)) break;
  }
  for (const int32_t joint : joints) {
    const std::vector<int32_t> columns = host.JointColumn(joint);
    if (columns.empty()) continue;
    const int32_t column = columns.front();
    lower = StructModelRelationExport::GJDwFlr(kColumnKind, floor, column);
    if (!sameLevel(host.columns[static_cast<std::size_t>(column - 1)].bottom)) break;
  }
  if (lower >= 0) return lower;
  const StructureTowerInfo::STow* record = StructureTowerInfo::GetSTow(floor, tower);
  return record != nullptr && !record->vDownTow.empty() ? record->vDownTow.front().floor : 0;
}

// Distance from a point to the unbounded line through a and b.
double PerpDistanceToLine(StairPoint point, StairPoint a, StairPoint b) {
  double distance = 0.0, param = 0.0;
  geLine2d(a.x, a.y, b.x, b.y).GetPerpFoot(gePoint2d(point.x, point.y), distance, param);
  return std::fabs(distance);
}

// Distance from `end` back along the edge (start, end) to the nearest crossing with the room's
// stair sub-beams; none when every one of them runs parallel to the edge.
std::optional<double> TrimToSubBeams(const CPDataSS& store, const std::vector<int32_t>& subBeams, StairPoint start,
                                     StairPoint end) {
  std::optional<double> nearest;
  const float edge[4] = {static_cast<float>(start.x), static_cast<float>(start.y), static_cast<float>(end.x),
                         static_cast<float>(end.y)};
  for (const int32_t id : subBeams) {
    const auto [i, j] = BeamLine(store, *store.beams.Find(id));
    const float beam[4] = {static_cast<float>(i.x), static_cast<float>(i.y), static_cast<float>(j.x),
                           static_cast<float>(j.y)};
    float x = 0.0f, y = 0.0f;
    int32_t onEdge = 0, onBeam = 0;
    LineLineIntersect(edge, beam, x, y, onEdge, onBeam, kCrossingTolerance);
    if (onEdge == kvq::services::kCrossingParallel) continue;
    const double distance = Distance(end, {x, y});
    if (!nearest || distance < *nearest) nearest = distance;
  }
  return nearest;
}

class StairBuilder {
 public:
  StairBuilder(StairBuildContext& context, const FloorLoading& floor,
               const std::map<int32_t, std::vector<int32_t>>& roomSubBeams)
      : context_(context), floor_(floor), roomSubBeams_(roomSubBeams) {}

  void Build(int n) {
    StairRecord record;
    if (!record.Read(n) || record.FlightCount() == 0) return;
    corners_ = RoomCorners(record.room);
    const std::vector<int32_t> edges = RoomEdges(record.room);
    const ModelRelationData& host = *Get();
    if (corners_.size() < kMinimumCorners || edges.empty() || edges.front() < 1 ||
        static_cast<std::size_t>(edges.front()) > host.grids.size()) {
      LogWarning(LoadResString(kStrStairRoomUnusable).GetString(), floor_.floor, n, record.room);
      return;
    }
    const JointTower& tower = floor_.jointTowers[static_cast<std::size_t>(host.grids[edges.front() - 1].jointI - 1)];
    record_ = &record;
    placement_ = {&record, tower.tower, tower.bottom + record.HeightValue(0),
                  StairLowerFloor(floor_.floor, tower.tower, edges)};
    top_ = tower.top;
    const auto subBeams = roomSubBeams_.find(record.room);
    subBeams_ = subBeams != roomSubBeams_.end() ? &subBeams->second : nullptr;
    offset_ = record.definition.offset;
    for (int j = 0; j < record.FlightCount(); ++j) Flight(j);
    record_ = nullptr;
    placement_ = {};
  }

 private:
  StairPoint Corner(int c) const {
    const int count = static_cast<int>(corners_.size());
    return corners_[static_cast<std::size_t>(((c - 1) % count + count) % count)];
  }

  int StartCorner(int j) const {
    switch (record_->Start()) {
      case StairStart::kFirstCorner: return record_->startCorner;
      case StairStart::kConsecutiveCorner: return record_->startCorner + record_->Step() * j;
      default: return record_->startCorner + 2 * j;
    }
  }

  FlightCorners CornersFrom(int c) const {
    const int s = record_->Step();
    FlightCorners corners;
    corners.p[0] = Corner(c - s);
    corners.p[1] = Corner(c);
    corners.p[2] = Corner(c + s);
    corners.p[3] = Corner(c + 2 * s);
    return corners;
  }

  bool Trimmed() const { return subBeams_ != nullptr; }

  // The first flight's offset, snapped to the stair sub-beam of the floor below nearest to it.
  void SnapOffset(StairPoint start) {
    if (placement_.lowerFloor <= 0) return;
    std::vector<double> xs, ys;
    for (const StairPoint& p : corners_) {
      xs.push_back(p.x);
      ys.push_back(p.y);
    }
    double best = kFarOffset, snapped = 0.0;
    const CPDataSS& store = context_.store;
    for (const auto& [id, beam] : store.beams) {
      if (beam.floor != placement_.lowerFloor || beam.hostEntityId != 0 || beam.stairSubBeam == 0 ||
          !BeamMiddleInside(store, beam, xs, ys))
        continue;
      const auto [i, j] = BeamLine(store, beam);
      const double distance = PerpDistanceToLine(start, i, j);
      if (std::fabs(offset_ - distance) < best) {
        best = std::fabs(offset_ - distance);
        snapped = distance;
      }
    }
    if (std::fabs(offset_ - snapped) < kSnapReach) offset_ = snapped;
  }

  void Flight(int j) {
    const int count = record_->FlightCount();
    const bool last = j == count - 1;
    const int start = StartCorner(j);
    FlightCorners c = CornersFrom(start);
    StairPoint(&p)[4] = c.p;
    const double length = Distance(p[1], p[2]);
    if (length <= 0.0) return;
    const StairPoint along = Direction(p[1], p[2]);
    c.z1 = placement_.base + record_->LandingHeight(j);
    c.z2 = last ? top_ : placement_.base + record_->LandingHeight(j + 1);
    if (last && Trimmed()) {
      if (const std::optional<double> trim = TrimToSubBeams(context_.store, *subBeams_, p[1], p[2])) {
        p[2] = p[2] - along * *trim;
        p[3] = p[3] - along * *trim;
      }
    }
    if (j == 0) {
      SnapOffset(p[1]);
      p[1] = p[1] + along * offset_;
      p[0] = p[0] + along * offset_;
    }
    if (record_->HasPlacedFlights()) {
      if (j >= 1) {
        p[0] = p[0] + along * record_->HeightValue(j);
        p[1] = p[1] + along * record_->HeightValue(j);
      }
      if (!(last && Trimmed())) {
        const int nextOffset = j + 1 < count ? record_->HeightValue(j + 1) : 0;
        const StairPoint shift = along * (record_->LandingWidth(j + 1) - nextOffset);
        p[2] = p[2] + shift;
        p[3] = p[3] + shift;
      }
    } else if (j >= 1) {
      double shift = 0.0;
      if (record_->LandingCentred()) {
        shift = (length + record_->LandingWidth(j)) / 2.0;
      } else if (record_->TwoFlightsAroundLanding()) {
        shift = record_->LandingWidth(j);
      } else if (record_->LandingsByFlightWidth()) {
        shift = record_->FlightWidth(j);
      }
      p[0] = p[0] + along * shift;
      p[1] = p[1] + along * shift;
    }
    if (!last) {
      const StairPoint landingStart = BuildLanding(context_, placement_, j, c);
      p[3] = p[3] + (landingStart - p[2]);
      p[2] = landingStart;
    }
    Runs(j, c, start, length);
  }

  void Run(int j, const FlightCorners& corners) {
    BuildFlightSlabs(context_, *record_, j + 1, corners, placement_.lowerFloor, record_->room, placement_.tower);
  }

  // The runs of flight j: one, a centred one, two side runs, or a run from each end of the room.
  void Runs(int j, FlightCorners c, int start, double edgeLength) {
    const int kind = record_->Kind();
    const int flight = j + 1;
    if (record_->RunsFromBothEnds()) {
      Run(j, c);
      FlightCorners second = CornersFrom(start + 2);
      second.z1 = c.z1;
      second.z2 = c.z2;
      if (Trimmed()) {
        // Both shifts take the first run's edge length as their scale.
        const StairPoint edge = second.p[2] - second.p[1];
        if (const std::optional<double> trim = TrimToSubBeams(context_.store, *subBeams_, second.p[1], second.p[2])) {
          const StairPoint back = edge * (-*trim / edgeLength);
          second.p[2] = second.p[2] + back;
          second.p[3] = second.p[3] + back;
        }
        const StairPoint forward = edge * (offset_ / edgeLength);
        second.p[0] = second.p[0] + forward;
        second.p[1] = second.p[1] + forward;
      }
      Run(j, second);
      return;
    }
    const bool centred = (kind == kCentredFirstKind && flight == 1) || (kind == kCentredSecondKind && flight == 2);
    const bool sideRuns = (kind == kCentredFirstKind && flight == 2) || (kind == kCentredSecondKind && flight == 1);
    if (centred) {
      const StairPoint towards = Direction(c.p[1], c.p[0]);
      const double inset = (Distance(c.p[1], c.p[0]) - record_->FlightWidth(flight)) / 2.0;
      c.p[1] = c.p[1] + towards * inset;
      c.p[2] = c.p[2] + towards * inset;
      Run(j, c);
    } else if (sideRuns) {
      Run(j, c);
      FlightCorners other = c;
      other.p[0] = c.p[1];
      other.p[1] = c.p[0];
      other.p[2] = c.p[3];
      other.p[3] = c.p[2];
      Run(j, other);
    } else {
      Run(j, c);
    }
  }

  StairBuildContext& context_;
  const FloorLoading& floor_;
  const std::map<int32_t, std::vector<int32_t>>& roomSubBeams_;
  const StairRecord* record_ = nullptr;
  std::vector<StairPoint> corners_;
  StairPlacement placement_;
  int32_t top_ = 0;
  const std::vector<int32_t>* subBeams_ = nullptr;
  double offset_ = 0.0;
};

}  // namespace

namespace kvq::gen {

void LoadFloorStairs(CPProcSS& pipeline, StructureLoading& run) {
  int count = 0;
  kvqStairNum(&count);
  if (count <= 0) return;
  const std::vector<int32_t> subBeams = BuildStairSubBeams(pipeline, run);
  const auto roomSubBeams = SubBeamsOfRooms(*pipeline.data, subBeams);
  StairBuildContext context(
      *pipeline.data, run.stairTopNodes, run.nodeCounters, run.gridCounters,
      [&pipeline](CPGJ& element) { AssignElementMaterial(pipeline, element); }, run.current.floor, Get()->slabCount);
  StairBuilder builder(context, run.current, roomSubBeams);
  for (int n = 1; n <= count; ++n) builder.Build(n);
}

}  // namespace kvq::gen

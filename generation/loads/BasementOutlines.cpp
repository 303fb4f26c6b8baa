// Which side of a basement floor's walls faces the soil. The outer walls (by their special
// definition), all members, and the civil air-defence walls and beams each trace closed outlines in
// plan; a wall that runs along an outline edge in the edge's direction has the soil on side -1,
// against it on side +1. Outlines of outer walls that lie inside the first one are inner courts and
// give no edges.
#include "generation/loads/BasementSoil.h"

#include "building/KvqFloors.h"
#include "building/ModelRelationData.h"
#include "geometry/GePolygon.h"
#include "services/FloorGraph.h"
#include "specrecords/SpecialDefinitions.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace kvq::gen {

namespace {

using kvq::services::GraphPoint;
using kvq::services::GraphSegment;
using kvq::services::SegmentLoop;
using JointPair = std::pair<int32_t, int32_t>;
using DirectedEdges = std::set<JointPair>;

constexpr int kOuterWall = 1;
constexpr int kExposedWall = 2;
constexpr int64_t kDefaultLoadBase = 1000000;  // a default exposed-wall load is stored above this

// Joint pairs (smaller first) in the order they were first added.
class SegmentSet {
 public:
  // True when the pair was not there yet.
  bool Add(int32_t a, int32_t b) {
    const JointPair pair{std::min(a, b), std::max(a, b)};
    if (!known_.insert(pair).second) return false;
    segments_.push_back({pair.first, pair.second});
    return true;
  }
  const std::vector<GraphSegment>& Segments() const { return segments_; }

 private:
  std::set<JointPair> known_;
  std::vector<GraphSegment> segments_;
};

// The joint pair of a host grid line, or nothing for a number outside the floor's grid lines.
const kvqhost::HostGrid* GridOf(const ModelRelationData& host, int32_t grid) {
  if (grid < 1 || static_cast<std::size_t>(grid) > host.grids.size()) return nullptr;
  return &host.grids[static_cast<std::size_t>(grid - 1)];
}

struct FloorSegments {
  SegmentSet outer;
  SegmentSet airDefence;
};

FloorSegments ClassifyMembers(const ModelRelationData& host, BasementFloorWalls& walls) {
  FloorSegments sets;
  std::vector<SpecialDefine::SWall> records(host.walls.size());
  for (std::size_t k = 0; k < host.walls.size(); ++k) {
    GetSWall(host.walls[k].id, records[k]);
    const int kind = std::abs(static_cast<int>(records[k].wallKind));
    const kvqhost::HostGrid* grid = GridOf(host, host.walls[k].grid);
    if (grid == nullptr || (kind != kOuterWall && kind != kExposedWall)) continue;
    if (sets.outer.Add(grid->jointI, grid->jointJ) && records[k].wallKind == kExposedWall)
      walls.exposedWallLoads[static_cast<int32_t>(k + 1)] =
          static_cast<double>(static_cast<int64_t>(records[k].exposedWallLoad) % kDefaultLoadBase);
  }
  for (std::size_t k = 0; k < host.walls.size(); ++k) {
    if (std::abs(static_cast<int>(records[k].civilDefence)) != 1) continue;
    walls.airDefenceWalls.insert(static_cast<int32_t>(k + 1));
    if (const kvqhost::HostGrid* grid = GridOf(host, host.walls[k].grid))
      sets.airDefence.Add(grid->jointI, grid->jointJ);
  }
  for (const kvqhost::HostBeam& beam : host.beams) {
    SpecialDefine::SBeam record;
    GetSBeam(beam.id, record);
    const kvqhost::HostGrid* grid = GridOf(host, beam.grid);
    if (grid != nullptr && std::abs(static_cast<int>(record.civilDefence)) == 1)
      sets.airDefence.Add(grid->jointI, grid->jointJ);
  }
  return sets;
}

std::vector<std::vector<int32_t>> JointChains(const std::vector<GraphPoint>& points,
                                              const std::vector<GraphSegment>& segments) {
  std::vector<SegmentLoop> loops;
  TraceClosedPolygons(points, segments, kvq::services::kEnclosedFaces, loops, nullptr);
  std::vector<std::vector<int32_t>> chains;
  for (const SegmentLoop& loop : loops) {
    std::vector<int32_t> chain;
    SegmentLoopToNodes(segments, loop, chain);
    if (!chain.empty()) chains.push_back(std::move(chain));
  }
  return chains;
}

// The chain's edges, closing back to its first joint, each unless it or its reverse is there.
void AddEdges(const std::vector<int32_t>& chain, DirectedEdges& edges) {
  for (std::size_t k = 0; k < chain.size(); ++k) {
    const int32_t from = chain[k], to = chain[(k + 1) % chain.size()];
    if (!edges.contains({to, from})) edges.insert({from, to});
  }
}

gePoint2d JointPoint(const std::vector<GraphPoint>& points, int32_t joint) {
  if (joint < 1 || static_cast<std::size_t>(joint) > points.size()) return {};
  const GraphPoint& p = points[static_cast<std::size_t>(joint - 1)];
  return {p.x, p.y};
}

// Outer-wall outlines lying wholly inside the first one bound inner courts, not the basement.
std::vector<std::vector<int32_t>> WithoutInnerCourts(const std::vector<GraphPoint>& points,
                                                     std::vector<std::vector<int32_t>> chains) {
  if (chains.size() < 2) return chains;
  std::vector<gePoint2d> corners;
  for (const int32_t joint : chains.front()) corners.push_back(JointPoint(points, joint));
  const gePolygon2d reference(std::move(corners));
  const auto inside = [&](const std::vector<int32_t>& chain) {
    return std::all_of(chain.begin(), chain.end(),
                       [&](int32_t joint) { return reference.PtIn(JointPoint(points, joint)); });
  };
  chains.erase(std::remove_if(chains.begin() + 1, chains.end(), inside), chains.end());
  return chains;
}

int SideOn(const DirectedEdges& edges, int32_t i, int32_t k) {
  if (edges.contains({i, k})) return -1;
  if (edges.contains({k, i})) return 1;
  return 0;
}

}  // namespace

bool ReadBasementFloorWalls(int standardFloor, BasementFloorWalls& walls) {
  const ModelRelationData& host = *Get();
  const FloorSegments sets = ClassifyMembers(host, walls);
  std::vector<GraphPoint> points;
  std::vector<GraphSegment> members;
  CollectFloorGraph(points, members);
  const auto outerLoops = WithoutInnerCourts(points, JointChains(points, sets.outer.Segments()));
  const auto memberLoops = JointChains(points, members);
  if (outerLoops.empty() && memberLoops.empty() && walls.exposedWallLoads.empty()) return false;

  DirectedEdges outerEdges, airDefenceEdges;
  for (const auto& chain : outerLoops) AddEdges(chain, outerEdges);
  for (const auto& chain : memberLoops) AddEdges(chain, outerEdges);
  for (const auto& chain : JointChains(points, sets.airDefence.Segments())) AddEdges(chain, airDefenceEdges);

  for (int32_t j = 1; j <= static_cast<int32_t>(host.walls.size()); ++j) {
    const int32_t i = host.WallJointI(j), k = host.WallJointJ(j);
    if (const int side = SideOn(outerEdges, i, k)) walls.outerSide[j] = side;
    if (const int side = SideOn(airDefenceEdges, i, k)) walls.airDefenceSide[j] = side;
  }
  double values[2] = {0.0, 0.0};
  kvqGetRfhz(standardFloor, values);
  walls.airDefenceLoad = values[1];
  return true;
}

}  // namespace kvq::gen

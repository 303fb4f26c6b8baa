// The derived marks of walls (basement exterior wall candidates, material kind) and the opening of
// a wall that takes a coupling beam.
#include "specdef/DefaultRules.h"
#include "specdef/RuleInputs.h"

#include "building/KvqMembers.h"
#include "building/ModelRelationData.h"
#include "services/FloorGraph.h"
#include "services/Invariant.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

using namespace kvq::specdef;

namespace {

using JointPair = std::pair<std::int32_t, std::int32_t>;

constexpr std::uint32_t kExteriorCandidate = 1;
constexpr int kSteelMaterialCode = 5;
constexpr std::uint32_t kReinforcedConcrete = 1;
constexpr std::uint32_t kSteel = 2;
constexpr std::uint32_t kSteelPlateConcrete = 3;

// The smallest opening that takes a coupling beam: each side above 299 mm, the area above
// 269999 mm².
constexpr std::int32_t kSmallestOpeningSide = 300;
constexpr std::int64_t kSmallestOpeningArea = 270000;
// Position codes of an opening: 1 stands for the wall's first end, -1 for its second end.
constexpr std::int32_t kAtFirstEnd = 1;
constexpr std::int32_t kAtSecondEnd = -1;

JointPair Unordered(std::int32_t a, std::int32_t b) { return {std::min(a, b), std::max(a, b)}; }

bool IsSteelPlateWallType(std::int32_t type) { return type == 11 || type == 12 || type == 31; }

// The node pairs of the segments of the floor's outline.
std::set<JointPair> OutlineSegments() {
  std::vector<kvq::services::GraphPoint> points;
  std::vector<kvq::services::GraphSegment> segments;
  CollectFloorGraph(points, segments);
  std::vector<kvq::services::SegmentLoop> loops;
  TraceClosedPolygons(points, segments, kvq::services::kOuterBoundaries, loops, nullptr);
  std::set<JointPair> outline;
  for (const auto& loop : loops)
    for (std::int32_t s : loop) outline.insert(Unordered(segments[s - 1].a, segments[s - 1].b));
  return outline;
}

// On each outline segment, the wall that stands for it: the only one, else the first without
// eccentricity, else the first.
void MarkExteriorCandidates(SpecDefStore& store, const ModelRelationData& floor) {
  const std::set<JointPair> outline = OutlineSegments();
  std::map<JointPair, std::vector<std::size_t>> wallsOnSegment;
  for (std::size_t i = 0; i < floor.walls.size(); ++i) {
    const std::int32_t grid = floor.walls[i].grid;
    if (grid < 1 || static_cast<std::size_t>(grid) > floor.grids.size()) continue;
    const JointPair pair = Unordered(floor.grids[grid - 1].jointI, floor.grids[grid - 1].jointJ);
    if (outline.count(pair)) wallsOnSegment[pair].push_back(i);
  }
  for (const auto& [pair, walls] : wallsOnSegment) {
    auto centred =
        std::find_if(walls.begin(), walls.end(), [&](std::size_t i) { return floor.walls[i].eccentricity == 0; });
    store.walls[centred != walls.end() ? *centred : walls.front()].exteriorCandidate = kExteriorCandidate;
  }
}

std::uint32_t WallMaterialKind(const kvqhost::HostWallSect* section) {
  if (section && IsSteelPlateWallType(section->type)) return kSteelPlateConcrete;
  return section && section->material == kSteelMaterialCode ? kSteel : kReinforcedConcrete;
}

}  // namespace

void MarkWallMarks(SpecDefStore* store) {
  const ModelRelationData& floor = Relations();
  KVQ_ASSERT(store->walls.size() == floor.walls.size());
  for (SpecialDefine::SWall& wall : store->walls) wall.exteriorCandidate = 0;
  if (HasBasementFloor(CurrentStandardFloor())) MarkExteriorCandidates(*store, floor);
  for (std::size_t i = 0; i < floor.walls.size(); ++i)
    store->walls[i].materialKind = WallMaterialKind(WallSectionOf(floor.walls[i]));
}

namespace kvq::specdef {

std::optional<WallOpeningInfo> CouplingBeamOpening(int k) {
  const ModelRelationData& floor = Relations();
  if (k < 1 || static_cast<std::size_t>(k) > floor.walls.size()) return std::nullopt;
  std::array<WallOpeningInfo, kWallOpeningCapacity> openings{};
  int count = 0;
  kvqGetWallWndr(k, &count, openings.data(), kWallOpeningCapacity);
  if (count <= 0) return std::nullopt;
  const auto gridOf = [&](const WallOpeningInfo& o) {
    return o.number >= 1 && static_cast<std::size_t>(o.number) <= floor.openings.size()
               ? floor.openings[o.number - 1].grid
               : 0;
  };
  const std::int32_t wallGrid = floor.walls[k - 1].grid;
  const auto last = openings.begin() + std::min(count, kWallOpeningCapacity);
  auto own = std::find_if(openings.begin(), last, [&](const WallOpeningInfo& o) { return gridOf(o) == wallGrid; });
  const WallOpeningInfo& opening = own != last ? *own : openings.front();
  const std::int64_t area = static_cast<std::int64_t>(opening.width) * opening.height;
  if (opening.width < kSmallestOpeningSide || opening.height < kSmallestOpeningSide || area < kSmallestOpeningArea ||
      gridOf(opening) == 0)
    return std::nullopt;
  return opening;
}

float OpeningDistanceFromStart(const WallOpeningInfo& opening) {
  return static_cast<float>(opening.position == kAtFirstEnd ? 0 : opening.position);
}

}  // namespace kvq::specdef

int WallOpeningSpan(int k, float* fromStart, float* toEnd) {
  const std::optional<WallOpeningInfo> opening = CouplingBeamOpening(k);
  if (!opening) return 0;
  if (fromStart) *fromStart = OpeningDistanceFromStart(*opening);
  if (opening->position == kAtSecondEnd) {
    if (toEnd) *toEnd = 0.0f;
    return 1;
  }
  double length = 0.0;
  kvqGetd12(Relations().walls[k - 1].grid, &length);
  if (toEnd) *toEnd = static_cast<float>(length - OpeningDistanceFromStart(*opening) - opening->width);
  return 1;
}

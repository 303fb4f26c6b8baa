// Building the wall chains of a floor: from each wall end not yet in a chain, the walk along the
// collinear walls that may stand with it in one pier, up to a wall with a coupling-beam opening.
#include "specdef/DefaultRules.h"
#include "specdef/RuleInputs.h"
#include "specdef/WallChainGeometry.h"
#include "specdef/WallChains.h"

#include "building/KvqLoads.h"
#include "building/KvqMembers.h"
#include "building/ModelRelationData.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

using namespace kvq::specdef;

namespace {

// An opening closer than this to a wall end starts no chain at that end (mm).
constexpr float kLeastPierAtOpening = 50.0f;
// Walls whose directions differ by less than this (as lines) continue one another (degrees).
constexpr float kCollinearAngle = 0.5f;
// Tops and bottoms of walls in one chain differ by no more than this (mm).
constexpr int kLevelTolerance = 50;
// Loads of these types keep a wall out of every chain.
constexpr long kChainBreakingLoads[] = {75, 79};

// The coupling-beam opening of a wall as the chains read it.
struct OpeningSpan {
  bool present = false;
  float fromStart = 0.0f;
  float toEnd = 0.0f;
};

std::int32_t WallKindOf(int w, const std::vector<SpecialDefine::SWall>* walls) {
  if (walls && w >= 1 && static_cast<std::size_t>(w) <= walls->size()) return (*walls)[w - 1].wallKind;
  const kvqhost::HostWall* wall = NumberedRecord(Relations().walls, w);
  SpecialDefine::SWall stored;
  if (wall) GetSWall(wall->id, stored);
  return stored.wallKind;
}

std::int32_t SectionKind(const kvqhost::HostWall& wall) {
  const kvqhost::HostWallSect* section = WallSectionOf(wall);
  return section ? section->type : 0;
}

bool HasLevelTop(int w) {
  int heightI = 0, heightJ = 0;
  kvqGetGJHHAll(1, w, &heightI, &heightJ);
  return std::abs(static_cast<long long>(heightI) - heightJ) <= kLevelTolerance;
}

bool CarriesChainBreakingLoad(int w) {
  int count = 0;
  kvqGetLoad(1, w, &count, nullptr, nullptr, INT_MAX);
  if (count <= 0) return false;
  std::vector<int> cases(static_cast<std::size_t>(count)), definitions(static_cast<std::size_t>(count));
  kvqGetLoad(1, w, &count, cases.data(), definitions.data(), count);
  int definitionCount = 0;
  const kvqhost::HostLoadDef* table = nullptr;
  kvqGetLod(&definitionCount, &table);
  for (int k = 0; k < count; ++k) {
    if (table == nullptr || definitions[k] < 1 || definitions[k] > definitionCount) continue;
    const long type = std::lround(table[definitions[k] - 1].type);
    if (std::find(std::begin(kChainBreakingLoads), std::end(kChainBreakingLoads), type) !=
        std::end(kChainBreakingLoads))
      return true;
  }
  return false;
}

// One run of WallChainMap::Build over the current floor.
class ChainBuilder {
 public:
  ChainBuilder(WallChainMap& map, const std::vector<SpecialDefine::SWall>* walls)
      : map_(map), walls_(walls), floor_(Relations()), done_(floor_.walls.size()), spans_(floor_.walls.size()) {}

  void Run() {
    for (int d = 1; d <= static_cast<int>(floor_.walls.size()); ++d) {
      if ((Done(d, 0) && Done(d, 1)) || IsSkippedWall(floor_.walls[d - 1])) continue;
      StartFrom(d);
    }
  }

 private:
  bool& Done(int w, int end) { return done_[static_cast<std::size_t>(w - 1)][static_cast<std::size_t>(end)]; }

  const OpeningSpan& SpanOf(int w) {
    std::optional<OpeningSpan>& span = spans_[static_cast<std::size_t>(w - 1)];
    if (!span) {
      span.emplace();
      span->present = WallOpeningSpan(w, &span->fromStart, &span->toEnd) != 0;
    }
    return *span;
  }

  WallChain& Open(WallChainEntry first) {
    WallChain& chain = map_.chains[static_cast<int>(map_.chains.size()) + 1];
    chain.entries.push_back(first);
    return chain;
  }

  // The chains that start at the two ends of wall d.
  void StartFrom(int d) {
    const OpeningSpan opening = SpanOf(d);
    WallChain* wholeWall = nullptr;  // the chain of a wall without an opening, from its first end on
    for (int j = 0; j < 2; ++j) {
      if (Done(d, j)) continue;
      WallChain* chain = nullptr;
      if (opening.present) {
        if ((j == 0 ? opening.fromStart : opening.toEnd) < kLeastPierAtOpening) continue;
        chain = &Open({d, j + 1});
      } else {
        if (wholeWall == nullptr) wholeWall = &Open({d, kWholeWall});
        chain = wholeWall;
      }
      Walk(*chain, d, j);
      MarkDone(*chain, opening.present || j == 1);
    }
  }

  // The first wall at `joint` that continues wall c straight on, 0 when none does.
  int NextWall(int c, std::int32_t joint) const {
    const kvqhost::HostWall& current = floor_.walls[c - 1];
    const kvqhost::HostGrid* grid = NumberedRecord(floor_.grids, current.grid);
    for (std::int32_t w : floor_.JointWalls(joint)) {
      const kvqhost::HostWall* wall = NumberedRecord(floor_.walls, w);
      if (!wall || w == c || wall->grid == current.grid || IsSkippedWall(*wall)) continue;
      const kvqhost::HostGrid* other = NumberedRecord(floor_.grids, wall->grid);
      if (!other || IsArcGrid(*other) || wall->eccentricity != current.eccentricity) continue;
      const float angle = LineAngleBetween(GridDirection(*grid), GridDirection(*other));
      if (OnOneAxis(*grid, *other) || angle < kCollinearAngle || angle > 180.0f - kCollinearAngle) return w;
    }
    return 0;
  }

  // Appends the walls that continue wall d from its end j to the chain.
  void Walk(WallChain& chain, int d, int j) {
    const kvqhost::HostGrid* start = WallGrid(d);
    if (!start || IsArcGrid(*start)) return;
    int c = d;
    std::int32_t joint = j == 0 ? start->jointI : start->jointJ;
    for (;;) {
      const int next = NextWall(c, joint);
      if (next == 0 || !WallsChainable(c, next, walls_)) return;
      // Two walls that overlap could lead the walk back; a chain holds a wall once.
      if (std::any_of(chain.entries.begin(), chain.entries.end(),
                      [next](const WallChainEntry& e) { return e.wall == next; }))
        return;
      const OpeningSpan& opening = SpanOf(next);
      if (!opening.present)
        chain.entries.push_back({next, kWholeWall});
      else if (j == 1 && opening.fromStart > 0)
        chain.entries.push_back({next, kFirstEndPart});
      else if (j == 0 && opening.toEnd > 0)
        chain.entries.push_back({next, kSecondEndPart});
      if (opening.present) return;
      c = next;
      joint = OtherJoint(*WallGrid(c), joint);
    }
  }

  void MarkDone(const WallChain& chain, bool wholeWallsDone) {
    for (const WallChainEntry& e : chain.entries) {
      if (e.endCode != kSecondEndPart) Done(e.wall, 0) = true;
      if (e.endCode == kSecondEndPart || (e.endCode == kWholeWall && wholeWallsDone)) Done(e.wall, 1) = true;
    }
  }

  WallChainMap& map_;
  const std::vector<SpecialDefine::SWall>* walls_;
  const ModelRelationData& floor_;
  std::vector<std::array<bool, 2>> done_;
  std::vector<std::optional<OpeningSpan>> spans_;
};

}  // namespace

int WallsChainable(int a, int b, const std::vector<SpecialDefine::SWall>* walls) {
  const ModelRelationData& floor = Relations();
  const kvqhost::HostWall* first = NumberedRecord(floor.walls, a);
  const kvqhost::HostWall* second = NumberedRecord(floor.walls, b);
  if (!first || !second || SectionKind(*first) != SectionKind(*second)) return 0;
  for (int w : {a, b}) {
    const std::int64_t kind = Magnitude(WallKindOf(w, walls));
    if (kind == 1 || kind == 2) return 0;
  }
  if (!HasLevelTop(a) || !HasLevelTop(b)) return 0;
  if (std::abs(static_cast<long long>(first->bottom) - second->bottom) > kLevelTolerance) return 0;
  if (first->eccentricity != second->eccentricity) return 0;
  return CarriesChainBreakingLoad(a) || CarriesChainBreakingLoad(b) ? 0 : 1;
}

void WallChainMap::Build(const std::vector<SpecialDefine::SWall>* walls, int useWalls) {
  chains.clear();
  if (Relations().walls.empty()) return;
  ChainBuilder(*this, useWalls == 1 ? walls : nullptr).Run();
}

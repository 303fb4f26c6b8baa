// Wall chains of a standard floor: wall segments that continue one another across joints, in line,
// of one thickness and level with each other, strung into chains; a large opening cuts a chain so
// that each pier beside it is a link of its own.
#include "generation/loading/WallChains.h"

#include "building/KvqLoads.h"
#include "building/KvqMembers.h"
#include "building/ModelRelationData.h"
#include "generation/loading/HostGrids.h"
#include "generation/loading/PipelineGeometry.h"
#include "generation/loading/WallPanelOrder.h"
#include "generation/driver/CPProcSS.h"
#include "model/DataStore.h"
#include "model/Wall.h"
#include "specrecords/SpecialDefinitions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <vector>
#include "building/MemberKinds.h"

namespace {

using kvq::gen::GridDirection;
using kvq::gen::InLineWith;
using kvq::gen::OnArcAxis;
using Link = std::pair<int, int>;  // (wall number, end code)
using Chain = std::vector<Link>;

constexpr int kWholeWall = kWholeWallPart;
constexpr int kFirstEnd = kFirstEndPier;
constexpr int kSecondEnd = kSecondEndPier;
constexpr int32_t kLargeOpeningSide = 300;     // mm
constexpr int64_t kLargeOpeningArea = 269999;  // mm², exceeded
constexpr int32_t kPierAtEnd = 50;             // mm of wall beside an opening that make a pier
constexpr int32_t kLevelEnds = 50;             // mm between elevations that count as level
constexpr int32_t kPlateSection = 11;          // walls of this section kind join only each other
constexpr int kBasementExterior = 1;           // special wall kinds that never join a chain
constexpr int kExposedCivilDefence = 2;
constexpr int kChainBreakingLoads[] = {75, 79};  // host load types that keep a wall on its own

const kvqhost::HostWall& WallRecord(int wall) { return Get()->walls[static_cast<std::size_t>(wall - 1)]; }
const kvqhost::HostGrid& WallGrid(int wall) { return *kvq::gen::GridRecord(WallRecord(wall).grid); }
const kvqhost::HostWallSect* WallSection(int wall) { return Get()->WallSectObject(WallRecord(wall).sect); }
int32_t Thickness(int wall) {
  const kvqhost::HostWallSect* section = WallSection(wall);
  return section ? section->thickness : 0;
}

bool TopIsLevel(int wall) {
  int i = 0, j = 0;
  kvqGetGJHHAll(kWallKind, wall, &i, &j);
  return std::abs(i - j) <= kLevelEnds;
}

// The wall's opening (the first on its own grid line, else the first listed) when it is large.
const WallOpeningInfo* LargeOpening(int wall, std::vector<WallOpeningInfo>& openings) {
  openings.assign(kWallOpeningCapacity, {});
  int count = 0;
  kvqGetWallWndr(wall, &count, openings.data());
  openings.resize(static_cast<std::size_t>(std::clamp(count, 0, kWallOpeningCapacity)));
  if (openings.empty()) return nullptr;
  const auto& records = Get()->openings;
  auto chosen = std::find_if(openings.begin(), openings.end(), [&](const WallOpeningInfo& o) {
    return o.number >= 1 && static_cast<std::size_t>(o.number) <= records.size() &&
           records[static_cast<std::size_t>(o.number - 1)].grid == WallRecord(wall).grid;
  });
  if (chosen == openings.end()) chosen = openings.begin();
  const bool large = chosen->width >= kLargeOpeningSide && chosen->height >= kLargeOpeningSide &&
                     static_cast<int64_t>(chosen->width) * chosen->height > kLargeOpeningArea;
  return large && chosen->number != 0 ? &*chosen : nullptr;
}

bool CarriesChainBreakingLoad(int wall) {
  std::vector<int> cases(64), definitions(64);
  int count = 0;
  while (kvqGetLoad(kWallKind, wall, &count, cases.data(), definitions.data(), static_cast<int>(cases.size())) ==
         static_cast<int>(cases.size())) {
    cases.resize(cases.size() * 2);
    definitions.resize(cases.size());
  }
  int tableSize = 0;
  const kvqhost::HostLoadDef* table = nullptr;
  kvqGetLod(&tableSize, &table);
  for (int k = 0; k < count; ++k) {
    const int index = definitions[static_cast<std::size_t>(k)];
    if (table == nullptr || index < 1 || index > tableSize) continue;
    const long type = std::lround(table[index - 1].type);
    if (std::find(std::begin(kChainBreakingLoads), std::end(kChainBreakingLoads), type) !=
        std::end(kChainBreakingLoads))
      return true;
  }
  return false;
}

bool SpecialKindStandsAlone(int wall) {
  SpecialDefine::SWall record;
  GetSWallEntries(WallRecord(wall).id, record);
  const int kind = std::abs(static_cast<int>(record.wallKind));
  return kind == kBasementExterior || kind == kExposedCivilDefence;
}

}  // namespace

int WallLargeOpening(int wall) {
  std::vector<WallOpeningInfo> openings;
  const WallOpeningInfo* large = LargeOpening(wall, openings);
  return large ? large->number : 0;
}

int WallLargeOpeningPosition(int wall, int& startGap, int& endGap) {
  std::vector<WallOpeningInfo> openings;
  const WallOpeningInfo* large = LargeOpening(wall, openings);
  if (large == nullptr) return 0;
  double length = 0.0;
  kvqGetd12(WallRecord(wall).grid, &length);
  startGap = large->position;
  endGap = static_cast<int>(length - large->position - large->width);
  return 1;
}

namespace {

// What decides whether a wall may continue a chain with another, each read from the host once.
struct JoinFacts {
  bool plate = false;        // of the steel-plate section kind
  bool standsAlone = false;  // a basement exterior or exposed civil-defence wall
  bool topLevel = false;
  int32_t bottom = 0;
  int32_t thickness = 0;
  bool breakingLoad = false;  // carries a load of a type that keeps it on its own
};

JoinFacts JoinFactsOf(int wall) {
  const kvqhost::HostWallSect* section = WallSection(wall);
  return {section != nullptr && section->type == kPlateSection,
          SpecialKindStandsAlone(wall),
          TopIsLevel(wall),
          WallRecord(wall).bottom,
          Thickness(wall),
          CarriesChainBreakingLoad(wall)};
}

bool Joinable(const JoinFacts& a, const JoinFacts& b) {
  return a.plate == b.plate && !a.standsAlone && !b.standsAlone && a.topLevel && b.topLevel &&
         std::abs(a.bottom - b.bottom) <= kLevelEnds && a.thickness == b.thickness && !a.breakingLoad &&
         !b.breakingLoad;
}

}  // namespace

int WallsJoinable(int a, int b) { return Joinable(JoinFactsOf(a), JoinFactsOf(b)) ? 1 : 0; }

namespace {

// The openings of a wall as the chains see them: whether a large one cuts it, the lengths of wall
// before the first and after the last, mm, and the piers between the panels of a wall split
// between its openings.
struct ChainOpenings {
  bool large = false;
  int startGap = 0;
  int endGap = 0;
  std::vector<int> piersBetween;  // length of the pier after each panel but the last, mm
};

float StretchBefore(const CPWA& panel) { return kvq::gen::WallPartLength(panel, kFirstEndPier); }
float StretchAfter(const CPWA& panel) { return kvq::gen::WallPartLength(panel, kSecondEndPier); }

// A wall the loading split into panels has its openings where the panels keep them; any other
// wall has the host's large opening.
ChainOpenings OpeningsOf(const CPDataSS& store, int floor, int wall,
                         const std::map<std::pair<int32_t, int32_t>, std::vector<int32_t>>& panels) {
  ChainOpenings openings;
  const auto split = panels.find({floor, wall});
  if (split == panels.end() || split->second.size() < 2) {
    openings.large = WallLargeOpeningPosition(wall, openings.startGap, openings.endGap) != 0;
    return openings;
  }
  const std::vector<int32_t>& ids = split->second;
  openings.large = true;
  openings.startGap = static_cast<int>(StretchBefore(*store.walls.Find(ids.front())));
  openings.endGap = static_cast<int>(StretchAfter(*store.walls.Find(ids.back())));
  for (std::size_t g = 0; g + 1 < ids.size(); ++g)
    openings.piersBetween.push_back(
        static_cast<int>(StretchAfter(*store.walls.Find(ids[g])) + StretchBefore(*store.walls.Find(ids[g + 1]))));
  return openings;
}

// Placement flags of the floor's walls: whether each one's first and second end is in a chain.
class WallChainBuilder {
 public:
  WallChainBuilder(const CPDataSS& store, int floor, std::map<int, Chain>& chains)
      : chains_(chains),
        placed_(Get()->walls.size() + 1, {false, false}),
        openings_(Get()->walls.size() + 1),
        joinFacts_(Get()->walls.size() + 1) {
    const auto panels = kvq::gen::WallPanelsAlongWallsOf(store, floor);
    for (int k = 1; k < static_cast<int>(openings_.size()); ++k) openings_[k] = OpeningsOf(store, floor, k, panels);
  }

  void Build() {
    const int count = static_cast<int>(Get()->walls.size());
    for (int k = 1; k <= count; ++k) {
      if (WallSkipped(k) || (placed_[k][0] && placed_[k][1])) continue;
      const int startGap = openings_[k].startGap, endGap = openings_[k].endGap;
      const bool opening = openings_[k].large;
      int fromFirstEnd = 0;  // the chain started at the first end, 0 none
      for (int end : {kFirstEnd, kSecondEnd}) {
        if (placed_[k][end - 1]) continue;
        int chain = 0;
        if (opening) {
          if ((end == kFirstEnd ? startGap : endGap) < kPierAtEnd) continue;
          chain = NewChain({k, end});
        } else {
          chain = end == kSecondEnd && fromFirstEnd != 0 ? fromFirstEnd : NewChain({k, kWholeWall});
          if (end == kFirstEnd) fromFirstEnd = chain;
        }
        if (!OnArcAxis(WallGrid(k))) Walk(chains_[chain], k, end);
        MarkPlaced(chains_[chain], opening || end == kSecondEnd);
      }
    }
    // Each pier between two openings of a split wall stands between them on its own.
    for (int k = 1; k <= count; ++k) {
      if (WallSkipped(k)) continue;
      const std::vector<int>& piers = openings_[k].piersBetween;
      for (std::size_t g = 0; g < piers.size(); ++g)
        if (piers[g] >= kPierAtEnd) NewChain({k, kPierBetweenPanels + static_cast<int>(g)});
    }
  }

 private:
  int NewChain(Link first) {
    const int id = chains_.empty() ? 1 : chains_.rbegin()->first + 1;
    chains_[id] = {first};
    return id;
  }

  // The first wall at the joint that may continue the current one: another grid line, not on an
  // arc, of the same thickness, in line with it, and level with it.
  int Candidate(int current, int joint) const {
    const kvqhost::HostGrid& along = WallGrid(current);
    for (int32_t u : Get()->JointWalls(joint)) {
      if (u == current || WallSkipped(u) || WallRecord(u).grid == WallRecord(current).grid) continue;
      const kvqhost::HostGrid& grid = WallGrid(u);
      if (OnArcAxis(grid) || Thickness(u) != Thickness(current)) continue;
      if (!InLineWith(grid, along, GridDirection(along))) continue;
      if (!TopIsLevel(current) || std::abs(WallRecord(u).bottom - WallRecord(current).bottom) > kLevelEnds) continue;
      return u;
    }
    return 0;
  }

  void Walk(Chain& chain, int start, int end) {
    const bool front = end == kFirstEnd;
    int current = start;
    int joint = front ? WallGrid(start).jointI : WallGrid(start).jointJ;
    for (;;) {
      const int u = Candidate(current, joint);
      if (u == 0 || !Joinable(FactsOf(current), FactsOf(u))) return;
      if (std::any_of(chain.begin(), chain.end(), [u](const Link& link) { return link.first == u; })) return;
      if (openings_[u].large) {
        // Only the pier of u on this side joins.
        const int near = front ? kSecondEnd : kFirstEnd;
        if (!placed_[u][near - 1]) Add(chain, {u, near}, front);
        return;
      }
      if (placed_[u][0] || placed_[u][1]) return;
      Add(chain, {u, kWholeWall}, front);
      const kvqhost::HostGrid& grid = WallGrid(u);
      joint = grid.jointI == joint ? grid.jointJ : grid.jointI;
      current = u;
    }
  }

  // A wall meets the walls at both its ends as the chains are walked: its facts are read once.
  const JoinFacts& FactsOf(int wall) {
    std::optional<JoinFacts>& facts = joinFacts_[static_cast<std::size_t>(wall)];
    if (!facts) facts = JoinFactsOf(wall);
    return *facts;
  }

  static void Add(Chain& chain, Link link, bool front) {
    if (front)
      chain.insert(chain.begin(), link);
    else
      chain.push_back(link);
  }

  // A whole wall is placed at its first end, and at its second too once the chain has been walked
  // from a second end or was started by a pier.
  void MarkPlaced(const Chain& chain, bool bothEnds) {
    for (const auto& [wall, code] : chain) {
      if (code == kFirstEnd || code == kWholeWall) placed_[wall][0] = true;
      if (code == kSecondEnd || (code == kWholeWall && bothEnds)) placed_[wall][1] = true;
    }
  }

  std::map<int, Chain>& chains_;
  std::vector<std::array<bool, 2>> placed_;
  std::vector<ChainOpenings> openings_;  // by wall number
  std::vector<std::optional<JoinFacts>> joinFacts_;  // by wall number, read at a wall's first test
};

}  // namespace

void BuildWallChains(CPProcSS& pipeline, int floor, std::map<int, std::vector<std::pair<int, int>>>& chains) {
  WallChainBuilder(*pipeline.data, floor, chains).Build();
}

// The hand-made tower data through a re-analysis: collected, matched with the rebuilt towers,
// moved to their new numbers and put back.
#include "tower/HandMadeTowerData.h"

#include "tower/TowerLinkLists.h"
#include "tower/UserEditMarks.h"

#include <algorithm>
#include <optional>

using StructureTowerInfo::CPTowPre;
using StructureTowerInfo::STow;

namespace kvq::tower {

namespace {

// A hand-drawn enclosure replaces a found one that it overlaps by more than this.
constexpr float kOutlineMatch = 0.95f;

// Natural floor n's identifier; 0 for a floor the list does not have.
std::int32_t IdentifierOf(const std::vector<std::int32_t>& floorIds, int floor) {
  return floor >= 1 && static_cast<std::size_t>(floor) <= floorIds.size() ? floorIds[static_cast<std::size_t>(floor) - 1]
                                                                         : 0;
}

// The values the engineer set (above 0) replace the rebuilt ones.
template <class T>
void TakeSetValue(T& rebuilt, T handMade) {
  if (handMade > 0) rebuilt = handMade;
}

template <class T, std::size_t N>
void TakeSetValues(std::array<T, N>& rebuilt, const std::array<T, N>& handMade) {
  for (std::size_t i = 0; i < N; ++i) TakeSetValue(rebuilt[i], handMade[i]);
}

void Restore(STow& tower, const SavedTowerFloor& saved) {
  const STow& s = saved.tower;
  if (saved.marks & kMarkOutline) tower.vPoly = s.vPoly;
  if (saved.marks & kMarkStoreyHeight) tower.nTowH = s.nTowH;
  if (saved.marks & kMarkStoreyFlags) {
    tower.bJQ = s.bJQ;
    tower.bDBJQ = s.bDBJQ;
    tower.bGDC = s.bGDC;
    tower.bYBZ = s.bYBZ;
  }
  if (saved.marks & kMarkGrades) {
    TakeSetValue(tower.fColumnC, s.fColumnC);
    TakeSetValue(tower.fBeamC, s.fBeamC);
    TakeSetValue(tower.fWallC, s.fWallC);
    TakeSetValue(tower.fSlabC, s.fSlabC);
    TakeSetValue(tower.fBraceC, s.fBraceC);
    TakeSetValue(tower.nSteel, s.nSteel);
  }
  if (saved.marks & kMarkSeismicGrades) {
    TakeSetValues(tower.nKZ, s.nKZ);
    TakeSetValues(tower.nKZGZ, s.nKZGZ);
    TakeSetValues(tower.nSteelKZ, s.nSteelKZ);
    TakeSetValues(tower.nSteelKZGZ, s.nSteelKZGZ);
  }
  if (saved.marks & kMarkRebar) {
    TakeSetValues(tower.nRebar, s.nRebar);
    TakeSetValue(tower.fWallRho, s.fWallRho);
  }
}

void DropMergedLinks(std::vector<TowerLink>& links, const std::set<FloorTower>& merged) {
  links.erase(std::remove_if(links.begin(), links.end(),
                             [&](const TowerLink& link) { return merged.count({link.floor, link.tower}) != 0; }),
              links.end());
}

}  // namespace

HandMadeData CollectHandMadeData(const CPTowPre& data, const std::vector<std::int32_t>& floorIds) {
  HandMadeData handMade;
  for (const auto& [key, marks] : data.m_mapUserSet) {
    const auto named = std::find(floorIds.begin(), floorIds.end(), key.first);
    if (named == floorIds.end()) continue;
    const int floor = static_cast<int>(named - floorIds.begin()) + 1;
    const STow* tower = data.FindSTow(floor, key.second);
    if (tower == nullptr) continue;
    handMade.saved[{floor, key.second}] = {marks, *tower};
    if (marks & kMarkNumbers) {
      ++handMade.numberedByHand;
      handMade.manual = true;
    } else if (marks & kMarkMerged) {
      handMade.merged.insert({floor, key.second});
    } else if (marks & kMarkTowersByHand) {
      handMade.manual = true;
    }
  }
  return handMade;
}

void ApplyHandDrawnOutlines(const SavedTowerFloors& saved, int floor, std::map<std::int32_t, STow>& towers) {
  for (const auto& [key, record] : saved) {
    if (key.first != floor || !(record.marks & kMarkOutline)) continue;
    for (auto& [number, tower] : towers) {
      if (PolygonOverlapRatio(record.tower.vPoly, tower.vPoly) <= kOutlineMatch) continue;
      tower.vPoly = record.tower.vPoly;
      tower.nUserTow = key.second;
    }
  }
}

std::vector<KeptOutline> OutlinesOfFloor(const SavedTowerFloors& saved, int floor) {
  std::vector<KeptOutline> outlines;
  for (const auto& [key, record] : saved)
    if (key.first == floor) outlines.push_back({key.second, record.tower.vPoly});
  return outlines;
}

void MoveToRenumberedTowers(CPTowPre& data, SavedTowerFloors& saved, const std::vector<std::int32_t>& floorIds) {
  struct Move {
    int floor;
    std::int32_t from, to;
    SavedTowerFloor record;
    std::optional<std::int32_t> marks;
  };
  std::vector<Move> moves;
  std::set<FloorTower> taken;
  for (int floor = 1; floor <= static_cast<int>(data.m_vFlrTow.size()); ++floor) {
    for (const auto& [number, tower] : data.m_vFlrTow[static_cast<std::size_t>(floor) - 1]) {
      const std::int32_t drawn = tower.nUserTow;
      if (drawn == 0 || drawn == tower.nTow) continue;
      auto source = saved.find({floor, drawn});
      if (source == saved.end() || !taken.insert(source->first).second) continue;
      Move move{floor, drawn, tower.nTow, source->second, std::nullopt};
      auto marks = data.m_mapUserSet.find({IdentifierOf(floorIds, floor), drawn});
      if (marks != data.m_mapUserSet.end()) move.marks = marks->second;
      moves.push_back(std::move(move));
    }
  }
  for (const Move& move : moves) {
    saved.erase({move.floor, move.from});
    data.m_mapUserSet.erase({IdentifierOf(floorIds, move.floor), move.from});
  }
  for (Move& move : moves) {
    move.record.tower.nTow = move.to;
    saved[{move.floor, move.to}] = std::move(move.record);
    if (move.marks) data.m_mapUserSet[{IdentifierOf(floorIds, move.floor), move.to}] = *move.marks;
  }
}

void RestoreHandMadeData(CPTowPre& data, const SavedTowerFloors& saved) {
  for (const auto& [key, record] : saved)
    if (STow* tower = data.FindSTow(key.first, key.second)) Restore(*tower, record);
}

void RemoveMergedTowers(CPTowPre& data, const std::set<FloorTower>& merged) {
  if (merged.empty()) return;
  for (int floor = 1; floor <= static_cast<int>(data.m_vFlrTow.size()); ++floor) {
    auto& towers = data.m_vFlrTow[static_cast<std::size_t>(floor) - 1];
    std::vector<std::int32_t> erased;
    for (auto& [number, tower] : towers) {
      if (merged.count({floor, number}) == 0) continue;
      auto into = data.m_mapTowMerge.find({floor, number});
      if (into != data.m_mapTowMerge.end() && into->second != number) {
        auto target = towers.find(into->second);
        if (target != towers.end()) {
          for (const TowerLink& link : tower.vUpTow) AppendOnce(target->second.vUpTow, link);
          for (const TowerLink& link : tower.vDownTow) AppendOnce(target->second.vDownTow, link);
        }
      }
      erased.push_back(number);
    }
    for (std::int32_t number : erased) towers.erase(number);
  }
  for (auto& towers : data.m_vFlrTow)
    for (auto& [number, tower] : towers) {
      DropMergedLinks(tower.vUpTow, merged);
      DropMergedLinks(tower.vDownTow, merged);
    }
}

}  // namespace kvq::tower

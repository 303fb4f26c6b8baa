#pragma once
// What the engineer entered by hand on the tower floors, carried through a re-analysis: taken from
// the tower data before the towers are rebuilt, matched with the rebuilt towers, and put back.
#include "tower/TowerData.h"
#include "tower/TowerLinking.h"

#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace kvq::tower {

using FloorTower = std::pair<int, int>;  // (natural floor, tower)

// A tower floor as it was, with its marks.
struct SavedTowerFloor {
  int marks = 0;
  StructureTowerInfo::STow tower;
};
using SavedTowerFloors = std::map<FloorTower, SavedTowerFloor>;

struct HandMadeData {
  SavedTowerFloors saved;
  std::set<FloorTower> merged;  // marked as merged into another tower of their floor
  bool manual = false;          // towers made or numbered by hand: they are kept as they are
  int numberedByHand = 0;       // marked entries whose numbers were given by hand
};

// The marked tower floors that still exist, in the order of the marks. A mark is keyed by the
// host's floor identifier: it names the first natural floor with that identifier
// (floorIds[n - 1] is natural floor n's).
HandMadeData CollectHandMadeData(const StructureTowerInfo::CPTowPre& data, const std::vector<std::int32_t>& floorIds);

// A found enclosure that a hand-drawn one of the floor overlaps by more than 95 % takes the drawn
// enclosure, and remembers the drawn tower's number (nUserTow).
void ApplyHandDrawnOutlines(const SavedTowerFloors& saved, int floor,
                            std::map<std::int32_t, StructureTowerInfo::STow>& towers);

// The saved tower floors of one floor, as outlines that replace a spatial top floor's towers.
std::vector<KeptOutline> OutlinesOfFloor(const SavedTowerFloors& saved, int floor);

// The saved data and the marks of a hand-drawn tower move to the number the analysis gave its
// enclosure. All moves are taken from the state before any of them, so two towers that swap
// numbers swap their data.
void MoveToRenumberedTowers(StructureTowerInfo::CPTowPre& data, SavedTowerFloors& saved,
                            const std::vector<std::int32_t>& floorIds);

// Puts back, on every rebuilt tower floor that has a saved one, what its marks say was set by hand.
void RestoreHandMadeData(StructureTowerInfo::CPTowPre& data, const SavedTowerFloors& saved);

// Erases the tower floors marked as merged; the tower each merges into (m_mapTowMerge) takes its
// links, and no link names a merged tower floor any more.
void RemoveMergedTowers(StructureTowerInfo::CPTowPre& data, const std::set<FloorTower>& merged);

}  // namespace kvq::tower

#pragma once
// How the building is cut into one sub-model per tower: the tower floors where towers stand apart,
// which sub-model every tower floor belongs to (its own tower, or the podium below shared with
// others), the podium region of each sub-model, and the tower outlines per floor.
#include "services/ProjectFolders.h"

#include <map>
#include <utility>
#include <vector>

namespace kvq::gen {

// A closed plan polygon, mm.
struct PlanOutline {
  std::vector<float> x;
  std::vector<float> y;

  int Count() const { return static_cast<int>(x.size()); }
};

struct TowerSplit {
  // (floor, tower): the lowest floor of each separate tower or tower branch, in order.
  std::vector<std::pair<int, int>> splitFloors;
  // (floor, tower) of a tower floor → -W for the split floor of sub-model W and every tower floor
  // above it, +W for every tower floor below it (a podium W shares); insertion order within a key.
  ProjectFolders::TowerTable towerFloors;
  // Sub-model W → the outline of its split floor widened by the height below it (at least 15 m).
  std::map<int, PlanOutline> podiumRegions;
  // Sub-model W → the outline of its first split floor.
  std::map<int, PlanOutline> ownOutlines;
  // (natural floor, W) → the outline of the tower floors whose tower number belongs to W.
  std::map<std::pair<int, int>, PlanOutline> outlines;

  // The sub-model numbers, ascending.
  std::vector<int> SubModels() const;
};

// True when the tower floors of floors 1 to floorCount carry at least two tower numbers.
bool HasSeveralTowers(int floorCount);

// The split of a building of floorCount floors by the tower data.
TowerSplit SplitTowers(int floorCount);

}  // namespace kvq::gen

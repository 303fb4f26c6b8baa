#pragma once
// The tower data as the default rules ask it: which towers stand on a natural floor, in which tower
// a joint lies, and the flags of a tower storey; and bringing the tower data up to date. The tower
// subsystem, which sits above the definitions, installs the queries when the module is loaded;
// without them no floor has towers.
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace kvq::specdef {

// What the rules read of one tower on one natural floor.
struct TowerStorey {
  int bottomStrengthenedZone = 0;  // the flag of the shear walls' bottom strengthening zone
  bool strengthenedStorey = false;
};

// A test of a tower on a natural floor.
using TowerTest = std::function<bool(int naturalFloor, int tower)>;

struct TowerQueries {
  std::function<int(int naturalFloor)> towerCount;
  std::function<int(int naturalFloor, std::int32_t jointId)> jointTower;  // 0: in no tower
  std::function<std::optional<TowerStorey>(int naturalFloor, int tower)> storey;
  // Whether a tower linked to the storey (by either of its link lists) passes the test, asked
  // link after link until one does; false for a storey that does not exist. The rules ask it member
  // after member: it lists nothing of its own.
  std::function<bool(int naturalFloor, int tower, const TowerTest& test)> anyLinkedTower;
  // Reads the project's tower data, or builds it when the floors changed (the default pass's start).
  std::function<void()> initialise;
};

// Installs the queries; returns those installed before.
TowerQueries SetTowerQueries(TowerQueries queries);
// Brings the tower data up to date through the installed queries (nothing without them).
void InitialiseTowerData();

}  // namespace kvq::specdef

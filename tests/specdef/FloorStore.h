#pragma once
// Helpers of the default-rule tests: the definition store filled with the stored definitions of a
// floor, as the default pass reads them before it applies the rules; tower data the test makes up.
#include "specdef/SpecDef.h"

#include "building/ModelRelationData.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace specdeftest {

// Makes standard floor s current and reads the definitions of its members and slabs into the store.
// A wall of section code 37 keeps a record in its initial state, as the default pass leaves it.
inline void LoadFloor(SpecDefStore& store, int s) {
  ModelRelationData& floor = *Get();
  if (floor.naturalCount == nullptr) floor.ReadModel();
  floor.ReadFlr(s);
  store.beams.assign(floor.beams.size(), {});
  for (std::size_t i = 0; i < floor.beams.size(); ++i) GetSBeam(floor.beams[i].id, store.beams[i]);
  store.columns.assign(floor.columns.size(), {});
  for (std::size_t i = 0; i < floor.columns.size(); ++i) GetSColumn(floor.columns[i].id, store.columns[i]);
  store.braces.assign(floor.braces.size(), {});
  for (std::size_t i = 0; i < floor.braces.size(); ++i) GetSBrace(floor.braces[i].id, store.braces[i]);
  store.walls.assign(floor.walls.size(), {});
  for (std::size_t i = 0; i < floor.walls.size(); ++i) {
    const std::int32_t sect = floor.walls[i].sect;
    const bool skipped = sect >= 1 && sect <= floor.wallSectionCount && floor.wallSections[sect - 1].code == 37;
    if (!skipped) GetSWall(floor.walls[i].id, store.walls[i]);
  }
  store.slabs.assign(static_cast<std::size_t>(floor.slabCount), {});
  for (int k = 1; k <= floor.slabCount; ++k) {
    std::int32_t id = 0;
    floor.SlabHostId(k, id);
    GetSSlab(id, store.slabs[static_cast<std::size_t>(k - 1)]);
  }
}

// Towers made up by a test, installed for its length: per natural floor, the tower of every joint
// (by entity id) and the storeys.
class FakeTowers {
 public:
  FakeTowers() {
    kvq::specdef::TowerQueries queries;
    queries.towerCount = [this](int floor) {
      int count = 0;
      for (const auto& [key, storey] : storeys) count += key.first == floor ? 1 : 0;
      return count;
    };
    queries.jointTower = [this](int floor, std::int32_t joint) {
      auto it = jointTowers.find({floor, joint});
      return it == jointTowers.end() ? 0 : it->second;
    };
    queries.storey = [this](int floor, int tower) -> std::optional<kvq::specdef::TowerStorey> {
      auto it = storeys.find({floor, tower});
      if (it == storeys.end()) return std::nullopt;
      return it->second;
    };
    queries.anyLinkedTower = [this](int floor, int tower, const kvq::specdef::TowerTest& test) {
      auto it = links.find({floor, tower});
      if (it == links.end()) return false;
      return std::any_of(it->second.begin(), it->second.end(),
                         [&test](const std::pair<int, int>& link) { return test(link.first, link.second); });
    };
    previous_ = kvq::specdef::SetTowerQueries(queries);
  }
  ~FakeTowers() { kvq::specdef::SetTowerQueries(previous_); }
  FakeTowers(const FakeTowers&) = delete;
  FakeTowers& operator=(const FakeTowers&) = delete;

  std::map<std::pair<int, int>, kvq::specdef::TowerStorey> storeys;  // (natural floor, tower)
  std::map<std::pair<int, std::int32_t>, int> jointTowers;           // (natural floor, joint id)
  // The towers a storey is linked to, by (natural floor, tower).
  std::map<std::pair<int, int>, std::vector<std::pair<int, int>>> links;

 private:
  kvq::specdef::TowerQueries previous_;
};

}  // namespace specdeftest

// The stories of the ETABS model: the host's floors with their towers, put in rising order.
#include "building/ModelRelationData.h"
#include "export/common/CoordinateRounding.h"
#include "export/etabs/EtabsReading.h"
#include "model/DataStore.h"
#include "specrecords/SpecialDefinitions.h"
#include "tower/Tower.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <set>

namespace kvq::etabs {

namespace {

// The tower service writes a floor's towers into a buffer of the caller's: room for 100, or for
// every tower the floor has.
constexpr std::size_t kTowerRoom = 100;

std::vector<int> TowersOfFloor(int floor) {
  std::size_t room = kTowerRoom;
  if (kvq::tower::TowerDataExists()) {
    const auto& floors = ::GetTowerData()->m_vFlrTow;
    if (floor >= 1 && static_cast<std::size_t>(floor) <= floors.size())
      room = std::max(room, floors[static_cast<std::size_t>(floor) - 1].size());
  }
  std::vector<int> towers(room, 0);
  towers.resize(static_cast<std::size_t>(StructureTowerInfo::GetFzTower(floor, towers.data())));
  return towers;
}

// The host's height (mm) and bottom elevation (m) of natural floor n; zeros when it has none.
std::pair<int, double> HostFloor(const ModelRelationData& host, int n) {
  if (host.naturalCount == nullptr || n < 1 || n > *host.naturalCount || host.naturalHeights == nullptr ||
      host.baseElevations == nullptr)
    return {0, 0.0};
  return {host.naturalHeights[n - 1], host.baseElevations[n - 1]};
}

}  // namespace

void SequenceStories(std::map<int, EtabsStory>& floors, std::map<int, int>& floorStory) {
  std::vector<double> elevations;  // of the stories listed so far, by story index
  std::deque<int> removal;      // keys whose records are to go
  bool rising = true;
  const std::map<int, EtabsStory> original = floors;
  for (auto at = original.begin(); at != original.end(); ++at) {
    const auto& [floor, story] = *at;
    const double e = story.elevation;
    if (rising) {
      floorStory[floor] = floor;
      elevations.push_back(e);
      const auto next = std::next(at);
      rising = next == original.end() || next->second.elevation >= e;
      continue;
    }
    if (e > elevations.back()) {
      const int k = static_cast<int>(elevations.size());
      elevations.push_back(e);
      floorStory[floor] = k;
      EtabsStory moved = story;
      moved.number = k;
      floors[k] = moved;
      if (!removal.empty()) removal.pop_front();  // key k, just replaced
      removal.push_back(floor);
      continue;
    }
    int joined = 0;  // at or below the base: the base
    for (std::size_t j = 0; j + 1 < elevations.size(); ++j)
      if (elevations[j] < e && e <= elevations[j + 1]) {
        joined = static_cast<int>(j) + 1;
        break;
      }
    floorStory[floor] = joined;
    removal.push_back(floor);
  }
  for (int key : removal) floors.erase(key);
}

void ReadStories(EtabsModel& model, const CPDataSS& store) {
  ModelRelationData& host = *Get();
  if (host.naturalCount == nullptr) host.ReadModel();
  const int n = std::max(store.floorCount, 0);
  for (int i = n; i >= 0; --i) {
    EtabsStory story;
    story.number = i;
    if (i >= 1) {
      const auto [height, bottom] = HostFloor(host, i);
      story.height = height;
      story.elevation = kvq::exporter::NearestTenthMillimetre(bottom * 1000.0 + height);
    } else {
      story.elevation = kvq::exporter::NearestTenthMillimetre(HostFloor(host, 1).second * 1000.0);
    }
    story.towers = TowersOfFloor(std::max(i, 1));
    model.floors[i] = story;
  }
  SequenceStories(model.floors, model.floorStory);

  model.basementFloors = 0;
  for (int j = 1; j <= n; ++j)
    if (IsBasementFloor(j)) model.basementFloors = j;
  if (model.basementFloors == n) model.basementFloors = 0;

  std::set<int> towers;
  for (const auto& [key, story] : model.floors) towers.insert(story.towers.begin(), story.towers.end());
  model.towerCount = static_cast<int>(towers.size());
}

}  // namespace kvq::etabs

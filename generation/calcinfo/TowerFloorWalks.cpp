#include "generation/calcinfo/TowerFloorWalks.h"

#include "tower/Tower.h"

#include <algorithm>
#include <set>

namespace {

using Path = std::set<std::pair<int, int>>;

void CollectLinked(int floor, int tower, float& heightSum, TowerFloorList& list, int direction, Path& path) {
  const StructureTowerInfo::STow* at = StructureTowerInfo::GetSTow(floor, tower);
  if (!at) return;
  heightSum += static_cast<float>(at->nTowH);
  path.insert({floor, tower});
  for (const kvq::tower::TowerLink& link : direction == 1 ? at->vUpTow : at->vDownTow) {
    if (path.count({link.floor, link.tower})) continue;
    list.emplace_back(link.floor, link.tower);
    CollectLinked(link.floor, link.tower, heightSum, list, direction, path);
  }
  path.erase({floor, tower});
}

// A tower floor to climb into: it exists, sits on fewer than two tower floors and was not met on
// the way up.
const StructureTowerInfo::STow* ClimbInto(const kvq::tower::TowerLink& link, Path& path) {
  const StructureTowerInfo::STow* next = StructureTowerInfo::GetSTow(link.floor, link.tower);
  if (!next || next->vDownTow.size() >= 2 || !path.insert({link.floor, link.tower}).second) return nullptr;
  return next;
}

void CollectBranches(const StructureTowerInfo::STow* q, TowerFloorList& list, Path& path) {
  while (q) {
    if (q->vUpTow.size() >= 2) {
      const int tower = q->nTow;
      list.erase(std::remove_if(list.begin(), list.end(), [tower](const auto& entry) { return entry.second == tower; }),
                 list.end());
      for (const kvq::tower::TowerLink& link : q->vUpTow) {
        list.emplace_back(link.floor, link.tower);
        const StructureTowerInfo::STow* branch = ClimbInto(link, path);
        if (!branch) return;
        CollectBranches(branch, list, path);
      }
      return;
    }
    if (q->vUpTow.empty()) return;
    q = ClimbInto(q->vUpTow.front(), path);
  }
}

}  // namespace

void CollectLinkedTowerFloors(int floor, int tower, float& heightSum, TowerFloorList& list, int direction) {
  Path path;
  CollectLinked(floor, tower, heightSum, list, direction, path);
}

void CollectTowerBranches(const StructureTowerInfo::STow* q, TowerFloorList& list) {
  Path path;
  if (q) path.insert({q->nFlr, q->nTow});
  CollectBranches(q, list, path);
}

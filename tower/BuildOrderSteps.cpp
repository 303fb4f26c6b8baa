// The chains of floors the construction order follows, and the steps along one chain.
#include "tower/BuildOrderRules.h"

#include "building/ModelRelationExport.h"
#include "services/NaturalFloors.h"

#include <cstddef>

namespace kvq::tower {

namespace {

// Appends floor to chain `at` and follows the floors above it. The chains are addressed by index:
// a branch adds a chain, which moves the others.
void ExtendChain(std::vector<FloorChain>& chains, std::size_t at, int floor) {
  for (;;) {
    chains[at].push_back(floor);
    if (kvq::services::IsSpatialNaturalFloor(floor)) return;
    std::vector<std::int32_t> above;
    StructModelRelationExport::RelUpFlr(floor, above);
    if (above.empty()) return;
    for (std::size_t i = above.size() - 1; i >= 1; --i) {
      chains.push_back(chains[at]);
      ExtendChain(chains, chains.size() - 1, above[i]);
    }
    floor = above[0];
  }
}

}  // namespace

std::vector<FloorChain> ConstructionChains() {
  std::vector<FloorChain> chains;
  const int floors = kvq::services::NaturalFloorCount();
  for (int floor = 1; floor <= floors; ++floor) {
    std::vector<std::int32_t> below;
    if (StructModelRelationExport::RelDwFlr(floor, below) != 0) continue;
    chains.emplace_back();
    ExtendChain(chains, chains.size() - 1, floor);
  }
  return chains;
}

void StepChain(const FloorChain& chain, const StepRules& rules, std::vector<int>& steps) {
  const std::size_t length = chain.size();
  const std::size_t perStep = static_cast<std::size_t>(rules.floorsPerStep < 1 ? 1 : rules.floorsPerStep);
  int step = 0;
  std::size_t used = 0;
  while (used < length) {
    ++step;
    std::size_t count = 0;
    bool open = true;
    while (open && used + count < length) {
      const int floor = chain[used + count];
      steps[static_cast<std::size_t>(floor)] = step;
      ++count;
      if (rules.special.count(floor) != 0) {
        // Up to two more floors in this step; a special or supporting floor among them starts the
        // next group, in this same step.
        for (int more = 0; open && more < 2; ++more) {
          if (used + count >= length) {
            open = false;
            break;
          }
          const int next = chain[used + count];
          if (rules.special.count(next) != 0 || rules.supporting.count(next) != 0) {
            --step;
            open = false;
            break;
          }
          steps[static_cast<std::size_t>(next)] = step;
          ++count;
        }
        if (count >= perStep) open = false;
      } else if (rules.supporting.count(floor) != 0) {
        --step;  // the floor above joins this floor's step
        open = false;
      } else if (count >= perStep) {
        open = false;
      }
    }
    used += count;
  }
}

}  // namespace kvq::tower

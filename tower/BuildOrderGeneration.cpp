// The automatic construction order: the construction step of every natural floor, kept in
// analysis parameter 602 (its count first, then one step per floor).
#include "tower/BuildOrderRules.h"
#include "tower/TowerData.h"

#include "building/Parameters.h"
#include "building/ModelRelationExport.h"
#include "services/HostModelLink.h"
#include "services/NaturalFloors.h"

#include <algorithm>

namespace {

constexpr int kFloorsPerStepParameter = 635;
constexpr int kTransferFloorParameter = 105;

}  // namespace

namespace kvq::tower {

std::vector<int> FloorStepsTable(int floors) {
  std::vector<int> steps = kvqGetPvelIntTable(kFloorStepsParameter);
  steps.resize(static_cast<std::size_t>(floors) + 1, 0);
  steps[0] = floors;
  return steps;
}

}  // namespace kvq::tower

void StructureTowerInfo::CPTowPre::GenBuildOrder() {
  using namespace kvq::tower;
  const int floors = kvq::services::NaturalFloorCount();
  const int transferFloor = kvqGetPvel(kTransferFloorParameter)->Int();
  const BuildOrderRuleSets sets = FindBuildOrderRuleSets(transferFloor);

  StepRules rules;
  rules.floorsPerStep = std::max(1, kvqGetPvel(kFloorsPerStepParameter)->Int());
  rules.supporting = sets.supporting;
  for (int floor = 1; floor <= floors; ++floor)
    if (floor == transferFloor || sets.transfer.count(kvq::services::NaturalFloorStandard(floor)) != 0)
      rules.special.insert(floor);

  std::vector<int> steps = FloorStepsTable(floors);
  for (const FloorChain& chain : ConstructionChains()) StepChain(chain, rules, steps);

  // A spatial top floor standing on no floor is built last.
  std::vector<std::int32_t> below;
  if (floors > 0 && kvq::services::IsSpatialNaturalFloor(floors) &&
      StructModelRelationExport::RelDwFlr(floors, below) == 0)
    steps[static_cast<std::size_t>(floors)] = *std::max_element(steps.begin() + 1, steps.end()) + 1;

  kvqSetPvelTable(kvq::tower::kFloorStepsParameter, steps);
  SetSGCXStamp(0);
  kvq::services::SaveParameters();
}

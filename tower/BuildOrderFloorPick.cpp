// TOWER_SETSGCX: floors the engineer picks in the 3D tower view share one construction step; the
// floors above and below follow. A pick that changes a step stamps the order as hand-made.
#include "tower/BuildOrderRules.h"
#include "tower/Tower.h"
#include "tower/TowerPropertyView.h"

#include "building/ModelRelationExport.h"
#include "building/Parameters.h"
#include "host/CommandFunc.h"
#include "host/GraphicFunc.h"
#include "services/HostModelLink.h"
#include "services/ModuleInterface.h"
#include "services/NaturalFloors.h"
#include "resources/StringTable.h"
#include "resources/strings/TowerStringIds.h"

#include <algorithm>

namespace kvq::tower {

namespace {


// One walk up or down the floor relations from a floor, with its increment and the floors it moved.
class StepWalk {
 public:
  StepWalk(bool up, int increment, int marker, const std::set<int>& picked, std::vector<int>& steps)
      : up_(up), increment_(increment), marker_(marker), picked_(picked), steps_(steps) {}

  void From(int floor) {
    std::vector<std::int32_t> next;
    if (up_)
      StructModelRelationExport::RelUpFlr(floor, next);
    else
      StructModelRelationExport::RelDwFlr(floor, next);
    for (int g : next) {
      if (picked_.count(g) != 0 || g < 1 || static_cast<std::size_t>(g) >= steps_.size()) continue;
      if (up_ && g < floor && services::IsSpatialNaturalFloor(floor)) continue;
      if (!up_ && g > floor && services::IsSpatialNaturalFloor(g)) continue;
      if (!moved_.insert(g).second) continue;
      int& step = steps_[static_cast<std::size_t>(g)];
      if (step == marker_) increment_ = up_ ? 1 : -1;
      step += increment_;
      From(g);
    }
  }

 private:
  bool up_;
  int increment_;
  int marker_;
  const std::set<int>& picked_;
  std::vector<int>& steps_;
  std::set<int> moved_;
};

// The natural floors of the picked tower floors.
std::set<int> PickedFloors(const hoxSelection& selection) {
  std::set<int> floors;
  for (hoxEntityId id : selection.ids()) {
    hoxXDataDict xdata;
    GraphicFunc::GetXDataDictAt(id, xdata);
    if (const hoxXDataArray* key = xdata.GetXDataset(kTower3dSet)) floors.insert(key->at(0).I32());
  }
  return floors;
}

}  // namespace

bool JoinFloorSteps(const std::set<int>& picked, std::vector<int>& steps) {
  const std::vector<int> before = steps;
  auto stepOf = [&steps](int floor) -> int* {
    return floor >= 1 && static_cast<std::size_t>(floor) < steps.size() ? &steps[static_cast<std::size_t>(floor)]
                                                                        : nullptr;
  };
  int common = 0;
  for (int floor : picked)
    if (const int* step = stepOf(floor)) common = common == 0 ? *step : std::min(common, *step);
  for (int floor : picked) {
    int* step = stepOf(floor);
    if (step == nullptr) continue;
    const int shift = common - *step;
    *step = common;
    StepWalk(true, shift, common, picked, steps).From(floor);
    StepWalk(false, 0, common, picked, steps).From(floor);
  }
  if (steps.size() > 1) {
    const int lowest = *std::min_element(steps.begin() + 1, steps.end());
    if (lowest < 1)
      for (auto step = steps.begin() + 1; step != steps.end(); ++step) *step += 1 - lowest;
  }
  return steps != before;
}

}  // namespace kvq::tower

void OnCmdTOWER_SETSGCX() {
  using namespace kvq::tower;
  StructureTowerInfo::ShowTowerPropertyView(static_cast<int>(DisplayItem::kBuildOrder));
  CommandFunc::SetPreSelect(1);
  hoxSelection selection;
  if (CommandFunc::GetEntitiesM(selection, LoadResString(kStrBuildOrderPickFloors)) == 0) {
    std::vector<int> steps = FloorStepsTable(kvq::services::NaturalFloorCount());
    // Only a change makes the order hand-made: a cancelled or empty pick keeps the automatic order.
    if (JoinFloorSteps(PickedFloors(selection), steps)) {
      kvqSetPvelTable(kFloorStepsParameter, steps);
      kvq::services::SaveParameters();
      GetTowerData()->SetSGCXStamp(1);
    }
  }
  StructureTowerInfo::Draw3D();
}

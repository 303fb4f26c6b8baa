// The wind commands on members of the current floor, picked again and again until the engineer
// ends the pick.
#include "wind/Wind.h"

#include "host/XData.h"
#include "services/ModuleInterface.h"
#include "wind/WindDataEdits.h"

namespace {

// Every entity that carries a member identity may be picked, whatever its kind.
constexpr int kAnyKind = 0;

void DeleteWindOfEntity(hoxXDataDict& dict, PropValueMap&) {
  const hoxXDataArray* identity = dict.GetXDataset(kQotarSet);
  if (identity == nullptr || identity->size() < 2 || identity->at(1).I32() == 0) return;
  kvq::wind::DeleteMemberWind(*GetSpecialWind(), identity->at(1).I32());
}

}  // namespace

void OnCmdWIND_BEAMDEL() {
  EnterWindView();
  CPModuleInterface::PickPlanEntities(kAnyKind, {}, DeleteWindOfEntity, nullptr, L"");
  RedrawWindView();
}

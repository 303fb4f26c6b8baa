// One slab kind for every room of the current floor, or of every standard floor in use: elastic
// slab "3" (2), elastic slab "6" (3) or elastic membrane (4). The floors' slab definitions are
// rebuilt and the slabs of the current floor drawn again.
#include "specdef/view/ViewSupport.h"

#include "specdef/FloorScope.h"
#include "specdef/SpecDef.h"
#include "specdef/SpecDefStore.h"

using namespace kvq::specdef;

namespace {

constexpr int kElasticSlab3 = 2;
constexpr int kElasticSlab6 = 3;
constexpr int kElasticMembrane = 4;

void SetFloorSlabKind(int kind) {
  SetRoomSlabKinds(kind);
  GetSpecDefStore()->RefreshSlabDefs();
}

// Opens the view with the slabs as its kind, runs the change and draws the slabs.
template <class Change>
void WithSlabView(Change change) {
  EnterSpecView();
  SpecKindRedraw = [] { RedrawAllSlabDefs({}); };
  change();
  SpecKindRedraw();
}

}  // namespace

void SetSlabKindAllFloors(int kind) {
  WithSlabView([kind] { OnStandardFloors(UsedStandardFloors(), [kind](int) { SetFloorSlabKind(kind); }); });
}

void SetSlabKindCurrentFloor(int kind) {
  WithSlabView([kind] { SetFloorSlabKind(kind); });
}

void OnCmdSPECSLAB_ALL3() { SetSlabKindCurrentFloor(kElasticSlab3); }
void OnCmdSPECSLAB_ALL6() { SetSlabKindCurrentFloor(kElasticSlab6); }
void OnCmdSPECSLAB_ALLM() { SetSlabKindCurrentFloor(kElasticMembrane); }
void OnCmdSPECSLAB_ALLBD3() { SetSlabKindAllFloors(kElasticSlab3); }
void OnCmdSPECSLAB_ALLBD6() { SetSlabKindAllFloors(kElasticSlab6); }
void OnCmdSPECSLAB_ALLBDM() { SetSlabKindAllFloors(kElasticMembrane); }

// Slab model codes: the marks each slab derives from the floor (basement floor, inclined or mid
// slab, hole, thickness class), the default code of a slab the engineer has not set, and the
// refresh of a floor's room slabs after a slab command.
#include "specdef/DefaultRules.h"
#include "specdef/RuleInputs.h"
#include "specdef/SlabCodes.h"

#include "building/KvqRooms.h"
#include "building/ModelRelationData.h"
#include "building/WepModel.h"
#include "services/Invariant.h"

#include <algorithm>

using namespace kvq::specdef;

namespace {

constexpr int kSlabPreparation = 1024;
constexpr int kBasementSlabRuleParameter = 638;

// Thickness classes: a room of thickness 0 has no slab; a thickness up to 4 mm is a thin slab.
constexpr std::uint32_t kNormalSlab = 0;
constexpr std::uint32_t kNoSlab = 1;
constexpr std::uint32_t kThinSlab = 2;
constexpr int kThickestThinSlab = 4;

// A default is a negative code, so the last step of SlabDefaultRule can tell it from a positive
// one and set it anew. -11 is -(10 × 1 + 1), rigid block 1; -4 and -2 carry block number 0.
constexpr std::int32_t kRigidDefault = -11;
constexpr std::int32_t kMembraneDefault = -4;
constexpr std::int32_t kElasticThreeDefault = -2;

std::uint32_t ThicknessClass(int thickness) {
  if (thickness == 0) return kNoSlab;
  return thickness > kThickestThinSlab ? kNormalSlab : kThinSlab;
}

}  // namespace

namespace kvq::specdef {

std::vector<std::int32_t> LoadFloorSlabs(SpecDefStore& store) {
  const ModelRelationData& floor = Relations();
  std::vector<SpecialDefine::SSlab> slabs(static_cast<std::size_t>(std::max(floor.slabCount, 0)));
  // The marks come before the loop because SlabDefaultRule chooses the code by them.
  PrepareSlabMarks(&store, slabs);
  std::vector<std::int32_t> ids(slabs.size());
  for (std::size_t k = 0; k < slabs.size(); ++k) {
    floor.SlabHostId(static_cast<int>(k + 1), ids[k]);
    GetSSlab(ids[k], slabs[k]);
    SlabDefaultRule(slabs[k]);
  }
  // store.slabs keeps its old records until every new one has been through the default rule.
  store.slabs = std::move(slabs);
  return ids;
}

}  // namespace kvq::specdef

void PrepareSlabMarks(SpecDefStore*, std::vector<SpecialDefine::SSlab>& slabs) {
  const int s = CurrentStandardFloor();
  const bool basement = HasBasementFloor(s);
  wepModelFloor* model = FloorModelOf(s);
  if (model == nullptr) return;
  model->Prepare(kSlabPreparation);
  const int rooms = std::min(Relations().roomCount, static_cast<int>(slabs.size()));
  for (int i = 1; i <= rooms; ++i) {
    SpecialDefine::SSlab& slab = slabs[static_cast<std::size_t>(i - 1)];
    const wepSlab* fromModel = model->SlabAt(i - 1);
    slab.specialSlabMark = fromModel ? static_cast<std::uint32_t>(fromModel->SlabKind()) : 0;
    int hole = 0, thickness = 0;
    kvqRoomIsHole(i, &hole);
    kvqGetRoomThick(i, &thickness);
    slab.holeMark = hole != 0 ? 1 : 0;
    slab.thicknessClass = ThicknessClass(thickness);
    slab.basementMark = basement ? 1 : 0;
  }
  // Mid slabs follow the rooms and get mark 1, which sends them through the first branch of
  // SlabDefaultRule.
  for (std::size_t k = static_cast<std::size_t>(rooms); k < slabs.size(); ++k) slabs[k].specialSlabMark = 1;
}

// The order of the tests decides: a special slab is settled first, then a thin slab, then a hole
// or missing slab, then the basement rule. A thin slab without a hole is therefore rigid, while a
// thin special slab gets 0.
void SlabDefaultRule(SpecialDefine::SSlab& s) {
  const std::int32_t code = s.slabKindCode;
  const std::int64_t magnitude = Magnitude(code);
  const bool hole = s.holeMark != 0;
  if (s.specialSlabMark != 0) {
    // The whole magnitude is compared here, not its last digit, so 3 and 4 stay but 13 becomes -4.
    if (hole || s.thicknessClass != kNormalSlab)
      s.slabKindCode = 0;
    else if (magnitude != kElasticSixDigit && magnitude != kMembraneDigit)
      s.slabKindCode = kMembraneDefault;
    return;
  }
  if (!hole && s.thicknessClass == kThinSlab) {
    s.slabKindCode = kRigidDefault;
    return;
  }
  if (hole || s.thicknessClass == kNoSlab) {
    s.slabKindCode = 0;
    return;
  }
  // On a basement floor with the parameter set, even positive codes can change: 3 becomes -2, 12
  // stays for its last digit 2, and 21 becomes -11.
  if (s.basementMark != 0 && IntParameter(kBasementSlabRuleParameter) != 0) {
    if (magnitude == kElasticSixDigit && s.thicknessClass == kNormalSlab)
      s.slabKindCode = kElasticThreeDefault;
    else if (magnitude % 10 != kElasticThreeDigit)
      s.slabKindCode = kRigidDefault;
    return;
  }
  // A positive code such as 21 stays; 0 and negative codes restart from -11.
  if (code <= 0) s.slabKindCode = kRigidDefault;
}

void SpecDefStore::RefreshSlabDefs() {
  const std::vector<std::int32_t> ids = LoadFloorSlabs(*this);
  // Blocks are numbered after the defaults are in place and before the rooms are written, so the
  // host receives the numbered codes.
  BuildRigidSlabBlocks(this);
  const std::size_t rooms = std::min(static_cast<std::size_t>(std::max(Relations().roomCount, 0)), slabs.size());
  for (std::size_t k = 0; k < rooms; ++k) PutSSlab(ids[k], slabs[k]);
}

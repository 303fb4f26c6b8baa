// Setters of slab, brace and wall records that pick commands install.
#include "specdef/commands/SpecSetters.h"

#include "specdef/commands/ChangeRules.h"
#include "specdef/picks/SpecDefSetProp.h"

using namespace SpecialDefine;

namespace kvq::specdef {

namespace {

constexpr std::int16_t kRigidSlab = 1;
constexpr std::int16_t kElasticSlab3 = 2;
constexpr std::int16_t kElasticSlab6 = 3;
constexpr std::int16_t kElasticMembrane = 4;
constexpr std::int16_t kSolidSlab = 5;
constexpr std::size_t kFoundationStiffness = 6;
constexpr std::int32_t kTensionOnly = 1;

}  // namespace

void SetRigidSlab(SSlab& slab) { slab.slabKindCode = kRigidSlab; }
void SetElasticSlab3(SSlab& slab) { slab.slabKindCode = kElasticSlab3; }
void SetElasticSlab6(SSlab& slab) { slab.slabKindCode = kElasticSlab6; }
void SetElasticMembrane(SSlab& slab) { slab.slabKindCode = kElasticMembrane; }
void SetSolidSlab(SSlab& slab) { slab.slabKindCode = kSolidSlab; }

void SetSlabFoundation(SSlab& slab, const COleVariant& value) {
  slab.slabKindCode = kElasticSlab6;
  StoreEnteredValue(value, slab.values[kFoundationStiffness]);
}

void ToggleTensionOnlyBrace(SBrace& brace) { brace.forceMode = Toggled(brace.forceMode, kTensionOnly); }

void ToggleBucklingRestrainedPlate(SWall& wall) {
  wall.bucklingRestrainedPlate = wall.bucklingRestrainedPlate == 0 && wall.steelGrade != 0 ? 1 : 0;
}

}  // namespace kvq::specdef

// Setters of member and slab records that pick commands and the member panel install.
#include "specdef/commands/SpecSetters.h"

#include "specdef/commands/ChangeRules.h"
#include "specdef/RuleInputs.h"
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
constexpr int kRedistributionFactorParameter = 501;
constexpr std::int32_t kNoTransferBeam = 3;
constexpr std::int32_t kAirRaidWall = 2;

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

void ToggleBeamAirDefence(SBeam& beam) { beam.civilDefence = CivilDefenceFlipped(beam.civilDefence); }
void ToggleBraceAirDefence(SBrace& brace) { brace.civilDefence = CivilDefenceFlipped(brace.civilDefence); }
void ToggleColumnAirDefence(SColumn& column) { column.civilDefence = CivilDefenceFlipped(column.civilDefence); }
void ToggleWallAirDefence(SWall& wall) { wall.civilDefence = CivilDefenceFlipped(wall.civilDefence); }

void ToggleCraneBeam(SBeam& beam) { beam.craneBeam = YesNoFlipped(beam.craneBeam); }
void ToggleEnergyBeam(SBeam& beam) { beam.dissipativeBeam = Switched(beam.dissipativeBeam); }
void TogglePortalBeam(SBeam& beam) { beam.portalFrameBeam = Switched(beam.portalFrameBeam); }

void ToggleNonRedistributed(SBeam& beam) {
  if (beam.noRedistribution == 1 || beam.noRedistribution == -1) {
    beam.noRedistribution = 2;
    if (beam.redistributionFactor < 0) beam.redistributionFactor = -FloatParameter(kRedistributionFactorParameter);
    return;
  }
  beam.noRedistribution = 1;
  if (beam.redistributionFactor < 0) beam.redistributionFactor = -1.0f;
}

void SetBeamLinkRebar(SBeam& beam, std::int32_t form) {
  if (beam.couplingRebarForm == form) {
    beam.couplingRebarForm = 0;
    return;
  }
  beam.couplingRebarForm = form;
  if (Magnitude(beam.couplingBeam) != 1) beam.ToggleLinkBeam();
}

void SetTransferBeamType(SBeam& beam, std::int32_t type) {
  if (Magnitude(beam.transferBeam) == type) {
    beam.transferBeam = kNoTransferBeam;
    return;
  }
  beam.transferBeam = type;
  beam.couplingBeam = 0;
  if (beam.stiffnessFactor < 0) beam.stiffnessFactor = -1.0f;
}

void ToggleBraceCornerColumn(SBrace& brace) { brace.cornerColumn = Switched(brace.cornerColumn); }
void ToggleBraceHorizontalTransfer(SBrace& brace) { brace.horizontalTransfer = Switched(brace.horizontalTransfer); }

void ToggleCornerColumn(SColumn& column) { column.cornerColumn = YesNoFlipped(column.cornerColumn); }
void ToggleTransferColumn(SColumn& column) { column.transferColumn = Switched(column.transferColumn); }
void TogglePortalColumn(SColumn& column) { column.portalFrameColumn = Switched(column.portalFrameColumn); }
void ToggleColumnHorizontalTransfer(SColumn& column) {
  column.horizontalTransfer = Switched(column.horizontalTransfer);
}
void ToggleSiloColumn(SColumn& column) { column.siloSupport = Switched(column.siloSupport); }

void ToggleAirRaidWall(SWall& wall) { wall.wallKind = Magnitude(wall.wallKind) == kAirRaidWall ? 0 : kAirRaidWall; }

void SetWallLinkRebar(SWall& wall, std::int32_t form) {
  if (wall.openingBeamRebarForm == form) {
    wall.openingBeamRebarForm = 0;
    return;
  }
  if (!wall.hasOpeningBeam) return;
  wall.openingBeamRebarForm = form;
  wall.openingBeamSlits = 0;
}

void SetWallLinkSlits(SWall& wall, const COleVariant& value) {
  std::int32_t slits = 0;
  if (!StoreEnteredValue(value, slits)) return;
  if (slits != 0 && !wall.hasOpeningBeam) return;
  wall.openingBeamSlits = slits;
  if (slits != 0) wall.openingBeamRebarForm = 0;
}

}  // namespace kvq::specdef

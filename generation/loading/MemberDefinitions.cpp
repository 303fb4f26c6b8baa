// The special definitions of members reach the analysis elements here and nowhere else: end codes
// and end releases of bars, transfer and coupling beams, basement walls and slab kinds.
#include "generation/loading/MemberDefinitions.h"

#include "generation/Generation.h"
#include "generation/driver/CPProcSS.h"
#include "model/Beam.h"
#include "model/Brace.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/ElementTypeCode.h"
#include "model/Slab.h"
#include "model/Wall.h"
#include "specrecords/SpecialDefinitions.h"
#include "tower/Tower.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <utility>

namespace {

constexpr int kMemberDofCount = 6;
constexpr int kR1 = 3;  // places of the rotational components R1 and R2 in an end's six
constexpr int kR2 = 4;
constexpr float kZero = 0.001f;
constexpr int32_t kHinge = 1;
constexpr int32_t kSwitchedOffCode = 3;  // a beam end code set and switched off again
constexpr int32_t kReadAsFixed = 2;      // a brace end code the brace does not release
constexpr int32_t kElasticSlab = 3;

// The release record of one end (0 end i, 1 end j) when any of its six flags is set.
// Most ends release nothing: the record is made only for an end that does.
std::shared_ptr<CPBar::SEndRelease> EndRelease(const SpecialDefine::SEndRig& rig, int end) {
  const auto* flags = &rig.dofFlags[end * kMemberDofCount];
  if (std::none_of(flags, flags + kMemberDofCount, [](const auto flag) { return flag == 1; })) return nullptr;
  auto release = std::make_shared<CPBar::SEndRelease>();
  release->kind = rig.endRigMode;
  for (int c = 0; c < kMemberDofCount; ++c) {
    release->released[c] = rig.dofFlags[end * kMemberDofCount + c];
    release->values[c] = rig.dofValues[end * kMemberDofCount + c];
  }
  return release;
}

void ApplyEndStiffness(CPBar& bar) {
  SpecialDefine::SEndRig rig;
  GetSEndRig(bar.hostEntityId, rig);
  if (auto release = EndRelease(rig, 0)) bar.endReleaseI = std::move(release);
  if (auto release = EndRelease(rig, 1)) bar.endReleaseJ = std::move(release);
}

// A beam end whose end stiffness frees R1 and R2 (both flagged, with zero values) is hinged.
int32_t BeamEndCode(int32_t stored, const std::shared_ptr<CPBar::SEndRelease>& release) {
  int32_t code = std::abs(stored) == kSwitchedOffCode ? 0 : std::abs(stored);
  if (release && release->released[kR1] == 1 && std::fabs(release->values[kR1]) < kZero &&
      release->released[kR2] == 1 && std::fabs(release->values[kR2]) < kZero)
    code = kHinge;
  return code;
}

void ApplyBeamDefinition(CPBE& beam) {
  SpecialDefine::SBeam record;
  GetSBeamEntries(beam.hostEntityId, record);
  beam.endCodeI = BeamEndCode(record.leftEndRestraint, beam.endReleaseI);
  beam.endCodeJ = BeamEndCode(record.rightEndRestraint, beam.endReleaseJ);
  const int32_t transfer = std::abs(record.transferBeam);
  beam.specialKind = transfer == 1 || transfer == 2 ? transfer : 0;
  if (beam.specialKind == 0) beam.couplingBeam = std::abs(record.couplingBeam) == 1 ? 1 : 0;
  beam.shellConversion = record.shellModel;
  beam.stiffAmplify = std::fabs(record.stiffnessFactor);
  beam.specialCode = record.plasticDissipative;
}

void ApplyColumnDefinition(CPCL& column, const SpecialDefine::SColumn& record) {
  column.endCodeI = record.topEndRestraint;
  column.endCodeJ = record.bottomEndRestraint;
}

// End i of a brace is its upper end: a brace whose node j lies higher has its codes and releases
// exchanged. An end node missing from the store counts at elevation 0 (nothing is made for it).
void ApplyBraceDefinition(CPDataSS& store, CPBR& brace) {
  SpecialDefine::SBrace record;
  GetSBraceEntries(brace.hostEntityId, record);
  brace.endCodeI = record.topEndRestraint == kReadAsFixed ? 0 : record.topEndRestraint;
  brace.endCodeJ = record.bottomEndRestraint == kReadAsFixed ? 0 : record.bottomEndRestraint;
  auto elevation = [&store](int32_t node) {
    const CPJD* found = store.FindNode(node);
    return found ? found->z : 0.0f;
  };
  if (brace.gridLine && elevation(brace.gridLine->nodeJ) > elevation(brace.gridLine->nodeI)) {
    std::swap(brace.endCodeI, brace.endCodeJ);
    std::swap(brace.endReleaseI, brace.endReleaseJ);
  }
}

void ApplyWallDefinition(CPWA& wall) {
  SpecialDefine::SWall record;
  GetSWallEntries(wall.hostEntityId, record);
  const int32_t kind = std::abs(record.wallKind);
  wall.basementKind = kind == 1 || kind == 2 ? kind : 0;
  wall.wallBeamFactor = record.openingBeamStiffness;
  wall.auxInt1 = record.openingBeamSlits;
  wall.auxFloat1 = std::fabs(record.steelPlateStiffness);
}

void ApplySlabDefinition(CPSB& slab, bool allElastic) {
  SpecialDefine::SSlab record;
  GetSSlab(slab.hostEntityId, record);
  const int32_t code = std::abs(record.slabKindCode);
  slab.slabKind = code % 10;
  slab.slabSubKind = code / 10;
  if (slab.hostEntityId > 0 && slab.slabKind > 0 && allElastic) {
    slab.slabKind = kElasticSlab;
    slab.slabSubKind = 0;
  }
  // The sub-code numbers the block of rigid slabs the slab belongs to: its rigid floor.
  slab.rigidFloorGroup = slab.slabSubKind;
  slab.specialValue = record.values.back();
}

}  // namespace

void CPProcSS::ApplySpecialDefs(CPGJ& element) {
  switch (ElementTypeCode(element)) {
    case kBeamTypeCode: {
      auto& beam = static_cast<CPBE&>(element);
      ApplyEndStiffness(beam);
      ApplyBeamDefinition(beam);
      return;
    }
    case kColumnTypeCode: {
      auto& column = static_cast<CPCL&>(element);
      SpecialDefine::SColumn definition;
      GetSColumnEntries(column.hostEntityId, definition);
      ApplySpecialDefs(column, definition);
      return;
    }
    case kBraceTypeCode: {
      auto& brace = static_cast<CPBR&>(element);
      ApplyEndStiffness(brace);
      ApplyBraceDefinition(*data, brace);
      return;
    }
    case kWallTypeCode: ApplyWallDefinition(static_cast<CPWA&>(element)); return;
    case kSlabTypeCode:
      ApplySlabDefinition(static_cast<CPSB&>(element), options.elasticSlabs || options.allElasticSlabs);
      return;
    default: return;
  }
}

void CPProcSS::ApplySpecialDefs(CPCL& column, const SpecialDefine::SColumn& definition) {
  ApplyEndStiffness(column);
  ApplyColumnDefinition(column, definition);
}

void AssignConstructionStep(CPProcSS&, CPGJ& element, int floorId) {
  if (element.hostEntityId != 0) element.constructionStage = BuildOrder::CompOrder(floorId, element.hostEntityId);
}

// "SpBeam": 31 entries. Entries a later version added are read when the array reaches them.
#include "specrecords/DefinitionStorage.h"

#include "building/PropertyReads.h"
#include "specrecords/MemberGrades.h"
#include "specrecords/PropertyNames.h"
#include "specrecords/StoredEntries.h"

using namespace kvq::specdef;

namespace {

constexpr int kBeamLength = 31;
// Entry 5 packs the portal-frame mark in its units and the dissipative mark in its tens.
constexpr int kBeamPackedMarks = 5;
constexpr int kBeamSolidElement = 20;

void DecodeBeam(const StoredEntries& in, SpecialDefine::SBeam& beam) {
  if (in.Reads(0)) beam.leftEndRestraint = in.Int(0);
  if (in.Reads(1)) beam.rightEndRestraint = in.Int(1);
  if (in.Reads(2)) beam.noRedistribution = in.Int(2);
  if (in.Reads(3)) beam.couplingBeam = in.Int(3);
  if (in.Reads(4)) beam.transferBeam = in.Int(4);
  if (in.Reads(kBeamPackedMarks)) {
    const std::int32_t marks = in.Int(kBeamPackedMarks);
    beam.portalFrameBeam = marks % 10;
    beam.dissipativeBeam = marks / 10;
  }
  if (in.Reads(6)) beam.seismicGrade = in.Int(6);
  if (in.Reads(7)) beam.stiffnessFactor = in.Float(7);
  if (in.Reads(8)) beam.torsionReduction = in.Float(8);
  if (in.Reads(9)) beam.redistributionFactor = in.Float(9);
  // Entry 10, the slab sides, is never read: the definition store derives it from the floor again.
  if (in.Reads(11)) beam.couplingSlits = in.Int(11);
  if (in.Reads(12)) beam.couplingRebarForm = in.Int(12);
  if (in.Reads(13)) beam.detailingSeismicGrade = in.Int(13);
  if (in.Reads(14)) beam.frameRoleFlag = in.Int(14);
  if (in.Reads(15)) beam.importanceFactor = in.Float(15);
  if (in.Reads(16)) beam.shellModel = in.Int(16);
  if (in.Reads(17)) beam.role = static_cast<std::uint32_t>(in.Int(17));
  if (in.Reads(18)) beam.civilDefence = in.Int(18);
  if (in.Reads(19)) beam.performanceType = in.Int(19);
  if (in.Reads(kBeamSolidElement)) beam.solidElement = in.Int(kBeamSolidElement);
  if (in.Reads(21)) beam.spaceStructureKind = in.Int(21);
  if (in.Reads(22)) beam.trussMemberRole = in.Int(22);
  if (in.Reads(23)) beam.craneBeam = in.Int(23);
  if (in.Reads(24)) beam.couplingSteelPlate = in.Int(24);
  if (in.Reads(25)) beam.verticalSeismic = in.Int(25);
  if (in.Reads(26)) beam.performanceLevel = in.Int(26);
  if (in.Reads(27)) beam.plasticDissipative = in.Int(27);
  if (in.Reads(28)) beam.widthThicknessClass = in.Int(28);
  if (in.Reads(29)) beam.ductilityClass = in.Int(29);
  if (in.Reads(30)) beam.betaE = in.Float(30);
}

std::array<double, kBeamLength> EncodeBeam(const SpecialDefine::SBeam& beam) {
  return StoredValues(beam.leftEndRestraint, beam.rightEndRestraint, beam.noRedistribution, beam.couplingBeam,
                      beam.transferBeam, beam.portalFrameBeam + 10 * beam.dissipativeBeam, beam.seismicGrade,
                      beam.stiffnessFactor, beam.torsionReduction, beam.redistributionFactor, beam.slabSides,
                      beam.couplingSlits, beam.couplingRebarForm, beam.detailingSeismicGrade, beam.frameRoleFlag,
                      beam.importanceFactor, beam.shellModel, beam.role, beam.civilDefence, beam.performanceType,
                      beam.solidElement, beam.spaceStructureKind, beam.trussMemberRole, beam.craneBeam,
                      beam.couplingSteelPlate, beam.verticalSeismic, beam.performanceLevel, beam.plasticDissipative,
                      beam.widthThicknessClass, beam.ductilityClass, beam.betaE);
}

}  // namespace

void GetSBeam(std::int32_t id, SpecialDefine::SBeam& record) {
  GetSBeam(MemberPropertyReader::FindOne(DefinitionKind::kBeam, id), record);
}

void GetSBeam(const MemberProperties& found, SpecialDefine::SBeam& record) { GetBarMember(found, record, DecodeBeam); }

std::int32_t GetSBeamSolidElement(std::int32_t id) {
  return StoredIntEntry(kvqhost::FindProperty(id, names::kBeamArray), kBeamSolidElement);
}

void GetSBeamEntries(std::int32_t id, SpecialDefine::SBeam& record) {
  if (const std::optional<StoredEntries> entries = StoredArray::EntriesOf(kvqhost::FindProperty(id, names::kBeamArray)))
    DecodeBeam(*entries, record);
}

void PutSBeam(std::int32_t id, const SpecialDefine::SBeam& record) {
  PutBarMember(id, names::kBeamArray, record, EncodeBeam(record));
}

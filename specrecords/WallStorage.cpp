// "SpWall": 31 entries. Entries a later version added are read when the array reaches the length
// that version wrote; the groups it added together are read together.
#include "specrecords/DefinitionStorage.h"

#include "building/PropertyReads.h"
#include "specrecords/MemberGrades.h"
#include "specrecords/PropertyNames.h"
#include "specrecords/StoredEntries.h"

using namespace kvq::specdef;

namespace {

constexpr int kWallLength = 31;
constexpr int kWallSolidElement = 23;

void DecodeWall(const StoredEntries& in, SpecialDefine::SWall& wall) {
  if (in.Reads(0)) wall.wallKind = in.Int(0);
  if (in.Reads(1)) wall.seismicGrade = in.Int(1);
  if (in.Reads(2)) wall.reserved2 = in.Float(2);
  if (in.Reads(3)) wall.verticalRebarRatio = in.Float(3);
  if (in.Reads(4)) wall.exposedWallLoad = in.Float(4);
  if (in.Reads(5)) wall.openingBeamStiffness = in.Float(5);
  if (in.Reads(6)) wall.openingBeamSlits = in.Int(6);
  if (in.Reads(7)) wall.openingBeamRebarForm = in.Int(7);
  if (in.Reads(8)) wall.hasOpeningBeam = static_cast<std::uint32_t>(in.Int(8));
  if (in.Reads(9)) wall.shortPierLeft = in.Int(9);
  if (in.Reads(10)) wall.shortPierRight = in.Int(10);
  if (in.Reads(11)) wall.detailingSeismicGrade = in.Int(11);
  if (in.Reads(12)) wall.steelPlateStiffness = in.Float(12);
  if (in.Reads(13, 15)) wall.dualLimbLeft = in.Int(13);
  if (in.Reads(14, 15)) wall.dualLimbRight = in.Int(14);
  if (in.Reads(15)) wall.axialStiffnessReduction = in.Float(15);
  if (in.Reads(16, 17)) wall.importanceBeam = in.Float(16);
  if (in.Reads(17, 17)) wall.importanceLeft = in.Float(17);
  if (in.Reads(18, 17)) wall.importanceRight = in.Float(18);
  if (in.Reads(19)) wall.civilDefence = in.Int(19);
  if (in.Reads(20, 23)) wall.performanceTypeBeam = in.Int(20);
  if (in.Reads(21, 23)) wall.performanceTypeLeft = in.Int(21);
  if (in.Reads(22, 23)) wall.performanceTypeRight = in.Int(22);
  if (in.Reads(kWallSolidElement)) wall.solidElement = in.Int(kWallSolidElement);
  if (in.Reads(24)) wall.reserved24 = in.Int(24);
  if (in.Reads(25)) wall.verticalSeismic = in.Int(25);
  if (in.Reads(26)) wall.bucklingRestrainedPlate = in.Int(26);
  if (in.Reads(27)) wall.performanceLevelBeam = in.Int(27);
  if (in.Reads(28)) wall.performanceLevelLeft = in.Int(28);
  if (in.Reads(29)) wall.performanceLevelRight = in.Int(29);
  if (in.Reads(30)) wall.outOfPlaneStiffness = in.Float(30);
}

std::array<double, kWallLength> EncodeWall(const SpecialDefine::SWall& wall) {
  return StoredValues(wall.wallKind, wall.seismicGrade, wall.reserved2, wall.verticalRebarRatio, wall.exposedWallLoad,
                      wall.openingBeamStiffness, wall.openingBeamSlits, wall.openingBeamRebarForm, wall.hasOpeningBeam,
                      wall.shortPierLeft, wall.shortPierRight, wall.detailingSeismicGrade, wall.steelPlateStiffness,
                      wall.dualLimbLeft, wall.dualLimbRight, wall.axialStiffnessReduction, wall.importanceBeam,
                      wall.importanceLeft, wall.importanceRight, wall.civilDefence, wall.performanceTypeBeam,
                      wall.performanceTypeLeft, wall.performanceTypeRight, wall.solidElement, wall.reserved24,
                      wall.verticalSeismic, wall.bucklingRestrainedPlate, wall.performanceLevelBeam,
                      wall.performanceLevelLeft, wall.performanceLevelRight, wall.outOfPlaneStiffness);
}

}  // namespace

void GetSWall(std::int32_t id, SpecialDefine::SWall& record) {
  GetSWall(MemberPropertyReader::FindOne(DefinitionKind::kWall, id), record);
}

void GetSWall(const MemberProperties& found, SpecialDefine::SWall& record) {
  if (const std::optional<StoredEntries> entries = StoredArray::EntriesOf(found[MemberProperty::kArray]))
    DecodeWall(*entries, record);
  ReadMemberGrades(found, record.concreteGrade, record.steelGrade);
}

std::int32_t GetSWallSolidElement(std::int32_t id) {
  return StoredIntEntry(kvqhost::FindProperty(id, names::kWallArray), kWallSolidElement);
}

void GetSWallEntries(std::int32_t id, SpecialDefine::SWall& record) {
  if (const std::optional<StoredEntries> entries = StoredArray::EntriesOf(kvqhost::FindProperty(id, names::kWallArray)))
    DecodeWall(*entries, record);
}

void PutSWall(std::int32_t id, const SpecialDefine::SWall& record) {
  WriteStoredArray(id, names::kWallArray, EncodeWall(record));
  WriteMemberGrades(id, record.concreteGrade, record.steelGrade);
}

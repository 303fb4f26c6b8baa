// "SpBrac" (21 entries) and "SpColm" (23). Entries a later version added are read when the array
// reaches them.
#include "specrecords/DefinitionStorage.h"

#include "building/PropertyReads.h"
#include "specrecords/MemberGrades.h"
#include "specrecords/PropertyNames.h"
#include "specrecords/StoredEntries.h"

using namespace kvq::specdef;

namespace {

constexpr int kBraceLength = 21;
constexpr int kColumnLength = 23;
// Column entry 2 packs the corner mark in its units, the transfer mark in its tens and the
// portal-frame mark in its hundreds.
constexpr int kBraceColumnPackedMarks = 2;
constexpr int kColumnSolidElement = 14;

void DecodeBrace(const StoredEntries& in, SpecialDefine::SBrace& brace) {
  if (in.Reads(0)) brace.topEndRestraint = in.Int(0);
  if (in.Reads(1)) brace.bottomEndRestraint = in.Int(1);
  if (in.Reads(2)) brace.braceLayout = in.Int(2);
  if (in.Reads(3)) brace.seismicGrade = in.Int(3);
  if (in.Reads(4)) brace.horizontalTransfer = in.Int(4);
  if (in.Reads(5)) brace.detailingSeismicGrade = in.Int(5);
  if (in.Reads(6)) brace.cornerColumn = in.Int(6);
  if (in.Reads(7)) brace.importanceFactor = in.Float(7);
  if (in.Reads(8)) brace.trussMemberRole = in.Truncated(8);
  if (in.Reads(9)) brace.civilDefence = in.Int(9);
  if (in.Reads(10)) brace.frameSupportColumn = in.Int(10);
  if (in.Reads(11)) brace.performanceType = in.Int(11);
  if (in.Reads(12)) brace.spaceStructureKind = in.Int(12);
  if (in.Reads(13)) brace.verticalSeismic = in.Int(13);
  if (in.Reads(14)) brace.forceMode = in.Int(14);
  if (in.Reads(15)) brace.performanceLevel = in.Int(15);
  if (in.Reads(16)) brace.plasticDissipative = in.Int(16);
  if (in.Reads(17)) brace.widthThicknessClass = in.Int(17);
  if (in.Reads(18)) brace.ductilityClass = in.Int(18);
  if (in.Reads(19)) brace.betaE = in.Float(19);
  if (in.Reads(20)) brace.nodeWeightRatio = in.Float(20);
}

std::array<double, kBraceLength> EncodeBrace(const SpecialDefine::SBrace& brace) {
  return StoredValues(brace.topEndRestraint, brace.bottomEndRestraint, brace.braceLayout, brace.seismicGrade,
                      brace.horizontalTransfer, brace.detailingSeismicGrade, brace.cornerColumn, brace.importanceFactor,
                      brace.trussMemberRole, brace.civilDefence, brace.frameSupportColumn, brace.performanceType,
                      brace.spaceStructureKind, brace.verticalSeismic, brace.forceMode, brace.performanceLevel,
                      brace.plasticDissipative, brace.widthThicknessClass, brace.ductilityClass, brace.betaE,
                      brace.nodeWeightRatio);
}

void DecodeColumn(const StoredEntries& in, SpecialDefine::SColumn& column) {
  if (in.Reads(0)) column.topEndRestraint = in.Int(0);
  if (in.Reads(1)) column.bottomEndRestraint = in.Int(1);
  if (in.Reads(kBraceColumnPackedMarks)) {
    const std::int32_t marks = in.Int(kBraceColumnPackedMarks);
    column.cornerColumn = marks % 10;
    column.transferColumn = marks % 100 / 10;
    column.portalFrameColumn = marks / 100;
  }
  if (in.Reads(3)) column.seismicGrade = in.Int(3);
  if (in.Reads(4)) column.shearFactorX = in.Float(4);
  if (in.Reads(5)) column.shearFactorY = in.Float(5);
  if (in.Reads(6)) column.axialRatioLimitDelta = in.Float(6);
  if (in.Reads(7)) column.horizontalTransfer = in.Truncated(7);
  if (in.Reads(8)) column.detailingSeismicGrade = in.Int(8);
  if (in.Reads(9)) column.siloSupport = in.Int(9);
  if (in.Reads(10)) column.importanceFactor = in.Float(10);
  if (in.Reads(11)) column.civilDefence = in.Int(11);
  if (in.Reads(12)) column.performanceType = in.Int(12);
  if (in.Reads(13)) column.trussMemberRole = in.Int(13);
  if (in.Reads(kColumnSolidElement)) column.solidElement = in.Int(kColumnSolidElement);
  if (in.Reads(15)) column.spaceStructureKind = in.Int(15);
  if (in.Reads(16)) column.verticalSeismic = in.Int(16);
  if (in.Reads(17)) column.windColumn = in.Int(17);
  if (in.Reads(18)) column.performanceLevel = in.Int(18);
  if (in.Reads(19)) column.plasticDissipative = in.Int(19);
  if (in.Reads(20)) column.widthThicknessClass = in.Int(20);
  if (in.Reads(21)) column.ductilityClass = in.Int(21);
  if (in.Reads(22)) column.betaE = in.Float(22);
}

std::array<double, kColumnLength> EncodeColumn(const SpecialDefine::SColumn& column) {
  return StoredValues(column.topEndRestraint, column.bottomEndRestraint,
                      column.cornerColumn + 10 * column.transferColumn + 100 * column.portalFrameColumn,
                      column.seismicGrade, column.shearFactorX, column.shearFactorY, column.axialRatioLimitDelta,
                      column.horizontalTransfer, column.detailingSeismicGrade, column.siloSupport,
                      column.importanceFactor, column.civilDefence, column.performanceType, column.trussMemberRole,
                      column.solidElement, column.spaceStructureKind, column.verticalSeismic, column.windColumn,
                      column.performanceLevel, column.plasticDissipative, column.widthThicknessClass,
                      column.ductilityClass, column.betaE);
}

}  // namespace

void GetSBrace(std::int32_t id, SpecialDefine::SBrace& record) {
  GetSBrace(MemberPropertyReader::FindOne(DefinitionKind::kBrace, id), record);
}

void GetSBrace(const MemberProperties& found, SpecialDefine::SBrace& record) {
  GetBarMember(found, record, DecodeBrace);
}

void GetSBraceEntries(std::int32_t id, SpecialDefine::SBrace& record) {
  if (const std::optional<StoredEntries> entries =
          StoredArray::EntriesOf(kvqhost::FindProperty(id, names::kBraceArray)))
    DecodeBrace(*entries, record);
}

void PutSBrace(std::int32_t id, const SpecialDefine::SBrace& record) {
  PutBarMember(id, names::kBraceArray, record, EncodeBrace(record));
}

void GetSColumn(std::int32_t id, SpecialDefine::SColumn& record) {
  GetSColumn(MemberPropertyReader::FindOne(DefinitionKind::kColumn, id), record);
}

void GetSColumn(const MemberProperties& found, SpecialDefine::SColumn& record) {
  GetBarMember(found, record, DecodeColumn);
}

std::int32_t GetSColumnSolidElement(std::int32_t id) {
  return StoredIntEntry(kvqhost::FindProperty(id, names::kColumnArray), kColumnSolidElement);
}

void GetSColumnEntries(std::int32_t id, SpecialDefine::SColumn& record) {
  if (const std::optional<StoredEntries> entries =
          StoredArray::EntriesOf(kvqhost::FindProperty(id, names::kColumnArray)))
    DecodeColumn(*entries, record);
}

void PutSColumn(std::int32_t id, const SpecialDefine::SColumn& record) {
  PutBarMember(id, names::kColumnArray, record, EncodeColumn(record));
}

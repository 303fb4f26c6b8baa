#include "specrecords/LegacyCodes.h"

#include "building/BuildingModel.h"
#include "building/ModelRelationData.h"
#include "building/Properties.h"
#include "resources/StringTable.h"
#include "resources/strings/SpecDefStringIds.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace kvq::specdef::legacy {

namespace {

constexpr int kLongestArray = 100;  // the most entries a legacy array is read with

int Digit(int code, int place) {
  int value = std::abs(code);
  for (int k = 0; k < place; ++k) value /= 10;
  return value % 10;
}

// The member type a beam's legacy entry packs in its tens: 1 not redistributed, 2 coupling beam, 3
// transfer beam; negative when that mark is a default.
int BeamTypeDigit(const SpecialDefine::SBeam& beam) {
  if (std::abs(beam.noRedistribution) == 1) return beam.noRedistribution;
  if (std::abs(beam.couplingBeam) == 1) return beam.couplingBeam < 0 ? -2 : 2;
  const int transfer = std::abs(beam.transferBeam);
  if (transfer == 1 || transfer == 2) return beam.transferBeam < 0 ? -3 : 3;
  return 0;
}

}  // namespace

CString BeamName() { return LoadResString(kStrLegacyBeams); }
CString CompositeBeamName() { return LoadResString(kStrLegacyCompositeBeams); }
CString ColumnName() { return LoadResString(kStrLegacyColumns); }
CString BraceName() { return LoadResString(kStrLegacyBraces); }
CString WallName() { return LoadResString(kStrLegacyWalls); }

int BeamEntryCode(const SpecialDefine::SBeam& beam, int previous) {
  const int l = std::abs(beam.leftEndRestraint), r = std::abs(beam.rightEndRestraint);
  int end = 0;
  if ((l == 0 || l == 3) && (r == 0 || r == 3))
    end = -1;
  else if (l == 1)
    end = r == 1 ? 4 : 2;
  else if (r == 1)
    end = 3;
  else if (l == 2)
    end = 5;
  else if (r == 2)
    end = 6;
  else
    end = previous % 10;  // the end code the entry had; its tens are the type, made anew here
  const int type = BeamTypeDigit(beam);
  const int code = std::abs(type) * 10 + std::abs(end);
  return end < 0 && type <= 0 ? -code : code;
}

int BeamMarksCode(const SpecialDefine::SBeam& beam) {
  return (beam.portalFrameBeam != 0 ? 1 : 0) + (beam.dissipativeBeam != 0 ? 10 : 0);
}

int BarEndCode(int top, int bottom, int previous) {
  const int t = std::abs(top), b = std::abs(bottom);
  if (t == 0 && b == 0) return -1;
  if (t == 2 && b == 2) return 1;
  if (t == 1 && b == 1) return 4;
  if (t == 1) return 2;
  if (b == 1) return 3;
  return previous;
}

int ColumnTypeCode(const SpecialDefine::SColumn& column) {
  return (std::abs(column.cornerColumn) == 1 ? 1 : 0) + (std::abs(column.transferColumn) == 1 ? 10 : 0) +
         (std::abs(column.portalFrameColumn) == 1 ? 100 : 0);
}

int WallCode(int wallKind) {
  switch (std::abs(wallKind)) {
    case 1: return wallKind < 0 ? -2 : 2;
    case 2: return 40;
    case 3: return 1;
    default: return -1;
  }
}

int SlabCode(int slabKindCode, int previous) {
  if (slabKindCode == 0) return 0;
  const int h = std::abs(slabKindCode);
  if (h >= 2 && h <= 4) return 3 * (h - 1);
  if (h < 11) return previous;
  const int code = h / 10 * 10 + 1 + (h % 10 == 2 ? 2 : 0);
  return slabKindCode < 0 ? -code : code;
}

const wchar_t* SlabCodeName(int code) { return std::abs(code) % 10 == 1 ? kRigidSlabName : kElasticSlabName; }

void ApplyBeamEntryCode(int code, SpecialDefine::SBeam& beam) {
  beam.leftEndRestraint = 0;
  beam.rightEndRestraint = 0;
  switch (Digit(code, 0)) {
    case 2: beam.leftEndRestraint = 1; break;
    case 3: beam.rightEndRestraint = 1; break;
    case 4: beam.leftEndRestraint = beam.rightEndRestraint = 1; break;
    case 5: beam.leftEndRestraint = 2; break;
    case 6: beam.rightEndRestraint = 2; break;
    default: break;
  }
  // Each type switches its own mark on and the other two off.
  const int type = Digit(code, 1);
  beam.noRedistribution = type == 1 ? 1 : 2;
  beam.couplingBeam = type == 2 ? 1 : 2;
  beam.transferBeam = type == 3 ? 1 : 3;
}

void ApplyBeamMarksCode(int code, SpecialDefine::SBeam& beam) {
  if (Digit(code, 0) == 1) beam.portalFrameBeam = 1;
  if (Digit(code, 1) == 1) beam.dissipativeBeam = 1;
}

void ApplyBarEndCode(int code, int& top, int& bottom) {
  top = bottom = 0;
  switch (Digit(code, 0)) {
    case 2: top = 1; break;
    case 3: bottom = 1; break;
    case 4: top = bottom = 1; break;
    default: break;
  }
}

void ApplyColumnTypeCode(int code, SpecialDefine::SColumn& column) {
  if (Digit(code, 0) == 1) column.cornerColumn = 1;
  if (Digit(code, 1) == 1) column.transferColumn = 1;
  if (Digit(code, 2) == 1) column.portalFrameColumn = 1;
}

std::optional<int> WallKindOf(int code) {
  if (std::abs(code) == 2) return 1;
  if (std::abs(code) == 40) return 2;
  if (code > 0) return 3;
  return std::nullopt;
}

std::optional<int> SlabKindCodeOf(int code) {
  if (code == 3) return 2;
  if (code == 6) return 3;
  if (code == 9) return 4;
  if (code > 10) return code / 10 * 10 + (code % 10 == 3 ? 2 : 1);
  return std::nullopt;
}

std::optional<std::vector<double>> ReadArray(std::int32_t id, const wchar_t* name, std::size_t minimum) {
  std::array<double, kLongestArray> buffer{};
  int type = 0, count = 0;
  if (!kvqGetLayerPropertyEx(id, name, &type, &count, buffer.data(), kLongestArray)) return std::nullopt;
  if (type != kvqhost::kPropertyArray) return std::nullopt;
  std::vector<double> values(buffer.begin(), buffer.begin() + std::clamp(count, 0, kLongestArray));
  if (values.size() < minimum) values.resize(minimum, 0.0);
  return values;
}

std::vector<double> ArrayToUpdate(std::int32_t id, const wchar_t* name, std::size_t minimum) {
  std::optional<std::vector<double>> stored = ReadArray(id, name, minimum);
  return stored ? std::move(*stored) : std::vector<double>(minimum, 0.0);
}

void WriteArray(std::int32_t id, const wchar_t* name, const std::vector<double>& values) {
  kvqAddLayerPropertyArray(id, name, values.data(), static_cast<int>(values.size()), 1);
}

std::optional<int> ReadInt(std::int32_t id, const wchar_t* name) {
  int type = 0, value = 0;
  if (!kvqGetLayerProperty(id, name, &type, &value, nullptr, nullptr)) return std::nullopt;
  if (type != kvqhost::kPropertyInt) return std::nullopt;
  return value;
}

int ForEachStandardFloor(const std::function<void(const ModelRelationData& floor)>& body) {
  ModelRelationData& relations = *Get();
  if (relations.naturalCount == nullptr) relations.ReadModel();
  const int current = relations.currentFloor ? *relations.currentFloor : 0;
  const int floors = relations.standardCount ? *relations.standardCount : 0;
  int last = 0;
  for (int s = 1; s <= floors; ++s) {
    relations.ReadFlr(s);
    body(relations);
    last = s;
  }
  if (current > 0) relations.ReadFlr(current);
  return last;
}

}  // namespace kvq::specdef::legacy

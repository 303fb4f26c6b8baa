// The automatic effective-length coefficients: the columns' calculation-length segments as the
// host's building-model library computes them, and the coefficients of braces from their host
// properties or the near-vertical rule. What the engineer set stays.
#include "building/ModelRelationData.h"
#include "building/BuildingModel.h"
#include "building/MemberKinds.h"
#include "building/ModelRelationExport.h"
#include "building/Parameters.h"
#include "building/Properties.h"
#include "building/WepModel.h"
#include "coefficients/Coefficients.h"
#include "coefficients/HostGaps.h"
#include "services/DesignControlKeys.h"
#include "services/NaturalFloors.h"
#include "services/Pi.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

using namespace ColumnCalcLengthCoef;

namespace {

constexpr int kAllOnesParameter = 667;      // non-zero: host coefficients and the brace rule give 1.0
constexpr int kStructureKindParameter = 101;
constexpr int kGreenHouseStructure = 10120;
constexpr int kOverhangDetailParameter = 12034;  // of the host's detailing-parameter library
constexpr int kFloorPreparationMask = 4087;
constexpr double kNearVerticalDegrees = 20.0;
constexpr double kHalfPi = kvq::kPi / 2;

// Where each list of a column comes from: the direction angle (radians) and the set of the
// host's query.
struct ListQuery {
  double angle;
  int set;
};
constexpr std::array<ListQuery, 4> kListQueries{{{0.0, wepColSeg::kSet1},
                                                 {kHalfPi, wepColSeg::kSet1},
                                                 {0.0, wepColSeg::kSet0},
                                                 {kHalfPi, wepColSeg::kSet0}}};

// Elements 4 and 5 (from 0) of a member's "GreenHouse" array; false when it is not an array that
// long.
bool GreenHouseValues(std::int32_t id, float& first, float& second) {
  int type = 0, count = 0;
  double values[6] = {};
  if (kvqGetLayerPropertyEx(id, L"GreenHouse", &type, &count, values, 6) == 0 || type != kvqhost::kPropertyArray || count < 6)
    return false;
  first = static_cast<float>(values[4]);
  second = static_cast<float>(values[5]);
  return true;
}

// A property that holds one double; false when absent or of another type.
bool DoubleProperty(std::int32_t id, const wchar_t* name, double& value) {
  int type = 0, count = 0;
  double read[1] = {};
  if (kvqGetLayerPropertyEx(id, name, &type, &count, read, 1) == 0 || type != kvqhost::kPropertyDouble || count < 1)
    return false;
  value = read[0];
  return true;
}

// A brace's coefficients in and out of plane from its own properties: "GreenHouse" in a greenhouse
// structure, else "SSST_L0CSI" and "SSST_L0CSO" both.
bool BracePropertyValues(std::int32_t id, bool greenHouse, float& inPlane, float& outOfPlane) {
  if (greenHouse) return GreenHouseValues(id, inPlane, outOfPlane);
  double in = 0, out = 0;
  if (!DoubleProperty(id, L"SSST_L0CSI", in) || !DoubleProperty(id, L"SSST_L0CSO", out)) return false;
  inPlane = static_cast<float>(in);
  outOfPlane = static_cast<float>(out);
  return true;
}

// Every segment of the list takes the value; one below 0.001 in magnitude leaves the host's list.
void ApplyToList(SegmentList& list, double value) {
  if (std::fabs(value) < 0.001) return;
  for (wepColCalcLen& segment : list) SetCalcCo(segment, value);
}

// The engineer's coefficients of a column go back into the lists whose segment count held.
void KeepUserCoefficients(const ColCalcLenLists& kept, ColCalcLenLists& lists) {
  for (std::size_t p = 0; p < lists.size(); ++p) {
    if (kept[p].size() != lists[p].size()) continue;
    for (std::size_t s = 0; s < lists[p].size(); ++s)
      if (kept[p][s].coefficient > 0) lists[p][s].coefficient = kept[p][s].coefficient;
  }
}

struct RunSettings {
  bool allOnes = false;
  bool greenHouse = false;
};

void ComputeColumns(CColMuStore& store, const RunSettings& settings, int natural, const wepModelFloor* floor) {
  const std::int32_t key = kvq::services::NaturalFloorKey(natural);
  const std::vector<kvqhost::HostColumn>& columns = Get()->columns;
  std::vector<wepColCalcLen> host;  // the host's list, then kept in the store's form
  for (std::size_t j = 0; j < columns.size(); ++j) {
    const std::int32_t id = columns[j].id;
    const wepColSeg* segment = floor->ColSegAt(static_cast<int>(j));
    if (segment == nullptr) {
      kvq::coefficients::NoteMissingHostAnswer(natural, id);
      continue;
    }
    ColCalcLenLists& lists = store.colCalcLens[key][id];
    const ColCalcLenLists kept = lists;
    for (std::size_t p = 0; p < lists.size(); ++p)
      if (segment->CalcLenList(kListQueries[p].angle, kListQueries[p].set, host)) lists[p].assign(host.begin(), host.end());
    if (settings.allOnes)
      for (SegmentList& list : lists)
        for (wepColCalcLen& s : list) s.coefficient = 1.0;
    float x = 0, y = 0;
    if (settings.greenHouse && GreenHouseValues(id, x, y)) {
      ApplyToList(lists[0], x);
      ApplyToList(lists[1], y);
    }
    if (store.userDefined.contains({key, id})) KeepUserCoefficients(kept, lists);
  }
}

// The near-vertical rule: a brace standing on a lower floor, passing the host's check and leaning
// 20 degrees or less from the vertical.
bool NearVertical(int natural, int j, const wepBraceSeg& segment) {
  return StructModelRelationExport::GJDwFlr(kBraceKind, natural, j + 1) != 0 && segment.IsValid() &&
         segment.DirectionZ() * 180.0 / kvq::kPi <= kNearVerticalDegrees;
}

void ComputeBraces(CColMuStore& store, const RunSettings& settings, int natural, const wepModelFloor* floor) {
  const std::int32_t key = kvq::services::NaturalFloorKey(natural);
  auto& braces = store.braceMus[key];
  const std::vector<kvqhost::HostBrace>& records = Get()->braces;
  for (std::size_t j = 0; j < records.size(); ++j) {
    const std::int32_t id = records[j].id;
    if (store.userDefined.contains({key, id})) continue;
    float inPlane = 0, outOfPlane = 0;
    if (BracePropertyValues(id, settings.greenHouse, inPlane, outOfPlane)) {
      braces[id] = {inPlane, outOfPlane};
      continue;
    }
    const wepBraceSeg* segment = floor->BraceSegAt(static_cast<int>(j));
    if (segment == nullptr) {
      kvq::coefficients::NoteMissingHostAnswer(natural, id);
      continue;
    }
    const float mu = settings.allOnes ? 1.0f : 1.25f;
    if (NearVertical(natural, static_cast<int>(j), *segment)) braces[id] = {mu, mu};
  }
}

}  // namespace

namespace ColumnCalcLengthCoef {

void FillColumnLengthsFromHost(std::int32_t floorKey, std::int32_t column, int position, SegmentList& list) {
  if (position < 0 || position > 3) return;
  wepProjectInfo& project = wepProjectInfo::Instance();
  if (project.FloorCount() == 0) project.LoadProjectInfo();
  for (int n = 1; n <= kvq::services::NaturalFloorCount(); ++n) {
    if (kvq::services::NaturalFloorKey(n) != floorKey) continue;
    const wepModelFloor* floor = project.FloorAt(n - 1);
    for (int j = 0; floor != nullptr && floor->ColSegAt(j) != nullptr; ++j) {
      const wepColSeg* segment = floor->ColSegAt(j);
      if (segment->record.id != column) continue;
      std::vector<wepColCalcLen> host;
      if (segment->CalcLenList(kListQueries[position].angle, kListQueries[position].set, host))
        list.assign(host.begin(), host.end());
      return;
    }
  }
  kvq::coefficients::NoteMissingHostAnswer(0, column);
}

void ComputeColumnCalcLength(CColMuStore* store) {
  wepProjectInfo& project = wepProjectInfo::Instance();
  project.LoadProjectInfo();
  CString overhang;
  ReadDesignControlKey(overhang, L"柱计算长度系数自动判断挑梁", L"1", 1);
  project.DetailParaLib(kOverhangDetailParameter, std::wcstol(overhang.GetString(), nullptr, 10));
  project.UpdateProjectForColCalcLen();
  std::vector<std::int32_t> above;
  StructModelRelationExport::RelUpFlr(1, above);
  RunSettings settings;
  settings.allOnes = kvqGetPvel(kAllOnesParameter)->Int() != 0;
  settings.greenHouse = kvqGetPvel(kStructureKindParameter)->Int() == kGreenHouseStructure;

  for (int n = 1; n <= kvq::services::NaturalFloorCount(); ++n) {
    Get()->ReadFlr(kvq::services::NaturalFloorStandard(n));
    wepModelFloor* floor = project.FloorAt(n - 1);
    if (floor == nullptr) {
      kvq::coefficients::NoteMissingHostFloor(n);
      continue;
    }
    floor->Prepare(kFloorPreparationMask);
    ComputeColumns(*store, settings, n, floor);
    ComputeBraces(*store, settings, n, floor);
  }
}

}  // namespace ColumnCalcLengthCoef

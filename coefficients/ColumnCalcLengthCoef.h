#pragma once
// The effective-length coefficient store: per floor key and member id, the calculation-length
// segments of columns, the coefficients of braces, the out-of-plane lengths of beams, the a/Hw
// ratios of portal-frame members and the calculation heights of wall-columns, with the members
// whose values the engineer set. It is kept in section "CLMU" of the project's named-section file.
#include "building/WepModel.h"
#include "coefficients/SegmentList.h"

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace ColumnCalcLengthCoef {

// The four lists of a column: set 1 X, set 1 Y, set 0 X, set 0 Y.
using ColCalcLenLists = std::array<SegmentList, 4>;
// (floor key, member id).
using MemberKey = std::pair<std::int32_t, std::int32_t>;

struct BraceMu {
  float inPlane = 0;
  float outOfPlane = 0;
};

struct WallColHeights {
  float first = 0;  // m
  float second = 0;
};

class CColMuStore {
 public:
  std::map<std::int32_t, std::map<std::int32_t, ColCalcLenLists>> colCalcLens;
  std::map<std::int32_t, std::map<std::int32_t, BraceMu>> braceMus;
  std::map<MemberKey, float> beamSideLens;  // m
  std::map<MemberKey, float> beClAHws;
  std::map<MemberKey, WallColHeights> wallColHeights;
  std::set<MemberKey> userDefined;
  // The current floor's chains of collinear walls: chain number to (wall number, end code).
  std::map<std::int32_t, std::vector<std::pair<std::int32_t, std::int32_t>>> wallChains;
  // Whether the store was brought up to date from the project (a section read, or none there):
  // only such a store is saved when the page is left.
  bool fromProject = false;

  // Empties every map but wallChains.
  void Clear();
};

// The store, made empty on first use; FreeColMuStore destroys it.
CColMuStore* GetColMuStore();
void FreeColMuStore();

// Section "CLMU": reading keeps the stored lists of user-defined columns only.
void LoadClmu(CColMuStore* store);
void SaveClmu(CColMuStore* store);

// The segment setters, which keep top not below bottom and the coefficient positive.
void SetSegmentTop(wepColCalcLen& segment, double top);
void SetSegmentBottom(wepColCalcLen& segment, double bottom);
void SetCalcCo(wepColCalcLen& segment, double coefficient);

// Setters (each makes the entries it needs). A value below 0.001 in magnitude asks the host for
// the program's default list.
void SetColMuSet1(std::int32_t floorKey, std::int32_t column, double x, double y, int markUser);
void SetColMuSet0(std::int32_t floorKey, std::int32_t column, double x, double y);
void SetBraceMu(std::int32_t floorKey, std::int32_t brace, float inPlane, float outOfPlane, int markUser);
void SetBeamSideLen(std::int32_t floorKey, std::int32_t beam, float length);
void SetBeClAHw(std::int32_t floorKey, std::int32_t member, float ratio);

// The list at a position (0 to 3) of a column as the host computes it, replacing list.
void FillColumnLengthsFromHost(std::int32_t floorKey, std::int32_t column, int position, SegmentList& list);
// The automatic coefficients of every member the engineer has not set.
void ComputeColumnCalcLength(CColMuStore* store);

}  // namespace ColumnCalcLengthCoef

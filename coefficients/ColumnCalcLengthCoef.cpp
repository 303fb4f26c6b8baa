// The effective-length coefficient store, its setters and the lookups the generation reads.
#include "coefficients/Coefficients.h"
#include "services/StoreSlot.h"

using namespace ColumnCalcLengthCoef;

namespace {

kvq::services::StoreSlot<CColMuStore> colMuSlot(L"effective-length coefficient store");

// The entry of a map by floor key, then member id, or null; never makes one.
template <class Map>
const typename Map::mapped_type::mapped_type* FindNested(const Map& map, std::int32_t floorKey, std::int32_t member) {
  auto floor = map.find(floorKey);
  if (floor == map.end()) return nullptr;
  auto entry = floor->second.find(member);
  return entry == floor->second.end() ? nullptr : &entry->second;
}

// The entry of a map by (floor key, member id), or null.
template <class Map>
const typename Map::mapped_type* FindPair(const Map& map, std::int32_t floorKey, std::int32_t member) {
  auto entry = map.find(MemberKey(floorKey, member));
  return entry == map.end() ? nullptr : &entry->second;
}

// Sets one column list: from the host below 0.001, else every segment's coefficient.
void SetColumnList(std::int32_t floorKey, std::int32_t column, int position, double value) {
  SegmentList& list = GetColMuStore()->colCalcLens[floorKey][column][position];
  if (value > -0.001 && value < 0.001) {
    FillColumnLengthsFromHost(floorKey, column, position, list);
    return;
  }
  for (wepColCalcLen& segment : list) SetCalcCo(segment, value);
}

}  // namespace

namespace ColumnCalcLengthCoef {

void CColMuStore::Clear() {
  colCalcLens.clear();
  braceMus.clear();
  beamSideLens.clear();
  beClAHws.clear();
  userDefined.clear();
  wallColHeights.clear();
}

CColMuStore* GetColMuStore() { return colMuSlot.Get(); }
void FreeColMuStore() { colMuSlot.Free(); }

void SetSegmentTop(wepColCalcLen& segment, double top) {
  if (!(segment.bottom > top)) segment.top = top;
}

void SetSegmentBottom(wepColCalcLen& segment, double bottom) {
  if (!(bottom > segment.top)) segment.bottom = bottom;
}

void SetCalcCo(wepColCalcLen& segment, double coefficient) {
  if (coefficient > 0) segment.coefficient = coefficient;
}

void SetColMuSet1(std::int32_t floorKey, std::int32_t column, double x, double y, int markUser) {
  SetColumnList(floorKey, column, 0, x);
  SetColumnList(floorKey, column, 1, y);
  if (markUser != 0) GetColMuStore()->userDefined.insert({floorKey, column});
}

void SetColMuSet0(std::int32_t floorKey, std::int32_t column, double x, double y) {
  SetColumnList(floorKey, column, 2, x);
  SetColumnList(floorKey, column, 3, y);
  GetColMuStore()->userDefined.insert({floorKey, column});
}

void SetBraceMu(std::int32_t floorKey, std::int32_t brace, float inPlane, float outOfPlane, int markUser) {
  CColMuStore* store = GetColMuStore();
  store->braceMus[floorKey][brace] = {inPlane, outOfPlane};
  if (markUser != 0) store->userDefined.insert({floorKey, brace});
}

void SetBeamSideLen(std::int32_t floorKey, std::int32_t beam, float length) {
  CColMuStore* store = GetColMuStore();
  store->beamSideLens[{floorKey, beam}] = length;
  store->userDefined.insert({floorKey, beam});
}

void SetBeClAHw(std::int32_t floorKey, std::int32_t member, float ratio) {
  CColMuStore* store = GetColMuStore();
  store->beClAHws[{floorKey, member}] = ratio;
  store->userDefined.insert({floorKey, member});
}

}  // namespace ColumnCalcLengthCoef

void ReloadColMuStore() {
  CColMuStore* store = GetColMuStore();
  store->Clear();
  LoadClmu(store);
  ComputeColumnCalcLength(store);
}

void GetColCalcLenSets(std::int32_t floorKey, std::int32_t column, const SegmentList*& set1X, const SegmentList*& set1Y,
                       const SegmentList*& set0X, const SegmentList*& set0Y) {
  const ColCalcLenLists* lists = FindNested(GetColMuStore()->colCalcLens, floorKey, column);
  set1X = lists ? &(*lists)[0] : nullptr;
  set1Y = lists ? &(*lists)[1] : nullptr;
  set0X = lists ? &(*lists)[2] : nullptr;
  set0Y = lists ? &(*lists)[3] : nullptr;
}

int PickColCalcLenSeg(const SegmentList* list, wepColCalcLen& segment) {
  if (list == nullptr || list->empty()) return 0;
  segment = list->front();
  for (const wepColCalcLen& candidate : *list)
    if (candidate.top - candidate.bottom > 500.0) {
      segment = candidate;
      break;
    }
  return 1;
}

void GetBraceMu(std::int32_t floorKey, std::int32_t brace, double& inPlane, double& outOfPlane) {
  const BraceMu* mu = FindNested(GetColMuStore()->braceMus, floorKey, brace);
  inPlane = mu ? mu->inPlane : 1.0;
  outOfPlane = mu ? mu->outOfPlane : 1.0;
}

float GetBeamSideLen(std::int32_t floorKey, std::int32_t beam) {
  const float* length = FindPair(GetColMuStore()->beamSideLens, floorKey, beam);
  return length ? *length : -1.0f;
}

float GetBeClAHw(std::int32_t floorKey, std::int32_t member) {
  const float* ratio = FindPair(GetColMuStore()->beClAHws, floorKey, member);
  return ratio ? *ratio : 0.0f;
}

void GetWallColHeight(std::int32_t floorKey, std::int32_t wall, float& first, float& second) {
  const WallColHeights* heights = FindPair(GetColMuStore()->wallColHeights, floorKey, wall);
  first = heights ? heights->first : 0.0f;
  second = heights ? heights->second : 0.0f;
}

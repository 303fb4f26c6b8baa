// Effective-length coefficients and calculation lengths of columns and braces from the coefficient
// store: the segments kept for a host column go to its column elements from the top down.
#include "building/ModelRelationData.h"
#include "coefficients/Coefficients.h"
#include "generation/driver/CPProcSS.h"
#include "model/Brace.h"
#include "model/Column.h"
#include "model/DataStore.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace {

using Segments = ColumnCalcLengthCoef::SegmentList;

int32_t FloorKey(int floor) {
  const ModelRelationData* host = Get();
  const int count = host->naturalCount ? *host->naturalCount : 0;
  return floor >= 1 && floor <= count ? host->floorKeys[floor - 1] : 0;
}

// Record k of a list that has one record per element, else its first record.
const wepColCalcLen& SegmentFor(const Segments& list, std::size_t element, std::size_t elements) {
  return list.size() == elements ? list[element] : list.front();
}

// The column elements of one host column on one floor, highest first.
void AssignGroup(std::vector<CPCL*>& group, int32_t floorKey, int32_t column) {
  std::stable_sort(group.begin(), group.end(), [](const CPCL* a, const CPCL* b) {
    return kvq::model::OwnNodePosition(a->NodeI()).z > kvq::model::OwnNodePosition(b->NodeI()).z;
  });
  const Segments *set1X = nullptr, *set1Y = nullptr, *set0X = nullptr, *set0Y = nullptr;
  GetColCalcLenSets(floorKey, column, set1X, set1Y, set0X, set0Y);
  const bool stored =
      set1X && set1Y && set0X && set0Y && !set1X->empty() && !set1Y->empty() && !set0X->empty() && !set0Y->empty();
  for (std::size_t e = 0; e < group.size(); ++e) {
    CPCL& element = *group[e];
    if (!stored) {
      element.muX = element.muY = element.muX2 = element.muY2 = 1.0f;
      element.calcLenX = element.calcLenY = element.Length(0);
      continue;
    }
    const wepColCalcLen& x1 = SegmentFor(*set1X, e, group.size());
    const wepColCalcLen& y1 = SegmentFor(*set1Y, e, group.size());
    element.muX = static_cast<float>(x1.coefficient);
    element.muY = static_cast<float>(y1.coefficient);
    element.muX2 = static_cast<float>(SegmentFor(*set0X, e, group.size()).coefficient);
    element.muY2 = static_cast<float>(SegmentFor(*set0Y, e, group.size()).coefficient);
    element.calcLenX = static_cast<float>(x1.top - x1.bottom);
    element.calcLenY = static_cast<float>(y1.top - y1.bottom);
  }
}

}  // namespace

void CPProcSS::AssignColumnCalcLength() {
  ReloadColMuStore();
  std::map<std::pair<int32_t, int32_t>, std::vector<CPCL*>> groups;
  for (auto& [id, column] : data->columns)
    if (column.floor > 0) groups[{FloorKey(column.floor), column.hostEntityId}].push_back(&column);
  for (auto& [key, group] : groups) AssignGroup(group, key.first, key.second);
  for (auto& [id, brace] : data->braces) {
    if (brace.floor <= 0 || brace.hostEntityId <= 0) continue;
    double inPlane = 1.0, outOfPlane = 1.0;
    GetBraceMu(FloorKey(brace.floor), brace.hostEntityId, inPlane, outOfPlane);
    brace.muIn = static_cast<float>(inPlane);
    brace.muOut = static_cast<float>(outOfPlane);
    brace.calcLenIn = brace.calcLenOut = -1.0f;
  }
}

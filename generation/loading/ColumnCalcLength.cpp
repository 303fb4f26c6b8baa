// Effective-length coefficients and calculation lengths of columns, braces and beams from the
// coefficient store: the segments kept for a host column go to its column elements from the top
// down, re-cut when the host column was cut into a different number of elements.
#include "building/ModelRelationData.h"
#include "building/Parameters.h"
#include "building/Properties.h"
#include "coefficients/Coefficients.h"
#include "generation/driver/CPProcSS.h"
#include "generation/loading/CalcLengthSegments.h"
#include "model/Beam.h"
#include "model/Brace.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "tower/Tower.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

namespace {

using Segments = ColumnCalcLengthCoef::SegmentList;

constexpr int kGreenHouseAnalysis = 10120;  // analysis parameter 101 of greenhouse structures
constexpr int kArrayProperty = 27;
constexpr int kMergedBreakpoints = 51;  // mm
constexpr double kCoverTolerance = 50.0;

int32_t FloorKey(int floor) {
  const ModelRelationData* host = Get();
  const int count = host->naturalCount ? *host->naturalCount : 0;
  return floor >= 1 && floor <= count ? host->floorKeys[floor - 1] : 0;
}

float Level(int32_t node) { return kvq::model::OwnNodePosition(node).z; }

// The coefficient of the segment that stands for a list; 1 for an empty list.
float PickedCoefficient(const Segments& list) {
  wepColCalcLen segment;
  return PickColCalcLenSeg(&list, segment) ? static_cast<float>(segment.coefficient) : 1.0f;
}

// The calculation lengths a single-element host column takes in place of its segment's: the
// greenhouse property of the host column, then the tower's own storey height.
float SingleElementLength(const CPCL& element, float length, bool directionX, int analysisKind) {
  if (analysisKind == kGreenHouseAnalysis) {
    int type = 0, count = 0;
    double values[2] = {};
    if (kvqGetLayerPropertyEx(element.hostEntityId, L"GreenHouse", &type, &count, values, 2) && type == kArrayProperty)
      length = static_cast<float>(directionX ? values[0] : values[1]);
  }
  const ModelRelationData* host = Get();
  if (host->IsSpatialFloor(element.floor) || host->naturalHeights == nullptr) return length;
  const StructureTowerInfo::STow* tower = StructureTowerInfo::GetSTow(element.floor, element.tower);
  const int32_t floorHeight = host->naturalHeights[element.floor - 1];
  if (tower != nullptr && tower->nTowH != floorHeight) length += static_cast<float>(tower->nTowH - floorHeight);
  return length;
}

struct Direction {
  float CPCL::*set1Coefficient;
  float CPCL::*set0Coefficient;
  float CPCL::*length;
  bool isX;
};

// One direction of a group whose set-1 and set-0 lists are both there and not empty.
void AssignDirection(std::vector<CPCL*>& group, const Segments& set1, const Segments& set0, const Direction& d,
                     int analysisKind) {
  const std::size_t k = set1.size(), n = group.size();
  for (std::size_t e = 0; e < n; ++e) {
    CPCL& element = *group[e];
    if (k == n) {
      const wepColCalcLen& own = set1[e];
      element.*d.set1Coefficient = static_cast<float>(own.coefficient);
      element.*d.set0Coefficient = e < set0.size() ? static_cast<float>(set0[e].coefficient) : PickedCoefficient(set0);
      element.*d.length = static_cast<float>(own.top - own.bottom);
      if (k == 1) element.*d.length = SingleElementLength(element, element.*d.length, d.isX, analysisKind);
    } else if (k == 1) {
      element.*d.set1Coefficient = static_cast<float>(set1[0].coefficient);
      element.*d.set0Coefficient = static_cast<float>(set0[0].coefficient);
      element.*d.length = static_cast<float>(set1[0].top - set1[0].bottom);
    } else {
      element.*d.set1Coefficient = PickedCoefficient(set1);
      element.*d.set0Coefficient = PickedCoefficient(set0);
      element.*d.length = -1.0f;
    }
  }
}

// The column elements of one host column on one floor.
void AssignGroup(std::vector<CPCL*>& group, int32_t floorKey, int32_t column, int analysisKind) {
  if (group.size() > 1)
    std::stable_sort(group.begin(), group.end(),
                     [](const CPCL* a, const CPCL* b) { return Level(a->NodeI()) > Level(b->NodeI()); });
  double total = 0.0;
  for (const CPCL* element : group) total += element->Length(0);
  const Segments *stored1X = nullptr, *stored1Y = nullptr, *stored0X = nullptr, *stored0Y = nullptr;
  GetColCalcLenSets(floorKey, column, stored1X, stored1Y, stored0X, stored0Y);
  const bool all = stored1X && stored1Y && stored0X && stored0Y;
  if (!all || stored1X->empty() || stored1Y->empty() || stored0X->empty() || stored0Y->empty()) {
    for (CPCL* element : group) {
      element->muX = element->muY = element->muX2 = element->muY2 = 1.0f;
      element->calcLenX = element->calcLenY = element->Length(0);
    }
    return;
  }
  auto assign = [&](const Segments& set1X, const Segments& set1Y, const Segments& set0X, const Segments& set0Y) {
    AssignDirection(group, set1X, set0X, {&CPCL::muX, &CPCL::muX2, &CPCL::calcLenX, true}, analysisKind);
    AssignDirection(group, set1Y, set0Y, {&CPCL::muY, &CPCL::muY2, &CPCL::calcLenY, false}, analysisKind);
  };
  // The stored lists serve as they are when they have a segment per element; only a re-cut copies them.
  if (group.size() == stored1X->size() && group.size() == stored1Y->size()) {
    assign(*stored1X, *stored1Y, *stored0X, *stored0Y);
    return;
  }
  Segments set1X = *stored1X, set1Y = *stored1Y, set0X = *stored0X, set0Y = *stored0Y;
  RepartitionCalcLenSegments(set1X, set1Y, group, total);
  RepartitionCalcLenSegments(set0X, set0Y, group, total);
  assign(set1X, set1Y, set0X, set0Y);
}

void AssignBeamSideLengths(CPDataSS& store) {
  // (floor key, host beam) of every beam element, sorted: a host beam's element count is its run.
  std::vector<std::pair<int32_t, int32_t>> beamsOfHost;
  beamsOfHost.reserve(store.beams.Size());
  for (const auto& [id, beam] : store.beams)
    if (beam.floor > 0 && beam.hostEntityId > 0) beamsOfHost.emplace_back(FloorKey(beam.floor), beam.hostEntityId);
  std::sort(beamsOfHost.begin(), beamsOfHost.end());
  for (auto& [id, beam] : store.beams) {
    if (beam.floor <= 0 || beam.hostEntityId <= 0) continue;
    const std::pair<int32_t, int32_t> key{FloorKey(beam.floor), beam.hostEntityId};
    const float length = GetBeamSideLen(key.first, key.second);
    const auto [first, last] = std::equal_range(beamsOfHost.begin(), beamsOfHost.end(), key);
    beam.sideCalcLength = last - first > 1 || length < 0.001f ? -1.0f : length * 1000.0f;
  }
}

}  // namespace

void RepartitionCalcLenSegments(Segments& a, Segments& b, const std::vector<CPCL*>& group, double total) {
  std::set<int> breakpoints;
  auto addTop = [&](const wepColCalcLen& record) {
    breakpoints.insert(static_cast<int>(record.top < total + 1 ? record.top + 0.001 : total));
  };
  for (const wepColCalcLen& record : a) addTop(record);
  for (const wepColCalcLen& record : b) addTop(record);
  if (!b.empty()) breakpoints.insert(static_cast<int>(b.back().bottom));
  if (!group.empty()) {
    const float base = Level(group.back()->NodeJ());
    for (const CPCL* element : group) breakpoints.insert(static_cast<int>(Level(element->NodeI()) - base + 0.0001));
  }
  std::vector<int> kept;
  for (auto it = breakpoints.rbegin(); it != breakpoints.rend(); ++it)
    if (kept.empty() || kept.back() - *it >= kMergedBreakpoints) kept.push_back(*it);
  auto recut = [&kept](const Segments& list) {
    Segments result(kept.empty() ? 0 : kept.size() - 1, wepColCalcLen{0.0, 0.0, 0.0});
    for (std::size_t k = 0; k < result.size(); ++k) {
      const auto covering = std::find_if(list.begin(), list.end(), [&](const wepColCalcLen& record) {
        return kept[k] <= record.top + kCoverTolerance && kept[k + 1] >= record.bottom - kCoverTolerance;
      });
      if (covering != list.end()) result[k] = *covering;
    }
    return result;
  };
  Segments newA = recut(a), newB = recut(b);
  a = std::move(newA);
  b = std::move(newB);
}

void CPProcSS::AssignColumnCalcLength() {
  ReloadColMuStore();
  // The columns grouped by floor key and host column, in ascending key order and store order within
  // a group: sorted in one list, since a map of lists would take two allocations per column.
  using Key = std::pair<int32_t, int32_t>;
  std::vector<std::pair<Key, CPCL*>> keyed;
  keyed.reserve(data->columns.Size());
  for (auto& [id, column] : data->columns)
    if (column.floor > 0) keyed.push_back({{FloorKey(column.floor), column.hostEntityId}, &column});
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  const PvelRecord* kind = kvqGetPvel(101);
  const int analysisKind = kind != nullptr ? kind->Int() : 0;
  std::vector<CPCL*> group;
  for (std::size_t from = 0, to = 0; from < keyed.size(); from = to) {
    group.clear();
    for (to = from; to < keyed.size() && keyed[to].first == keyed[from].first; ++to) group.push_back(keyed[to].second);
    AssignGroup(group, keyed[from].first.first, keyed[from].first.second, analysisKind);
  }
  for (auto& [id, brace] : data->braces) {
    if (brace.floor <= 0 || brace.hostEntityId <= 0) continue;
    double inPlane = 1.0, outOfPlane = 1.0;
    GetBraceMu(FloorKey(brace.floor), brace.hostEntityId, inPlane, outOfPlane);
    brace.muIn = static_cast<float>(inPlane);
    brace.muOut = static_cast<float>(outOfPlane);
    brace.calcLenIn = brace.calcLenOut = -1.0f;
  }
  AssignBeamSideLengths(*data);
}

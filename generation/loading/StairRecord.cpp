// The stair record of the current floor and the table of stair kinds.
#include "generation/loading/StairRecord.h"

#include "building/KvqRooms.h"
#include "generation/loading/PipelineGeometry.h"

#include <algorithm>
#include <cstddef>
#include <vector>

using kvq::gen::StairStart;

namespace {

constexpr int kLandingCount = 3;
constexpr int kLandingValues = 5;  // height, width, thickness, B, H
constexpr int kFlightCount = 4;
constexpr int kFlightValues = 8;
constexpr int kFlightWidthPlace = 1;
constexpr int kNarrowestFlight = 100;  // mm
constexpr int kDefaultKind = 1;

struct StairKind {
  int32_t typeCode;
  int kind;
};

// Host type codes and the kinds they name.
constexpr StairKind kStairKinds[] = {{10, 0},  {20, 1},  {21, 2}, {22, 4}, {23, 5}, {24, 3}, {25, 8},
                                     {26, 11}, {27, 12}, {30, 6}, {31, 9}, {40, 7}, {41, 10}};

// Flights of kinds 0 to 12.
constexpr int kFlightsOfKind[] = {1, 2, 2, 2, 1, 0, 3, 4, 2, 3, 4, 2, 1};

int ValueAt(const std::vector<double>& values, int place) {
  if (place < 0 || static_cast<std::size_t>(place) >= values.size()) return 0;
  return static_cast<int>(values[static_cast<std::size_t>(place)]);
}

}  // namespace

int ClassifyStairType(int32_t typeCode) {
  for (const StairKind& entry : kStairKinds)
    if (entry.typeCode == typeCode) return entry.kind;
  return kDefaultKind;
}

bool StairRecord::Read(int n) {
  kvqhost::Stair stair;
  if (!kvqStair(n, &stair)) return false;
  const kvqhost::StairDef* found = kvqStairDef(stair.def);
  if (found == nullptr) return false;
  room = stair.room;
  startCorner = stair.startCorner;
  direction = stair.direction;
  definition = *found;
  return true;
}

int StairRecord::LandingHeight(int k) const {
  return k >= 1 && k <= kLandingCount ? ValueAt(definition.landings, (k - 1) * kLandingValues) : 0;
}

int StairRecord::LandingWidth(int k) const {
  return k >= 1 && k <= kLandingCount ? ValueAt(definition.landings, (k - 1) * kLandingValues + 1) : 0;
}

int StairRecord::LandingThickness(int k) const {
  return k >= 1 && k <= kLandingCount ? ValueAt(definition.landings, (k - 1) * kLandingValues + 2) : 0;
}

int StairRecord::LandingBeamWidth(int k) const {
  return k >= 1 && k <= kLandingCount ? ValueAt(definition.landings, (k - 1) * kLandingValues + 3) : 0;
}

int StairRecord::LandingBeamHeight(int k) const {
  return k >= 1 && k <= kLandingCount ? ValueAt(definition.landings, (k - 1) * kLandingValues + 4) : 0;
}

int StairRecord::FlightThickness(int k) const { return ::FlightThickness(definition, k); }

int StairRecord::FlightWidth(int k) const { return std::max(FlightValue(k, kFlightWidthPlace), kNarrowestFlight); }

int StairRecord::FlightValue(int k, int place) const {
  if (k < 1 || k > kFlightCount || place < 0 || place >= kFlightValues) return 0;
  return ValueAt(definition.flights, (k - 1) * kFlightValues + place);
}

int StairRecord::FlightCount() const {
  const int kind = Kind();
  return kind >= 0 && static_cast<std::size_t>(kind) < std::size(kFlightsOfKind) ? kFlightsOfKind[kind] : 0;
}

int StairRecord::HeightValue(int k) const {
  return k >= 0 && static_cast<std::size_t>(k) < definition.heights.size()
             ? definition.heights[static_cast<std::size_t>(k)]
             : 0;
}

StairStart StairRecord::Start() const {
  switch (Kind()) {
    case 0:
    case 4:
    case 11:
    case 12: return StairStart::kFirstCorner;
    case 8:
    case 9:
    case 10: return StairStart::kConsecutiveCorner;
    default: return StairStart::kEveryOtherCorner;
  }
}

bool StairRecord::HasPlacedFlights() const { return Kind() == 6 || Kind() == 7; }
bool StairRecord::LandingsByFlightWidth() const { return Start() == StairStart::kConsecutiveCorner; }
bool StairRecord::LandingCentred() const { return Kind() == 11; }
bool StairRecord::RunsFromBothEnds() const { return Kind() == 4 || Kind() == 12; }
bool StairRecord::TwoFlightsAroundLanding() const { return Kind() >= 1 && Kind() <= 3; }

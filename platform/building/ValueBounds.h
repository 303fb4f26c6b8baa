#pragma once
// Bounds of the model's numbers besides plan coordinates (RecordReader.h): loads, elevations,
// section sizes, storey heights and member offsets. Each lies far beyond what a building has, so
// that no real model meets it, and keeps what the analysis model makes of the numbers (self
// weights, masses, loads on elements, single-precision positions) finite and the size of a storey's
// mesh what a real storey gives.
#include "building/ModelError.h"

#include <cstdint>

namespace kvqhost {

struct ValueBound {
  double limit;           // the largest magnitude a value may have
  const char* what;       // "the <what> <value> ... is beyond the bound"
  const char* unit;       // after the value and the bound ("" none)
  const char* limitText;  // the limit as the message shows it
};

// Surface, line and point loads (kN/m², kN/m, kN): 10 million of each.
inline constexpr ValueBound kLoadBound{1.0e7, "load", "", "10,000,000"};
// The numbers of a load definition: load values, and distances along the member (mm), so the
// bound of coordinates.
inline constexpr ValueBound kLoadDefinitionBound{1.0e8, "load definition value", "", "100,000,000"};
// Floor base, raft and foundation-beam elevations, m: 100 km, the plan coordinates' bound.
inline constexpr ValueBound kElevationBound{1.0e5, "elevation", " m", "100,000"};
// Section sizes and thicknesses, mm: 100 m.
inline constexpr ValueBound kSectionSizeBound{1.0e5, "section size", " mm", "100,000"};
// Storey heights and the vertical and plan offsets of members and joints, mm: 1 km.
inline constexpr ValueBound kHeightBound{1.0e6, "height", " mm", "1,000,000"};
inline constexpr ValueBound kOffsetBound{1.0e6, "offset", " mm", "1,000,000"};

// Refuse a value whose magnitude is beyond the bound, naming the place (an integer shown with its
// digits, a number in its shortest form).
void CheckBound(double value, const ValueBound& bound, const Place& place);
void CheckBound(std::int64_t value, const ValueBound& bound, const Place& place);

}  // namespace kvqhost

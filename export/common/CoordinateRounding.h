#pragma once
// Positions in the exported files are kept to a tenth of a millimetre. A coordinate becomes the
// nearest tenth (a half away from zero), never the truncated one: a node the model computes at
// 2999.99998 mm lies at 3000, where its neighbours are, not at 2999.9. A tenth of a millimetre held
// as a count fits an int over the model's whole ±100 km.
//
// Lengths that are not positions (the common model's member-end offsets, the keys of outline
// corners) stay whole millimetres: NearestMillimetre and NearestMillimetreInt.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace kvq::exporter {

// The nearest whole millimetre, as a real number.
inline double NearestMillimetre(double value) { return std::round(value); }

// The nearest whole millimetre as an int, held to the int range; a value that is not a number
// gives 0 (the generation refuses such coordinates before any export runs).
inline int NearestMillimetreInt(double value) {
  if (std::isnan(value)) return 0;
  constexpr double kLowest = std::numeric_limits<int>::min();
  constexpr double kHighest = std::numeric_limits<int>::max();
  return static_cast<int>(std::clamp(std::round(value), kLowest, kHighest));
}

// A position in millimetres as the nearest whole count of tenths of a millimetre, held to the int
// range (±214 km); a value that is not a number gives 0.
inline int PositionTenths(double millimetres) { return NearestMillimetreInt(millimetres * 10.0); }

// A position in millimetres at the nearest tenth of a millimetre, as a real number.
inline double NearestTenthMillimetre(double millimetres) { return PositionTenths(millimetres) / 10.0; }

// A whole number as decimal text, the digits std::to_wstring gives, without the formatted
// printing that makes it slow on the millions of coordinates a large model writes.
inline std::wstring WholeNumberText(long long value) {
  char digits[24];
  char* const end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  return std::wstring(digits, end);
}

// A count of units as decimal text with `decimals` digits after the point, `unitsPerWhole` being
// 10^decimals; computed on integers, so no binary fraction shows through.
inline std::wstring ScaledCountText(long long count, long long unitsPerWhole, int decimals) {
  const long long size = std::llabs(count);
  std::wstring fraction = WholeNumberText(size % unitsPerWhole);
  fraction.insert(0, static_cast<std::size_t>(decimals) - fraction.size(), L'0');
  return (count < 0 ? L"-" : L"") + WholeNumberText(size / unitsPerWhole) + L"." + fraction;
}

// Tenths of a millimetre as millimetres with no more digits than they need: "7500" for a whole
// millimetre, "7500.5" otherwise.
inline std::wstring TenthsAsMillimetresText(int tenths) {
  if (tenths % 10 == 0) return WholeNumberText(tenths / 10);
  return ScaledCountText(tenths, 10, 1);
}

// A position in millimetres, written in millimetres to the nearest tenth: "7500" or "7500.5".
inline std::wstring MillimetresText(double millimetres) { return TenthsAsMillimetresText(PositionTenths(millimetres)); }

// A position in millimetres, written in metres to the nearest tenth of a millimetre: three
// decimals for a whole millimetre ("7.500"), four otherwise ("7.5005").
inline std::wstring MetresText(double millimetres) {
  const int tenths = PositionTenths(millimetres);
  if (tenths % 10 == 0) return ScaledCountText(tenths / 10, 1000, 3);
  return ScaledCountText(tenths, 10000, 4);
}

}  // namespace kvq::exporter

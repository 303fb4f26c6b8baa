#include "host/Color.h"

#include <utility>

// The configured colours; the host's drawing shows them on a black background.
const hoxColor hoxColor::ColorCFG[kConfiguredCount] = {
    {0, 0, 0},        // 0 black
    {255, 0, 0},      // 1 red
    {255, 255, 0},    // 2 yellow
    {0, 255, 0},      // 3 green
    {0, 255, 255},    // 4 cyan
    {0, 0, 255},      // 5 blue
    {255, 0, 255},    // 6 magenta
    {255, 255, 255},  // 7 white
    {128, 128, 128},  // 8 grey
    {64, 128, 255},   // 9 light blue: wall openings, local axis 3
    {0, 192, 64},     // 10 green: walls, local axis 2
    {255, 192, 0},    // 11 amber: beams
    {255, 64, 64},    // 12 light red: local axis 1
    {192, 96, 255},   // 13 violet: braces
    {0, 208, 208},    // 14 teal: columns
    {255, 255, 160},  // 15 pale yellow: nodes
};

namespace {

// The indexed colours: 1 to 9 the basic colours, 10 to 249 a wheel of 24 hues 15 degrees apart
// (index / 10 - 1 times 15 degrees from red), each in five shades (index % 10 / 2: brightness 100,
// 80, 60, 50 and 30 %) of full (even index) or half (odd index) saturation, and 250 to 255 greys
// from dark to white. 0 is black.
constexpr hoxColor IndexedColour(int index) {
  constexpr hoxColor kBasic[10] = {{0, 0, 0},       {255, 0, 0},     {255, 255, 0},   {0, 255, 0},    {0, 255, 255},
                                   {0, 0, 255},     {255, 0, 255},   {255, 255, 255}, {128, 128, 128}, {192, 192, 192}};
  if (index < 10) return kBasic[index];
  if (index >= 250) {
    const int grey = 51 + (index - 250) * 204 / 5;
    return {grey, grey, grey};
  }
  constexpr int kBrightness[5] = {100, 80, 60, 50, 30};
  const int hue = (index / 10 - 1) * 15;  // degrees
  const int value = 255 * kBrightness[index % 10 / 2] / 100;
  const int low = index % 2 == 0 ? 0 : value / 2;  // the least channel: saturation 100 % or 50 %
  // The channels of the hue at full strength, then scaled between low and value.
  const int sector = hue / 60, within = hue % 60;
  const int rising = low + (value - low) * within / 60, falling = value - (value - low) * within / 60;
  switch (sector) {
    case 0: return {value, rising, low};
    case 1: return {falling, value, low};
    case 2: return {low, value, rising};
    case 3: return {low, falling, value};
    case 4: return {rising, low, value};
    default: return {value, low, falling};
  }
}

template <std::size_t... I>
constexpr std::array<hoxColor, sizeof...(I)> IndexedTable(std::index_sequence<I...>) {
  return {IndexedColour(static_cast<int>(I))...};
}

}  // namespace

const std::array<hoxColor, hoxColor::kIndexedCount> hoxColor::ColorACI =
    IndexedTable(std::make_index_sequence<hoxColor::kIndexedCount>());
const hoxColor hoxColor::ColorNone{hoxColor::NoneTag{}};

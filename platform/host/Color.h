#pragma once
// Colours of the host's drawing: red, green and blue of 0 to 255, and the host's configured colour
// table (hoxColor::ColorCFG, listed in docs/platform.md).
#include <cstdint>

class hoxColor {
 public:
  static constexpr int kConfiguredCount = 16;
  // The host's configured colours by index (0 to 15).
  static const hoxColor ColorCFG[kConfiguredCount];

  constexpr hoxColor() = default;
  constexpr hoxColor(int red, int green, int blue) : red_(Channel(red)), green_(Channel(green)), blue_(Channel(blue)) {}

  constexpr int Red() const { return red_; }
  constexpr int Green() const { return green_; }
  constexpr int Blue() const { return blue_; }

  friend constexpr bool operator==(const hoxColor&, const hoxColor&) = default;

 private:
  // A value outside 0 to 255 is taken to the nearer end.
  static constexpr std::uint8_t Channel(int value) {
    return static_cast<std::uint8_t>(value < 0 ? 0 : value > 255 ? 255 : value);
  }
  std::uint8_t red_ = 255, green_ = 255, blue_ = 255;
};

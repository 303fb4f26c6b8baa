#pragma once
// Colours of the host's drawing: red, green and blue of 0 to 255, the host's configured colour
// table (hoxColor::ColorCFG) and its table of indexed colours (hoxColor::ColorACI), both listed in
// docs/platform.md, and the colour that is none (hoxColor::ColorNone: given as an override colour,
// it ends the override).
#include <array>
#include <cstdint>

class hoxColor {
 public:
  static constexpr int kConfiguredCount = 16;
  // The host's configured colours by index (0 to 15).
  static const hoxColor ColorCFG[kConfiguredCount];
  static constexpr int kIndexedCount = 256;
  // The indexed colours (0 to 255).
  static const std::array<hoxColor, kIndexedCount> ColorACI;
  // No colour: an entity drawn with it shows in its layer's colour.
  static const hoxColor ColorNone;

  constexpr hoxColor() = default;
  constexpr hoxColor(int red, int green, int blue) : red_(Channel(red)), green_(Channel(green)), blue_(Channel(blue)) {}

  constexpr int Red() const { return red_; }
  constexpr int Green() const { return green_; }
  constexpr int Blue() const { return blue_; }
  constexpr bool IsNone() const { return none_; }

  friend constexpr bool operator==(const hoxColor&, const hoxColor&) = default;

 private:
  // A value outside 0 to 255 is taken to the nearer end.
  static constexpr std::uint8_t Channel(int value) {
    return static_cast<std::uint8_t>(value < 0 ? 0 : value > 255 ? 255 : value);
  }
  struct NoneTag {};
  constexpr explicit hoxColor(NoneTag) : none_(true) {}
  std::uint8_t red_ = 255, green_ = 255, blue_ = 255;
  bool none_ = false;
};

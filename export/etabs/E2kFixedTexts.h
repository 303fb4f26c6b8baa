#pragma once
// The fixed-notation text of numbers the .e2k writers put on many lines, each made once.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kvq::etabs {

// A building's loads, positions and masses repeat a few values over many members: the text of a
// number is kept by its bits and precision in a table of fixed size (a newer number takes the place
// of an older one it meets there), so that a repeated number is copied rather than formatted again.
class FixedTexts {
 public:
  // The value as "%.<precision>f" gives it; the text lasts until the next call.
  std::string_view Text(double value, int precision);

 private:
  struct Entry {
    std::uint64_t bits = 0;
    int precision = -1;  // none kept yet
    unsigned char size = 0;
    char text[19] = {};
  };
  static constexpr int kPlaceBits = 12;
  std::vector<Entry> entries_;  // 2^kPlaceBits, made at the first number
  std::string formatted_;       // a number just formatted, kept for its room
};

}  // namespace kvq::etabs

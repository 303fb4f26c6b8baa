#pragma once
// The link and damper property of a node: 56 words w[0] to w[55], each an int32 or a float32 by
// its place. w[0] is the link type; w[1] to w[6] and w[7] to w[12] are integers per degree of
// freedom U1 to R3 (w[1] to w[6] non-zero marks an active one); w[13] to w[24] are floats; w[25]
// to w[30] integers; w[31] to w[42] and w[49] to w[54] floats; w[55] the id of the user link
// definition the values came from. A default record is all zero.
#include <array>
#include <bit>
#include <cstdint>

struct SNLProp {
  static constexpr int kWordCount = 56;

  int32_t IntAt(int place) const { return static_cast<int32_t>(w[place]); }
  float FloatAt(int place) const { return std::bit_cast<float>(w[place]); }
  void SetInt(int place, int32_t value) { w[place] = static_cast<uint32_t>(value); }
  void SetFloat(int place, float value) { w[place] = std::bit_cast<uint32_t>(value); }

  std::array<uint32_t, kWordCount> w{};
};
static_assert(sizeof(SNLProp) == 224);

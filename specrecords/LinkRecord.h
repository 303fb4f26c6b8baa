#pragma once
// The link or damper property of a brace or a node: its kind, the degrees of freedom it acts in
// and their linear and non-linear values. 56 words of 32 bits in this order; the analysis archive
// keeps it word by word.
#include <array>
#include <bit>
#include <cstdint>

namespace SpecialDefine {

struct SNLProp {
  static constexpr int kWordCount = 56;
  using Words = std::array<std::uint32_t, kWordCount>;

  // 1 linear, 2 damper, 3 isolation bearing, 4 velocity-linear damper, 5 velocity-nonlinear
  // damper, 6 plastic element (Wen), 7 gap element, 8 buckling-restrained brace.
  std::int32_t linkType = 0;
  // Per degree of freedom U1, U2, U3, R1, R2, R3: the degree of freedom is used (linear: fixed).
  std::array<std::int32_t, 6> dofActive{};
  std::array<std::int32_t, 6> dofFixed{};
  std::array<float, 6> ke{};  // effective stiffness
  std::array<float, 6> ce{};  // effective damping
  std::array<std::int32_t, 6> dofNonlinear{};
  std::array<float, 6> k{};  // stiffness; Kc in U1 of an isolation bearing
  // Yield force (types 3, 6, 8), damping C (2, 4, 5), gap opening (7); tension stiffness in U1 of
  // an isolation bearing.
  std::array<float, 6> p2{};
  // Post-yield stiffness ratio (3, 6, 8), exponent (2, 4, 5); area in U1 of an isolation bearing.
  std::array<float, 6> p3{};
  std::array<float, 6> p4{};      // exponent of types 6 and 8
  std::int32_t definitionId = 0;  // the named link definition the values come from; 0: its own

  Words ToWords() const { return std::bit_cast<Words>(*this); }
  static SNLProp FromWords(const Words& words) { return std::bit_cast<SNLProp>(words); }
  bool operator==(const SNLProp&) const = default;
};
static_assert(sizeof(SNLProp) == 224);

}  // namespace SpecialDefine

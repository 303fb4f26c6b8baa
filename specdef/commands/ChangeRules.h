#pragma once
// The fixed changes a definition command makes on one field of a picked member's record. A default
// (negative) value counts as the value it stands for only where a rule says so; none of the rules
// writes a negative value.
#include <cstdint>

namespace kvq::specdef {

// 1 when the value is 0, else 0 (a default too becomes 0).
inline std::int32_t Switched(std::int32_t value) { return value == 0 ? 1 : 0; }
// 0 when the value is the code, else the code.
inline std::int32_t Toggled(std::int32_t value, std::int32_t code) { return value == code ? 0 : code; }
// 2 (no) when the value reads yes (1 or a default -1), else 1 (yes).
inline std::int32_t YesNoFlipped(std::int32_t value) { return value == 1 || value == -1 ? 2 : 1; }
// The civil air-defence mark: a shown mark (1, or a default -1) becomes 2, an absent one (0 or 2)
// becomes 1.
inline std::int32_t CivilDefenceFlipped(std::int32_t value) { return value == 0 || value == 2 ? 1 : 2; }
// An end hinge flipped: 2 (fixed, stated) when the end is hinged by the engineer, else 1 (hinged).
inline std::int32_t HingeFlipped(std::int32_t value) { return value == 1 ? 2 : 1; }

// The stated "fixed" end of braces and columns; 0 would read as unset and let the default rules
// hinge the end again.
inline constexpr std::int32_t kFixedEnd = 2;
inline constexpr std::int32_t kHingedEnd = 1;

// Beam ends: the last decimal digit of the code 1 hinged, 2 sliding, any other fixed; 3 is the
// stated "fixed".
inline constexpr std::int32_t kHingedBeamEnd = 1;
inline constexpr std::int32_t kSlidingBeamEnd = 2;
inline constexpr std::int32_t kFixedBeamEnd = 3;

}  // namespace kvq::specdef

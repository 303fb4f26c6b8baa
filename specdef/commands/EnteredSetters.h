#pragma once
// Setters of typed values that commands of several member kinds share: the steel plate of a
// coupling beam packed into one word, and the performance design type with the importance factor
// that follows it.
#include "specdef/RuleInputs.h"
#include "specdef/picks/SpecDefSetProp.h"

#include <cstdint>

namespace kvq::specdef {

inline constexpr std::uint32_t kLow16 = 0xFFFFu;

// The steel plate of a coupling beam, thickness in the high half of the word and height in the low;
// a value of another type leaves the word.
template <class S, std::int32_t S::*Word>
void SetPlateThickness(S& record, const COleVariant& value) {
  std::int32_t entered = 0;
  if (!StoreEnteredValue(value, entered)) return;
  const std::uint32_t word = static_cast<std::uint32_t>(record.*Word);
  record.*Word = static_cast<std::int32_t>(((static_cast<std::uint32_t>(entered) & kLow16) << 16) | (word & kLow16));
}
template <class S, std::int32_t S::*Word>
void SetPlateHeight(S& record, const COleVariant& value) {
  std::int32_t entered = 0;
  if (!StoreEnteredValue(value, entered)) return;
  const std::uint32_t word = static_cast<std::uint32_t>(record.*Word);
  record.*Word = static_cast<std::int32_t>((word & ~kLow16) | (static_cast<std::uint32_t>(entered) & kLow16));
}

// The performance design type (1 key member, 2 ordinary vertical member, 3 energy-dissipating
// member). When the performance design follows the provincial rules (parameter 1601 at 160102), a
// member whose importance factor is still the default takes the default factor of its type; under
// other rules the factor stays.
inline constexpr int kPerformanceRulesParameter = 1601;
inline constexpr int kProvincialPerformanceRules = 160102;

inline void StorePerformanceType(std::int32_t type, std::int32_t& typeField, float& importance) {
  typeField = type;
  if (importance < 0.0f && IntParameter(kPerformanceRulesParameter) == kProvincialPerformanceRules)
    importance = DefaultImportanceFactor(type, importance);
}

template <class S, std::int32_t S::*Type, float S::*Importance>
void SetPerformanceType(S& record, const COleVariant& value) {
  std::int32_t type = 0;
  if (StoreEnteredValue(value, type)) StorePerformanceType(type, record.*Type, record.*Importance);
}

}  // namespace kvq::specdef

#pragma once
// The steps the member default rules share: the sections of columns and braces, the default grades
// of a material, the steel design values.
#include "specdef/RuleInputs.h"
#include "specrecords/SpecialDefinitions.h"

#include "building/HostRecords.h"

#include <cmath>
#include <cstdint>

namespace kvq::specdef {

inline constexpr std::uint32_t kReinforcedConcrete = 1;
inline constexpr std::uint32_t kSteel = 2;
inline constexpr std::uint32_t kSteelReinforcedConcrete = 3;

// The section of column / brace k (1-based) of the current floor; null when it has none.
const kvqhost::HostSection* ColumnSection(int k);
const kvqhost::HostSection* BraceSection(int k);

// Minus parameter 702 for steel, else minus parameter 701.
std::int32_t DefaultGradeOfMaterial(std::uint32_t materialKind);
// Whether the bottom strengthening zone raises a frame-supporting member's grade: parameter 105
// exceeds parameter 106 by more than 2.
bool ZoneRaisesGrade();
std::int32_t DefaultDuctilityClass();
// Minus parameter 750.
std::int32_t DefaultWidthThicknessClass();
// -1.0 for a plastic dissipative member, else minus parameter 1615.
float DefaultBetaE(std::int32_t plasticDissipative);

// The concrete and steel grades of the floor where the member has none, and the infill grade of a
// filled steel tube (section kinds 102 and 104) from its concrete grade.
template <class Member>
void DefaultGrades(Member& m, MemberGroup group, const kvqhost::HostSection* section) {
  if (m.steelGrade < 1 && m.materialKind > kReinforcedConcrete) m.steelGrade = -FloorSteelGradeCode();
  if (m.concreteGrade <= 0 && (m.materialKind == kReinforcedConcrete || m.materialKind == kSteelReinforcedConcrete))
    m.concreteGrade = -FloorConcreteGrade(group);
  const bool filledTube = section && (section->type == 102 || section->type == 104);
  if (m.innerConcreteGrade <= 0 && filledTube) m.innerConcreteGrade = -std::fabs(m.concreteGrade);
}

}  // namespace kvq::specdef

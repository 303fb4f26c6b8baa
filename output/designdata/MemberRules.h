#pragma once
// The rules every design member record follows: rebar grade codes, seismic grades with the tower's
// fallback, live-load coefficients, fire protection, custom-case factors, temperature loads,
// section stiffness and the digit classes of performance levels.
#include "output/designdata/DsdRecords.h"

#include <cstdint>
#include <memory>
#include <vector>

class CPObj;
class CPBar;
namespace SpecialDefine {
struct SBarRig;
}
namespace StructureTowerInfo {
struct STow;
}

namespace kvq::output {

class BuildContext;

// Kind codes of the members (as the special definitions and coefficient stores know them).
inline constexpr int kWallKind = 1;
inline constexpr int kColumnKind = 11;
inline constexpr int kBeamKind = 12;
inline constexpr int kBraceKind = 13;

struct RebarCodes {
  int32_t main = 0;
  int32_t stirrup = 0;
};

// The rebar grade codes of a member: the floor's levels of its kind, a "RebarLevel" the member
// carries in the host, and the values of its tower.
RebarCodes MemberRebarCodes(int kind, const CPObj& member, const StructureTowerInfo::STow* tower);

// A seismic grade: the definition's when the engineer set it (above 0), else the tower's value
// when there is a tower with a derived grade, else the definition's default; always positive.
int32_t SeismicGrade(int32_t definition, const StructureTowerInfo::STow* tower, int32_t towerValue);

// The concrete grade of the member's floor for a kind (the floor's grade x 10; an unset value
// means the analysis parameter of the kind).
float FloorConcreteGrade(const BuildContext& context, int floor, int kind);

// The member's coefficients and attached values, as the bar and wall records carry them.
struct MemberExtras {
  float liveReduce = 1.0f;
  float liveGrav = 1.0f;
  float case8Load = 0.0f;
  float case9Load = 0.0f;
  int32_t case40Load = 0;
  int32_t fireNo = -1;
  std::array<int32_t, 4> fire{};
  std::vector<DsdCaseFactor> caseFactors;
  float aHwRatio = 0.0f;
};
MemberExtras MemberExtrasOf(const BuildContext& context, int kind, const CPObj& member,
                            const std::vector<std::pair<int32_t, float>>& temperatureLoads);
// The last load value of each temperature case (8, 9 and 40) of a bar.
std::vector<std::pair<int32_t, float>> TemperatureLoads(const CPBar& bar);

// The section stiffness of a definition: 1 with the six values, else 0.
int32_t BarRigOf(const std::shared_ptr<SpecialDefine::SBarRig>& definition, kvq::output::BarRigValues& values);

// The four digit classes of a decimal-packed value, in the order units, hundreds, tens, thousands:
// digit 2 or 4 gives 1, 1 or 3 gives 2, any other 0.
std::array<int32_t, 4> DigitClasses(int32_t value);

// 1 when the absolute value is 1.
inline int32_t IsOne(int32_t value) { return value == 1 || value == -1 ? 1 : 0; }

}  // namespace kvq::output

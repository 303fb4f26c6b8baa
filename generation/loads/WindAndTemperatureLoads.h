#pragma once
// Loads of members from the special wind data and the temperature data: line loads along the
// member's local axes.
#include <cstdint>
#include <vector>

class CPProcSS;
class CPSB;

namespace kvq::gen {

class MemberLoadTarget;

// Uniform wind loads along local axes 1, 2, 3 per wind case; thirdSign multiplies the third.
void AddSpecialWindLoads(MemberLoadTarget& target, float thirdSign);
// The member's temperature gradients (case 19 + gradient case); secondSign multiplies the second
// difference.
void AddTemperatureGradients(MemberLoadTarget& target, float secondSign);
// The member's rise, drop and fire temperatures (cases 8, 9 and 40).
void AddUniformTemperatures(MemberLoadTarget& target);
// The slab's temperature gradients as plate loads normal to the slab.
void AddSlabTemperatureGradients(CPProcSS& pipeline, CPSB& slab);

// The member's gradient entries (natural floor, host id): per entry its gradient case (from 1) and
// (dT2, dT3, h2, h3).
struct TemperatureGradient {
  int gradientCase = 0;
  float values[4] = {};
};
std::vector<TemperatureGradient> GradientsOf(int floor, int32_t hostId);

// The load cases of rise, drop and fire temperatures, in the order the temperature data gives them.
inline constexpr int kUniformTemperatureCases[3] = {8, 9, 40};
// The load case of gradient case n (from 1).
inline constexpr int kGradientCaseBase = 19;

}  // namespace kvq::gen

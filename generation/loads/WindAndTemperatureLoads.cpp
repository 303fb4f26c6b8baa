#include "generation/loads/WindAndTemperatureLoads.h"

#include "coefficients/Coefficients.h"
#include "generation/driver/CPProcSS.h"
#include "generation/loads/HostMemberLoads.h"
#include "generation/loads/MemberLoadTarget.h"
#include "model/Slab.h"
#include "wind/Wind.h"

#include <cmath>
#include <vector>

namespace kvq::gen {

namespace {

constexpr float kLeast = 0.001f;

// A line load along the member's local axes, of the temperature source.
CPLoadLn TemperatureLoad() {
  CPLoadLn load;
  load.origin = kTemperatureLoad;
  load.coordFlag = 1;
  load.distribution = kvq::model::kDistributedForce;
  return load;
}

}  // namespace

std::vector<TemperatureGradient> GradientsOf(int floor, int32_t hostId) {
  const int room = GetTempGradCaseCount();
  if (room <= 0) return {};
  std::vector<int> cases(static_cast<std::size_t>(room));
  std::vector<float> values(static_cast<std::size_t>(room) * 4);
  int count = 0;
  GetMemberTempGrads(FloorKeyOf(floor), hostId, &count, cases.data(), values.data());
  std::vector<TemperatureGradient> gradients;
  for (int k = 0; k < count && k < room; ++k) {
    TemperatureGradient gradient;
    gradient.gradientCase = cases[static_cast<std::size_t>(k)];
    for (int v = 0; v < 4; ++v) gradient.values[v] = values[static_cast<std::size_t>(k) * 4 + v];
    gradients.push_back(gradient);
  }
  return gradients;
}

void AddSpecialWindLoads(MemberLoadTarget& target, float thirdSign) {
  // The wind's own list, read as it stands: no buffers sized for every special-wind case per member.
  const auto windLoads = kvq::wind::MemberWindLoads(target.member.floor, target.member.hostEntityId);
  for (const auto& [windCase, components] : windLoads) {
    for (int i = 0; i < 3; ++i) {
      const float w = i == 2 ? components[i] * thirdSign : components[i];
      if (std::fabs(components[i]) < kLeast) continue;
      CPLoadLn load;
      load.origin = kHostInputLoad;
      load.coordFlag = 1;
      load.distribution = kvq::model::kDistributedForce;
      load.direction = i + 1;
      load.pointCount = 2;
      load.points[0][CPLoadLn::kValue] = w;
      load.points[1][CPLoadLn::kPosition] = -1.0f;
      load.points[1][CPLoadLn::kValue] = w;
      target.Add(windCase, load);
    }
  }
}

void AddTemperatureGradients(MemberLoadTarget& target, float secondSign) {
  for (const TemperatureGradient& gradient : GradientsOf(target.member.floor, target.member.hostEntityId)) {
    const float* g = gradient.values;
    CPLoadLn load = TemperatureLoad();
    load.pointCount = 2;
    load.points[0][CPLoadLn::kPosition] = g[2];
    load.points[0][CPLoadLn::kValue] = g[0];
    load.points[1][CPLoadLn::kPosition] = g[3];
    load.points[1][CPLoadLn::kValue] = g[1] * secondSign;
    target.Add(gradient.gradientCase + kGradientCaseBase, load);
  }
}

void AddUniformTemperatures(MemberLoadTarget& target) {
  float temperatures[3] = {};
  if (GetMemberTemp(target.member.floor, target.member.hostEntityId, temperatures) == 0) return;
  for (int k = 0; k < 3; ++k) {
    if (std::fabs(temperatures[k]) < kLeast) continue;
    CPLoadLn load = TemperatureLoad();
    load.pointCount = 1;
    load.points[0][CPLoadLn::kValue] = temperatures[k];
    target.Add(kUniformTemperatureCases[k], load);
  }
}

void AddSlabTemperatureGradients(CPProcSS& pipeline, CPSB& slab) {
  for (const TemperatureGradient& gradient : GradientsOf(slab.floor, slab.hostEntityId)) {
    CPLoadPn load;
    load.origin = kTemperatureLoad;
    load.coordFlag = 1;
    load.distribution = kPanelValueList;
    load.direction = 2;  // normal to the slab
    load.values[0] = gradient.values[1];
    load.values[1] = gradient.values[3];
    AddSlabOwnLoad(*pipeline.data, slab, gradient.gradientCase + kGradientCaseBase, load);
  }
}

}  // namespace kvq::gen

#include "building/BeamForces.h"

#include "core/ProcessState.h"

#include <algorithm>
#include <map>
#include <utility>

namespace {

std::map<int, std::pair<std::vector<float>, std::vector<float>>>& FloorForces() {
  static std::map<int, std::pair<std::vector<float>, std::vector<float>>> forces;
  return forces;
}

const kvq::core::ResetRegistration kResetBeamForces(L"beam forces", kvq::core::ResetOrder::kPlatform,
                                                    [] { FloorForces().clear(); });

}  // namespace

int MxldStructLoad::GetBeamForce(int floor, float* a, float* b) {
  const auto found = FloorForces().find(floor);
  if (found == FloorForces().end()) return 0;
  const auto& [first, second] = found->second;
  const std::size_t count = std::min({first.size(), second.size(), static_cast<std::size_t>(kCapacity)});
  std::copy_n(first.begin(), count, a);
  std::copy_n(second.begin(), count, b);
  return static_cast<int>(count);
}

namespace kvqhost {
void SetBeamForces(int floor, std::vector<float> a, std::vector<float> b) {
  FloorForces()[floor] = {std::move(a), std::move(b)};
}
}  // namespace kvqhost

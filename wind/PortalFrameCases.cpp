// The node loads of the portal-frame cases: the second and third coefficient cases (6xx, 7xx) of
// the portal-frame rule carry member loads on the portal floors only; every other floor takes the
// node loads of the matching direction case (1xx) so that each case is a whole building's wind.
#include "services/NaturalFloors.h"
#include "wind/FloorWind.h"

#include <algorithm>

namespace kvq::wind {

namespace {

constexpr int kFirstCompletedCase = 600;
constexpr int kLastCompletedCase = 799;

template <class Load>
bool NoMemberOnAnyFloor(const std::vector<std::map<std::int32_t, Load>>& floors) {
  return std::all_of(floors.begin(), floors.end(), [](const auto& members) { return members.empty(); });
}

}  // namespace

void CompletePortalCases(SpecialWindData& data) {
  const auto floorCount = static_cast<std::size_t>(std::max(kvq::services::NaturalFloorCount(), 0));
  for (const auto& [c, memberFloors] : data.MemberLoads) {
    if (c < kFirstCompletedCase || c > kLastCompletedCase) continue;
    if (NoMemberOnAnyFloor(memberFloors)) {
      data.NodeLoads.erase(c);
      continue;
    }
    const auto base = data.NodeLoads.find(100 + c % 100);
    if (base == data.NodeLoads.end()) continue;
    auto& target = data.NodeLoads[c];
    if (target.size() < floorCount) target.resize(floorCount);
    for (std::size_t n = 0; n < base->second.size() && n < target.size(); ++n)
      if (!data.PortalFrameFloors.contains(kvq::services::NaturalFloorId(static_cast<int>(n) + 1)))
        target[n] = base->second[n];
  }
}

}  // namespace kvq::wind

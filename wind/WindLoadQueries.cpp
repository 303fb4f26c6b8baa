// The special wind loads the generation asks for, member by member and joint by joint, with the
// host's own wind loads where the special wind data has none.
#include "wind/Wind.h"

#include "wind/HostWindLoads.h"

#include <algorithm>
#include <optional>

namespace {

constexpr int kFirstCase = 101;
constexpr int kHostCaseCount = 4;

// The host's member wind loads of cases 101 to 104.
std::vector<std::pair<int, std::array<float, 3>>> HostMemberWindLoads(int member) {
  std::vector<std::pair<int, std::array<float, 3>>> result;
  const kvq::wind::HostLoads loads = kvq::wind::HostLoadsOf(member);
  for (int caseId = kFirstCase; caseId < kFirstCase + kHostCaseCount; ++caseId)
    if (auto load = kvq::wind::HostMemberWindLoad(loads, caseId)) result.emplace_back(caseId, *load);
  return result;
}

template <int Components>
void CopyOut(const std::vector<std::pair<int, std::array<float, Components>>>& loads, int& count, int cases[],
             float out[][Components]) {
  count = static_cast<int>(loads.size());
  for (std::size_t i = 0; i < loads.size(); ++i) {
    cases[i] = loads[i].first;
    std::copy(loads[i].second.begin(), loads[i].second.end(), out[i]);
  }
}

}  // namespace

namespace kvq::wind {

std::vector<std::pair<int, std::array<float, 3>>> MemberWindLoads(int floor, int member) {
  std::vector<std::pair<int, std::array<float, 3>>> result;
  if (floor >= 1)
    for (const auto& [caseId, floors] : GetSpecialWind()->MemberLoads) {
      if (floors.size() < static_cast<std::size_t>(floor)) break;
      const auto& entries = floors[static_cast<std::size_t>(floor - 1)];
      auto load = entries.find(member);
      if (load != entries.end()) result.emplace_back(caseId, load->second);
    }
  return result.empty() ? HostMemberWindLoads(member) : result;
}

std::vector<std::pair<int, std::array<float, 6>>> NodeWindLoads(int floor, int node) {
  std::vector<std::pair<int, std::array<float, 6>>> result;
  if (floor < 1) return result;
  const SpecialWindData* data = GetSpecialWind();
  std::optional<kvq::wind::HostLoads> hostLoads;
  for (const auto& [caseId, floors] : data->NodeLoads) {
    if (floors.size() < static_cast<std::size_t>(floor)) break;
    auto user = data->NodeLoadOverrides.find({floor, node, caseId});
    if (user != data->NodeLoadOverrides.end()) {
      result.emplace_back(caseId, user->second);
      continue;
    }
    if (caseId >= kFirstCase && caseId < kFirstCase + kHostCaseCount && !hostLoads) hostLoads = HostLoadsOf(node);
    if (auto host = hostLoads ? HostJointWindLoad(*hostLoads, caseId) : std::nullopt) {
      result.emplace_back(caseId, *host);
      continue;
    }
    const auto& entries = floors[static_cast<std::size_t>(floor - 1)];
    auto load = entries.find(node);
    if (load != entries.end())
      result.push_back({caseId, {load->second[0], load->second[1], 0.0f, 0.0f, 0.0f, load->second[2]}});
  }
  return result;
}

}  // namespace kvq::wind

void SpecialWind::GetGJWindLoad(int floor, int member, int& count, int cases[], float loads[][3]) {
  CopyOut<3>(kvq::wind::MemberWindLoads(floor, member), count, cases, loads);
}

void SpecialWind::GetJDWindLoad(int floor, int node, int& count, int cases[], float loads[][6]) {
  CopyOut<6>(kvq::wind::NodeWindLoads(floor, node), count, cases, loads);
}

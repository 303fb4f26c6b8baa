// The special wind loads the generation asks for, member by member and joint by joint, with the
// host's own wind loads where the special wind data has none.
#include "wind/Wind.h"

#include "building/KvqLoads.h"
#include "building/KvqMembers.h"
#include "building/ModelRelationData.h"

#include <algorithm>
#include <optional>

namespace {

constexpr int kFirstCase = 101;
// Host load cases of wind: joint loads of cases 101 to 104, and two kinds of member loads.
constexpr int kJointWindCase = 5;
constexpr int kMemberWindCaseA = 9;
constexpr int kMemberWindCaseB = 13;
constexpr int kHostLoadCapacity = 1000;

// Value k of a host load: 0 the type code, 1 to 6 its values.
double LoadValue(const kvqhost::HostLoadDef& load, int k) {
  return k == 0 ? load.type : (k <= 6 ? load.r[k - 1] : 0.0);
}

// The host loads (case, load) on a member or joint given by its host id, read on its standard
// floor; the host's current floor is put back afterwards.
std::vector<std::pair<int, kvqhost::HostLoadDef>> HostLoadsOf(int id) {
  std::vector<std::pair<int, kvqhost::HostLoadDef>> loads;
  int standard = 0, kind = 0, number = 0;
  if (kvqGetGJById(id, &standard, &kind, &number) == 0) return loads;
  ModelRelationData* model = Get();
  if (model->currentFloor == nullptr) model->ReadModel();
  const int current = model->currentFloor ? *model->currentFloor : 0;
  model->ReadFlr(standard);
  std::vector<int> cases(kHostLoadCapacity), definitions(kHostLoadCapacity);
  int count = 0;
  kvqGetLoad(kind, number, &count, cases.data(), definitions.data(), kHostLoadCapacity);
  int definitionCount = 0;
  const kvqhost::HostLoadDef* table = nullptr;
  kvqGetLod(&definitionCount, &table);
  for (int k = 0; k < std::min(count, kHostLoadCapacity); ++k)
    if (table != nullptr && definitions[k] >= 1 && definitions[k] <= definitionCount)
      loads.emplace_back(cases[k], table[definitions[k] - 1]);
  if (current > 0) model->ReadFlr(current);
  return loads;
}

// The host's member wind loads of cases 101 to 104: (0, B value 2, A value 2) from the last load of
// each of the two kinds.
std::vector<std::pair<int, std::array<float, 3>>> HostMemberWindLoads(int member) {
  std::vector<std::pair<int, std::array<float, 3>>> result;
  const auto loads = HostLoadsOf(member);
  for (int k = 0; k < 4; ++k) {
    std::optional<kvqhost::HostLoadDef> a, b;
    for (const auto& [loadCase, load] : loads) {
      if (loadCase == kMemberWindCaseA + k) a = load;
      if (loadCase == kMemberWindCaseB + k) b = load;
    }
    if (!a && !b) continue;
    const kvqhost::HostLoadDef none;
    result.push_back({kFirstCase + k,
                      {0.0f, static_cast<float>(LoadValue(b.value_or(none), 2)),
                       static_cast<float>(LoadValue(a.value_or(none), 2))}});
  }
  return result;
}

// The first host joint wind load of a case 101 to 104, as (Fx, Fy, Fz, Mx, My, Mz).
std::optional<std::array<float, 6>> HostJointWindLoad(const std::vector<std::pair<int, kvqhost::HostLoadDef>>& loads,
                                                      int caseId) {
  if (caseId < kFirstCase || caseId > kFirstCase + 3) return std::nullopt;
  for (const auto& [loadCase, r] : loads)
    if (loadCase == kJointWindCase + caseId - kFirstCase) {
      auto value = [&def = r](int k) { return static_cast<float>(LoadValue(def, k)); };
      return std::array<float, 6>{value(4), value(5), -value(1), value(2), value(3), value(6)};
    }
  return std::nullopt;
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
  std::optional<std::vector<std::pair<int, kvqhost::HostLoadDef>>> hostLoads;
  for (const auto& [caseId, floors] : data->NodeLoads) {
    if (floors.size() < static_cast<std::size_t>(floor)) break;
    auto user = data->NodeLoadOverrides.find({floor, node, caseId});
    if (user != data->NodeLoadOverrides.end()) {
      result.emplace_back(caseId, user->second);
      continue;
    }
    if (caseId >= kFirstCase && caseId <= kFirstCase + 3 && !hostLoads) hostLoads = HostLoadsOf(node);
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

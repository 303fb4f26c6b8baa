#include "wind/HostWindLoads.h"

#include "building/KvqLoads.h"
#include "building/KvqMembers.h"
#include "building/ModelRelationData.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kFirstHostWindCase = 101;
constexpr int kHostWindCaseCount = 4;
constexpr int kJointWindCase = 5;
constexpr int kMemberWindCaseA = 9;
constexpr int kMemberWindCaseB = 13;
constexpr int kHostLoadCapacity = 1000;

// Value k of a host load: 0 the type code, 1 to 6 its values.
double LoadValue(const kvqhost::HostLoadDef& load, int k) {
  return k == 0 ? load.type : (k <= 6 ? load.r[k - 1] : 0.0);
}

}  // namespace

namespace kvq::wind {

bool HasHostWindLoads(int caseId) {
  return caseId >= kFirstHostWindCase && caseId < kFirstHostWindCase + kHostWindCaseCount;
}

HostLoads HostLoadsOf(int id) {
  HostLoads loads;
  int standard = 0, kind = 0, number = 0;
  if (kvqGetGJById(id, &standard, &kind, &number) == 0) return loads;
  ModelRelationData* model = Get();
  if (model->currentFloor == nullptr) model->ReadModel();
  const int current = model->currentFloor ? *model->currentFloor : 0;
  model->ReadFlr(standard);
  // Only the entries the host writes are read: the buffers need no filling.
  std::array<int, kHostLoadCapacity> cases, definitions;
  int count = 0;
  kvqGetLoad(kind, number, &count, cases.data(), definitions.data(), kHostLoadCapacity);
  int definitionCount = 0;
  const kvqhost::HostLoadDef* table = nullptr;
  kvqGetLod(&definitionCount, &table);
  loads.reserve(static_cast<std::size_t>(std::clamp(count, 0, kHostLoadCapacity)));
  for (int k = 0; k < std::min(count, kHostLoadCapacity); ++k)
    if (table != nullptr && definitions[k] >= 1 && definitions[k] <= definitionCount)
      loads.emplace_back(cases[k], table[definitions[k] - 1]);
  if (current > 0) model->ReadFlr(current);
  return loads;
}

std::optional<std::array<float, 6>> HostJointWindLoad(const HostLoads& loads, int caseId) {
  if (!HasHostWindLoads(caseId)) return std::nullopt;
  for (const auto& [loadCase, r] : loads)
    if (loadCase == kJointWindCase + caseId - kFirstHostWindCase) {
      auto value = [&def = r](int k) { return static_cast<float>(LoadValue(def, k)); };
      return std::array<float, 6>{value(4), value(5), -value(1), value(2), value(3), value(6)};
    }
  return std::nullopt;
}

std::optional<MemberLoad> HostMemberWindLoad(const HostLoads& loads, int caseId) {
  if (!HasHostWindLoads(caseId)) return std::nullopt;
  const int k = caseId - kFirstHostWindCase;
  std::optional<kvqhost::HostLoadDef> a, b;
  for (const auto& [loadCase, load] : loads) {
    if (loadCase == kMemberWindCaseA + k) a = load;
    if (loadCase == kMemberWindCaseB + k) b = load;
  }
  if (!a && !b) return std::nullopt;
  const kvqhost::HostLoadDef none;
  return MemberLoad{0.0f, static_cast<float>(LoadValue(b.value_or(none), 2)),
                    static_cast<float>(LoadValue(a.value_or(none), 2))};
}

}  // namespace kvq::wind

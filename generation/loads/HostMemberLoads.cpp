#include "generation/loads/HostMemberLoads.h"

#include "building/KvqLoads.h"
#include "building/ModelRelationData.h"
#include "building/Properties.h"
#include "generation/loads/LoadRegistry.h"
#include "services/Invariant.h"
#include "services/StackLists.h"
#include "resources/strings/LoadsStringIds.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <span>

namespace kvq::gen {

namespace {

constexpr int kProjectCases = 10000;
constexpr int kIntProperty = 3;

// The loads a host query lists (case codes and definition indexes; `listed` is the count it gave),
// with the load entities given in the same order; a load the definition table lacks keeps its place
// in that order.
template <class Query>
std::vector<HostLoad> ReadLoads(Query query, int listed, std::span<const int> entities, const CPObj& who) {
  if (listed <= 0) return {};
  // The case codes, then the definition indexes, in one block; a member has a few loads.
  const auto places = static_cast<std::size_t>(listed);
  services::StackLists<> lists;
  std::pmr::vector<int> answer = lists.List<int>();
  answer.resize(2 * places);
  const std::span<int> cases(answer.data(), places), definitions(answer.data() + places, places);
  int count = 0;
  query(&count, cases.data(), definitions.data(), listed);
  int tableSize = 0;
  const kvqhost::HostLoadDef* table = nullptr;
  kvqGetNLod(&tableSize);
  kvqGetLod(&tableSize, &table);
  std::vector<HostLoad> loads;
  loads.reserve(cases.size());
  for (std::size_t k = 0; k < cases.size() && k < static_cast<std::size_t>(count); ++k) {
    const int d = definitions[k];
    if (!KVQ_VERIFY(table != nullptr && d >= 1 && d <= tableSize, kStrLoadDefinitionMissing, d,
                    DescriptionOf(who).GetString()))
      continue;
    HostLoad load;
    load.loadCase = cases[k];
    load.definition = table[d - 1];
    load.entity = k < entities.size() ? entities[k] : 0;
    loads.push_back(load);
  }
  return loads;
}

}  // namespace

std::size_t HostLoadCount(int kind, int number) {
  int listed = 0;
  kvqGetLoad(kind, number, &listed, nullptr, nullptr, INT_MAX);
  return static_cast<std::size_t>(std::max(listed, 0));
}

std::vector<HostLoad> HostLoadsOf(int kind, int number, int32_t hostId, const CPObj& who) {
  const int listed = static_cast<int>(HostLoadCount(kind, number));
  if (listed <= 0) return {};
  // The member's load entities, as many as it has loads; a member has a few.
  services::StackLists<> lists;
  std::pmr::vector<int> entities = lists.List<int>();
  if (hostId != 0) {
    entities.resize(static_cast<std::size_t>(listed));
    int found = 0;
    kvqGetLoadIDById1(hostId, &found, entities.data(), listed);
    entities.resize(static_cast<std::size_t>(std::clamp(found, 0, listed)));
  }
  return ReadLoads([kind, number](int* count, int* cases, int* definitions,
                                  int capacity) { kvqGetLoad(kind, number, count, cases, definitions, capacity); },
                   listed, entities, who);
}

std::vector<HostLoad> WallWindLoadsOf(int number, const CPObj& who) {
  int listed = 0;
  kvqGetWallWndLoadEx(number, &listed, nullptr, nullptr, INT_MAX);
  return ReadLoads([number](int* count, int* cases, int* definitions,
                            int capacity) { kvqGetWallWndLoadEx(number, count, cases, definitions, capacity); },
                   listed, {}, who);
}

bool IsSkinLoad(int32_t entity) {
  int type = 0, value = 0, count = 0;
  double number = 0;
  return entity != 0 && kvqGetLayerProperty(entity, L"skinload", &type, &value, &number, &count) != 0 &&
         type == kIntProperty && value == 1;
}

int32_t HostLoadCase(int32_t c) {
  if (c == 1 || c == 2) return c;
  return c > kProjectCases ? c : 0;
}

int32_t BeamLoadCase(int32_t c) {
  if (c == 1 || c == 3) return 1;
  if (c == 2 || c == 4) return 2;
  return c > kProjectCases ? c : 0;
}

int32_t ColumnLoadCase(int32_t c) {
  if (c == 1 || c == 3) return 1;
  if (c == 2 || c == 4) return 2;
  return c > kProjectCases || c < -kProjectCases ? std::abs(c) : 0;
}

int ColumnLoadAxis(int32_t c) { return c == 1 || c == 2 || c > kProjectCases ? 1 : 2; }

int32_t FloorTableNumber(int floor) {
  const ModelRelationData* host = Get();
  if (host->floorTableNos == nullptr || host->naturalCount == nullptr || floor < 1 || floor > *host->naturalCount)
    return 0;
  return host->floorTableNos[floor - 1];
}

int32_t FloorKeyOf(int floor) {
  const ModelRelationData* host = Get();
  if (host->floorKeys == nullptr || host->naturalCount == nullptr || floor < 1 || floor > *host->naturalCount) return 0;
  return host->floorKeys[floor - 1];
}

}  // namespace kvq::gen

#include "wind/WindDataEdits.h"

#include "services/NaturalFloors.h"

#include <iterator>

namespace kvq::wind {

void ClearCaseNodeLoads(SpecialWindData& data, int caseId) {
  const auto found = data.NodeLoads.find(caseId);
  if (found != data.NodeLoads.end())
    for (auto& floorLoads : found->second) floorLoads.clear();
  std::erase_if(data.NodeLoadOverrides, [&](const auto& entry) { return std::get<2>(entry.first) == caseId; });
}

void DeleteMemberWind(SpecialWindData& data, int member) {
  for (auto& [caseId, floors] : data.MemberLoads)
    for (auto& floorLoads : floors) floorLoads.erase(member);
  std::erase_if(data.UserMemberLoadKeys, [&](const MemberLoadKey& key) { return std::get<2>(key) == member; });
}

void DeleteNodeWind(SpecialWindData& data, int floor, int node) {
  for (auto& [caseId, floors] : data.NodeLoads) {
    if (floor >= 1 && static_cast<std::size_t>(floor) <= floors.size())
      floors[static_cast<std::size_t>(floor) - 1].erase(node);
    data.NodeLoadOverrides.erase({floor, node, caseId});
  }
}

void SetUserNodeLoad(SpecialWindData& data, int floor, int node, int caseId, const NodeOverride& load) {
  data.NodeLoadOverrides[{floor, node, caseId}] = load;
}

MemberLoadRefusal SetUserMemberLoad(SpecialWindData& data, int floor, int member, int caseId, float x, float y) {
  if (data.MemberLoads.empty()) return MemberLoadRefusal::kNoAutomaticLoads;
  if (caseId % 100 >= kFirstCustomDirection) return MemberLoadRefusal::kCustomDirection;
  const int floors = kvq::services::NaturalFloorCount();
  if (floor < 1 || floor > floors) return MemberLoadRefusal::kNone;
  auto& lists = data.MemberLoads[caseId];
  if (lists.size() < static_cast<std::size_t>(floors)) lists.resize(static_cast<std::size_t>(floors));
  MemberLoad& load = lists[static_cast<std::size_t>(floor) - 1][member];  // three zeros when new
  load[1] = y;
  load[2] = x;
  data.UserMemberLoadKeys.insert({caseId, floor, member});
  return MemberLoadRefusal::kNone;
}

void SetRoomMu(SpecialWindData& data, int floor, int room, float plus, float minus) {
  const RoomKey key{kvq::services::NaturalFloorId(floor), room};
  if (plus != 0.0f || minus != 0.0f)
    data.RoomShapeFactors[key] = {plus, minus};
  else
    data.RoomShapeFactors.erase(key);
}

}  // namespace kvq::wind

// The one special wind data of the project.
#include "wind/Wind.h"

#include "services/StoreSlot.h"

namespace {

kvq::services::StoreSlot<SpecialWindData> slot(L"special wind data");

}  // namespace

void SpecialWindData::AccumulateFloorLoad(
    const std::map<std::int32_t, std::vector<std::pair<std::int32_t, std::int32_t>>>& lists, int caseId, int key,
    float a, float b, kvq::wind::CaseFloorLoads<kvq::wind::MemberLoad>& target) {
  auto list = lists.find(key);
  if (list == lists.end() || list->second.empty()) return;
  auto& floors = target[caseId];
  for (const auto& [floor, id] : list->second) {
    if (floor < 1 || static_cast<std::size_t>(floor) > floors.size()) continue;
    kvq::wind::MemberLoad& load = floors[static_cast<std::size_t>(floor - 1)][id];
    load[2] += a;
    load[1] += b;
  }
}

SpecialWindData* GetSpecialWind() { return slot.Get(); }
void FreeSpecialWind() { slot.Free(); }

void ClearSpecialWind(SpecialWindData* data) {
  data->NodeLoads.clear();
  data->MemberLoads.clear();
  data->NodeLoadOverrides.clear();
  data->UserMemberLoadKeys.clear();
  data->RoomShapeFactors.clear();
  data->PortalFrameFloors.clear();
  data->DisplayDirection = 2;
}

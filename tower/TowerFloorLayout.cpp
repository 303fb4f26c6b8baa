// The natural floors of the open model as the tower linking asks for them.
#include "tower/TowerFloorLayout.h"

#include "building/ModelRelationData.h"
#include "building/ModelRelationExport.h"
#include "services/NaturalFloors.h"

#include <cstdint>

namespace kvq::tower {

namespace {

std::vector<int> AsFloors(const std::vector<std::int32_t>& floors) { return {floors.begin(), floors.end()}; }

class HostFloors final : public FloorLayout {
 public:
  int Count() const override { return services::NaturalFloorCount(); }
  std::vector<int> Below(int floor) const override {
    std::vector<std::int32_t> floors;
    StructModelRelationExport::RelDwFlr(floor, floors);
    return AsFloors(floors);
  }
  std::vector<int> Above(int floor) const override {
    std::vector<std::int32_t> floors;
    StructModelRelationExport::RelUpFlr(floor, floors);
    return AsFloors(floors);
  }
  double Base(int floor) const override { return services::NaturalFloorBase(floor); }
  int Height(int floor) const override { return services::NaturalFloorHeight(floor); }
  bool IsSpatial(int floor) const override { return services::IsSpatialNaturalFloor(floor); }
  bool HoldsDevices(int floor) const override {
    ModelRelationData& host = *Get();
    if (host.naturalCount == nullptr) host.ReadModel();
    return host.FloorPetroDevice(floor) != 0;
  }
};

}  // namespace

const FloorLayout& HostFloorLayout() {
  static const HostFloors floors;
  return floors;
}

}  // namespace kvq::tower

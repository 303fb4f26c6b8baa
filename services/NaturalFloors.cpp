#include "services/NaturalFloors.h"

#include "building/ModelRelationData.h"

namespace kvq::services {

namespace {

// The relation object with its floor tables, or null for a floor out of range.
const ModelRelationData* Tables(int floor) {
  ModelRelationData* model = Get();
  if (model->naturalCount == nullptr) model->ReadModel();
  if (model->naturalCount == nullptr || floor < 1 || floor > *model->naturalCount) return nullptr;
  return model;
}

// Entry floor - 1 of one of the floor tables.
template <class T>
T Entry(const T* ModelRelationData::*table, int floor) {
  const ModelRelationData* model = Tables(floor);
  return model && model->*table ? (model->*table)[floor - 1] : T{};
}

}  // namespace

int NaturalFloorCount() {
  ModelRelationData* model = Get();
  if (model->naturalCount == nullptr) model->ReadModel();
  return model->naturalCount ? *model->naturalCount : 0;
}

std::int32_t NaturalFloorStandard(int floor) { return Entry(&ModelRelationData::naturalToStandard, floor); }
std::int32_t NaturalFloorId(int floor) { return Entry(&ModelRelationData::floorIds, floor); }
std::int32_t NaturalFloorKey(int floor) { return Entry(&ModelRelationData::floorKeys, floor); }
std::int32_t NaturalFloorHeight(int floor) { return Entry(&ModelRelationData::naturalHeights, floor); }
double NaturalFloorBase(int floor) { return Entry(&ModelRelationData::baseElevations, floor); }

bool IsSpatialNaturalFloor(int floor) { return Tables(floor) && Get()->IsSpatialFloor(floor); }

}  // namespace kvq::services

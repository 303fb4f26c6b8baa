#include "model/HostFloor.h"

#include "building/ModelRelationData.h"

namespace kvq::model {

int SelectHostFloor(int naturalFloor) {
  ModelRelationData* relations = Get();
  if (relations == nullptr) return 0;
  // The loading stage reads the model's relations first; a step run on its own reads them here.
  if (relations->naturalCount == nullptr) relations->ReadModel();
  if (relations->naturalCount == nullptr || relations->naturalToStandard == nullptr) return 0;
  if (naturalFloor < 1 || naturalFloor > *relations->naturalCount) return 0;
  const int standard = relations->naturalToStandard[naturalFloor - 1];
  relations->ReadFlr(standard);
  return standard;
}

}  // namespace kvq::model

// The construction steps the model build reads: the steps the engineer set by hand per member.
#include "tower/TowerData.h"

namespace BuildOrder {

int CompOrder(int floorId, int memberId) {
  const auto& steps = GetTowerData()->m_mapSGCX;
  const auto found = steps.find({floorId, memberId});
  return found == steps.end() ? 0 : found->second;
}

}  // namespace BuildOrder

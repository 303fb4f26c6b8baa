/*
 * Stores a wall id at index count, refusing counts outside 0 to 4.
 */
#include "model/WallBeamRecords.h"

namespace kvq::model {

bool WallIdList::Append(int32_t wallId) {
  if (count < 0 || count >= kCapacity) return false;
  ids[static_cast<size_t>(count++)] = wallId;
  return true;
}

}  // namespace kvq::model

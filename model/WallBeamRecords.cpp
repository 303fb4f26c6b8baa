#include "model/WallBeamRecords.h"

bool WallIdList::Append(int32_t wallId) {
  if (count < 0 || count >= kCapacity) return false;
  ids[static_cast<size_t>(count++)] = wallId;
  return true;
}

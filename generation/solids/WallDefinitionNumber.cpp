/*
 * Reduces exposedWallLoad to its last six whole digits: 1234567.5 gives 234567; NaN or a magnitude
 * of 2^31 or more gives 0.
 */
#include "generation/Generation.h"
#include "specrecords/SpecialDefinitions.h"

#include <cmath>

float IdNumberInFloorF(const SpecialDefine::SWall& definition) {
  const double value = std::trunc(static_cast<double>(definition.exposedWallLoad));
  if (!(std::fabs(value) < 2147483648.0)) return 0.0f;
  return static_cast<float>(static_cast<int>(value) % 1000000);
}

#pragma once
// Resets of one definition of a record to its default, shared by the floor-wide reset commands and
// the custom delete: civil air-defence marks, importance factors and performance levels (a wall's
// for its coupling-beam part and both piers).
#include "specrecords/SpecialDefinitions.h"

namespace kvq::specdef {

inline constexpr float kImportanceFactorDefault = -1.0f;

template <class S>
void ResetCivilDefence(S& record) {
  record.civilDefence = 0;
}

template <class S>
void ResetImportanceFactor(S& record) {
  record.importanceFactor = kImportanceFactorDefault;
}
inline void ResetImportanceFactor(SpecialDefine::SWall& wall) {
  wall.importanceBeam = wall.importanceLeft = wall.importanceRight = kImportanceFactorDefault;
}

template <class S>
void ResetPerformanceLevel(S& record) {
  record.performanceLevel = 0;
}
inline void ResetPerformanceLevel(SpecialDefine::SWall& wall) {
  wall.performanceLevelBeam = wall.performanceLevelLeft = wall.performanceLevelRight = 0;
}

}  // namespace kvq::specdef

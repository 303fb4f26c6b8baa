/*
 * Logs a warning, worded by the string table, that names the natural floor and, for a member
 * without an answer, its id.
 */
#include "coefficients/HostGaps.h"

#include "resources/StringTable.h"
#include "resources/strings/CoefficientStringIds.h"
#include "services/LogManager.h"

namespace kvq::coefficients {

void NoteMissingHostAnswer(int naturalFloor, std::int32_t memberId) {
  LogWarning(LoadResString(kStrCoefHostHasNoMember).GetString(), naturalFloor, memberId);
}

void NoteMissingHostFloor(int naturalFloor) {
  LogWarning(LoadResString(kStrCoefHostHasNoFloor).GetString(), naturalFloor);
}

}  // namespace kvq::coefficients

#include "generation/loads/FloorLoadTransferReport.h"

#include "building/LoadLibraries.h"
#include "resources/StringTable.h"
#include "resources/strings/LoadsStringIds.h"
#include "services/LogManager.h"

namespace kvq::gen {

void ReportFloorLoadTransferProblems() {
  const FloorLoadTransferSummary summary = kvqGetFloorLoadTransferSummary();
  if (!summary.computed) return;
  for (const auto& [standardFloor, room] : summary.unsupportedRooms)
    LogError(LoadResString(kStrTransferRoomUnsupported).GetString(), room, standardFloor);
  if (summary.selfWeightLeftOut) LogError(L"%s", LoadResString(kStrTransferUnitWeightMissing).GetString());
}

void LogFloorLoadTransferTotals() {
  const FloorLoadTransferSummary summary = kvqGetFloorLoadTransferSummary();
  if (!summary.computed || summary.totals.empty()) return;
  LogInfo(LoadResString(kStrTransferSelfWeightSwitch).GetString(), summary.settings.slabSelfWeight ? 1 : 0,
          summary.settings.unitWeight);
  for (const auto& [loadCase, total] : summary.totals) {
    if (loadCase == kvqhost::kAirDefenceTransferCode)
      LogInfo(LoadResString(kStrTransferAirDefenceTotals).GetString(), total.roomLoads, total.handed);
    else
      LogInfo(LoadResString(kStrTransferCaseTotals).GetString(), loadCase, total.roomLoads, total.handed);
    if (total.slabPointAndLineLoads != 0)
      LogInfo(LoadResString(kStrTransferSlabPointLineTotals).GetString(), loadCase, total.slabPointAndLineLoads);
  }
}

}  // namespace kvq::gen

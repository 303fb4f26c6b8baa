// The natural floors of the export model, from the host's floor tables.
#include "building/ModelRelationData.h"
#include "export/common/ExportExtraction.h"
#include "model/DataStore.h"
#include "resources/strings/ExportStringIds.h"
#include "services/ProblemReport.h"

namespace kvq::exporter {

void ExtractFloorTable(const CPDataSS& store, ExportModel& model) {
  ModelRelationData& host = *Get();
  if (host.naturalCount == nullptr) host.ReadModel();
  const int hostFloors = host.naturalCount ? *host.naturalCount : 0;
  for (int n = store.floorCount; n >= 1; --n) {
    if (n > hostFloors || host.naturalHeights == nullptr || host.baseElevations == nullptr) {
      kvq::services::ReportProblem(kStrExportFloorNotInHost, n, hostFloors);
      continue;
    }
    const auto at = static_cast<std::size_t>(n - 1);
    ExportFloor floor;
    floor.floorNo = n;
    floor.height = host.naturalHeights[at];
    floor.baseElevation = static_cast<int>(host.baseElevations[at] * 1000.0);
    model.floors.try_emplace(n, floor);
  }
}

}  // namespace kvq::exporter

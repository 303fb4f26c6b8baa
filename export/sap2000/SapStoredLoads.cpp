// Which member loads the SAP2000 file takes.
#include "export/sap2000/SapStoredLoads.h"

#include "export/common/StoredLoadChoice.h"

namespace kvq::sap2000 {

bool TakenBySap(const SapExportSettings& settings, const kvq::exporter::ExportMemberLoad& load) {
  // The export model holds a load's origin code less 1.
  return kvq::exporter::TakesStoredLoad({settings.massSource == 1, settings.floorLoadMode == 1}, load.loadType + 1);
}

}  // namespace kvq::sap2000

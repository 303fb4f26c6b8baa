#pragma once
// Which of the export model's member loads the SAP2000 file takes, by the exporters' common choice.
#include "export/common/ExportModel.h"
#include "export/sap2000/SapSettings.h"

namespace kvq::sap2000 {

// Self-weight loads stay out when SAP2000 takes the masses from the materials (which then weigh
// the members); the loads the floor-load transfer handed on stay out when the floor loads go on the
// slabs.
bool TakenBySap(const SapExportSettings& settings, const kvq::exporter::ExportMemberLoad& load);

}  // namespace kvq::sap2000

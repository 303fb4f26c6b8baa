// The extraction of the common export model and its writers, not built yet: the model stays
// empty, and each writer says it is not available.
#include "export/common/Export.h"
#include "services/Pending.h"

using kvq::exporter::ExportStatus;

void ExtractExportModel(ExportContext&, int) {}
ExportStatus ExportStaad(ExportContext&) {
  kvq::ReportUnavailable(L"ExportStaad");
  return ExportStatus::kNotAvailable;
}
ExportStatus ExportPerform3D(ExportContext&) {
  kvq::ReportUnavailable(L"ExportPerform3D");
  return ExportStatus::kNotAvailable;
}
ExportStatus ExportOpenSees(ExportContext&) {
  kvq::ReportUnavailable(L"ExportOpenSees");
  return ExportStatus::kNotAvailable;
}

namespace {
const kvq::PendingRoutines kPending(L"export/common",
                                    {L"ExtractExportModel", L"ExportStaad", L"ExportPerform3D", L"ExportOpenSees"});
}  // namespace

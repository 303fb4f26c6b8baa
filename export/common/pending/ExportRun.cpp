// The writers of the common export model, not built yet: each says it is not available.
#include "export/common/Export.h"
#include "services/Pending.h"

using kvq::exporter::ExportStatus;

ExportStatus ExportStaad(ExportContext&) {
  kvq::ReportUnavailable(L"ExportStaad");
  return ExportStatus::kNotAvailable;
}

namespace {
const kvq::PendingRoutines kPending(L"export/common",
                                    {L"ExportStaad"});
}  // namespace

// The common export model and its writers, not built yet: the context is made and released
// without a model, and each writer says it is not available.
#include "export/common/Export.h"
#include "services/Pending.h"

void CreateExportContext(ExportContext& context) {
  context.analysisData = context.run != nullptr ? &context.run->Store() : nullptr;
  context.model = nullptr;
}
void ExtractExportModel(ExportContext&, int) {}
void ExportStaad(ExportContext&) { kvq::ReportUnavailable(L"ExportStaad"); }
void ExportPerform3D(ExportContext&) { kvq::ReportUnavailable(L"ExportPerform3D"); }
void ExportOpenSees(ExportContext&) { kvq::ReportUnavailable(L"ExportOpenSees"); }
void ReleaseExportContext(ExportContext& context) { context.model = nullptr; }

namespace {
const kvq::PendingRoutines kPending(L"export/common", {L"CreateExportContext", L"ExtractExportModel", L"ExportStaad",
                                                       L"ExportPerform3D", L"ExportOpenSees", L"ReleaseExportContext"});
}  // namespace

// The SAP2000 interface's entry in the export table: its dialog.
#include "export/common/Export.h"
#include "export/sap2000/Sap2000.h"

namespace {
const bool kRegistered = [] {
  kvq::exporter::RegisterExportEntry({L"sap2000", nullptr, &kvq::exporter::ShowExportDialog<ZX_DlgTranSAP>});
  return true;
}();
}  // namespace

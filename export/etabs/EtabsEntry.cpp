// The ETABS interface's entry in the export table: its dialog, and a message once the files are
// written.
#include "export/common/Export.h"
#include "export/etabs/Etabs.h"
#include "mfc/MessageBox.h"
#include "resources/StringTable.h"
#include "resources/strings/FrameStringIds.h"

namespace {

kvq::exporter::ExportStatus ShowEtabsDialog(const kvq::gen::RunResult& run) {
  const kvq::exporter::ExportStatus status = kvq::exporter::ShowExportDialog<DlgKvqToEtabs>(run);
  if (status == kvq::exporter::ExportStatus::kWritten) AfxMessageBox(LoadResString(kStrEtabsExported), MB_OK);
  return status;
}

const bool kRegistered = [] {
  kvq::exporter::RegisterExportEntry({L"etabs", nullptr, &ShowEtabsDialog});
  return true;
}();

}  // namespace

// The MIDAS Gen interface's entry in the export table: its dialog.
#include "export/common/Export.h"
#include "export/midas/Midas.h"

namespace {
const bool kRegistered = [] {
  kvq::exporter::RegisterExportEntry({L"midas", nullptr, &kvq::exporter::ShowExportDialog<DlgTransMidas>});
  return true;
}();
}  // namespace

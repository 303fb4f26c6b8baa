// The `staad` command's body and its entry in the export table.
#include "export/common/ExportFiles.h"
#include "export/staad/Staad.h"
#include "export/staad/StaadWriter.h"

#include "mfc/MessageBox.h"
#include "resources/StringTable.h"
#include "resources/strings/ExportStringIds.h"
#include "services/ProblemReport.h"
#include "win/Paths.h"

using kvq::exporter::ExportStatus;
using kvq::staad::StaadModel;

namespace {

// The STAAD model is made from the bars, never from their analysis segments: the segments, a large
// part of a tall building's export model, are not extracted.
constexpr kvq::exporter::ExportExtent kStaadExtent{.segments = false};

const bool kRegistered = [] {
  kvq::exporter::RegisterExportEntry(
      {L"staad", &kvq::exporter::WriteFromExportModel<&ExportStaad, kStaadExtent>, nullptr});
  return true;
}();

// The slabs' floor loads stay on their shells: no block of the file carries them.
void ReportSlabLoadsLeftOut(const StaadModel& model) {
  int loaded = 0;
  for (const auto& shell : model.shells)
    if (shell.deadLoad != 0 || shell.liveLoad != 0) ++loaded;
  if (loaded > 0) kvq::services::ReportProblem(kStrStaadSlabLoadsLeftOut, loaded);
}

}  // namespace

ExportStatus ExportStaad(ExportContext& context) {
  using namespace kvq::staad;
  if (!context.model) return ExportStatus::kFailed;
  context.staadModel = WriterModelSlot<StaadModel>(new StaadModel, [](StaadModel* m) { delete m; });
  StaadModel& model = *context.staadModel;
  BuildStaadModel(*context.model, model);
  ReportSlabLoadsLeftOut(model);

  // The file replaces an earlier one only once it is complete.
  const std::wstring path = GetExportPath(context, static_cast<int>(kvq::exporter::ExportOutput::kStaad));
  kvq::exporter::ExportTextFile file(kvq::ToFsPath(path));
  WriteStaadFile(model, file);
  const bool written = file.Commit();
  context.staadModel.reset();
  AfxMessageBox(LoadResString(written ? kStrStaadWritten : kStrStaadFileError), MB_OK);
  return written ? ExportStatus::kWritten : ExportStatus::kFailed;
}

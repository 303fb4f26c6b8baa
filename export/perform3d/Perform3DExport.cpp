// The `perform3d` command's body and its entry in the export table.
#include "export/common/ExportFiles.h"
#include "export/perform3d/Perform3D.h"
#include "export/perform3d/Perform3DFiles.h"

#include "mfc/MessageBox.h"
#include "resources/StringTable.h"
#include "resources/strings/ExportStringIds.h"
#include "win/Paths.h"

#include <filesystem>

using kvq::exporter::ExportStatus;
using kvq::perform3d::Perform3DModel;

namespace {

// The files hold bars whole and no slabs: the element segments are never read, and of the slabs
// only the loads of those that carry their own (told as left out); neither of the rest is extracted.
constexpr kvq::exporter::ExportExtent kPerform3DExtent{
    .segments = false, .beamAndColumnMemberLoads = true, .braceMemberLoads = true, .slabsWithoutOwnLoads = false};

const bool kRegistered = [] {
  kvq::exporter::RegisterExportEntry(
      {L"perform3d", &kvq::exporter::WriteFromExportModel<&ExportPerform3D, kPerform3DExtent>, nullptr});
  return true;
}();

}  // namespace

ExportStatus ExportPerform3D(ExportContext& context) {
  using namespace kvq::perform3d;
  if (!context.model) return ExportStatus::kFailed;
  context.perform3dModel = WriterModelSlot<Perform3DModel>(new Perform3DModel, [](Perform3DModel* m) { delete m; });
  Perform3DModel& model = *context.perform3dModel;
  BuildPerform3DModel(*context.model, model);
  ReportPerform3DLeftOut(model.leftOut);

  // Every run starts from an empty folder, so that no file of an earlier run stays; a folder that a
  // link leads outside the project is neither emptied nor written into (reported by the path).
  const kvq::exporter::ProgramOutput output =
      kvq::exporter::ExportOutputOf(kvq::exporter::ExportOutput::kPerform3d, context.outputFolder);
  if (!output.insideProject) {
    context.perform3dModel.reset();
    return ExportStatus::kFailed;
  }
  const std::filesystem::path& folder = output.folder;
  kvq::exporter::ReplaceFolderWhole(folder);

  const bool written = WritePerform3DFiles(model, folder) &&
                       kvq::exporter::ReportLeftOutLoads(model.leftOut.loads, *context.model, L"PERFORM-3D",
                                                         kvq::exporter::LeftOutLoadsFile(folder));
  context.perform3dModel.reset();
  if (!written) AfxMessageBox(LoadResString(kStrPerform3DFileError), MB_OK);
  return written ? ExportStatus::kWritten : ExportStatus::kFailed;
}

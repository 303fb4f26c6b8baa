// The `opensees` command's body: the OpenSees model of the export model, its script in the
// project's "OpenSEES文件" folder and the launcher beside it; and its entry in the export table.
#include "export/common/ExportFiles.h"
#include "export/opensees/OpenSees.h"
#include "export/opensees/OpenSeesScript.h"

#include "mfc/MessageBox.h"
#include "resources/StringTable.h"
#include "resources/strings/ExportStringIds.h"
#include "services/ProblemReport.h"
#include "win/Paths.h"

using kvq::exporter::ExportStatus;
using kvq::exporter::OpenSeesModel;

namespace {

// The elements are the bars' segments and carry the segments' loads: the bars' own loads are never
// read, and not extracted. Of the slabs the script reads only the loads of those that carry their
// own; the others are only counted.
constexpr kvq::exporter::ExportExtent kOpenSeesExtent{
    .segments = true, .beamAndColumnMemberLoads = false, .braceMemberLoads = false, .slabsWithoutOwnLoads = false};

const bool kRegistered = [] {
  kvq::exporter::RegisterExportEntry(
      {L"opensees", &kvq::exporter::WriteFromExportModel<&ExportOpenSees, kOpenSeesExtent>, nullptr});
  return true;
}();

void WriteOpenSeesScript(const OpenSeesModel& model, kvq::exporter::ExportTextFile& script) {
  using namespace kvq::exporter;
  WriteOpenSeesHeader(model, script);
  WriteOpenSeesNodes(model, script);
  WriteOpenSeesDiaphragms(model, script);
  WriteOpenSeesMasses(model, script);
  WriteOpenSeesPatterns(model, script);
  WriteOpenSeesFixities(model, script);
  WriteOpenSeesTransformations(model, script);
  WriteOpenSeesElements(model, script);
  WriteOpenSeesEigen(model, script);
  WriteOpenSeesRecorder(model, script);
}

}  // namespace

ExportStatus ExportOpenSees(ExportContext& context) {
  using namespace kvq::exporter;
  if (!context.model) return ExportStatus::kFailed;
  context.openSeesModel = WriterModelSlot<OpenSeesModel>(new OpenSeesModel, [](OpenSeesModel* m) { delete m; });
  OpenSeesModel& model = *context.openSeesModel;
  ResetOpenSeesNumbering(model);
  AddOpenSeesElements(*context.model, model);
  AddOpenSeesNodeData(*context.model, model);
  HoldLooseOpenSeesNodes(model);
  if (!model.heldNodes.empty()) {
    double heldMass = 0;
    for (const int number : model.heldNodes) heldMass += model.nodes[static_cast<std::size_t>(number - 1)].massX;
    kvq::services::ReportProblem(kStrOpenSeesLooseNodesHeld, static_cast<int>(model.heldNodes.size()), heldMass);
  }
  // The script holds the bars only: the walls and slabs it leaves out are told, with their counts,
  // and what it cannot hold of the loads, per case in kN, after the script is written.
  AddOpenSeesAreaLoadsLeftOut(*context.model, model);
  const std::size_t slabCount =
      context.model->slabs.size() + static_cast<std::size_t>(context.model->unheldSlabCount);
  if (!context.model->walls.empty() || slabCount != 0)
    kvq::services::ReportProblem(kStrOpenSeesAreasLeftOut, static_cast<int>(context.model->walls.size()),
                                 static_cast<int>(slabCount));

  // Each file replaces an earlier one only once it is complete; success is told only when both are.
  const std::wstring path = GetExportPath(context, static_cast<int>(ExportOutput::kOpenSees));
  ExportTextFile script(kvq::ToFsPath(path));
  WriteOpenSeesScript(model, script);
  const bool written = script.Commit() && WriteOpenSeesLauncher(path) &&
                       ReportLeftOutLoads(model.leftOutLoads, *context.model, L"OpenSEES",
                                          LeftOutLoadsFile(kvq::ToFsPath(path).parent_path()));
  context.openSeesModel.reset();
  AfxMessageBox(LoadResString(written ? kStrOpenSeesWritten : kStrOpenSeesFileError), MB_OK);
  return written ? ExportStatus::kWritten : ExportStatus::kFailed;
}

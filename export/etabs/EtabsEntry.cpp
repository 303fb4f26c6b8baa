// The ETABS interface's entry in the export table: a writer that converts with the options a new
// dialog starts with, and the dialog over the run's store, which says itself how each conversion
// went; and the conversion both of them run.
#include "building/Parameters.h"
#include "export/common/Export.h"
#include "export/etabs/E2kFile.h"
#include "export/etabs/Etabs.h"
#include "export/etabs/EtabsReading.h"
#include "model/DataStore.h"

namespace {

// The wall mesh length (parameter 605) and the slab mesh length (parameter 637), metres.
constexpr int kWallMeshParameter = 605;
constexpr int kSlabMeshParameter = 637;

kvq::exporter::ExportStatus WriteEtabsEntry(const kvq::gen::RunResult& run, const kvq::exporter::ExportOptions&,
                                            const std::filesystem::path& output) {
  kvq::etabs::NoProgress progress;
  return kvq::etabs::WriteEtabs(run.Store(), kvq::etabs::DefaultEtabsRequest(), progress, output)
             ? kvq::exporter::ExportStatus::kWritten
             : kvq::exporter::ExportStatus::kFailed;
}

kvq::exporter::ExportStatus ShowEtabsDialog(const kvq::gen::RunResult& run) {
  DlgKvqToEtabs dialog(run.Store());
  dialog.DoModal();
  return dialog.FilesWritten() > 0 ? kvq::exporter::ExportStatus::kWritten : kvq::exporter::ExportStatus::kCancelled;
}

const bool kRegistered = [] {
  kvq::exporter::RegisterExportEntry({L"etabs", &WriteEtabsEntry, &ShowEtabsDialog});
  return true;
}();

}  // namespace

namespace kvq::etabs {

EtabsRequest DefaultEtabsRequest() {
  // The mesh edits show whole millimetres of the parameters, in single precision as the dialog
  // computes them.
  const float wallMesh = kvqGetPvel(kWallMeshParameter)->Float();
  const float slabMesh = kvqGetPvel(kSlabMeshParameter)->Float();
  EtabsRequest request;
  request.options = {.massSource = 1,
                     .floorLoadMode = 1,
                     .windMode = 1,
                     .modelCode = 10,
                     .caseCode = 11,
                     .wallBeamMeshSize = static_cast<int>(wallMesh * 500.0f),
                     .wallColumnMeshSize = static_cast<int>(wallMesh * 1000.0f),
                     .slabMeshSize = static_cast<int>(slabMesh * 1000.0f),
                     .wallLoadMode = 1,
                     .slabMode = 0,
                     .arcSegmentLength = 1000,
                     .wallMode = 0,
                     .version = 0};
  return request;
}

bool WriteEtabs(const CPDataSS& store, const EtabsRequest& request, EtabsProgress& progress,
                const std::filesystem::path& output) {
  const int modelType = ModelTypeOf(request.options.modelCode);
  // The members' own methods read positions from the store being written.
  const CurrentAnalysisDataScope current(store);
  EtabsModel model;
  model.constructionOrder = request.constructionOrder;
  model.SetOptions(request.options);
  ReadModelForE2k(model, progress, modelType, store);
  return WriteE2k(model, progress, modelType, output);
}

}  // namespace kvq::etabs

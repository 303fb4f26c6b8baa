// The MIDAS Gen interface dialog: the engineer's options, one conversion for every press of
// "转换", and the button that opens the folder of the file.
#include "building/Parameters.h"
#include "export/common/ExportFiles.h"
#include "export/midas/MgtWriter.h"
#include "export/midas/Midas.h"
#include "export/midas/MidasExportJob.h"
#include "mfc/MessageBox.h"
#include "resources/StringTable.h"
#include "resources/strings/MidasStringIds.h"

namespace {

// The construction order can be exported only with this analysis method (parameter 601).
constexpr int kParameterAnalysisMethod = 601;
constexpr int kStagedAnalysis = 60105;
// Buckling analysis is offered only when parameter 654 is set.
constexpr int kParameterBuckling = 654;

}  // namespace

DlgTransMidas::DlgTransMidas(const CPDataSS& store, CWnd* parent)
    : CDllDialog(kTemplateId, parent), store_(store), model_(std::make_unique<kvq::midas::MidasModel>()) {
  OnButton(kOpenFolder, [this] { OpenOutputFolder(); });
}

DlgTransMidas::~DlgTransMidas() = default;

BOOL DlgTransMidas::OnInitDialog() {
  EnableControl(kConstructionOrder, kvqGetPvel(kParameterAnalysisMethod)->Int() == kStagedAnalysis);
  EnableControl(kBuckling, kvqGetPvel(kParameterBuckling)->Int() != 0);
  return CDllDialog::OnInitDialog();
}

void DlgTransMidas::DoDataExchange(CDataExchange* dx) {
  CDllDialog::DoDataExchange(dx);
  DDX_Radio(dx, kVersion, version);
  DDX_Check(dx, kConstructionOrder, constructionOrder);
  DDX_Radio(dx, kMassSource, massSource);
  DDX_Radio(dx, kWallConversion, wallConversion);
  DDX_Check(dx, kBuckling, buckling);
  DDX_Radio(dx, kFloorLoads, floorLoads);
  DDX_Radio(dx, kSlabRepresentation, slabRepresentation);
}

void DlgTransMidas::OnOK() {
  if (!UpdateData(TRUE)) return;
  // A box the engineer cannot reach keeps its 0.
  if (!IsControlUsable(kConstructionOrder)) constructionOrder = 0;
  if (!IsControlUsable(kBuckling)) buckling = 0;

  model_ = std::make_unique<kvq::midas::MidasModel>();
  kvq::midas::MidasOptions& options = model_->options;
  options.constructionStages = constructionOrder;
  options.version = version;
  options.massFromLoads = massSource;
  options.wallsAsWallElements = wallConversion;
  options.buckling = buckling;
  options.floorLoadMode = floorLoads;
  options.slabMeshMode = slabRepresentation;

  kvq::midas::MidasExportJob job;
  job.model = model_.get();
  if (buckling == 1 && AfxMessageBox(LoadResString(kStrMidasBucklingQuestion).GetString(), MB_OKCANCEL) != IDOK) return;
  if (kvq::midas::RunMidasExport(job, store_)) ++filesWritten_;
}

void DlgTransMidas::OpenOutputFolder() { kvq::exporter::OpenProgramFolder(kvq::midas::kMgtFolder); }

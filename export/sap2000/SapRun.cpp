// One SAP2000 conversion: the export model, the model steps in their order, the check, the file.
#include "export/sap2000/SapRun.h"

#include "export/common/Export.h"
#include "export/common/ExportFiles.h"
#include "export/sap2000/SapSteps.h"
#include "mfc/MessageBox.h"
#include "resources/StringTable.h"
#include "resources/strings/Sap2000StringIds.h"

namespace kvq::sap2000 {

namespace {

constexpr wchar_t kExtension[] = L".s2k";

std::wstring Text(UINT id) { return LoadResString(id).GetString(); }

// The beams' and columns' frames are made from their segments, which carry their loads; only the
// braces, made whole, read their bar's own loads.
constexpr kvq::exporter::ExportExtent kSapExtent{.beamAndColumnMemberLoads = false};

void BuildSapModel(ExportModel& exportModel, SapModel& model, const SapProgress& progress, ExportMembers members) {
  PrepareSapModel(exportModel, model);
  progress(15, Text(kStrSapProgressJoints));
  BuildJointData(exportModel, model);
  progress(20, Text(kStrSapProgressBeams));
  AddBeamFrames(exportModel, model, members);
  progress(25, Text(kStrSapProgressColumns));
  AddColumnFrames(exportModel, model, members);
  progress(35, Text(kStrSapProgressBraces));
  AddBraceFrames(exportModel, model, members);
  progress(45, Text(kStrSapProgressWalls));
  BuildWallAreas(exportModel, model);
  progress(55, Text(kStrSapProgressSlabs));
  BuildSlabAreas(exportModel, model);
  BuildSupportData(exportModel, model);
  BuildLoadData(exportModel, model);
}

}  // namespace

std::wstring SapOutputPath(const std::wstring& exportPath, int modelType) {
  static const wchar_t* const kSuffixes[] = {L"-JB", L"-ZJ", L"-QG"};
  const std::wstring extension = kExtension;
  std::wstring stem = exportPath;
  if (stem.size() >= extension.size() && stem.compare(stem.size() - extension.size(), extension.size(), extension) == 0)
    stem.resize(stem.size() - extension.size());
  const std::wstring suffix = modelType >= 0 && modelType <= 2 ? kSuffixes[modelType] : L"";
  return stem + suffix + extension;
}

SapRunResult RunSapExport(const kvq::gen::RunResult& run, const SapExportSettings& settings,
                          const SapProgress& progress, const std::filesystem::path& output) {
  progress(5, Text(kStrSapProgressReading));
  ExportContext context;
  context.run = &run;
  context.outputFolder = output;
  if (!CreateExportContext(context)) return {};
  ExtractExportModel(context, settings.elastoPlastic, kSapExtent);
  // The export model is this run's own: its members go as their frames are made.
  SapRunResult result = ConvertExportModel(context, settings, progress, ExportMembers::kFreed);
  ReleaseExportContext(context);
  return result;
}

SapRunResult ConvertExportModel(ExportContext& context, const SapExportSettings& settings, const SapProgress& progress,
                                ExportMembers members) {
  SapRunResult result;
  context.model->parameters.seismicMode = settings.seismicCalculation;
  result.model = std::make_unique<SapModel>();
  result.model->settings = settings;
  BuildSapModel(*context.model, *result.model, progress, members);
  if (!CheckSapModel(*result.model)) {
    progress(0, L"");
    result.status = SapRunStatus::kRefused;
  } else if (!WriteS2kFile(*result.model,
                           SapOutputPath(GetExportPath(context, static_cast<int>(kvq::exporter::ExportOutput::kSap2000)),
                                         settings.modelType),
                           progress)) {
    result.status = SapRunStatus::kNotWritten;
  } else {
    progress(100, Text(kStrSapProgressDone));
    AfxMessageBox(Text(kStrSapWritten).c_str(), MB_OK);
    result.status = SapRunStatus::kWritten;
  }
  return result;
}

}  // namespace kvq::sap2000

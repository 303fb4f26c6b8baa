#pragma once
// One SAP2000 conversion: the export model of a transfer run, the SAP2000 model built from it by
// the model steps in their order, its check, and the .s2k file.
#include "export/sap2000/SapModel.h"
#include "export/sap2000/SapSettings.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

struct ExportContext;
namespace kvq::gen {
class RunResult;
}

namespace kvq::sap2000 {

// A progress step: the percentage and the text of the step that follows (0: the text alone).
using SapProgress = std::function<void(int percent, const std::wstring& text)>;

enum class SapRunStatus {
  kWritten,      // the file was written
  kRefused,      // the model check refused: no file
  kNotWritten,   // the file could not be written (reported where it failed)
  kNoModel,      // the run's model could not be taken (reported)
};

struct SapRunResult {
  SapRunStatus status = SapRunStatus::kNoModel;
  std::unique_ptr<SapModel> model;  // the model built, when the model steps ran
};

// Converts the run's model with the settings, announcing each step: a new export model extracted
// from the run, then ConvertExportModel; the file goes into the SAP2000 folder of output (none:
// of the project folder).
SapRunResult RunSapExport(const kvq::gen::RunResult& run, const SapExportSettings& settings,
                          const SapProgress& progress, const std::filesystem::path& output = {});
// Builds the SAP2000 model of the context's export model, checks it and writes its file. With the
// members freed, the export model's bars and segments are gone afterwards (ExportMembers).
SapRunResult ConvertExportModel(ExportContext& context, const SapExportSettings& settings, const SapProgress& progress,
                                ExportMembers members = ExportMembers::kKept);

// The .s2k file of a model type: the SAP2000 path of the export (ending in ".s2k") with the suffix
// "-JB", "-ZJ" or "-QG" of model type 0, 1 or 2 before the extension.
std::wstring SapOutputPath(const std::wstring& exportPath, int modelType);

// Writes the model as the .s2k file, announcing each table group; true when the file is in place.
bool WriteS2kFile(const SapModel& model, const std::wstring& path, const SapProgress& progress);

}  // namespace kvq::sap2000

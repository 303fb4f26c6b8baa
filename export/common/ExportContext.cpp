// The context of one export run, the design library the extraction may load, and the model's
// limits and dangling references.
#include "export/common/Export.h"

#include "model/DataStore.h"
#include "resources/strings/ExportStringIds.h"
#include "services/ProblemReport.h"
#include "win/Modules.h"

#include <string>
#include <vector>

namespace {

// The design library's file, beside the host executable.
constexpr wchar_t kRcDesignLibraryFile[] = L"omber.dll";
// The buffer the executable's path is read into.
constexpr DWORD kModulePathChars = 2048;

}  // namespace

namespace kvq::exporter {

bool ExportFloorCountFits(int floorCount) {
  if (floorCount <= kMaxExportFloors) return true;
  kvq::services::ReportProblem(kStrExportTooManyFloors, floorCount, kMaxExportFloors);
  return false;
}

void ReportDanglingExportId(const wchar_t* tableName, int id) {
  kvq::services::ReportProblem(kStrExportDanglingId, tableName, id);
}

}  // namespace kvq::exporter

bool CreateExportContext(ExportContext& context) {
  ReleaseExportContext(context);
  context.analysisData = context.run != nullptr ? &context.run->Store() : nullptr;
  if (context.analysisData != nullptr && !kvq::exporter::ExportFloorCountFits(context.analysisData->floorCount))
    return false;
  context.model = std::make_unique<kvq::exporter::ExportModel>();
  return true;
}

void ReleaseExportContext(ExportContext& context) {
  context.staadModel.reset();
  context.perform3dModel.reset();
  context.openSeesModel.reset();
  context.model.reset();
}

HMODULE LoadRcDesignLibraryModule() { return LoadLibraryBesideHost(kRcDesignLibraryFile); }

HMODULE LoadLibraryBesideHost(const wchar_t* fileName) {
  std::vector<wchar_t> buffer(kModulePathChars, L'\0');
  const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), kModulePathChars);
  // A path cut to the buffer names no real folder.
  if (length == 0 || length >= kModulePathChars) return nullptr;
  const std::wstring executable(buffer.data(), length);
  const std::size_t split = executable.find_last_of(L"\\/");
  const std::wstring folder = split == std::wstring::npos ? L"." : executable.substr(0, split);
  const wchar_t separator = split == std::wstring::npos ? L'\\' : executable[split];
  return LoadLibraryW((folder + separator + fileName).c_str());
}

bool LoadRcDesignLibrary(kvq::exporter::ExportModel& model) {
  model.rcDesignLibrary = LoadRcDesignLibraryModule();
  return model.rcDesignLibrary != nullptr;
}

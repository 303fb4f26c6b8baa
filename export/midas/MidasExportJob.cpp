// One MIDAS Gen conversion: the build, the file, then the report of the loads it leaves out.
#include "export/midas/MidasExportJob.h"

#include "building/KvqLoads.h"
#include "export/common/ExportText.h"
#include "export/midas/MgtWriter.h"
#include "export/midas/MidasLeftOutLoads.h"
#include "model/DataStore.h"
#include "resources/strings/MidasStringIds.h"
#include "services/ProblemReport.h"
#include "win/Paths.h"

#include <cmath>

namespace kvq::midas {

void MissingReferences::Report(const wchar_t* table, const std::wstring& key) {
  if (seen_.emplace(table, key).second) kvq::services::ReportProblem(kStrMidasMissingRecord, table, key.c_str());
}

bool MidasSectionScaled(float factor) { return std::fabs(factor - 1.0f) >= 0.00001f; }

std::wstring MidasScaledSectionKey(int sectionKey, float factor) {
  return kvq::exporter::FormatExportLine({}, L"%d+%.2f", sectionKey, static_cast<double>(factor));
}

namespace {

// The host's user load cases (numbered above 10000), which the file has no case for: each is told,
// and the forces the model holds under them are told and written to the report of loads left out
// beside the file. The report's case names are the host's.
bool ReportUserCasesLeftOut(const MidasExportJob& job, const CPDataSS& store) {
  constexpr int kLastHostCase = 10000;
  kvq::exporter::ExportModel names;
  for (const int kind : store.loads.usedCases) {
    if (kind <= kLastHostCase) continue;
    CString name;
    kvqGetLoadGkByType(kind, &name, nullptr, nullptr, nullptr);
    kvq::services::ReportProblem(kStrMidasUserCaseLeftOut, name.GetString(), kind);
    names.loadCases[kind].name = name.GetString();
  }
  const std::filesystem::path folder = kvq::ToFsPath(job.outputPath).parent_path();
  return kvq::exporter::ReportLeftOutLoads(MidasUserCaseForces(*job.model), names, L"MIDAS Gen",
                                           kvq::exporter::LeftOutLoadsFile(folder));
}

}  // namespace

bool RunMidasExport(MidasExportJob& job, const CPDataSS& store) {
  // The members' own methods read positions from the store being written.
  const CurrentAnalysisDataScope current(store);
  FillMidasModel(job, store);
  return WriteMgtFile(job) && ReportUserCasesLeftOut(job, store);
}

std::wstring MidasPlateThicknessName(MidasPlateKind kind, int thickness) {
  using kvq::exporter::FormatExportLine;
  switch (kind) {
    case MidasPlateKind::kRigid: return FormatExportLine({}, L"P%dRIG", thickness);
    case MidasPlateKind::kTriangle: return FormatExportLine({}, L"P%dT3", thickness);
    case MidasPlateKind::kQuad:
    case MidasPlateKind::kSpecialQuad: return FormatExportLine({}, L"P%dT6", thickness);
    case MidasPlateKind::kMesh: return FormatExportLine({}, L"P%dTM", thickness);
  }
  return {};
}

}  // namespace kvq::midas

// The loads an export leaves out of its files, summed per load case, told and written to a report.
#include "export/common/LeftOutLoads.h"

#include "export/common/ExportText.h"
#include "resources/StringTable.h"
#include "resources/strings/ExportStringIds.h"
#include "services/ProblemReport.h"
#include "win/Paths.h"

#include <algorithm>
#include <cmath>

namespace kvq::exporter {

namespace {

constexpr int kLeftOutGravityDirection = 4;
constexpr int kLeftOutPointForce = 0;
constexpr int kLeftOutDistributedForce = 2;
constexpr int kLeftOutDeadCase = 0;
constexpr int kLeftOutLiveCase = 1;
constexpr double kLeftOutNewtonsPerKiloNewton = 1000.0;
// A resultant smaller than this (kN) is nothing left out.
constexpr double kLeftOutNoForce = 0.05;

// The case as the engineer knows it: DEAD, LIVE, a user case's name, else its code.
std::wstring LeftOutCaseLabel(int code, const ExportModel& model) {
  if (code == kLeftOutDeadCase) return L"DEAD";
  if (code == kLeftOutLiveCase) return L"LIVE";
  if (const auto found = model.loadCases.find(code); found != model.loadCases.end() && !found->second.name.empty())
    return found->second.name;
  return std::to_wstring(code);
}

}  // namespace

double DownwardForce(const ExportMemberLoad& load) {
  if (load.direction != kLeftOutGravityDirection) return 0.0;
  if (load.distribution == kLeftOutPointForce) return -static_cast<double>(load.points[0].value);
  if (load.distribution != kLeftOutDistributedForce) return 0.0;
  double newtons = 0.0;
  const int count = std::min(load.pointCount, static_cast<int>(load.points.size()));
  for (int k = 0; k + 1 < count; ++k) {
    const auto& a = load.points[static_cast<std::size_t>(k)];
    const auto& b = load.points[static_cast<std::size_t>(k) + 1];
    newtons += (static_cast<double>(a.value) + b.value) / 2.0 * (static_cast<double>(b.position) - a.position);
  }
  return -newtons / kLeftOutNewtonsPerKiloNewton;
}

void AddMemberLoadForces(const std::vector<ExportMemberLoad>& loads, CaseForces& forces) {
  for (const ExportMemberLoad& load : loads) {
    const double force = DownwardForce(load);
    if (force != 0.0) forces[load.caseCode] += force;
  }
}

void AddOwnSlabLeftOutForces(const std::array<double, 2>& leftOut, CaseForces& forces) {
  for (int code = 0; code < 2; ++code)
    if (leftOut[code] != 0) forces[code] += leftOut[code];
}

void AddNodalLoadForce(const ExportNodalLoad& load, CaseForces& forces) {
  if (load.values[2] != 0.0f) forces[load.caseCode] -= load.values[2] / kLeftOutNewtonsPerKiloNewton;
}

void AddNodalLoadForces(const ExportModel& model, CaseForces& forces) {
  for (const auto& [id, node] : model.nodes)
    for (const ExportNodalLoad& load : node.loads) AddNodalLoadForce(load, forces);
}

void TellLeftOutLoads(const CaseForces& forces, const ExportModel& model, const std::wstring& program) {
  for (const auto& [code, force] : forces)
    if (std::fabs(force) >= kLeftOutNoForce)
      kvq::services::ReportProblem(kStrExportLoadLeftOut, program.c_str(), LeftOutCaseLabel(code, model).c_str(),
                                   force);
}

bool ReportLeftOutLoads(const CaseForces& forces, const ExportModel& model, const std::wstring& program,
                        const std::filesystem::path& reportFile) {
  TellLeftOutLoads(forces, model, program);
  ExportTextFile report(reportFile);
  bool any = false;
  for (const auto& [code, force] : forces) {
    if (std::fabs(force) < kLeftOutNoForce) continue;
    any = true;
    const std::wstring label = LeftOutCaseLabel(code, model);
    report.Write(
        FormatExportLine({}, LoadResString(kStrExportLoadLeftOut).GetString(), program.c_str(), label.c_str(), force));
    report.Write(L"\n");
  }
  if (!any) {
    report.Write(FormatExportLine({}, LoadResString(kStrExportNoLoadLeftOut).GetString(), program.c_str()));
    report.Write(L"\n");
  }
  return report.Commit();
}

std::filesystem::path LeftOutLoadsFile(const std::filesystem::path& folder) {
  return folder / kvq::ToFsPath(L"未导出荷载.txt");
}

}  // namespace kvq::exporter

// Default rebar layers for the wall-beam and wall-column shell sets that the design library gave no
// reinforcement: distributed bars at 100 mm from the wall vertical distributed reinforcement ratio
// of the analysis parameters, half of the steel on each face; the sets are listed in the run log.
#include "export/abaqus/deck/RebarOutput.h"

#include "building/Parameters.h"
#include "export/abaqus/model/LogText.h"
#include "resources/strings/AbaqusStringIds.h"
#include "services/Invariant.h"

#include <cmath>
#include <cwchar>

namespace kvq::abaqus {

namespace {

constexpr int kWallReinforcementRatioParameter = 819;  // percent
constexpr float kLeastRatioPercent = 0.1f;
constexpr double kBarSpacing = 100 * rebar::kMetresPerMillimetre;
constexpr int kBeamNameParts = 3;    // "WB%d+%s+%d"
constexpr int kColumnNameParts = 4;  // "WC%d+%d+%s+%d"
constexpr int kGradeHRB400 = 3;

// Bar area and position of one layer of a wall t metres thick at the ratio.
struct DefaultLayer {
  double area;
  double position;
};
DefaultLayer LayerOf(float ratio, double thickness) {
  const double area = ratio * thickness * kBarSpacing * 0.5;
  const double radius = std::sqrt(area / rebar::kPi);
  return {area, 0.5 * thickness - radius - rebar::kLayerCover};
}

// A line of the run log, when the log could be opened.
void LogLine(TextStream* log, unsigned int textId, const CString& name) {
  if (log != nullptr) PrintTableLine(*log, textId, name.GetString());
}

// The parts of a set name when it has the expected number of them.
bool NameParts(const CString& name, int expected, std::vector<CString>& parts) {
  return rebar::SplitQuoted(name, L"+", parts) == expected;
}

void WriteWallBeamDefaults(rebar::RebarRun& run, TextStream* log, float ratio, const CString& material) {
  for (const auto& [name, flag] : run.model.m_mapWallBeamSetNoRebar) {
    std::vector<CString> parts;
    if (!NameParts(name, kBeamNameParts, parts)) continue;
    const double thickness = std::wcstod(parts[2].GetString(), nullptr) * rebar::kMetresPerMillimetre;
    rebar::WriteShellSectionHead(run, name, parts[1], thickness, run.writer.m_nShellPoints, false);
    const DefaultLayer layer = LayerOf(ratio, thickness);
    run.Print(L"*Rebar layer\n");
    rebar::WriteLayerRow(run, L"HoriOS1", layer.area, kBarSpacing, layer.position, material, 0);
    rebar::WriteLayerRow(run, L"HoriIS2", layer.area, kBarSpacing, -layer.position, material, 0);
    LogLine(log, kStrAbaqusLogDefaultWallBeamSet, name);
  }
}

void WriteWallColumnDefaults(rebar::RebarRun& run, TextStream* log, float ratio, const CString& material) {
  for (const auto& [name, flag] : run.model.m_mapWallColumnSetNoRebar) {
    std::vector<CString> parts;
    if (!NameParts(name, kColumnNameParts, parts)) continue;
    const double thickness = std::wcstol(parts[3].GetString(), nullptr, 10) * rebar::kMetresPerMillimetre;
    rebar::WriteShellSectionHead(run, name, parts[2], thickness, run.writer.m_nShellPoints);
    const DefaultLayer layer = LayerOf(ratio, thickness);
    run.Print(L"*Rebar layer\n");
    rebar::WriteLayerRow(run, L"HoriOS1", layer.area, kBarSpacing, layer.position, material, 0);
    rebar::WriteLayerRow(run, L"HoriIS2", layer.area, kBarSpacing, -layer.position, material, 0);
    rebar::WriteLayerRow(run, L"VertOS1", layer.area, kBarSpacing, layer.position, material, 90);
    rebar::WriteLayerRow(run, L"VertIS2", layer.area, kBarSpacing, -layer.position, material, 90);
    LogLine(log, kStrAbaqusLogDefaultWallColumnSet, name);
  }
}

}  // namespace

void AbaqusInpWriter::WriteWallRebarLayers(TextStream& out, DataModel& model) {
  if (model.m_mapWallBeamSetNoRebar.empty() && model.m_mapWallColumnSetNoRebar.empty()) return;
  rebar::RebarRun run(*this, &out, model);
  const CString material = run.Material(kGradeHRB400);
  const CString logPath = m_strJobFolder + L"log.txt";
  auto log = TextStream::Open(logPath.GetString(), L"a");
  // Without the log the sections are still written; the sets are then only missing from the log.
  KVQ_VERIFY(log != nullptr, kStrAbaqusPartFileSkipped, logPath.GetString());
  if (log != nullptr) {
    log->Print(L"\n");
    PrintTableLine(*log, kStrAbaqusLogDefaultWallRebar);
    PrintTableLine(*log, kStrAbaqusLogDefaultWallRebarCause);
  }

  float percent = kvqGetPvel(kWallReinforcementRatioParameter)->Float();
  if (percent < kLeastRatioPercent) percent = kLeastRatioPercent;
  const auto ratio = static_cast<float>(percent * 0.01);
  WriteWallBeamDefaults(run, log.get(), ratio, material);
  WriteWallColumnDefaults(run, log.get(), ratio, material);
}

}  // namespace kvq::abaqus

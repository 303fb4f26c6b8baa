// Default rebar layers for the wall-beam and wall-column shell sets that the design library gave no
// reinforcement, and for the sets of wall shells that no wall beam or wall column claims:
// distributed bars at 100 mm from the wall vertical distributed reinforcement ratio of the analysis
// parameters, half of the steel on each face; the sets are listed in the run log.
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

// How the sets of one kind are named and reinforced: the number of "+" parts of a name, which
// part holds the material and which the thickness (mm), whether vertical layers join the
// horizontal ones, the header's form and the log line.
struct DefaultSetKind {
  int nameParts;
  std::size_t materialPart;
  std::size_t thicknessPart;
  bool vertical;
  bool spacedHeader;
  unsigned int logTextId;
};
constexpr DefaultSetKind kWallBeamSets{3, 1, 2, false, false, kStrAbaqusLogDefaultWallBeamSet};    // "WB%d+%s+%d"
constexpr DefaultSetKind kWallColumnSets{4, 2, 3, true, true, kStrAbaqusLogDefaultWallColumnSet};  // "WC%d+%d+%s+%d"
// "W%d+%s+%d": the shells of a wall that no wall beam or wall column claims.
constexpr DefaultSetKind kWallSets{3, 1, 2, true, true, kStrAbaqusLogDefaultWallSet};

// The shell section with default layers of every set of the names whose name has the kind's
// parts; each set written is logged.
void WriteDefaultSets(rebar::RebarRun& run, TextStream* log, const DataModel::TextMap<int>& names,
                      const DefaultSetKind& kind, float ratio, const CString& material) {
  for (const auto& [name, flag] : names) {
    std::vector<CString> parts;
    if (rebar::SplitQuoted(name, L"+", parts) != kind.nameParts) continue;
    // The wall shell writer gives the thickness as a whole number of millimetres.
    const double thickness = static_cast<double>(std::wcstol(parts[kind.thicknessPart].GetString(), nullptr, 10)) *
                             rebar::kMetresPerMillimetre;
    rebar::WriteShellSectionHead(run, name, parts[kind.materialPart], thickness, run.writer.m_nShellPoints,
                                 kind.spacedHeader);
    const DefaultLayer layer = LayerOf(ratio, thickness);
    run.Print(L"*Rebar layer\n");
    rebar::WriteLayerRow(run, L"HoriOS1", layer.area, kBarSpacing, layer.position, material, 0);
    rebar::WriteLayerRow(run, L"HoriIS2", layer.area, kBarSpacing, -layer.position, material, 0);
    if (kind.vertical) {
      rebar::WriteLayerRow(run, L"VertOS1", layer.area, kBarSpacing, layer.position, material, 90);
      rebar::WriteLayerRow(run, L"VertIS2", layer.area, kBarSpacing, -layer.position, material, 90);
    }
    LogLine(log, kind.logTextId, name);
  }
}

}  // namespace

void AbaqusInpWriter::WriteWallRebarLayers(TextStream& out, DataModel& model) {
  if (model.m_mapWallBeamSetNoRebar.empty() && model.m_mapWallColumnSetNoRebar.empty() && m_mapWallSetNoRebar.empty())
    return;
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
  WriteDefaultSets(run, log.get(), model.m_mapWallBeamSetNoRebar, kWallBeamSets, ratio, material);
  WriteDefaultSets(run, log.get(), model.m_mapWallColumnSetNoRebar, kWallColumnSets, ratio, material);
  WriteDefaultSets(run, log.get(), m_mapWallSetNoRebar, kWallSets, ratio, material);
}

}  // namespace kvq::abaqus

// The design reinforcement of wall columns: for each design label of a wall column, the shell
// section of its element set with the label's layer records as rebar layers.
#include "export/abaqus/deck/RebarOutput.h"

#include "resources/strings/AbaqusStringIds.h"
#include "services/ProblemReport.h"

#include <cmath>

namespace kvq::abaqus::rebar {

namespace {

// A layer record, by index.
enum Layer : std::size_t {
  kRecordHoriDiameter = 0,
  kRecordVertDiameter = 1,
  kRecordHoriSpacing = 2,
  kRecordVertSpacing = 3,
  kRecordHoriGrade = 5,
  kRecordVertGrade = 6,
  kRecordLayerValues = 7,
};

// The shell that gives a label its wall, material and thickness: the first shell of the wall
// column on the label's last segment, or the wall column's last shell when none is on it.
const DmShellElem* LabelShell(const DataModel& model, const std::vector<int>& shellIds,
                              const std::vector<int>& segments) {
  std::vector<const DmShellElem*> shells;
  for (int id : shellIds) {
    const auto shell = model.m_mapWallShellElem.find(id);
    if (shell != model.m_mapWallShellElem.end()) shells.push_back(&shell->second);
  }
  if (shells.empty() || segments.empty()) return nullptr;
  for (const DmShellElem* shell : shells)
    if (shell->extra == segments.back()) return shell;
  return shells.back();
}

// The bar areas of a layer record (m²).
struct LayerAreas {
  double hori, vert;
  bool Usable() const { return hori > kLeastBarArea && vert > kLeastBarArea; }
};
LayerAreas AreasOf(const std::vector<double>& r) {
  const double f = kMetresPerMillimetre;
  return {0.25 * kPi * (f * r[kRecordHoriDiameter]) * (f * r[kRecordHoriDiameter]),
          0.25 * kPi * (f * r[kRecordVertDiameter]) * (f * r[kRecordVertDiameter])};
}

// Whether any record can be written: seven values or more (shorter ones are reported) and both bar
// areas above the least area.
bool HasWritableLayer(const std::wstring& label, const std::vector<std::vector<double>>& records) {
  bool writable = false;
  for (std::size_t j = 0; j < records.size(); ++j) {
    if (records[j].size() < kRecordLayerValues)
      kvq::services::ReportProblem(kStrAbaqusWallColumnLayerShort, label.c_str(), static_cast<int>(j) + 1);
    else
      writable = writable || AreasOf(records[j]).Usable();
  }
  return writable;
}

void WriteLayers(RebarRun& run, const std::vector<std::vector<double>>& records, int thicknessMm) {
  const double f = kMetresPerMillimetre;
  const double p = (0.5 * thicknessMm - 20) * f;
  const auto n = static_cast<int>(records.size());
  for (int j = 0; j < n; ++j) {
    const std::vector<double>& r = records[static_cast<std::size_t>(j)];
    if (r.size() < kRecordLayerValues) continue;
    const LayerAreas areas = AreasOf(r);
    if (!areas.Usable()) continue;
    const CString horiMaterial = run.Material(static_cast<int>(r[kRecordHoriGrade]));
    const CString vertMaterial = run.Material(static_cast<int>(r[kRecordVertGrade]));
    CString horiName, vertName;
    double position = p;
    if (j == 0) {
      horiName = L"HoriOS1";
      vertName = L"VertOS1";
    } else if (j == 1) {
      horiName = L"HoriIS2";
      vertName = L"VertIS2";
      position = -p;
    } else {
      double q = p - f * (thicknessMm - 40) / (n - 1) * (j / 2);
      if (std::fabs(q) < kNearMidPlane) q = 0;
      position = (j % 2 == 0 ? q : -q) + 0.0;  // never -0.000
      horiName.Format(L"H%d", j + 1);
      vertName.Format(L"V%d", j + 1);
    }
    WriteLayerRow(run, horiName, areas.hori, r[kRecordHoriSpacing] * f, position, horiMaterial, 0);
    WriteLayerRow(run, vertName, areas.vert, r[kRecordVertSpacing] * f, position, vertMaterial, 90);
  }
}

}  // namespace

void WriteWallColumnRebar(RebarRun& run, const WallDesignTables& tables) {
  static const std::vector<int> kNone;
  static const std::vector<std::vector<double>> kNoLayers;
  for (const auto& [column, shellIds] : run.model.m_mapWallColumnElem) {
    const auto labels = tables.labelsOfWallColumn.find(column);
    if (labels == tables.labelsOfWallColumn.end()) continue;
    for (const std::wstring& label : labels->second) {
      const auto segments = tables.segmentsOfLabel.find(label);
      const DmShellElem* shell =
          LabelShell(run.model, shellIds, segments == tables.segmentsOfLabel.end() ? kNone : segments->second);
      if (shell == nullptr) continue;
      const auto layers = tables.layersOfLabel.find(label);
      const auto& records = layers == tables.layersOfLabel.end() ? kNoLayers : layers->second;
      // A label none of whose layers can be written leaves its set to the default layers, so
      // that the set gets exactly one section.
      if (!HasWritableLayer(label, records)) continue;
      CString name;
      name.Format(L"WC%d+%d+%s+%d", column, shell->wallId, shell->material.GetString(), shell->thickness);
      if (!run.EnterName(name)) continue;
      WriteShellSectionHead(run, name, shell->material, shell->thickness * kMetresPerMillimetre,
                            run.writer.m_nShellPoints);
      run.Print(L"*Rebar layer\n");
      WriteLayers(run, records, shell->thickness);
      EraseName(run.model, name, NoRebarSets::kWallColumns);
    }
  }
}

}  // namespace kvq::abaqus::rebar

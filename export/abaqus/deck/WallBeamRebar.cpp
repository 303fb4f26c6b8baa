// The design reinforcement of wall beams (coupling beams): their longitudinal bar lines as circular
// beam elements (or as trusses) along the corner nodes, and the shell sections of their element
// sets with horizontal and vertical rebar layers; wall beams over the same opening get the same.
#include "export/abaqus/deck/RebarOutput.h"

#include "resources/strings/AbaqusStringIds.h"
#include "services/ProblemReport.h"

#include <cmath>

namespace kvq::abaqus::rebar {

namespace {

// The design vector of a wall-beam label, by index.
enum Design : std::size_t {
  kLine1Area = 0,
  kLine1Grade = 1,
  kLine2Area = 2,
  kLine2Grade = 3,
  kHoriDiameter = 4,
  kHoriSpacing = 5,
  kHoriGrade = 7,
  kPairArea = 8,
  kPairGrade = 9,
  kVertDiameter = 10,
  kVertSpacing = 11,
  kVertGrade = 12,
  kVertRows = 13,
  kDesignValues = 14,
};
using DesignVector = std::vector<double>;

constexpr double kLeastDesignValue = 1e-6;  // mm or mm²: below it the value is taken as absent
constexpr double kInvPi = 0.3183;
constexpr int kPlainSectionPoints = 9;

enum class Direction { kOwn, kGroup, kNone };

struct Corners {
  int c1, c2, c3, c4;
  bool All() const { return c1 != 0 && c2 != 0 && c3 != 0 && c4 != 0; }
};

const Corners* CornersOf(const DataModel& model, int wallKey, Corners& corners) {
  const auto found = model.m_mapWallBeamCorner.find(wallKey);
  if (found == model.m_mapWallBeamCorner.end() || found->second.size() < 4) return nullptr;
  const auto& nodes = found->second;
  corners = {nodes[0], nodes[1], nodes[2], nodes[3]};
  return &corners;
}

CString BarSetName(int wallKey, int line) {
  CString name;
  name.Format(L"WBRebar%d-%d", wallKey, line);
  return name;
}

CString WallBeamSetName(int wallBeam, const DmShellElem& shell) {
  CString name;
  name.Format(L"WB%d+%s+%d", wallBeam, shell.material.GetString(), shell.thickness);
  return name;
}

// Circular beam elements of one bar set: the elements (number, node, node), the section of the
// bar's radius and, by direction, the section's n1 line.
struct BarElement {
  int number, nodeA, nodeB;
};
void WriteCircularBars(RebarRun& run, const CString& set, std::initializer_list<BarElement> elements, float area,
                       const CString& material, Direction direction) {
  run.Print(L"*ELEMENT,TYPE=B31,ELSET=%s\n", set.GetString());
  for (const BarElement& e : elements) run.Print(L"%d,%d,%d\n", e.number, e.nodeA, e.nodeB);
  run.Print(L"*BEAM SECTION, ELSET=%s,MATERIAL=%s,SECTION=CIRC\n", set.GetString(), material.GetString());
  run.Print(L"%f\n", run.units.Length(std::sqrt(kInvPi * area)));
  if (direction == Direction::kOwn) run.Print(L"%.3f,%.3f,%.3f\n", 0.0, 0.0, 1.0);
  if (direction == Direction::kGroup) run.Print(L"0.00, 0.00, 1.00\n");
  run.writer.m_vecRebarElset.push_back(set);
}

// A bar line as a truss record under the section of its area.
void AddBarTruss(RebarRun& run, int number, int nodeA, int nodeB, float area, const CString& material) {
  const CString section = AddTrussSection(run.writer.m_mapRebarTrussSection, L"WBRebar-", area, material);
  run.writer.m_mapRebarTrussSet[section].push_back(TrussBar(number, section, nodeA, nodeB));
}

// Bar line 1 (corners 1, 2) or 2 (corners 3, 4) of a label's own wall beam; false when its area is
// too small, which abandons the wall beam.
bool WriteOwnBarLine(RebarRun& run, int wallKey, int line, int nodeA, int nodeB, const DesignVector& d,
                     std::vector<int>& rebarElements) {
  const std::size_t areaIndex = line == 1 ? kLine1Area : kLine2Area;
  const CString set = BarSetName(wallKey, line);
  if (nodeA == 0 || nodeB == 0 || run.IsWritten(set)) return true;
  const auto area = static_cast<float>(d[areaIndex] * kSquareMetresPerSquareMillimetre);
  if (area <= kLeastBarArea) return false;
  run.EnterName(set);
  const CString material = run.Material(static_cast<int>(d[areaIndex + 1]));
  const int number = run.NextElement(wallKey);
  if (run.model.m_nHiddenColumnRebar != 0)
    AddBarTruss(run, number, nodeA, nodeB, area, material);
  else
    WriteCircularBars(run, set, {{number, nodeA, nodeB}}, area, material, Direction::kOwn);
  rebarElements[0] = run.model.m_nNextElemId;
  return true;
}

// The third pair of bars, across the diagonals (corner 4 to 2 and 3 to 1); always beam elements.
void WriteDiagonalPair(RebarRun& run, int wallKey, const Corners& c, const DesignVector& d,
                       std::vector<int>& rebarElements) {
  const CString set = BarSetName(wallKey, 3);
  if (!(d[kPairArea] > kLeastDesignValue) || !run.EnterName(set)) return;
  const auto area = static_cast<float>(d[kPairArea] * kSquareMetresPerSquareMillimetre);
  const CString material = run.Material(static_cast<int>(d[kPairGrade]));
  const int first = run.NextElement(wallKey);
  const int second = run.NextElement(wallKey);
  WriteCircularBars(run, set, {{first, c.c4, c.c2}, {second, c.c3, c.c1}}, area, material, Direction::kNone);
  rebarElements[0] = run.model.m_nNextElemId;
}

// The shell section with the label's distributed bars: two horizontal and two vertical outer rows
// 20 mm inside the faces, and further vertical rows evenly between them, alternately on the two
// sides, up to the label's number of rows across the thickness.
void WriteLayeredSection(RebarRun& run, const CString& name, const CString& material, int thicknessMm,
                         const DesignVector& d) {
  const double f = kMetresPerMillimetre;
  const double t = thicknessMm * f;
  const double p = (0.5 * thicknessMm - 20) * f;
  const double hori = 0.25 * kPi * (f * d[kHoriDiameter]) * (f * d[kHoriDiameter]);
  const double vert = 0.25 * kPi * (f * d[kVertDiameter]) * (f * d[kVertDiameter]);
  const CString horiMaterial = run.Material(static_cast<int>(d[kHoriGrade]));
  const CString vertMaterial = run.Material(static_cast<int>(d[kVertGrade]));
  WriteShellSectionHead(run, name, material, t, run.writer.m_nShellPoints);
  run.Print(L"*Rebar layer\n");
  WriteLayerRow(run, L"HoriOS1", hori, f * d[kHoriSpacing], p, horiMaterial, 0);
  WriteLayerRow(run, L"HoriIS2", hori, f * d[kHoriSpacing], -p, horiMaterial, 0);
  WriteLayerRow(run, L"VertOS1", vert, f * d[kVertSpacing], p, vertMaterial, 90);
  WriteLayerRow(run, L"VertIS2", vert, f * d[kVertSpacing], -p, vertMaterial, 90);
  const double rows = d[kVertRows];
  for (int i = 2; i < rows; ++i) {
    double q = p - f * (thicknessMm - 40) / (rows - 1) * (i / 2);
    if (std::fabs(q) < kNearMidPlane) q = 0;
    CString row;
    row.Format(L"V%d", i + 1);
    // + 0.0: a row on the mid-plane prints as 0.000, not -0.000.
    WriteLayerRow(run, row, vert, f * d[kVertSpacing], (i % 2 == 0 ? -q : q) + 0.0, vertMaterial, 90);
  }
}

// "%.3f,9": the section of a wall beam without distributed bars.
void WritePlainSection(RebarRun& run, const CString& name, const DmShellElem& shell) {
  if (!run.EnterName(name)) return;
  WriteShellSectionHead(run, name, shell.material, shell.thickness * kMetresPerMillimetre, kPlainSectionPoints);
  EraseName(run.model, name, NoRebarSets::kWallBeams);
}

void WriteLayeredOnce(RebarRun& run, const CString& name, const DmShellElem& shell, const DesignVector& d) {
  if (!run.EnterName(name)) return;
  WriteLayeredSection(run, name, shell.material, shell.thickness, d);
  EraseName(run.model, name, NoRebarSets::kWallBeams);
}

// The shells of a wall beam's set that the model knows, in list order.
std::vector<const DmShellElem*> ShellsOf(const DataModel& model, int wallBeam) {
  std::vector<const DmShellElem*> shells;
  const auto set = model.m_mapWallBeamSetShell.find(wallBeam);
  if (set == model.m_mapWallBeamSetShell.end()) return shells;
  for (int id : set->second) {
    const auto shell = model.m_mapWallShellElem.find(id);
    if (shell != model.m_mapWallShellElem.end()) shells.push_back(&shell->second);
  }
  return shells;
}

// The sections of a wall beam's set: layered (one per material of its shells) when the label has
// distributed bars, else the plain section when all four corners are there.
void WriteWallBeamSections(RebarRun& run, int wallBeam, const Corners& c, const DesignVector& d, bool perMaterial) {
  const std::vector<const DmShellElem*> shells = ShellsOf(run.model, wallBeam);
  if (shells.empty()) return;
  const DmShellElem& first = *shells.front();
  if (d[kHoriDiameter] > kLeastDesignValue) {
    WriteLayeredOnce(run, WallBeamSetName(wallBeam, first), first, d);
    if (!perMaterial) return;
    for (std::size_t i = 1; i < shells.size(); ++i)
      if (shells[i]->material != first.material)
        WriteLayeredOnce(run, WallBeamSetName(wallBeam, *shells[i]), *shells[i], d);
    run.Material(static_cast<int>(d[kHoriGrade]));
    run.Material(static_cast<int>(d[kVertGrade]));
  } else if (c.All()) {
    WritePlainSection(run, WallBeamSetName(wallBeam, first), first);
  }
}

// The other wall beams over the same opening: the label's bar lines (beam elements, no least
// area) and sections.
void WriteOpeningGroup(RebarRun& run, int wallKey, int wallBeam, const DesignVector& d) {
  const DataModel& model = run.model;
  const auto group = model.m_mapWallBeamSetGroup.find(wallBeam);
  if (group == model.m_mapWallBeamSetGroup.end()) return;
  const auto members = model.m_mapWallBeamGroup.find(group->second);
  if (members == model.m_mapWallBeamGroup.end()) return;
  for (int other : members->second) {
    const auto key = model.m_mapSetNoWallBeam.find(other);
    if (other < 1 || key == model.m_mapSetNoWallBeam.end() || key->second == wallKey) continue;
    Corners h{};
    if (CornersOf(model, key->second, h) == nullptr) continue;
    const std::pair<int, int> lines[] = {{h.c1, h.c2}, {h.c3, h.c4}};
    for (int line = 1; line <= 2; ++line) {
      const auto [nodeA, nodeB] = lines[line - 1];
      const CString set = BarSetName(key->second, line);
      if (nodeA == 0 || nodeB == 0 || !run.EnterName(set)) continue;
      const std::size_t areaIndex = line == 1 ? kLine1Area : kLine2Area;
      const auto area = static_cast<float>(d[areaIndex] * kSquareMetresPerSquareMillimetre);
      const CString material = run.Material(static_cast<int>(d[areaIndex + 1]));
      const int number = run.NextElement(key->second);
      WriteCircularBars(run, set, {{number, nodeA, nodeB}}, area, material, Direction::kGroup);
    }
    WriteWallBeamSections(run, other, h, d, false);
  }
}

void WriteWallBeam(RebarRun& run, int wallKey, const DesignVector& d, std::vector<int>& rebarElements) {
  Corners c{};
  if (CornersOf(run.model, wallKey, c) == nullptr) return;
  if (!WriteOwnBarLine(run, wallKey, 1, c.c1, c.c2, d, rebarElements)) return;
  if (!WriteOwnBarLine(run, wallKey, 2, c.c3, c.c4, d, rebarElements)) return;
  WriteDiagonalPair(run, wallKey, c, d, rebarElements);
  run.model.m_mapWallBeamRebarElem.try_emplace(wallKey, rebarElements);
  const auto wallBeam = run.model.m_mapWallBeamSetNo.find(wallKey);
  if (wallBeam == run.model.m_mapWallBeamSetNo.end()) return;
  WriteWallBeamSections(run, wallBeam->second, c, d, true);
  WriteOpeningGroup(run, wallKey, wallBeam->second, d);
}

}  // namespace

void WriteWallBeamRebar(RebarRun& run, const WallDesignTables& tables) {
  for (const auto& [label, wallKeys] : tables.wallBeamsOfLabel) {
    const auto design = tables.designOfLabel.find(label);
    if (design == tables.designOfLabel.end() || design->second.size() < kDesignValues) {
      kvq::services::ReportProblem(kStrAbaqusWallBeamDesignShort, label.c_str());
      continue;
    }
    std::vector<int> rebarElements(4, 0);
    for (int wallKey : wallKeys) WriteWallBeam(run, wallKey, design->second, rebarElements);
  }
}

}  // namespace kvq::abaqus::rebar

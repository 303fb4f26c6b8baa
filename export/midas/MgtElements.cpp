// The .mgt *ELEMENT section: line elements (and, with wall elements, the wall beams), rigid beams,
// wall elements and wall plates, floor plates. Every element names its material, its section or
// thickness and its nodes by MIDAS number; an element whose record the model lacks is left out
// and the missing key reported once (FindMidasRecord).
#include "export/midas/MgtSections.h"
#include "export/midas/MgtText.h"
#include "export/midas/MidasWalls.h"
#include "win/Format.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace kvq::midas {

namespace {

using kvq::exporter::FormatExportLine;
using namespace std::string_view_literals;

// The host shape types that turn an element further: an angle by -90 degrees, a channel by -180.
constexpr int kAngleShape = 28;
constexpr int kChannelShape = 5;
constexpr int kColumnKind = 1;

template <class Key>
std::optional<int> MaterialNumber(MidasExportJob& job, const std::map<Key, MidasMaterial>& table, const Key& key,
                                  const wchar_t* name) {
  const MidasMaterial* material = FindMidasRecord(job, table, key, name);
  if (material == nullptr) return std::nullopt;
  return material->number;
}

// The four node slots of a wall or plate: a three-node element's fourth is 0.
std::optional<std::array<int, 4>> CornerNumbers(MidasExportJob& job, const std::vector<int>& keys) {
  if (keys.size() < 3 || keys.size() > 4) return std::nullopt;
  std::array<int, 4> numbers{};
  for (std::size_t k = 0; k < keys.size(); ++k) {
    const std::optional<int> number = MgtNodeNumber(job, keys[k], true);
    if (!number) return std::nullopt;
    numbers[k] = *number;
  }
  return numbers;
}

const MidasSection* LineSection(MidasExportJob& job, const MidasLine& line) {
  const MidasModel& model = *job.model;
  if (!MidasSectionScaled(line.stiffnessScale))
    return FindMidasRecord(job, model.sections, line.sectionKey, L"sections");
  return FindMidasRecord(job, model.scaledSections, MidasScaledSectionKey(line.sectionKey, line.stiffnessScale),
                         L"scaledSections");
}

std::optional<int> LineMaterial(MidasExportJob& job, const MidasLine& line, const MidasSection& section) {
  const MidasModel& model = *job.model;
  if (line.specialMaterial) return MaterialNumber(job, model.specialMaterials, line.materialKey, L"specialMaterials");
  if (line.materialIsNumber) return line.materialKey;
  if (section.sectionClass == MidasSectionClass::kGeneral)
    return MaterialNumber(job, model.generalMaterials, line.materialKey, L"generalMaterials");
  return MaterialNumber(job, model.frameMaterials, line.materialKey, L"frameMaterials");
}

// The element's angle: a column turns by 90, an angle section by -90, a channel by -180; then the
// element's own angles in single precision and the section's rotation in double.
double LineAngle(const MidasLine& line, const MidasSection& section) {
  float angle = line.kind == kColumnKind ? 90.0f : 0.0f;
  if (section.hostShapeType == kAngleShape) angle -= 90.0f;
  if (section.hostShapeType == kChannelShape) angle -= 180.0f;
  angle = angle + line.angle + line.extraAngle;
  return static_cast<double>(angle) + static_cast<double>(section.extraRotation);
}

// "      %d, BEAM, %d, %d, %d, %d, " of a beam element's number, material, section and nodes; the
// angle and the line end follow.
void StartBeamLine(std::string& text, int number, int material, int section, int nodeI, int nodeJ) {
  text += "      "sv;
  AppendMgtInteger(text, number);
  text += ", BEAM, "sv;
  for (const int value : {material, section, nodeI}) {
    AppendMgtInteger(text, value);
    text += ", "sv;
  }
  AppendMgtInteger(text, nodeJ);
  text += ", "sv;
}

// A beam element of an angle of 0.
void WriteLevelBeamLine(MgtLines& lines, int number, int material, int section, int nodeI, int nodeJ) {
  StartBeamLine(lines.text(), number, material, section, nodeI, nodeJ);
  lines.text() += '0';
  lines.EndLine();
}

void WriteLineElement(MgtOutput& out, MgtNodeNumbers& nodes, MgtLines& lines, const MidasLine& line) {
  const MidasSection* section = LineSection(out.job, line);
  if (section == nullptr) return;
  const std::optional<int> material = LineMaterial(out.job, line, *section);
  const std::optional<int> nodeI = nodes.Of(line.nodeI, false);
  const std::optional<int> nodeJ = nodes.Of(line.nodeJ, false);
  if (!material || !nodeI || !nodeJ) return;
  StartBeamLine(lines.text(), line.number, *material, section->number, *nodeI, *nodeJ);
  kvq::AppendFixed(lines.text(), LineAngle(line, *section), 0);
  lines.EndLine();
}

// A wall beam holds its section's number; its material and nodes are keys.
void WriteWallBeam(MgtOutput& out, MgtNodeNumbers& nodes, MgtLines& lines, const MidasLine& beam) {
  const std::optional<int> material =
      MaterialNumber(out.job, out.job.model->frameMaterials, beam.materialKey, L"frameMaterials");
  const std::optional<int> nodeI = nodes.Of(beam.nodeI, true);
  const std::optional<int> nodeJ = nodes.Of(beam.nodeJ, true);
  if (!material || !nodeI || !nodeJ) return;
  WriteLevelBeamLine(lines, beam.number, *material, beam.sectionKey, *nodeI, *nodeJ);
}

std::optional<int> WallMaterial(MidasExportJob& job, const MidasWall& wall) {
  const MidasModel& model = *job.model;
  if (wall.materialVariant != 0)
    return MaterialNumber(job, model.wallMaterials, MidasWallMaterialKey{wall.materialKey, wall.stiffnessFactor},
                          L"wallMaterials");
  return MaterialNumber(job, model.frameMaterials, wall.materialKey, L"frameMaterials");
}

std::optional<int> ThicknessNumber(MidasExportJob& job, const std::wstring& name) {
  const MidasThickness* thickness = FindMidasRecord(job, job.model->thicknesses, name, L"thicknesses");
  if (thickness == nullptr) return std::nullopt;
  return thickness->number;
}

void WriteWall(MgtOutput& out, const MidasWall& wall) {
  // A thickness of 0 has no *THICKNESS line to refer to.
  if (wall.thickness == 0) return;
  const std::optional<int> material = WallMaterial(out.job, wall);
  const std::optional<int> thickness = ThicknessNumber(out.job, WallThicknessName(wall.thickness));
  const std::optional<std::array<int, 4>> nodes = CornerNumbers(out.job, wall.nodes);
  if (!material || !thickness || !nodes) return;
  const auto& n = *nodes;
  if (wall.kind == MidasWallKind::kPlate)
    out.file.Print(L"      %d, PLATE ,%d, %d, %d, %d, %d, %d, 4\n", wall.number, *material, *thickness, n[0], n[1],
                   n[2], n[3]);
  else
    out.file.Print(L"      %d, WALL ,%d, %d, %d, %d, %d, %d,  2, %d\n", wall.number, *material, *thickness, n[0], n[1],
                   n[2], n[3], out.job.model->wallGroupOverflow ? 1 : wall.wallId);
}

void WritePlate(MgtOutput& out, const MidasPlate& plate) {
  if (plate.thickness == 0) return;
  const MidasModel& model = *out.job.model;
  const std::optional<int> material =
      plate.kind == MidasPlateKind::kSpecialQuad
          ? MaterialNumber(out.job, model.specialMaterials, plate.materialKey, L"specialMaterials")
          : MaterialNumber(out.job, model.slabMaterials, plate.materialKey, L"slabMaterials");
  const std::optional<int> thickness = ThicknessNumber(out.job, MidasPlateThicknessName(plate.kind, plate.thickness));
  const std::optional<std::array<int, 4>> nodes = CornerNumbers(out.job, plate.nodes);
  if (!material || !thickness || !nodes) return;
  const auto& n = *nodes;
  out.file.Print(L"      %d, PLATE ,%d, %d, %d, %d, %d, %d, 3 \n", plate.number, *material, *thickness, n[0], n[1],
                 n[2], n[3]);
}

}  // namespace

// The MIDAS number of a node key: keys above 0 are analysis nodes, others added nodes (when allowed).
std::optional<int> MgtNodeNumber(MidasExportJob& job, int key, bool added) {
  const MidasModel& model = *job.model;
  const bool inAdded = added && key <= 0;
  const MidasNode* node =
      FindMidasRecord(job, inAdded ? model.addedNodes : model.nodes, key, inAdded ? L"addedNodes" : L"nodes");
  if (node == nullptr) return std::nullopt;
  return node->number;
}

MgtNodeNumbers::MgtNodeNumbers(MidasExportJob& job) : job_(job) {
  nodes_.reserve(job.model->nodes.size());
  for (const auto& [key, node] : job.model->nodes) nodes_.emplace_back(key, node.number);
  added_.reserve(job.model->addedNodes.size());
  for (const auto& [key, node] : job.model->addedNodes) added_.emplace_back(key, node.number);
}

std::optional<int> MgtNodeNumbers::Of(int key, bool allowAdded) {
  const std::vector<std::pair<int, int>>& table = allowAdded && key <= 0 ? added_ : nodes_;
  const auto at = std::lower_bound(table.begin(), table.end(), key,
                                   [](const std::pair<int, int>& entry, int wanted) { return entry.first < wanted; });
  if (at != table.end() && at->first == key) return at->second;
  return MgtNodeNumber(job_, key, allowAdded);
}

void WriteMgtLineElements(MgtOutput& out) {
  const MidasModel& model = *out.job.model;
  out.file.Write(L"\n*ELEMENT    ; Elements\n");
  MgtLines lines(out.file);
  MgtNodeNumbers nodes(out.job);
  for (const auto& [key, line] : model.lineElements) WriteLineElement(out, nodes, lines, line);
  if (model.options.wallsAsWallElements != 1) return;
  for (const auto& [key, beam] : model.wallBeams) WriteWallBeam(out, nodes, lines, beam);
}

void WriteMgtRigidBeams(MgtOutput& out) {
  const MidasModel& model = *out.job.model;
  if (model.rigidBeams.empty()) return;
  MgtLines lines(out.file);
  MgtNodeNumbers nodes(out.job);
  for (const MidasLine& beam : model.rigidBeams) {
    const std::optional<int> nodeI = nodes.Of(beam.nodeI, false);
    const std::optional<int> nodeJ = nodes.Of(beam.nodeJ, false);
    if (!nodeI || !nodeJ) continue;
    WriteLevelBeamLine(lines, beam.number, model.rigidBarMaterial, model.rigidBarSection, *nodeI, *nodeJ);
  }
}

void WriteMgtWallElements(MgtOutput& out) {
  for (const auto& [key, wall] : out.job.model->walls) WriteWall(out, wall);
}

void WriteMgtPlateElements(MgtOutput& out) {
  for (const MidasPlate& plate : out.job.model->plates) WritePlate(out, plate);
}

}  // namespace kvq::midas

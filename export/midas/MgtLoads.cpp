// The .mgt static load cases and their load blocks: nodal loads, element beam loads, self weight,
// specified displacements, pressures and nodal temperatures. With the construction order the dead
// loads form the staged case CSDead and each load names the load group of its stage.
#include "building/Parameters.h"
#include "export/midas/MgtBeamLoadText.h"
#include "export/midas/MgtSections.h"
#include "export/midas/MgtText.h"
#include "win/Format.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <cmath>

namespace kvq::midas {

namespace {

using namespace std::string_view_literals;

constexpr int kDeadCase = 1;
constexpr int kLiveCase = 2;
constexpr int kTemperatureUp = 8;
constexpr int kTemperatureDown = 9;
constexpr int kParameterSeismicDirections = 604;
constexpr int kVerticalByFactor = 60403;
constexpr int kVerticalBySpectrum = 60404;
constexpr int kParameterLiveMassFactor = 309;
constexpr float kSignificantForce = 0.001f;
constexpr float kSignificantPressure = 0.0001f;
constexpr float kSignificantArea = 0.0001f;
constexpr double kUnsetDisplacement = -9999.0;
constexpr double kUnsetTolerance = 0.01;
constexpr int kBeamKind = 0;
constexpr int kColumnKind = 1;

bool Significant(const MidasNodalLoad& load) {
  return std::any_of(load.values.begin(), load.values.end(),
                     [](float value) { return std::fabs(value) > kSignificantForce; });
}

// Whether a beam load carries anything its type can write.
bool Writable(const MidasBeamLoad& load) {
  const auto& p = load.points;
  bool anyNumber = false;
  int values = 0;
  for (const auto& [distance, value] : p) {
    anyNumber = anyNumber || std::fabs(distance) > kSignificantForce || std::fabs(value) > kSignificantForce;
    if (std::fabs(value) > kSignificantForce) ++values;
  }
  if (!anyNumber) return false;
  if (load.loadType == L"CONLOAD"sv || load.loadType == L"CONMOMENT"sv) return values > 0;
  if (load.loadType == L"UNILOAD"sv || load.loadType == L"UNIMOMENT"sv) {
    // Four pairs are always stored: the load is the area under its trapezoids.
    float area = 0;
    for (std::size_t k = 0; k + 1 < p.size(); ++k)
      area += std::fabs((p[k][1] + p[k + 1][1]) * std::max(p[k + 1][0] - p[k][0], 0.0f)) / 2.0f;
    return area > kSignificantArea;
  }
  return false;
}

// The position (from 1) of a stage's load group "荷载组p" in the stage list: a stage the list lacks
// takes the latest listed stage before it, else the first. 0, no group, without listed stages.
std::size_t LoadGroupPosition(const std::vector<int>& stages, int stage) {
  if (stages.empty()) return 0;
  auto at = std::upper_bound(stages.begin(), stages.end(), stage);
  return at == stages.begin() ? 1 : static_cast<std::size_t>(at - stages.begin());
}

std::wstring LoadGroup(const std::vector<int>& stages, int stage) {
  const std::size_t position = LoadGroupPosition(stages, stage);
  return position == 0 ? std::wstring() : MgtLoadGroupName(static_cast<int>(position));
}

int NodeStage(const MidasModel& model, int number) {
  const auto key = model.nodeAnalysisIds.find(number);
  if (key == model.nodeAnalysisIds.end()) return 0;
  const auto node = model.nodes.find(key->second);
  return node == model.nodes.end() ? 0 : node->second.stage;
}

int BeamLoadStage(const MidasModel& model, int number) {
  int stage = 0;
  if (const auto key = model.elementNumberToKey.find(number); key != model.elementNumberToKey.end())
    if (const auto line = model.lineElements.find(key->second); line != model.lineElements.end())
      stage = line->second.stage;
  if (stage == 0 && model.options.wallsAsWallElements == 1)
    if (const auto beam = model.wallBeams.find(number); beam != model.wallBeams.end()) stage = beam->second.stage;
  return stage;
}

// How a block writes: the case code, and whether its loads name load groups.
struct LoadBlock {
  int code = 0;
  bool staged = false;
  bool gravity = false;  // dead and live: local beam loads against gravity change sign
};

// Where a line of a staged block ends: its load group, or nothing.
std::wstring GroupEnd(const LoadBlock& block, const std::vector<int>& stages, int stage) {
  return block.staged ? LoadGroup(stages, stage) : std::wstring();
}

void WriteNodalLoads(MgtOutput& out, const LoadBlock& block, const std::vector<int>& stages, bool withPointLoads) {
  const MidasModel& model = *out.job.model;
  std::vector<const MidasNodalLoad*> loads;
  for (const MidasNodalLoad& load : model.nodalLoads)
    if (load.loadCase == block.code && Significant(load)) loads.push_back(&load);
  if (withPointLoads)
    for (const MidasNodalLoad& load : model.pointLoads)
      if (load.loadCase == block.code && Significant(load)) loads.push_back(&load);
  if (loads.empty()) return;
  out.file.Write(L"\n*CONLOAD    ; Nodal Loads\n");
  for (const MidasNodalLoad* load : loads) {
    std::array<double, kComponents> v{};
    for (std::size_t k = 0; k < v.size() && k < load->values.size(); ++k) v[k] = load->values[k];
    const std::wstring group = GroupEnd(block, stages, NodeStage(model, load->nodeNumber));
    out.file.Print(L"      %d,%.3f,%.3f,%.3f,%.3f,%.3f,%.3f,%s\n", load->nodeNumber, v[0], v[1], v[2], v[3], v[4], v[5],
                   block.staged ? (L" " + group).c_str() : L"");
  }
}

// The load group names of a staged block as the file's bytes, by position in the stage list
// (index 0, no group, is empty); none for a block without groups.
std::vector<std::string> EncodedLoadGroups(const LoadBlock& block, const std::vector<int>& stages) {
  std::vector<std::string> names;
  if (!block.staged) return names;
  names.emplace_back();
  for (std::size_t p = 1; p <= stages.size(); ++p) names.push_back(EncodedMgtName(MgtLoadGroupName(static_cast<int>(p))));
  return names;
}

// The beam loads are the longest block of a file, one line for each load of each element: each
// line is put together as its bytes, without a format to read.
void WriteBeamLoads(MgtOutput& out, const LoadBlock& block, const std::vector<int>& stages) {
  const MidasModel& model = *out.job.model;
  const std::vector<std::string> groups = EncodedLoadGroups(block, stages);
  bool any = false;
  MgtLines lines(out.file);
  std::string& line = lines.text();
  MgtBeamLoadText text;
  for (const MidasBeamLoad& load : model.beamLoads) {
    if (load.loadCase != block.code || !Writable(load)) continue;
    if (!any) line += "\r\n*BEAMLOAD    ; Element Beam Loads\r\n"sv;
    any = true;
    const bool against = block.gravity && ((load.elementKind == kBeamKind && load.direction == L"LY"sv) ||
                                           (load.elementKind == kColumnKind && load.direction == L"LZ"sv));
    line += "      "sv;
    AppendMgtInteger(line, load.elementNumber);
    text.AppendWords(line, load);
    text.AppendPoints(line, load, against ? -1.0f : 1.0f);
    line += ' ';
    if (block.staged) line += groups[LoadGroupPosition(stages, BeamLoadStage(model, load.elementNumber))];
    lines.EndLine();
  }
}

// Only the components a node sets (others hold -9999) are specified; the flag says which.
void WriteSpecifiedDisplacements(MgtOutput& out) {
  const MidasModel& model = *out.job.model;
  if (model.displacedNodes.empty()) return;
  out.file.Write(
      L"\n*SPDISP    ; Specified Displacement of Supports\n; NODE_LIST, FLAG, Dx, Dy, Dz, Rx, Ry, Rz, GROUP\n");
  for (int key : model.displacedNodes) {
    const MidasNode* node = FindMidasRecord(out.job, model.nodes, key, L"nodes");
    if (node == nullptr) continue;
    std::wstring flag;
    std::array<double, kComponents> v{};
    for (std::size_t k = 0; k < v.size(); ++k) {
      const bool set =
          k < node->displacements.size() && std::fabs(node->displacements[k] - kUnsetDisplacement) >= kUnsetTolerance;
      flag += set ? L'1' : L'0';
      if (set) v[k] = node->displacements[k];
    }
    if (flag == L"000000") continue;
    out.file.Print(L"   %d,  %s, %.3f, %.3f, %.3f, %.3f, %.3f, %.3f,\n", node->number, flag.c_str(), v[0], v[1], v[2],
                   v[3], v[4], v[5]);
  }
}

bool HasEdgePressure(const MidasModel& model, int code) {
  for (const MidasWall& wall : model.edgeLoads)
    if (const auto load = wall.edgeLoads.find(code);
        load != wall.edgeLoads.end() && std::fabs(load->second) >= kSignificantForce)
      return true;
  return false;
}

void WritePressures(MgtOutput& out, const LoadBlock& block, const std::vector<int>& stages) {
  const MidasModel& model = *out.job.model;
  const bool platePressures = model.options.floorLoadMode == 1;
  // Plates of stair slabs carry their own loads whatever the mode: no member is handed them.
  const bool ownPressures =
      std::any_of(model.plates.begin(), model.plates.end(), [](const MidasPlate& plate) { return plate.ownLoads; });
  if (block.staged && !HasEdgePressure(model, block.code) && !((platePressures || ownPressures) && !model.plates.empty()))
    return;
  out.file.Write(L"\n*PRESSURE    ; Pressure Loads\n");
  for (const MidasWall& wall : model.edgeLoads) {
    const auto load = wall.edgeLoads.find(block.code);
    if (load == wall.edgeLoads.end() || std::fabs(load->second) < kSignificantForce) continue;
    out.file.Print(L"      %d, PRES , PLATE, EDGE, %d, GZ, 0, 0, 0, %.3f, 0, 0, %s\n", wall.number, wall.loadedEdge,
                   static_cast<double>(load->second), GroupEnd(block, stages, wall.stage).c_str());
  }
  if (!block.staged)
    for (int key : model.pressedWalls) {
      const auto wall = model.walls.find(key);
      if (wall == model.walls.end()) continue;
      const auto face = wall->second.facePressures.find(block.code);
      if (face == wall->second.facePressures.end()) continue;
      const auto& v = face->second;
      if (std::none_of(v.begin(), v.end(), [](float value) { return std::fabs(value) >= kSignificantPressure; }))
        continue;
      out.file.Print(L"      %d, PRES , PLATE, FACE, LZ, 0, 0, 0, NO, 0, %.3f, %.3f, %.3f, %.3f, \n",
                     wall->second.number, static_cast<double>(v[0]), static_cast<double>(v[1]),
                     static_cast<double>(v[2]), static_cast<double>(v[3]));
    }
  if (!platePressures && !ownPressures) return;
  for (const MidasPlate& plate : model.plates) {
    if (!platePressures && !plate.ownLoads) continue;
    const float value = block.code == kDeadCase ? plate.deadLoad : plate.liveLoad;
    if (plate.thickness == 0 || std::fabs(value) < kSignificantPressure) continue;
    const std::wstring end = block.staged ? GroupEnd(block, stages, plate.stage) : std::wstring(L" ");
    // A stair slab's pressure acts on its sloping area, as the calculation data put it, not on its
    // projection.
    out.file.Print(L"     %d, PRES , PLATE, FACE, GZ, 0, 0, 0, %s, %.3f, 0, 0, 0, 0,%s\n", plate.number,
                   plate.ownLoads ? L"NO" : L"YES", static_cast<double>(value), end.c_str());
  }
}

void WriteGravityBlock(MgtOutput& out, const wchar_t* name, const LoadBlock& block) {
  const std::vector<int> stages = MgtStageList(*out.job.model);
  out.file.Print(L"\n*USE-STLD, %s\n", name);
  WriteNodalLoads(out, block, stages, true);
  WriteBeamLoads(out, block, stages);
  if (block.code == kDeadCase) {
    out.file.Print(L"\n*SELFWEIGHT, 0, 0, -1,%s\n",
                   GroupEnd(block, stages, stages.empty() ? 0 : stages.front()).c_str());
    WriteSpecifiedDisplacements(out);
  }
  WritePressures(out, block, stages);
}

void WriteTemperatureBlock(MgtOutput& out, const wchar_t* name, int code) {
  out.file.Print(L"\n*USE-STLD, %s\n\n*NDTEMPER\n", name);
  for (const MidasNodalLoad& load : out.job.model->nodalLoads)
    if (load.loadCase == code && !load.values.empty())
      out.file.Print(L"      %d,  %.3f,\n", load.nodeNumber, static_cast<double>(load.values[0]));
}

struct WindCase {
  int code;
  const wchar_t* name;
};
constexpr WindCase kWindCases[] = {{101, L"WIND+X"}, {102, L"WIND-X"}, {103, L"WIND+Y"}, {104, L"WIND-Y"}};

}  // namespace

void WriteMgtLoadCases(MgtOutput& out) {
  const MidasOptions& options = out.job.model->options;
  const MgtFileParameters parameters = ReadMgtFileParameters();
  out.file.Write(L"\n*STLDCASE    ; Static Load Cases\n");
  out.file.Write(options.constructionStages == 1 ? L"      CSDead, D,\n" : L"      DEAD , D , \n");
  out.file.Write(L"      LIVE , L ,\n");
  if (MgtGateOpen(MgtGate::kWind, options, parameters))
    for (const WindCase& wind : kWindCases) out.file.Print(L"      %s, W ,\n", wind.name);
  if (MgtGateOpen(MgtGate::kTemperature, options, parameters)) out.file.Write(L"      TEMPU, T ,\n      TEMPD, T ,\n");
}

void WriteMgtLoadToMass(MgtOutput& out) {
  const int directions = kvqGetPvel(kParameterSeismicDirections)->Int();
  const bool vertical = directions == kVerticalByFactor || directions == kVerticalBySpectrum;
  out.file.Print(L"\n*LOADTOMASS, %s, YES, YES, YES, YES, 10\n", vertical ? L"XYZ" : L"XY");
  out.file.Print(L"%s, 1, LIVE, %g\n", out.job.model->options.constructionStages == 1 ? L"CSDead" : L"DEAD",
                 static_cast<double>(kvqGetPvel(kParameterLiveMassFactor)->Float()));
}

void WriteMgtStagedDeadLoads(MgtOutput& out) { WriteGravityBlock(out, L"CSDead", {kDeadCase, true, true}); }
void WriteMgtDeadLoads(MgtOutput& out) { WriteGravityBlock(out, L"DEAD", {kDeadCase, false, true}); }
void WriteMgtLiveLoads(MgtOutput& out) { WriteGravityBlock(out, L"LIVE", {kLiveCase, false, true}); }

void WriteMgtWindLoads(MgtOutput& out) {
  const MidasModel& model = *out.job.model;
  // Which wind cases have loads to write, each table walked once.
  std::array<bool, std::size(kWindCases)> loaded{};
  const auto windCase = [&loaded](int code) -> bool* {
    for (std::size_t k = 0; k < std::size(kWindCases); ++k)
      if (kWindCases[k].code == code) return &loaded[k];
    return nullptr;
  };
  for (const MidasNodalLoad& load : model.nodalLoads)
    if (bool* flag = windCase(load.loadCase); flag != nullptr && !*flag) *flag = Significant(load);
  for (const MidasBeamLoad& load : model.beamLoads)
    if (bool* flag = windCase(load.loadCase); flag != nullptr && !*flag) *flag = Writable(load);
  for (std::size_t k = 0; k < std::size(kWindCases); ++k) {
    const WindCase& wind = kWindCases[k];
    const LoadBlock block{wind.code, false, false};
    if (!loaded[k]) continue;
    out.file.Print(L"\n*USE-STLD, %s\n", wind.name);
    WriteNodalLoads(out, block, {}, false);
    WriteBeamLoads(out, block, {});
  }
}

void WriteMgtTemperatureLoads(MgtOutput& out) {
  WriteTemperatureBlock(out, L"TEMPU", kTemperatureUp);
  WriteTemperatureBlock(out, L"TEMPD", kTemperatureDown);
}

}  // namespace kvq::midas

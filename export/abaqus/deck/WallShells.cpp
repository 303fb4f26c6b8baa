// The wall shells of the elements part file: the shells grouped into element sets by wall beam or
// wall column, material and thickness (their steel-plate layers in sets of their own), the S4R and
// S3R blocks of each set, the wall-column unions, and for the elasto-plastic hand-over the node
// lists of the wall beams.
#include "export/abaqus/deck/AbaqusInpWriter.h"
#include "export/abaqus/deck/CardText.h"

#include "export/abaqus/driver/HandOverFiles.h"

#include "resources/StringTable.h"
#include "resources/strings/AbaqusStringIds.h"
#include "services/Invariant.h"
#include "services/LogManager.h"
#include "win/TextStream.h"

#include <set>

namespace kvq::abaqus {

namespace {

constexpr int kHandOverKind = 5;
constexpr std::size_t kQuadCorners = 4;
constexpr std::size_t kTriangleCorners = 3;

using ShellGroups = DataModel::TextMap<std::vector<DmShellElem>>;

// Puts a copy of the shell into the named set; answers true when the set is new.
bool AddToGroup(ShellGroups& groups, const CString& name, const DmShellElem& shell) {
  auto [it, created] = groups.try_emplace(name);
  it->second.push_back(shell);
  return created;
}

// The shell of an element id, or none when the id names no wall shell (an element key that the
// wall conversion could not resolve gives id 0).
const DmShellElem* ShellOf(const DataModel& model, int id) {
  const auto it = model.m_mapWallShellElem.find(id);
  return it == model.m_mapWallShellElem.end() ? nullptr : &it->second;
}

// The steel-plate layer of a shell under "prefix set+plate material+plate thickness".
void AddPlateLayer(DataModel& model, const wchar_t* prefix, int setNumber, int shellId) {
  const auto plate = model.m_mapShellPlateElem.find(shellId);
  if (plate == model.m_mapShellPlateElem.end()) return;
  const DmShellElem* layer = ShellOf(model, plate->second);
  if (layer == nullptr) return;
  CString name;
  name.Format(L"%s%d+%s+%d", prefix, setNumber, layer->material.GetString(), layer->thickness);
  AddToGroup(model.m_mapWallSteelShellGroup, name, *layer);
}

// The steel-plate layers of shells: a set may list them, but they are written with their shells.
std::set<int> PlateLayers(const DataModel& model) {
  std::set<int> layers;
  for (const auto& [shellId, layerId] : model.m_mapShellPlateElem) layers.insert(layerId);
  return layers;
}

void GroupWallBeamShells(DataModel& model) {
  const std::set<int> layers = PlateLayers(model);
  CString name;
  for (const auto& [setNumber, ids] : model.m_mapWallBeamSetShell) {
    for (const int id : ids) {
      const DmShellElem* shell = ShellOf(model, id);
      if (shell == nullptr || layers.count(id) != 0) continue;
      name.Format(L"WB%d+%s+%d", setNumber, shell->material.GetString(), shell->thickness);
      if (AddToGroup(model.m_mapWallShellGroup, name, *shell)) model.m_mapWallBeamSetNoRebar[name] = 1;
      AddPlateLayer(model, L"WB", setNumber, id);
    }
  }
}

void GroupWallColumnShells(DataModel& model) {
  const std::set<int> layers = PlateLayers(model);
  CString name;
  CString unionName;
  for (const auto& [setNumber, ids] : model.m_mapWallColumnElem) {
    for (const int id : ids) {
      const DmShellElem* shell = ShellOf(model, id);
      if (shell == nullptr || layers.count(id) != 0) continue;
      name.Format(L"WC%d+%d+%s+%d", setNumber, shell->wallId, shell->material.GetString(), shell->thickness);
      if (AddToGroup(model.m_mapWallShellGroup, name, *shell)) {
        unionName.Format(L"WC%d+%s+%d", setNumber, shell->material.GetString(), shell->thickness);
        model.m_mapNameParts[unionName].push_back(name);
        model.m_mapWallColumnSetNoRebar[name] = 1;
      }
      AddPlateLayer(model, L"WC", setNumber, id);
    }
  }
}

// A wall shell that no wall beam or wall column claims (neither it nor its plate layer is in a set)
// goes into a set of its wall, "W%d+%s+%d" (wall id, material, thickness), with a log line per set,
// so that every shell the export model holds is written. The new sets are entered into
// unclaimedSets.
void GroupUnclaimedShells(DataModel& model, DataModel::TextMap<int>& unclaimedSets) {
  std::set<int> claimed;
  for (const auto& [name, shells] : model.m_mapWallShellGroup)
    for (const DmShellElem& shell : shells) claimed.insert(shell.id);
  for (const auto& [name, layers] : model.m_mapWallSteelShellGroup)
    for (const DmShellElem& layer : layers) claimed.insert(layer.id);
  for (const auto& [shellId, layerId] : model.m_mapShellPlateElem)
    if (claimed.count(shellId) == 0) claimed.insert(layerId);  // goes with its shell below

  CString name;
  for (const auto& [id, shell] : model.m_mapWallShellElem) {
    if (claimed.count(id) != 0) continue;
    name.Format(L"W%d+%s+%d", shell.wallId, shell.material.GetString(), shell.thickness);
    if (AddToGroup(model.m_mapWallShellGroup, name, shell)) {
      unclaimedSets[name] = 1;
      LogWarning(LoadResString(kStrAbaqusUnclaimedWallShell).GetString(), shell.wallId, name.GetString());
    }
    AddPlateLayer(model, L"W", shell.wallId, id);
  }
}

// Each set under an S4R header; a triangle gets an S3R header of its own, and a quad after a
// triangle opens the S4R block again. Elements of other corner counts are left out.
void WriteShellSets(TextStream& out, const ShellGroups& groups) {
  for (const auto& [name, shells] : groups) {
    const wchar_t* setName = name.GetString();
    out.Print(L"*ELEMENT, TYPE=S4R, ELSET=%s\n", setName);
    bool afterTriangle = false;
    for (const DmShellElem& shell : shells) {
      const std::vector<int>& n = shell.nodes;
      if (n.size() == kQuadCorners) {
        if (afterTriangle) out.Print(L"*ELEMENT, TYPE=S4R, ELSET=%s\n", setName);
        WriteIdLine(out, {shell.id, n[0], n[1], n[2], n[3]});
        afterTriangle = false;
      } else if (n.size() == kTriangleCorners) {
        out.Print(L"*ELEMENT, TYPE=S3R, ELSET=%s\n", setName);
        WriteIdLine(out, {shell.id, n[0], n[1], n[2]});
        afterTriangle = true;
      }
    }
  }
}

void WriteUnions(TextStream& out, const DataModel& model) {
  for (const auto& [unionName, parts] : model.m_mapNameParts) {
    out.Print(L"*Elset,Elset=%s\n", unionName.GetString());
    for (const CString& part : parts) out.Print(L"%s\n", part.GetString());
  }
}

// Appends "WB%d" and the wall beam's nodes (first, second, fourth, third, then the rest in order)
// for each wall beam to the hand-over file. A wall beam with fewer than four nodes is left out;
// without wall beams the file is not opened.
void AppendWallBeamNodes(const DataModel& model) {
  if (model.m_mapSetNoWallBeam.empty()) return;
  const CString path = HandOverTablesPath();
  auto out = TextStream::Open(path.GetString(), L"a");
  if (!KVQ_VERIFY(out != nullptr, kStrAbaqusPartFileSkipped, path.GetString())) return;
  for (const auto& [setNumber, wallKey] : model.m_mapSetNoWallBeam) {
    const auto corners = model.m_mapWallBeamCorner.find(wallKey);
    if (corners == model.m_mapWallBeamCorner.end() || corners->second.size() < kQuadCorners) continue;
    const std::vector<int>& n = corners->second;
    out->Print(L"WB%d\n", setNumber);
    out->Print(L"%d,%d,%d,%d", n[0], n[1], n[3], n[2]);
    for (std::size_t i = kQuadCorners; i < n.size(); ++i) out->Print(L",%d", n[i]);
    out->Print(L"\n");
  }
}

}  // namespace

void AbaqusInpWriter::WriteWallShells(TextStream& out, DataModel& model) {
  GroupWallBeamShells(model);
  GroupWallColumnShells(model);
  m_mapWallSetNoRebar.clear();
  GroupUnclaimedShells(model, m_mapWallSetNoRebar);
  WriteShellSets(out, model.m_mapWallShellGroup);
  WriteShellSets(out, model.m_mapWallSteelShellGroup);
  WriteUnions(out, model);
  if (model.m_nAnalysisKind == kHandOverKind) AppendWallBeamNodes(model);
}

}  // namespace kvq::abaqus

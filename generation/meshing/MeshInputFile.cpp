// The outside wall mesher's input file "KVQMESH.txt": every model node, the straight grid lines with
// the panels that use them, and every panel (each wall, then each beam's wall plate) with its
// boundary lines and opening. Lengths in metres. The numbers given to nodes, lines and panels are
// kept for reading the mesher's result back.
#include "core/Utf8.h"
#include "generation/driver/CPProcSS.h"
#include "generation/meshing/MeshingSteps.h"
#include "model/Beam.h"
#include "model/DataStore.h"
#include "model/GridLine.h"
#include "model/Wall.h"
#include "services/LogManager.h"
#include "services/SSStdioFile.h"
#include "resources/StringTable.h"
#include "resources/strings/MeshPartsStringIds.h"

#include <set>
#include <vector>

namespace {

constexpr wchar_t kMeshInputFile[] = L"KVQMESH.txt";

// The panels in file order: walls by id, then the wall plates of beams by beam id.
std::vector<const CPWA*> Panels(const CPDataSS& store, kvq::gen::MeshExchangeMaps& maps) {
  std::vector<const CPWA*> panels;
  for (const auto& [id, wall] : store.walls) {
    panels.push_back(&wall);
    maps.panels[static_cast<int>(panels.size())] = id;
  }
  for (const auto& [id, beam] : store.beams) {
    if (!beam.shellWall) continue;
    panels.push_back(beam.shellWall.get());
    maps.panels[static_cast<int>(panels.size())] = id;
  }
  return panels;
}

int NumberOf(const std::map<int, int>& numbers, int id) {
  const auto at = numbers.find(id);
  return at == numbers.end() ? 0 : at->second;
}

}  // namespace

void WriteMeshInput(CPProcSS& pipeline, kvq::gen::MeshExchangeMaps& maps) {
  const CPDataSS& store = *pipeline.data;
  CSSStdioFile file(/*runOutput=*/false);  // the outside mesher reads it during the run
  if (!file.Open(kMeshInputFile, CFile::modeCreate | CFile::modeWrite | CFile::typeText)) {
    LogError(LoadResString(kStrMeshInputNotWritten), kMeshInputFile, kvq::Utf8ToWide(file.Error()).c_str());
    return;
  }
  maps = {};
  const std::vector<const CPWA*> panels = Panels(store, maps);
  std::map<int, std::set<int>> panelsOfLine;
  for (std::size_t p = 0; p < panels.size(); ++p)
    for (int32_t lineId : panels[p]->boundary) {
      const CPWG* line = store.FindGridLine(lineId);
      const int32_t key = line != nullptr && line->pairedLine != 0 ? line->pairedLine : lineId;
      panelsOfLine[key].insert(static_cast<int>(p + 1));
    }

  CString text;
  text.Format(L"%d,%d,%d", static_cast<int>(store.nodes.size()), static_cast<int>(store.gridLines.size()),
              static_cast<int>(panels.size()));
  file.WriteString(text);
  file.WriteString(L"*NODE");
  for (const auto& [id, node] : store.nodes) maps.nodes[id] = static_cast<int>(maps.nodes.size()) + 1;
  for (const auto& [id, node] : store.nodes) {
    const Point3f p = store.GetNodeCoord(id);
    text.Format(L"%-6d %.3f %.3f %.3f", maps.nodes.at(id), p.x * 0.001, p.y * 0.001, p.z * 0.001);
    file.WriteString(text);
    text.Format(L"%-6c %d", L' ', NumberOf(maps.nodes, node.replacementNode));
    file.WriteString(text);
  }

  file.WriteString(L"*LINE");
  for (const auto& [id, line] : store.gridLines) maps.lines[id] = static_cast<int>(maps.lines.size()) + 1;
  for (const auto& [id, line] : store.gridLines) {
    if (line.arcCentre != 0) continue;
    text.Format(L"%-6d %d %d", maps.lines.at(id), NumberOf(maps.nodes, line.nodeI), NumberOf(maps.nodes, line.nodeJ));
    file.WriteString(text);
    const auto users = panelsOfLine.find(id);
    const std::set<int> none;
    const std::set<int>& list = users == panelsOfLine.end() ? none : users->second;
    text.Format(L"%-6c %d ", L' ', static_cast<int>(list.size()));
    for (int panel : list) text.AppendFormat(L"%d ", panel);
    file.WriteString(text);
    text.Format(L"%-6c %d", L' ', NumberOf(maps.lines, line.pairedLine));
    file.WriteString(text);
  }

  file.WriteString(L"*WALL");
  for (std::size_t p = 0; p < panels.size(); ++p) {
    const CPWA& panel = *panels[p];
    text.Format(L"%d", static_cast<int>(p + 1));
    file.WriteString(text);
    text.Format(L"%d", static_cast<int>(panel.boundary.size()));
    file.WriteString(text);
    text.Empty();
    bool cornerOnLine = false;
    const int32_t corner = panel.corners[kvq::model::kBottomI];
    for (int32_t lineId : panel.boundary) {
      text.AppendFormat(L"%d ", NumberOf(maps.lines, lineId));
      if (const CPWG* line = store.FindGridLine(lineId))
        cornerOnLine = cornerOnLine || line->nodeI == corner || line->nodeJ == corner;
    }
    file.WriteString(text);
    text.Format(L"%d %.3f %.3f %.3f %.3f", cornerOnLine ? NumberOf(maps.nodes, corner) : 0, panel.openingStart * 0.001,
                panel.openingSill * 0.001, panel.openingWidth * 0.001, panel.openingHeight * 0.001);
    file.WriteString(text);
  }
  if (!file.Commit())
    LogError(LoadResString(kStrMeshInputNotWritten), kMeshInputFile, kvq::Utf8ToWide(file.Error()).c_str());
  file.Close();
}

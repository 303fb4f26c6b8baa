#pragma once
// Tests of the node merges of the adjustment stage: an empty project that is the current directory,
// a data store (current while the test runs) that a test fills by hand, a pipeline over it, and a
// host whose solid-element definitions the test chooses.
#include "LogRecorder.h"
#include "TempFolder.h"
#include "building/BuildingModel.h"
#include "building/HostModel.h"
#include "generation/adjust/NodeMerges.h"
#include "generation/driver/CPProcSS.h"
#include "model/AnalysisHost.h"
#include "model/Beam.h"
#include "model/Brace.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/Slab.h"
#include "model/Wall.h"
#include "win/CodePage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace mergetest {

inline int32_t OnFloor(int floor, int number) { return floor * 1000000 + number; }

// A host that answers the solid-element setting of the host entities listed; nothing else changes.
class SolidDefinitions : public kvq::model::AnalysisHostAccess {
 public:
  int SolidElementSetting(int, int hostEntityId) const override { return solid.count(hostEntityId) != 0 ? 1 : 0; }
  std::set<int> solid;
};

// Every reference of the store names something the store holds: grid-line ends and centres, wall
// corners and edges, members' grid lines, restraint masters, rigid links and couplings; no grid line
// is a point and every wall keeps three edges. The failures, one per line; empty when sound.
inline std::string ModelFaults(const CPDataSS& store) {
  std::ostringstream faults;
  auto node = [&store](int32_t id) { return store.nodes.count(id) != 0; };
  for (const auto& [id, line] : store.gridLines) {
    if (!node(line.nodeI) || !node(line.nodeJ)) faults << "grid line " << id << " ends at a missing node\n";
    if (line.arcCentre != 0 && !node(line.arcCentre)) faults << "grid line " << id << " has a missing centre\n";
    if (line.nodeI == line.nodeJ) faults << "grid line " << id << " is a point\n";
  }
  for (const auto& [id, wall] : store.walls) {
    for (int32_t corner : wall.corners)
      if (!node(corner)) faults << "wall " << id << " has a missing corner " << corner << "\n";
    if (wall.boundary.size() < 3) faults << "wall " << id << " has " << wall.boundary.size() << " edges\n";
    for (int32_t line : wall.boundary)
      if (store.gridLines.count(line) == 0) faults << "wall " << id << " lists a missing grid line " << line << "\n";
  }
  for (const auto& [id, slab] : store.slabs)
    for (int32_t line : slab.boundary)
      if (store.gridLines.count(line) == 0) faults << "slab " << id << " lists a missing grid line " << line << "\n";
  auto bars = [&](const auto& table, const char* kind) {
    for (const auto& [id, bar] : table) {
      const auto line = store.gridLines.find(id);
      if (line == store.gridLines.end() || bar.gridLine != &line->second)
        faults << kind << " " << id << " is not on its grid line\n";
    }
  };
  bars(store.beams, "beam");
  bars(store.columns, "column");
  bars(store.braces, "brace");
  for (const auto& [id, record] : store.nodeConstraints)
    if (!node(id) || (record[0] > 0 && !node(record[0]))) faults << "restraint of node " << id << " is dangling\n";
  for (const auto& [id, n] : store.nodes)
    if (n.replacementNode != 0 && !node(n.replacementNode)) faults << "node " << id << " links to a missing node\n";
  for (const auto& [id, coupling] : store.nodeCouplings)
    if (!node(id) || !node(coupling.partnerNode)) faults << "coupling of node " << id << " is dangling\n";
  return faults.str();
}

class NodeMergeTest : public ::testing::Test {
 protected:
  NodeMergeTest() {
    kvqhost::BuildingModel model;
    model.projectName = L"demo";
    kvqhost::InstallBuildingModel(std::move(model), project.path());
    CurrentAnalysisData = &store;
    store.floorCount = 3;
    previousHost_ = kvq::model::SetAnalysisHostAccess(&host);
  }
  ~NodeMergeTest() override {
    kvq::model::SetAnalysisHostAccess(previousHost_);
    CurrentAnalysisData = nullptr;
  }

  void SetKeys(const std::vector<std::wstring>& lines) {
    std::wstring text = L"[Vorn]\r\n";
    for (const std::wstring& line : lines) text += line + L"\r\n";
    kvqtest::WriteBytes(project / "dsnctrl.ini", kvq::WideToAnsi(text));
  }

  int32_t Node(int32_t id, float x, float y, float z) {
    CPJD& node = store.nodes[id];
    node.id = id;
    node.floor = id / 1000000;
    node.numberOnFloor = id % 1000000;
    node.SetPosition({x, y, z});
    return id;
  }
  // The grid line on the pair when there is one (either way round), else a new one of that id.
  int32_t Line(int32_t id, int32_t nodeI, int32_t nodeJ, int32_t centre = 0) {
    for (const auto& [existing, line] : store.gridLines)
      if (std::minmax(line.nodeI, line.nodeJ) == std::minmax(nodeI, nodeJ) && line.arcCentre == centre) return existing;
    CPWG& line = store.gridLines[id];
    line.id = id;
    line.floor = id / 1000000;
    line.numberOnFloor = id % 1000000;
    line.nodeI = nodeI;
    line.nodeJ = nodeJ;
    line.arcCentre = centre;
    return id;
  }
  template <class Bar>
  Bar& OnLine(kvq::model::ObjectTable<Bar>& table, int32_t lineId) {
    Bar& bar = table.FindOrInsert(lineId);
    bar.id = lineId;
    bar.floor = lineId / 1000000;
    bar.numberOnFloor = lineId % 1000000;
    bar.hostEntityId = lineId;
    bar.gridLine = &store.gridLines.at(lineId);
    return bar;
  }
  CPBE& Beam(int32_t lineId) { return OnLine(store.beams, lineId); }
  CPCL& Column(int32_t lineId) { return OnLine(store.columns, lineId); }
  CPWA& Wall(int32_t id, std::array<int32_t, 4> corners, std::vector<int32_t> boundary) {
    CPWA& wall = store.walls.FindOrInsert(id);
    wall.id = id;
    wall.floor = id / 1000000;
    wall.numberOnFloor = id % 1000000;
    wall.hostEntityId = id;
    wall.thickness = 200;
    wall.corners = corners;
    wall.boundary = std::move(boundary);
    return wall;
  }
  // A plain wall of floor 1 from (x1, y1) to (x2, y2) between heights 0 and 3000, on the nodes
  // numbered by the caller (top i, top j, bottom i, bottom j) and the lines its id names: the top line
  // is the wall's id, the others follow it (shared side lines are reused).
  CPWA& PlainWall(int32_t id, std::array<int32_t, 4> nodes, float x1, float y1, float x2, float y2) {
    const auto [topI, topJ, bottomI, bottomJ] = nodes;
    if (!store.nodes.count(topI)) Node(topI, x1, y1, 3000.0f);
    if (!store.nodes.count(topJ)) Node(topJ, x2, y2, 3000.0f);
    if (!store.nodes.count(bottomI)) Node(bottomI, x1, y1, 0.0f);
    if (!store.nodes.count(bottomJ)) Node(bottomJ, x2, y2, 0.0f);
    const int32_t bottom = Line(id + 1, bottomI, bottomJ);
    const int32_t sideJ = Line(id + 2, bottomJ, topJ);
    const int32_t top = Line(id, topJ, topI);
    const int32_t sideI = Line(id + 3, topI, bottomI);
    return Wall(id, {bottomI, bottomJ, topJ, topI}, {bottom, sideJ, top, sideI});
  }

  CPLoadJD& NodalLoad(int32_t node, float fz) {
    CPLoadJD load;
    load.components[2] = fz;
    const int32_t id = store.loads.AddLoad(1, load);
    CPLoadJD& stored = store.loads.nodalLoads.at(id);
    store.nodes.at(node).loads.push_back({1, &stored});
    return stored;
  }
  template <class Bar>
  void LineLoad(Bar& bar, float value) {
    CPLoadLn load;
    load.pointCount = 1;
    load.points[0][1] = value;
    const int32_t id = store.loads.AddLoad(1, load);
    bar.lineLoads.push_back({1, &store.loads.lineLoads.at(id)});
  }

  bool Has(int32_t node) const { return store.nodes.count(node) != 0; }
  std::pair<int32_t, int32_t> Ends(int32_t line) const {
    const CPWG& found = store.gridLines.at(line);
    return {found.nodeI, found.nodeJ};
  }

  kvqtest::TempFolder project{true};
  CPDataSS store;
  CPProcSS pipeline{&store};
  SolidDefinitions host;
  kvqtest::LogRecorder log;

 private:
  const kvq::model::AnalysisHostAccess* previousHost_ = nullptr;
};

}  // namespace mergetest

#pragma once
// Tests of the wall, vertical-member and transfer-beam steps: a building model of a few natural floors on one standard
// floor installed as the open project (for the floor tables the steps ask the host), and a data store, current while
// the test runs, into which a test puts nodes, grid lines and members by hand.
#include "LogRecorder.h"
#include "TempFolder.h"
#include "building/BuildingModel.h"
#include "building/HostModel.h"
#include "building/ModelReader.h"
#include "building/ModelRelationData.h"
#include "generation/driver/CPProcSS.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/Wall.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <initializer_list>
#include <vector>

namespace calcinfotest {

inline int32_t FloorId(int floor, int number) { return floor * 1000000 + number; }

inline ::testing::AssertionResult IsAt(const Point3f& p, float x, float y, float z) {
  if (p.x == x && p.y == y && p.z == z) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << p.x << ", " << p.y << ", " << p.z << ") is not (" << x << ", " << y
                                       << ", " << z << ")";
}

class WallStepsTest : public ::testing::Test {
 protected:
  // Natural floors 1 … floors of 3000 mm, all on standard floor 1.
  void Install(int floors, nlohmann::json standardFloor = nlohmann::json::object()) {
    nlohmann::json natural = nlohmann::json::array();
    for (int n = 0; n < floors; ++n) natural.push_back({{"std", 1}, {"height", 3000}, {"base", 3.0 * n}});
    standardFloor["hostId"] = 1;
    standardFloor["height"] = 3000;
    const nlohmann::json document{{"format", "kvq-building-model"},
                                  {"version", 1},
                                  {"naturalFloors", natural},
                                  {"standardFloors", {standardFloor}}};
    kvqhost::BuildingModel model = kvqhost::ReadBuildingModelText(document.dump());
    model.projectName = L"demo";
    kvqhost::InstallBuildingModel(std::move(model), project.path());
    Get()->ReadModel();  // as the input stage does before the later stages ask the host
    CurrentAnalysisData = &store;
    store.floorCount = floors;
  }

  int32_t Node(int32_t id, float x, float y, float z) {
    CPJD& node = store.nodes[id];
    node.id = id;
    node.floor = id / 1000000;
    node.numberOnFloor = id % 1000000;
    node.SetPosition({x, y, z});
    return id;
  }
  int32_t Line(int32_t id, int32_t nodeI, int32_t nodeJ, int32_t centre = 0) {
    CPWG& line = store.gridLines[id];
    line.id = id;
    line.floor = id / 1000000;
    line.numberOnFloor = id % 1000000;
    line.nodeI = nodeI;
    line.nodeJ = nodeJ;
    line.arcCentre = centre;
    return id;
  }
  // A wall on its four corners (bottom-i, bottom-j, top-j, top-i) and boundary lines.
  CPWA& Wall(int32_t id, std::array<int32_t, 4> corners, std::initializer_list<int32_t> boundary) {
    CPWA& wall = store.walls.FindOrInsert(id);
    wall.id = id;
    wall.floor = id / 1000000;
    wall.numberOnFloor = id % 1000000;
    wall.thickness = 200;
    wall.corners = corners;
    wall.boundary = boundary;
    return wall;
  }
  CPCL& Column(int32_t lineId) {
    CPCL& column = store.columns.FindOrInsert(lineId);
    column.id = lineId;
    column.floor = lineId / 1000000;
    column.numberOnFloor = lineId % 1000000;
    column.gridLine = &store.gridLines.at(lineId);
    return column;
  }
  const CPJD& NodeAt(int32_t id) const {
    const CPJD* node = store.FindNode(id);
    EXPECT_NE(node, nullptr) << "node " << id;
    static const CPJD none;
    return node ? *node : none;
  }

  kvqtest::TempFolder project{true};
  CPDataSS store;
  CPProcSS pipeline{&store};
  kvqtest::LogRecorder log;
};

}  // namespace calcinfotest

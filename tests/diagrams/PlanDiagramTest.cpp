// The plan diagram of a small hand-made store: what each pass draws, on which layer, for floor 1.
#include "LogRecorder.h"
#include "DrawnEntities.h"
#include "diagrams/DiagramState.h"
#include "building/BuildingModel.h"
#include "building/HostModel.h"
#include "geometry/GeShape.h"
#include "host/GraphicFunc.h"
#include "model/Beam.h"
#include "model/BeamElement.h"
#include "model/Brace.h"
#include "model/CPMat.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/Wall.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>

using namespace kvq::diagrams;
using nlohmann::json;

namespace {

// Floor 1 at 3000 mm: six nodes around a 6000 x 4000 bay (one per way of not being free), a beam
// of two segments, a 400 x 600 column turned 90°, a wall with a 1000 mm opening split into two
// wall-column pieces, a wall whose opening is 1 mm wide as a one-piece wall column, a brace 0.98
// upright drawn as its section; a node, a beam and a wall column on floor 2, which the plan of
// floor 1 leaves out.
class PlanDiagramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallHostFloors();
    CPDataSS& store = GetAnalysisData();
    CurrentAnalysisData = &store;  // the walls find their corners in the current store
    store.floorCount = 2;
    Node(1, 0, 0, 1);
    Node(2, 6000, 0, 1).rigidFloor = 7;
    Node(3, 6000, 4000, 1).masterCode = 5;  // a positive strong-rigid master keeps the ring
    Node(4, 0, 4000, 1).masterCode = -1;
    Node(5, 3000, 4000, 1).replacementNode = 2;
    Node(6, 3000, 0, 1);
    store.nodeCouplings[6] = {1, 0};
    Node(7, 0, 0, 2);
    store.adjustedCoords[6] = {3000, 50, 3000};  // the plan takes the adjusted position

    CPBE& beam = Beam(101, 1);
    beam.segments = {Segment(1, 6, {0, 100}), Segment(6, 2, {0, 0})};
    Beam(102, 2).segments = {Segment(7, 1, {0, 0})};

    column_.nodeI = 3;
    column_.nodeJ = 3;
    CPCL column;
    column.id = 201;
    column.floor = 1;
    column.gridLine = &column_;
    column.angle = 90;
    column.endOffsetI = {100, 0, 0};
    section_.override = std::make_shared<geSect>();
    section_.override->SetShapeValue(kShapeRect, 400, 600);
    column.section = &section_;
    store.columns.Put(column.id, column);

    CPWA& opened = Wall(301, 11, 8000);
    opened.openingStart = 2000;
    opened.openingWidth = 1000;
    opened.openingHeight = 1500;
    CPWA& narrow = Wall(302, 21, 12000);
    narrow.openingStart = 2000;
    narrow.openingWidth = 1;
    narrow.openingHeight = 1500;

    WallColumn(401, {{301, 1}, {301, 2}}, {14, 13}, 2999.6f);
    WallColumn(402, {{302, 0}}, {24, 23}, 6000.0f);
    WallColumn(403, {{999, 0}}, {}, 1000.0f);  // its wall is not in the store

    // Brace 501 from node 61 (1500, 2000, 0) up to node 62 (2100, 2000, 3000), both below floor 1
    // so that the node pass leaves them out: its axis is 3000 / 3059.4 = 0.981 upright, its third
    // axis points to -y. Host brace record 1 stands on joint 1.
    BraceNode(61, 1500, 0);
    BraceNode(62, 2100, 3000);
    braceLine_.nodeI = 61;
    braceLine_.nodeJ = 62;
    Brace(501, 1, 1);
  }

  // Natural floor 1 on standard floor 1, floor 2 on the spatial standard floor 2; each holds
  // joints 1 (1500, 2000) and 2 (2100, 2000) and two braces between them, both with plan offsets
  // (50, 0) at the first end and of brace section 1: a 200 x 300 rectangle by its parameter list.
  // Record 1 starts at the floor top (height code 1), record 2 at 0, below its second end (3000).
  static void InstallHostFloors() {
    kvqhost::BuildingModel model;
    model.projectName = L"plan";
    model.naturalFloors = {{.standardFloor = 1, .height = 3000}, {.standardFloor = 2, .height = 3000}};
    for (int32_t hostId : {1, -2}) {
      kvqhost::StandardFloor floor;
      floor.hostId = hostId;
      floor.height = 3000;
      const int32_t entity = 9000 + 10 * std::abs(hostId);
      floor.joints = {{.x = 1500, .y = 2000, .id = entity + 1}, {.x = 2100, .y = 2000, .id = entity + 2}};
      floor.jointInfo.resize(2);
      for (int32_t heightI : {1, 0})
        floor.braces.push_back({.sect = 1, .jointI = 1, .offsetXI = 50, .heightI = heightI, .jointJ = 2,
                                .heightJ = 3000});
      model.standardFloors.push_back(std::move(floor));
    }
    model.braceSections = {{.type = 405, .paramList = 9}};
    model.paramLists = {{.id = 9, .values = {1, 200, 300}}};
    kvqhost::InstallBuildingModel(std::move(model), std::filesystem::current_path());
  }

  CPJD& Node(int32_t id, float x, float y, int32_t floor) {
    CPJD& node = GetAnalysisData().nodes[id];
    node.id = id;
    node.floor = floor;
    node.SetPosition({x, y, 3000.0f * floor});
    return node;
  }
  CPBE& Beam(int32_t id, int32_t floor) {
    CPBE beam;
    beam.id = id;
    beam.floor = floor;
    return GetAnalysisData().beams.Put(id, beam);
  }
  CPBeamEle* Segment(int32_t i, int32_t j, std::array<float, 2> offsetI) {
    CPBeamEle& segment = segments_.emplace_back();
    segment.nodeI = i;
    segment.nodeJ = j;
    segment.offsetI = {offsetI[0], offsetI[1], 0};
    segment.offsetJ = {offsetI[0], offsetI[1], 0};
    return &segment;
  }
  // A straight 6000 mm wall along x at y, 200 thick, on floor 1; corner nodes first … first + 3
  // (bottom-i, bottom-j, top-j, top-i).
  CPWA& Wall(int32_t id, int32_t first, float y) {
    Node(first, 0, y, 1).z = 0;
    Node(first + 1, 6000, y, 1).z = 0;
    Node(first + 2, 6000, y, 1);
    Node(first + 3, 0, y, 1);
    CPWA wall;
    wall.id = id;
    wall.floor = 1;
    wall.thickness = 200;
    wall.corners = {first, first + 1, first + 2, first + 3};
    return GetAnalysisData().walls.Put(id, wall);
  }
  void WallColumn(int32_t key, std::vector<kvq::model::WallPiece> pieces, std::vector<int32_t> top, float length) {
    WallColumnRecord& record = GetAnalysisData().wallColumns[key];
    record.wallPieces = std::move(pieces);
    record.topNodes = std::move(top);
    record.values[0] = length;
  }

  CPJD& BraceNode(int32_t id, float x, float z) {
    CPJD& node = GetAnalysisData().nodes[id];
    node.id = id;
    node.floor = 0;
    node.SetPosition({x, 2000, z});
    return node;
  }
  CPBR& Brace(int32_t id, int32_t floor, int32_t hostNumber) {
    CPBR brace;
    brace.id = id;
    brace.floor = floor;
    brace.numberOnFloor = hostNumber;
    brace.gridLine = &braceLine_;
    brace.section = &braceSection_;
    return GetAnalysisData().braces.Put(id, brace);
  }

  static json Drawn() {
    ModuleDiagramSettings().viewKind = kViewPlan;
    GetDiagramBase();
    GetDiagramDrawer()->Draw();
    return diagramtest::DrawnEntities();
  }

  std::deque<CPBeamEle> segments_;
  CPWG column_;
  CPSect section_{CPSect::kColumn, 1};
  CPWG braceLine_;
  CPSect braceSection_{CPSect::kBrace, 1};
};

std::vector<std::string> TypesOnLayer(const json& entities, const std::string& layer) {
  std::vector<std::string> types;
  for (const json& e : entities)
    if (e["layer"] == layer) types.push_back(e["type"]);
  return types;
}

TEST_F(PlanDiagramTest, FloorOneDrawsAsItsGolden) {
  ModuleDiagramSettings().floors = {1, 2};  // only the first floor of the list is drawn
  kvqtest::LogRecorder log;
  const json entities = Drawn();
  std::ifstream golden(std::string(KVQ_FIXTURES_DIR) + "/diagrams/plan-floor1.json");
  ASSERT_TRUE(golden);
  EXPECT_EQ(entities, diagramtest::RoundedToThousandths(json::parse(golden))) << entities.dump(1);
  EXPECT_EQ(log.warnings, std::vector<std::wstring>{L"墙柱403的墙999不在计算模型中, 平面简图未画该墙柱"});
}

std::vector<json> OutlinesOnLayer(const json& entities, const std::string& layer) {
  std::vector<json> outlines;
  for (const json& e : entities)
    if (e["layer"] == layer && e["type"] == "polycurve") outlines.push_back(e["coords"]);
  return outlines;
}

// Which braces the plan shows as sections: one change from the drawn brace 501 per row. The top
// node sets the lean: 960 mm over 3000 is 0.952 upright, 1092 mm (20°) 0.940.
TEST_F(PlanDiagramTest, OnlyNearlyUprightConcreteBracesOfHostFloorsAreDrawn) {
  struct Case {
    const char* what;
    int floor;
    int32_t hostNumber;
    bool steel;
    float topX;
    std::size_t outlines;
    std::size_t warnings;
  };
  const Case cases[] = {
      {"0.98 upright, concrete", 1, 1, false, 2100, 1, 0},
      {"0.952 upright", 1, 1, false, 2460, 1, 0},
      {"20 degrees off the vertical", 1, 1, false, 2592, 0, 0},
      {"steel", 1, 1, true, 2100, 0, 0},
      {"on a spatial floor", 2, 1, false, 2100, 0, 0},
      {"without host number", 1, 0, false, 2100, 0, 0},
      {"generated, negative number", 1, -4, false, 2100, 0, 0},
      {"host record missing", 1, 3, false, 2100, 0, 1},
      {"on a floor the host does not have", 3, 1, false, 2100, 0, 1},
  };
  GetAnalysisData().wallColumns.erase(403);  // its warning would be logged at every draw
  CPMat steel;
  steel.steelGrade = 235;
  ASSERT_EQ(steel.Kind(), CPMat::kSteel);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GraphicFunc::ClearCurrentMdl();
    BraceNode(62, c.topX, 3000);
    CPBR& brace = Brace(501, c.floor, c.hostNumber);
    brace.material = c.steel ? &steel : nullptr;
    ModuleDiagramSettings().floors = {c.floor};
    kvqtest::LogRecorder log;
    EXPECT_EQ(OutlinesOnLayer(Drawn(), "VORNMODEL_BRACE").size(), c.outlines);
    EXPECT_EQ(log.warnings.size(), c.warnings);
  }
}

// Host record 2 starts below its second end: the section is mirrored, the first offset negated and
// the outline set on joint 2 (2100, 2000). With the third axis at -90°, a vertex (x, y) of the
// mirrored rectangle lands at (2100 + y, 2050 - x); record 1 puts (x, y) at (1500 + y, 1950 - x).
TEST_F(PlanDiagramTest, ABraceStartingBelowItsSecondEndStandsOnTheSecondJointMirrored) {
  Brace(502, 1, 2);
  ModuleDiagramSettings().floors = {1};
  const std::vector<json> expected = {
      json::array({1350.0, 2050.0, 0.0, 1350.0, 1850.0, 0.0, 1650.0, 1850.0, 0.0, 1650.0, 2050.0, 0.0}),
      json::array({1950.0, 1950.0, 0.0, 1950.0, 2150.0, 0.0, 2250.0, 2150.0, 0.0, 2250.0, 1950.0, 0.0})};
  EXPECT_EQ(OutlinesOnLayer(Drawn(), "VORNMODEL_BRACE"), expected);
}

TEST_F(PlanDiagramTest, RingsOnlyOnFreeNodes) {
  ModuleDiagramSettings().floors = {1};
  const json entities = Drawn();
  std::vector<std::vector<double>> rings;
  for (const json& e : entities)
    if (e["type"] == "circle") rings.push_back({e["centre"][0], e["centre"][1], e["radius"]});
  // Nodes 1 and 3 and the wall corners; the rigid-floor, negative-master, linked and coupled nodes
  // have none.
  const std::vector<std::vector<double>> expected = {{0, 0, 200},     {6000, 4000, 200}, {0, 8000, 200},
                                                     {6000, 8000, 200}, {6000, 8000, 200}, {0, 8000, 200},
                                                     {0, 12000, 200}, {6000, 12000, 200}, {6000, 12000, 200},
                                                     {0, 12000, 200}};
  EXPECT_EQ(rings, expected);
}

TEST_F(PlanDiagramTest, WallOutlinesOpeningsAndLengths) {
  ModuleDiagramSettings().floors = {1};
  const json entities = Drawn();
  // One opening (two nested outlines of four lines); the 1 mm opening draws nothing.
  EXPECT_EQ(TypesOnLayer(entities, "VORNMODEL_HOLE").size(), 8u);
  // Two pieces with a start and an end line, and the one-piece column closed at both ends.
  EXPECT_EQ(TypesOnLayer(entities, "VORNMODEL_WALL"),
            (std::vector<std::string>{"line", "line", "line", "line", "line", "line", "text", "line", "line", "line",
                                      "line", "text"}));
  std::vector<std::string> texts;
  for (const json& e : entities)
    if (e["type"] == "text") texts.push_back(e["text"]);
  EXPECT_EQ(texts, (std::vector<std::string>{"3.00", "6.00"}));
}

// A quarter-circle wall about node 40 (20000, 0), top corners 34 (23000, 0) and 33 (20000, 3000), as
// a one-piece wall column: its sides are arcs about the centre from the ends of the chord moved
// 100 mm to either side, so their radii are |(3000 ± 70.711, ±70.711)|.
TEST_F(PlanDiagramTest, AnArcWallColumnIsOutlinedByArcsAboutItsCentre) {
  Node(40, 20000, 0, 1);
  CPWA& wall = Wall(303, 31, 0);
  GetAnalysisData().nodes[31].SetPosition({23000, 0, 0});
  GetAnalysisData().nodes[32].SetPosition({20000, 3000, 0});
  GetAnalysisData().nodes[33].SetPosition({20000, 3000, 3000});
  GetAnalysisData().nodes[34].SetPosition({23000, 0, 3000});
  const int32_t lines[4][3] = {{51, 31, 32}, {52, 32, 33}, {53, 33, 34}, {54, 34, 31}};
  for (const auto& [id, i, j] : lines) {
    CPWG& line = GetAnalysisData().gridLines[id];
    line.id = id;
    line.nodeI = i;
    line.nodeJ = j;
    line.arcCentre = id == 52 || id == 54 ? 0 : 40;
  }
  wall.boundary = {51, 52, 53, 54};
  WallColumn(404, {{303, 0}}, {34, 33}, 4712.4f);
  GetAnalysisData().wallColumns.erase(401);
  GetAnalysisData().wallColumns.erase(402);
  GetAnalysisData().wallColumns.erase(403);
  ModuleDiagramSettings().floors = {1};

  std::vector<double> radii;
  std::vector<std::string> texts;
  for (const json& e : Drawn()) {
    if (e["layer"] != "VORNMODEL_WALL") continue;
    if (e["type"] == "arc") {
      EXPECT_EQ(e["centre"], json::array({20000, 0, 0}));
      radii.push_back(std::round(e["radius"].get<double>() * 10) / 10);
    }
    if (e["type"] == "text") texts.push_back(e["text"]);
  }
  std::sort(radii.begin(), radii.end());
  EXPECT_EQ(radii, (std::vector<double>{2930.1, 3071.5}));
  EXPECT_EQ(texts, std::vector<std::string>{"4.71"});
}

TEST_F(PlanDiagramTest, NothingWithoutAFloorOrOnAnEmptyFloor) {
  ModuleDiagramSettings().floors = {};
  EXPECT_TRUE(Drawn().empty());
  ModuleDiagramSettings().floors = {3};
  EXPECT_TRUE(Drawn().empty());
}

TEST_F(PlanDiagramTest, ARedrawAfterTheStoreIsFreedReadsTheNewStore) {
  ModuleDiagramSettings().floors = {1};
  EXPECT_FALSE(Drawn().empty());
  GraphicFunc::ClearCurrentMdl();
  ReleaseAnalysisData();  // what "releasemem" does between two redraws
  EXPECT_TRUE(Drawn().empty());
}

}  // namespace

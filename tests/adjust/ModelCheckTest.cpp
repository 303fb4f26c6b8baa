// The model check stage on small hand-made models: load-range protection, end fixity and hinges,
// floating and cantilever members, temperature in rigid floors, coincident members and wall links.
// Floor 1 is an ordinary floor, floor 2 a spatial one.
#include "LogRecorder.h"
#include "TempFolder.h"
#include "building/BuildingModel.h"
#include "building/HostModel.h"
#include "building/ModelCheck.h"
#include "building/ModelRelationData.h"
#include "generation/driver/CPProcSS.h"
#include "model/Beam.h"
#include "model/BeamElement.h"
#include "model/Brace.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/PlateMesh.h"
#include "model/Wall.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace modelchecktest {

constexpr int32_t kFloorOne = 1000000;
constexpr int32_t kFloorTwo = 2000000;

// Holds a two-floor project, an empty store and the pipeline over it, with helpers that add nodes
// and members by id. Findings come out in two places that the tests read separately: the log, with
// its warnings and errors, and the list of model-check entries with their codes.
class ModelCheckTest : public ::testing::Test {
 protected:
  ModelCheckTest() {
    kvqhost::BuildingModel model;
    model.projectName = L"demo";
    model.standardFloors.resize(2);
    model.standardFloors[0].hostId = 10;
    model.standardFloors[0].height = 3000;
    model.standardFloors[1].hostId = -20;
    model.standardFloors[1].height = 3000;
    model.naturalFloors = {{1, 3000, 0.0}, {2, 3000, 3.0}};
    kvqhost::InstallBuildingModel(std::move(model), project.path());
    Get()->ReadModel();
    CurrentAnalysisData = &store;
    store.floorCount = 2;
  }
  ~ModelCheckTest() override { CurrentAnalysisData = nullptr; }

  // Adding an id again moves the node and resets its kind, free unless given; fields not set here,
  // such as the rigid floor, keep their values.
  CPJD& Node(int32_t id, float x, float y, float z, int32_t kind = kFreeNode) {
    CPJD& node = store.nodes[id];
    node.id = id;
    node.floor = id / 1000000;
    node.numberOnFloor = id % 1000000;
    node.SetPosition({x, y, z});
    node.kind = kind;
    return node;
  }
  CPWG& Line(int32_t id, int32_t nodeI, int32_t nodeJ) {
    CPWG& line = store.gridLines[id];
    line.id = id;
    line.floor = id / 1000000;
    line.nodeI = nodeI;
    line.nodeJ = nodeJ;
    return line;
  }
  template <class Bar>
  void Place(Bar& bar, int32_t id, int32_t nodeI, int32_t nodeJ) {
    bar.id = id;
    bar.floor = id / 1000000;
    bar.numberOnFloor = id % 1000000;
    // The host's id differs from the number on the floor, so that a test can tell which of the two
    // an entry reports: number 7 has host id 507.
    bar.hostEntityId = id % 1000000 + 500;
    bar.gridLine = &Line(id, nodeI, nodeJ);
  }
  // A beam with one element of the same id that carries the beam's end codes.
  CPBeamEle& Beam(int32_t id, int32_t nodeI, int32_t nodeJ, int32_t codeI = 0, int32_t codeJ = 0) {
    CPBE beam;
    Place(beam, id, nodeI, nodeJ);
    beam.endCodeI = codeI;
    beam.endCodeJ = codeJ;
    store.AddBeam(beam);
    CPBeamEle element;
    element.id = id;
    element.nodeI = nodeI;
    element.nodeJ = nodeJ;
    element.endCodeI = codeI;
    element.endCodeJ = codeJ;
    // The element points at the beam in the store, not at the local one, so the beam has to be
    // added first.
    element.member = store.beams.Find(id);
    store.AddBeamEle(element);
    return *store.beamElements.Find(id);
  }
  // End i is the top and end j the foot, so codeI is the end code of the top: 1 is hinged, 0
  // fixed.
  CPCL& Column(int32_t id, int32_t top, int32_t bottom, int32_t codeI = 0, int32_t codeJ = 0) {
    CPCL column;
    Place(column, id, top, bottom);
    column.endCodeI = codeI;
    column.endCodeJ = codeJ;
    store.AddColumn(column);
    return *store.columns.Find(id);
  }
  CPBR& Brace(int32_t id, int32_t top, int32_t bottom, int32_t codeI = 0, int32_t codeJ = 0) {
    CPBR brace;
    Place(brace, id, top, bottom);
    brace.endCodeI = codeI;
    brace.endCodeJ = codeJ;
    store.AddBrace(brace);
    return *store.braces.Find(id);
  }
  // Each point is a position in metres and a value; a negative position is a fraction of the
  // length, so -1 is the far end. The result points at the load in the store, and tests keep it
  // while they add further loads, which needs stored loads that stay at their address.
  CPLoadLn* Load(int32_t loadCase, int32_t distribution, std::vector<std::array<float, 2>> points) {
    CPLoadLn load;
    load.distribution = distribution;
    load.pointCount = static_cast<int32_t>(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
      load.points[i][0] = points[i][0];
      load.points[i][1] = points[i][1];
    }
    return &store.loads.lineLoads.at(store.loads.AddLoad(loadCase, load));
  }
  // Codes of the model-check entries, in order.
  static std::vector<int32_t> Codes() {
    std::vector<int32_t> codes;
    for (const auto& entry : kvqhost::ModelCheckEntries()) codes.push_back(entry.errorCode);
    return codes;
  }

  kvqtest::TempFolder project{true};
  CPDataSS store;
  CPProcSS pipeline{&store};
  kvqtest::LogRecorder log;
};

// --- load-range protection -------------------------------------------------------------------

class LoadRangeTest : public ModelCheckTest {
 protected:
  // A 6000 mm beam element between two columns, so that nothing else is reported.
  CPBeamEle& SixMetreElement() {
    Node(kFloorOne + 1, 0, 0, 3000);
    Node(kFloorOne + 2, 6000, 0, 3000);
    return Beam(kFloorOne + 10, kFloorOne + 1, kFloorOne + 2);
  }
};

// The element is 6 m long. 6.0005 lies 0.5 mm past its end and stays, 6.002 lies 2 mm past and is
// moved, and -0.5 is a fraction of the length, so it lies at the middle.
TEST_F(LoadRangeTest, PointLoadPastTheElementEndMovesToTheEndAndOneWithinAMillimetreStays) {
  CPBeamEle& element = SixMetreElement();
  CPLoadLn* kept = Load(1, 1, {{6.0005f, -10.0f}});
  CPLoadLn* beyond = Load(2, 1, {{6.002f, -20.0f}});
  CPLoadLn* fraction = Load(1, 1, {{-0.5f, -30.0f}});
  element.lineLoads = {{1, kept}, {2, beyond}, {1, fraction}};
  pipeline.ProtectLoadRange();

  ASSERT_EQ(element.lineLoads.size(), 3u);
  EXPECT_EQ(element.lineLoads[0].load, kept);
  EXPECT_EQ(element.lineLoads[2].load, fraction);
  const CPLoadLn& moved = *element.lineLoads[1].load;
  EXPECT_EQ(element.lineLoads[1].loadCase, 2);
  EXPECT_EQ(moved.points[0][0], -1.0f);
  EXPECT_EQ(moved.points[0][1], -20.0f);
  EXPECT_EQ(beyond->points[0][0], 6.002f);  // the stored load others may share is untouched
  ASSERT_EQ(log.warnings.size(), 1u);
  EXPECT_EQ(log.warnings[0].rfind(L"梁单元荷载超界保护(", 0), 0u);
  EXPECT_TRUE(kvqhost::ModelCheckEntries().empty());
}

// Of the positions 2.0, 7.5 and 9.0 on 6 m, 7.5 is the first past the end: it becomes -1 with its
// own value -8, not one interpolated at 6 m, and the point at 9.0 is dropped, so three points
// become two.
TEST_F(LoadRangeTest, LineLoadEndingPastTheEndKeepsItsFirstPointAndEndsAtTheMemberEnd) {
  CPBeamEle& element = SixMetreElement();
  element.lineLoads = {{1, Load(1, 3, {{2.0f, -5.0f}, {7.5f, -8.0f}, {9.0f, -9.0f}})}};
  pipeline.ProtectLoadRange();

  const CPLoadLn& clamped = *element.lineLoads[0].load;
  ASSERT_EQ(clamped.pointCount, 2);
  EXPECT_EQ(clamped.points[0][0], 2.0f);
  EXPECT_EQ(clamped.points[1][0], -1.0f);
  EXPECT_EQ(clamped.points[1][1], -8.0f);
  EXPECT_EQ(log.warnings.size(), 1u);
}

// The limit is the element's own length and not the beam's: 3.5 m lies within the 6 m beam but
// past the first 3 m element.
TEST_F(LoadRangeTest, ElementsOfABeamOfSeveralElementsAreProtectedToo) {
  Node(kFloorOne + 1, 0, 0, 3000);
  Node(kFloorOne + 2, 3000, 0, 3000);
  Node(kFloorOne + 3, 6000, 0, 3000);
  CPBeamEle& first = Beam(kFloorOne + 10, kFloorOne + 1, kFloorOne + 2);
  first.nodeJ = kFloorOne + 2;
  CPBeamEle second = first;
  second.id = kFloorOne + 11;
  second.nodeI = kFloorOne + 2;
  second.nodeJ = kFloorOne + 3;
  store.AddBeamEle(second);
  CPBE& beam = *store.beams.Find(kFloorOne + 10);
  beam.segments = {&first, store.beamElements.Find(kFloorOne + 11)};
  first.lineLoads = {{1, Load(1, 1, {{3.5f, -10.0f}})}};
  pipeline.ProtectLoadRange();

  EXPECT_EQ(first.lineLoads[0].load->points[0][0], -1.0f);
  EXPECT_EQ(log.warnings.size(), 1u);
}

// The column has no length in plan, so its 3 m must come from the height. A load at 3.0 is at the
// end and stays; 3.01 is 10 mm past and is moved.
TEST_F(LoadRangeTest, ColumnLoadsAreMeasuredAlongTheColumn) {
  Node(kFloorOne + 1, 0, 0, 3000);
  Node(kFloorOne + 2, 0, 0, 0, kSupportNode);
  Node(kFloorOne + 3, 6000, 0, 3000);
  Beam(kFloorOne + 10, kFloorOne + 1, kFloorOne + 3);
  CPCL& column = Column(kFloorOne + 20, kFloorOne + 1, kFloorOne + 2);
  CPLoadLn* inside = Load(1, 1, {{3.0f, 5.0f}});
  column.lineLoads = {{1, inside}, {1, Load(1, 1, {{3.01f, 5.0f}})}};
  pipeline.ProtectLoadRange();

  EXPECT_EQ(column.lineLoads[0].load, inside);
  EXPECT_EQ(column.lineLoads[1].load->points[0][0], -1.0f);
  ASSERT_EQ(log.warnings.size(), 1u);
  EXPECT_EQ(log.warnings[0].rfind(L"柱单元荷载超界保护(", 0), 0u);
}

// Wall loads are kept per grid line, and the line here is 4 m long: the loads at 4.5 and 4.2 are
// moved, with one warning for each. The line of the last load does not exist, so there is no
// length to measure against and its load at 50 m stays.
TEST_F(LoadRangeTest, EveryConcentratedLoadPastTheEndOfAWallLineIsMoved) {
  Node(kFloorOne + 1, 0, 0, 0, kSupportNode);
  Node(kFloorOne + 2, 4000, 0, 0, kSupportNode);
  Node(kFloorOne + 3, 4000, 0, 3000);
  Node(kFloorOne + 4, 0, 0, 3000);
  Line(kFloorOne + 30, kFloorOne + 4, kFloorOne + 3);
  CPWA& wall = store.walls.FindOrInsert(kFloorOne + 30);
  wall.id = kFloorOne + 30;
  wall.floor = 1;
  wall.corners = {kFloorOne + 1, kFloorOne + 2, kFloorOne + 3, kFloorOne + 4};
  CPLoadLn* distributed = Load(1, 3, {{0.0f, -5.0f}, {5.0f, -5.0f}});
  wall.lineLoads[kFloorOne + 30] = {
      {1, distributed}, {1, Load(1, 1, {{4.5f, -10.0f}})}, {2, Load(2, 1, {{4.2f, -7.0f}})}};
  wall.lineLoads[kFloorOne + 99] = {{1, Load(1, 1, {{50.0f, -1.0f}})}};  // no such grid line
  pipeline.ProtectLoadRange();

  const auto& loads = wall.lineLoads[kFloorOne + 30];
  EXPECT_EQ(loads[0].load, distributed);  // only concentrated loads are moved on walls
  EXPECT_EQ(loads[1].load->points[0][0], -1.0f);
  EXPECT_EQ(loads[2].load->points[0][0], -1.0f);
  EXPECT_EQ(wall.lineLoads[kFloorOne + 99][0].load->points[0][0], 50.0f);
  ASSERT_EQ(log.warnings.size(), 2u);
  EXPECT_EQ(log.warnings[1].rfind(L"墙集中荷载超界保护(", 0), 0u);
}

// --- end fixity ------------------------------------------------------------------------------

TEST_F(ModelCheckTest, JointOfTwoBeamElementsHingedAtItIsAnError) {
  // Two 6 m beams in line meet at node 2, where no column stands. Both have end code 1 there, so
  // nothing holds the joint against rotation; the outer ends are fixed to columns.
  Node(kFloorOne + 1, 0, 0, 3000);
  Node(kFloorOne + 2, 6000, 0, 3000);
  Node(kFloorOne + 3, 12000, 0, 3000);
  Node(kFloorOne + 11, 0, 0, 0, kSupportNode);
  Node(kFloorOne + 13, 12000, 0, 0, kSupportNode);
  Column(kFloorOne + 21, kFloorOne + 1, kFloorOne + 11);
  Column(kFloorOne + 23, kFloorOne + 3, kFloorOne + 13);
  Beam(kFloorOne + 31, kFloorOne + 1, kFloorOne + 2, 0, 1);
  Beam(kFloorOne + 32, kFloorOne + 2, kFloorOne + 3, 1, 0);
  pipeline.CheckEndFixity();

  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_EQ(log.errors[0].rfind(L"节点关联构件均为铰接(", 0), 0u);
  EXPECT_TRUE(log.warnings.empty());
  ASSERT_EQ(kvqhost::ModelCheckEntries().size(), 1u);
  const auto& entry = kvqhost::ModelCheckEntries()[0];
  EXPECT_EQ(entry.errorCode, 1005);
  EXPECT_EQ(entry.elementKind, -1);
  EXPECT_EQ(entry.elementNumber, 2);
}

// Both beam ends are hinged, yet each joint also has the top of a column fixed to it, and that is
// enough. The feet join no other member and are held by their node kind; a wall-bottom support
// does as well as an ordinary one.
TEST_F(ModelCheckTest, SimplySupportedBeamBetweenColumnsIsSound) {
  Node(kFloorOne + 1, 0, 0, 3000);
  Node(kFloorOne + 2, 6000, 0, 3000);
  Node(kFloorOne + 11, 0, 0, 0, kWallBottomSupportNode);  // held at its foot, nothing else there
  Node(kFloorOne + 12, 6000, 0, 0, kSupportNode);
  Column(kFloorOne + 21, kFloorOne + 1, kFloorOne + 11);
  Column(kFloorOne + 22, kFloorOne + 2, kFloorOne + 12);
  Beam(kFloorOne + 31, kFloorOne + 1, kFloorOne + 2, 1, 1);
  pipeline.CheckEndFixity();

  EXPECT_TRUE(log.records.empty());
  EXPECT_TRUE(kvqhost::ModelCheckEntries().empty());
}

// A cantilever beam element off a column top: (end code at the column, end code at the tip) →
// the errors, the warnings and the codes. Hinged at the column, it is a mechanism (1006); hinged
// at its tip only, the tip is a joint of hinged ends alone (1005) besides the cantilever (1012).
TEST_F(ModelCheckTest, CantileverBeamElementsByTheirHinges) {
  struct Case {
    int32_t codeAtColumn, codeAtTip;
    std::size_t errors, warnings;
    std::vector<int32_t> codes;
  };
  // The joint's finding is listed before the member's. In the second case both hinges count,
  // giving two errors, and no cantilever warning is added to the mechanism.
  const Case cases[] = {
      {1, 0, 1, 0, {1006}}, {1, 1, 2, 0, {1005, 1006}}, {0, 1, 1, 1, {1005, 1012}}, {0, 0, 0, 1, {1012}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.codeAtColumn << "/" << c.codeAtTip);
    // Store, entries and log all outlive a pass of the loop, so what the last case left would be
    // counted in the next.
    store.beamElements.Clear();
    store.beams.Clear();
    store.columns.Clear();
    StructModelCheck::Clear();
    log.records.clear(), log.errors.clear(), log.warnings.clear();
    Node(kFloorOne + 1, 0, 0, 3000);
    Node(kFloorOne + 2, 2000, 0, 3000);
    Node(kFloorOne + 11, 0, 0, 0, kSupportNode);
    Column(kFloorOne + 21, kFloorOne + 1, kFloorOne + 11);
    Beam(kFloorOne + 31, kFloorOne + 1, kFloorOne + 2, c.codeAtColumn, c.codeAtTip);
    pipeline.CheckEndFixity();
    EXPECT_EQ(log.errors.size(), c.errors);
    EXPECT_EQ(log.warnings.size(), c.warnings);
    EXPECT_EQ(Codes(), c.codes);
  }
}

// The three members share no nodes, so each is judged alone. The findings are not in the order the
// members are added: the column's 1003 comes first, then the beam's 1009 and the brace's 1011.
TEST_F(ModelCheckTest, MembersHangingFreeAndFixedAtBothEnds) {
  // A beam element alone in space, a column between two supports, a brace hanging from nothing.
  Node(kFloorOne + 1, 0, 0, 3000);
  Node(kFloorOne + 2, 6000, 0, 3000);
  Beam(kFloorOne + 31, kFloorOne + 1, kFloorOne + 2);
  Node(kFloorOne + 3, 0, 9000, 3000, kSupportNode);
  Node(kFloorOne + 4, 0, 9000, 0, kSupportNode);
  Column(kFloorOne + 21, kFloorOne + 3, kFloorOne + 4);
  Node(kFloorOne + 5, 9000, 9000, 3000);
  // This foot is at height 0 but is a free node; the kind of a node and not its level makes it a
  // support.
  Node(kFloorOne + 6, 9500, 9000, 0);
  Brace(kFloorOne + 41, kFloorOne + 5, kFloorOne + 6);
  pipeline.CheckEndFixity();

  // Column both ends on supports: warned (1003) and held at both ends, so no other finding.
  EXPECT_EQ(Codes(), (std::vector<int32_t>{1003, 1009, 1011}));
  ASSERT_EQ(log.errors.size(), 2u);
  EXPECT_EQ(log.errors[0].rfind(L"梁单元悬空(", 0), 0u);
  EXPECT_EQ(log.errors[1].rfind(L"支撑悬空(", 0), 0u);
  ASSERT_EQ(log.warnings.size(), 1u);
  EXPECT_EQ(log.warnings[0].rfind(L"柱两端均被嵌固(", 0), 0u);
}

// Before the beams are cut into elements, a beam joins the columns at its ends as one element.
TEST_F(ModelCheckTest, BeamsNotYetCutIntoElementsHoldTheColumnsTheyJoin) {
  Node(kFloorOne + 1, 0, 0, 3000);
  Node(kFloorOne + 2, 6000, 0, 3000);
  Node(kFloorOne + 11, 0, 0, 0, kSupportNode);
  Node(kFloorOne + 12, 6000, 0, 0, kSupportNode);
  Column(kFloorOne + 21, kFloorOne + 1, kFloorOne + 11);
  Column(kFloorOne + 22, kFloorOne + 2, kFloorOne + 12);
  Beam(kFloorOne + 31, kFloorOne + 1, kFloorOne + 2);
  store.beamElements.Clear();
  pipeline.CheckEndFixity();
  EXPECT_TRUE(log.records.empty());

  // The first run left no entries, so the list needs no clearing before this one. Each column is
  // now held at its foot with nothing joined to its top, which gives 1013 twice.
  store.beams.Clear();  // without the beam both columns are cantilevers
  pipeline.CheckEndFixity();
  EXPECT_EQ(Codes(), (std::vector<int32_t>{1013, 1013}));
}

// The nodes lie as those of the brace reported with 1011 in the test of members hanging free. What
// differs is the bar: number 0 on its floor and the extra flag 2.
TEST_F(ModelCheckTest, ConnectingRigidBarsOfTheLoaderAreNotCheckedForSupport) {
  Node(kFloorOne + 5, 9000, 9000, 3000);
  Node(kFloorOne + 6, 9500, 9000, 0);
  CPBR& bar = Brace(kFloorOne, kFloorOne + 5, kFloorOne + 6);
  bar.extraFlag = 2;
  pipeline.CheckEndFixity();
  EXPECT_TRUE(log.records.empty());
}

// Both braces are hinged at the top, node 1 of floor 2, and fixed at their supported feet. The
// check runs twice on the same store, since the repair chosen depends on whether the joint already
// has a restraint record.
TEST_F(ModelCheckTest, AllHingedBraceJointOnASpatialFloorIsRepaired) {
  // Two braces hinged at a joint of floor 2, both standing on supports.
  Node(kFloorTwo + 1, 3000, 0, 6000);
  Node(kFloorTwo + 2, 0, 0, 3000, kSupportNode);
  Node(kFloorTwo + 3, 6000, 0, 3000, kSupportNode);
  Brace(kFloorTwo + 41, kFloorTwo + 1, kFloorTwo + 2, 1, 0);
  Brace(kFloorTwo + 42, kFloorTwo + 1, kFloorTwo + 3, 1, 0);
  pipeline.CheckEndFixity();

  // Without a restraint record the joint's rotations are restrained.
  ASSERT_TRUE(store.nodeConstraints.contains(kFloorTwo + 1));
  // The last three values are the rotations. The ones before stay 0, so the joint has no master
  // and can still be displaced.
  EXPECT_EQ(store.nodeConstraints[kFloorTwo + 1], (kvq::model::NodeConstraint{0, 0, 0, 0, 0, 1, 1, 1}));
  ASSERT_EQ(log.warnings.size(), 1u);
  EXPECT_EQ(log.warnings[0].rfind(L"空间层节点关联斜杆均为铰接(", 0), 0u);
  EXPECT_NE(log.warnings[0].find(L"自动增加转动约束"), std::wstring::npos);
  EXPECT_TRUE(log.errors.empty());
  EXPECT_EQ(Codes(), std::vector<int32_t>{1005});

  // Run again: with the record there, the first brace is fixed at the joint instead.
  log.warnings.clear();
  StructModelCheck::Clear();
  pipeline.CheckEndFixity();
  // End i of the first brace goes from 1 to 0. One fixed end is enough to hold the joint, so the
  // second brace stays hinged.
  EXPECT_EQ(store.braces.Find(kFloorTwo + 41)->endCodeI, 0);
  EXPECT_EQ(store.braces.Find(kFloorTwo + 42)->endCodeI, 1);
  ASSERT_EQ(log.warnings.size(), 1u);
  EXPECT_NE(log.warnings[0].find(L"自动修正其中一端为固接"), std::wstring::npos);
  EXPECT_EQ(Codes(), std::vector<int32_t>{1005});
}

// Three columns carry two beams in line, and the three joints belong to one rigid floor. The first
// run shows that a rigid floor without temperature loads is silent; the second differs by the
// loads alone.
TEST_F(ModelCheckTest, TemperatureInARigidFloorIsWarnedOncePerFloor) {
  Node(kFloorOne + 100, 3000, 3000, 3000);  // the floor's rigid-floor master
  for (int32_t n : {1, 2, 3}) Node(kFloorOne + n, 6000.0f * (n - 1), 0, 3000).rigidFloor = kFloorOne + 100;
  Node(kFloorOne + 11, 0, 0, 0, kSupportNode);
  Node(kFloorOne + 12, 6000, 0, 0, kSupportNode);
  Node(kFloorOne + 13, 12000, 0, 0, kSupportNode);
  for (int32_t n : {1, 2, 3}) Column(kFloorOne + 20 + n, kFloorOne + n, kFloorOne + 10 + n);
  Beam(kFloorOne + 31, kFloorOne + 1, kFloorOne + 2);
  Beam(kFloorOne + 32, kFloorOne + 2, kFloorOne + 3);
  pipeline.CheckEndFixity();
  EXPECT_TRUE(log.records.empty());

  // Both beams get a load in case 8, the case taken as temperature. Two loaded beams still give
  // one warning, as it is raised for the floor.
  for (int32_t id : {kFloorOne + 31, kFloorOne + 32})
    store.beams.Find(id)->lineLoads = {{8, Load(8, 3, {{0, 1}, {-1, 1}})}};
  pipeline.CheckEndFixity();
  ASSERT_EQ(log.warnings.size(), 1u);
  EXPECT_EQ(log.warnings[0].rfind(L"第1层存在需计算温度荷载但被刚性板约束的构件", 0), 0u);
}

// --- coincident members and wall links -------------------------------------------------------

TEST_F(ModelCheckTest, ColumnAndBeamWithOneIdAreWarnedAndMarked) {
  // Members of different types are kept in separate tables, so a column and a beam can have the
  // same id. Place gives both the grid line of that id, so they lie on each other.
  Node(kFloorOne + 1, 0, 0, 3000);
  Node(kFloorOne + 2, 0, 0, 0);
  CPCL& column = Column(kFloorOne + 7, kFloorOne + 1, kFloorOne + 2);
  CPBE beam;
  Place(beam, kFloorOne + 7, kFloorOne + 1, kFloorOne + 2);
  store.AddBeam(beam);
  pipeline.CheckCoincidentMembers();

  ASSERT_EQ(log.warnings.size(), 1u);
  EXPECT_EQ(log.warnings[0].rfind(L"柱与梁可能重合(", 0), 0u);
  ASSERT_EQ(kvqhost::ModelCheckEntries().size(), 1u);
  const auto& entry = kvqhost::ModelCheckEntries()[0];
  EXPECT_EQ(entry.errorCode, 1023);
  EXPECT_EQ(entry.elementKind, 11);
  EXPECT_EQ(entry.elementNumber, 7);
  EXPECT_EQ(entry.elementId, column.hostEntityId);

  // Also a brace of that id: a second warning and mark for the column, and one for the brace.
  CPBR brace;
  Place(brace, kFloorOne + 7, kFloorOne + 1, kFloorOne + 2);
  store.AddBrace(brace);
  log.warnings.clear();
  StructModelCheck::Clear();
  pipeline.CheckCoincidentMembers();
  ASSERT_EQ(log.warnings.size(), 3u);
  EXPECT_EQ(log.warnings[1].rfind(L"柱与斜杆可能重合(", 0), 0u);
  EXPECT_EQ(log.warnings[2].rfind(L"斜杆与梁可能重合(", 0), 0u);
  EXPECT_EQ(Codes(), (std::vector<int32_t>{1023, 1023, 1023}));
  EXPECT_EQ(kvqhost::ModelCheckEntries()[2].elementKind, 13);
}

TEST_F(ModelCheckTest, WallLinksToEmptyWallsAreRemoved) {
  // What makes a wall empty here is a missing mesh; a default-made one is enough to keep its
  // links.
  auto wall = [this](int32_t id, bool meshed) {
    CPWA& w = store.walls.FindOrInsert(id);
    w.id = id;
    if (meshed) w.mesh = std::make_shared<CPSup>();
  };
  wall(kFloorOne + 1, true);
  wall(kFloorOne + 2, false);
  wall(kFloorOne + 3, true);
  // Link 5 loses wall 2, which has no mesh, and wall 9, which is not in the store; walls 3 and 1
  // stay in that order with their second values. Link 6 loses both of its walls and is removed
  // whole.
  store.wallLinks[5] = {{kFloorOne + 3, 1}, {kFloorOne + 2, 2}, {kFloorOne + 1, 3}, {kFloorOne + 9, 4}};
  store.wallLinks[6] = {{kFloorOne + 2, 1}, {kFloorOne + 9, 2}};
  pipeline.CheckCoincidentMembers();

  // The size is checked before link 5 is read, because reading by index would add a missing one
  // and change the count.
  EXPECT_EQ(store.wallLinks.size(), 1u);
  EXPECT_EQ(store.wallLinks[5], (std::vector<std::pair<int32_t, int32_t>>{{kFloorOne + 3, 1}, {kFloorOne + 1, 3}}));
  EXPECT_FALSE(store.walls.Contains(kFloorOne + 9));  // looking a wall up adds none
  EXPECT_TRUE(log.records.empty());
}

}  // namespace modelchecktest

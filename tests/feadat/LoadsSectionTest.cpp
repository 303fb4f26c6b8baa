// The loads of each load case: which cases get a block, member loads with their plan-to-spatial
// conversion, temperatures and gradients, wall and wall-beam loads, nodal loads and forced
// displacements.
#include "FeaTestSupport.h"

#include "building/Parameters.h"
#include "geometry/GeSect.h"
#include "model/BarElement.h"
#include "model/Beam.h"
#include "model/BeamElement.h"
#include "model/Brace.h"
#include "model/Column.h"
#include "model/PlateMesh.h"
#include "model/Slab.h"
#include "model/Wall.h"

namespace {

using kvqtest::Crlf;

class LoadsTest : public kvqtest::FeaTest {
 protected:
  LoadsTest() { CurrentAnalysisData = &store; }
  ~LoadsTest() override { CurrentAnalysisData = nullptr; }

  CPLoadJD* NodalLoad(int loadCase, std::array<float, 6> components, int room = 0) {
    CPLoadJD load;
    load.components = components;
    load.sourceRoom = room;
    return &store.loads.nodalLoads.at(store.loads.AddLoad(loadCase, load));
  }
  // A beam of one element from node i to node j, with a 300 × 600 section.
  CPBeamEle& AddBeamElement(int beamId, int elementId, int nodeI, int nodeJ) {
    CPSect& section = store.sections[1];
    section.id = 1;
    section.kind = CPSect::kBeam;
    section.override = std::make_shared<geSect>(geShape(kShapeRect, {300.0, 600.0}));
    CPBE beam;
    beam.id = beamId;
    beam.floor = beamId / 1000000;
    beam.section = &section;
    store.AddBeam(beam);
    CPBeamEle& element = store.beamElements.FindOrInsert(elementId);
    element.id = elementId;
    element.nodeI = nodeI;
    element.nodeJ = nodeJ;
    element.member = store.beams.Find(beamId);
    return element;
  }
  std::string Loads() { return Section(&kvq::output::FeaWriter::WriteFeaLoads); }
};

TEST_F(LoadsTest, EachCaseOfTheTableGetsOneBlock) {
  // 550 is no case of the table; -12 and 12 are one case; -13 alone gives 13.
  store.loads.usedCases = {1, -12, 12, -13, 550};
  EXPECT_EQ(Loads(), Crlf("\n*USE-STLD LCID=1\n\n*USE-STLD LCID=12\n\n*USE-STLD LCID=13\n"));
}

TEST_F(LoadsTest, AnInclinedBeamTakesItsLoadsAlongItsLength) {
  AddNode(1000001, 0.0f, 0.0f, 0.0f);
  AddNode(1000002, 4000.0f, 0.0f, 3000.0f);  // plan 4 m of 5 m
  CPBeamEle& element = AddBeamElement(1000010, 1000011, 1000001, 1000002);
  element.lineLoads = {{1, AddLineLoad(1, 3, {{2.0f, 10.0f}, {-1.0f, 10.0f}})},
                       {1, AddLineLoad(1, 3, {{0.0f, 3.75f}, {-1.0f, 3.75f}}, kvq::model::kLoadSelfWeight)},
                       {1, AddLineLoad(1, 1, {{-0.5f, 20.0f}})},
                       {2, AddLineLoad(2, 1, {{2.0f, 7.0f}})}};
  store.loads.usedCases = {1, 2};
  kvqSetPvel(403, 1);  // live loads of floor 1 go in the beam's group
  EXPECT_EQ(Loads(), Crlf("\n*USE-STLD LCID=1\n*FRAMELOAD\n"
                          "1000011 T=UNILOAD DIR=GZ F=2.5,8,-1,8 G=0\n"
                          "1000011 T=UNILOAD DIR=GZ F=0,3.75,-1,3.75 G=0\n"
                          "1000011 T=CONLOAD DIR=GZ F=-0.5,20 G=0\n"
                          "\n*USE-STLD LCID=2\n*FRAMELOAD\n"
                          "1000011 T=CONLOAD DIR=GZ F=2.5,7 G=B1000010\n"));
}

// Elements of two slopes, each loaded in two cases, with an unloaded one between them: every record
// takes its own element's plan-to-spatial ratio in every case (0.8 and 0.6), in the elements' order.
TEST_F(LoadsTest, EachElementKeepsItsOwnSlopeInEveryCase) {
  AddNode(1000001, 0.0f, 0.0f, 0.0f);
  AddNode(1000002, 4000.0f, 0.0f, 3000.0f);  // plan 4 m of 5 m
  AddNode(1000003, 10000.0f, 0.0f, 0.0f);
  AddNode(1000004, 13000.0f, 0.0f, 4000.0f);  // plan 3 m of 5 m
  CPBeamEle& gentle = AddBeamElement(1000010, 1000011, 1000001, 1000002);
  AddBeamElement(1000020, 1000021, 1000002, 1000003);
  CPBeamEle& steep = AddBeamElement(1000030, 1000031, 1000003, 1000004);
  gentle.lineLoads = {{1, AddLineLoad(1, 3, {{2.0f, 10.0f}, {-1.0f, 10.0f}})},
                      {2, AddLineLoad(2, 3, {{1.0f, 5.0f}, {-1.0f, 5.0f}})}};
  steep.lineLoads = {{2, AddLineLoad(2, 3, {{1.5f, 9.0f}, {-1.0f, 9.0f}})},
                     {1, AddLineLoad(1, 3, {{3.0f, 10.0f}, {-1.0f, 10.0f}})}};
  store.loads.usedCases = {1, 2};
  EXPECT_EQ(Loads(), Crlf("\n*USE-STLD LCID=1\n*FRAMELOAD\n"
                          "1000011 T=UNILOAD DIR=GZ F=2.5,8,-1,8 G=0\n"
                          "1000031 T=UNILOAD DIR=GZ F=5,6,-1,6 G=0\n"
                          "\n*USE-STLD LCID=2\n*FRAMELOAD\n"
                          "1000011 T=UNILOAD DIR=GZ F=1.25,4,-1,4 G=0\n"
                          "1000031 T=UNILOAD DIR=GZ F=2.5,5.4,-1,5.4 G=0\n"));
}

TEST_F(LoadsTest, TemperaturesAndGradientsOfBars) {
  AddNode(1000001);
  AddNode(1000002, 6000.0f);
  CPBeamEle& element = AddBeamElement(1000010, 1000011, 1000001, 1000002);
  // Face positions left at 0 take the section's height and width.
  element.lineLoads = {{8, AddLineLoad(8, 3, {{0.0f, 25.0f}})},
                       {21, AddLineLoad(21, 3, {{0.0f, 10.0f}, {0.2f, -5.0f}})}};
  CPCL column;
  column.id = 1000020;
  column.section = &store.sections[1];
  store.AddColumn(column);
  CPBarEle columnElement;
  columnElement.id = 1000021;
  columnElement.member = store.columns.Find(1000020);
  columnElement.lineLoads = {{8, AddLineLoad(8, 3, {{0.0f, 30.0f}})}};
  store.AddColumnEle(columnElement);
  kvqSetPvel(113, 1);
  store.loads.usedCases = {8, 21};
  EXPECT_EQ(Loads(), Crlf("\n*USE-STLD LCID=8\n*ELEMTEMPR\n1000011 ET=FRAME F=25 G=0\n1000021 ET=FRAME F=30 G=0\n"
                          "\n*USE-STLD LCID=21\n*THERGRAD\n1000011 ET=FRAME F=0,10,-5 H=0,0.6,0.2 G=0\n"));
}

// Column elements, then braces, each in id order and each member's loads in its own order, in every
// case; an entry without its load is passed over.
TEST_F(LoadsTest, ColumnsThenBracesInTheirOrderInEveryCase) {
  const auto addColumnElement = [&](int id, std::vector<kvq::model::CaseLoad<CPLoadLn>> loads) {
    CPBarEle element;
    element.id = id;
    element.lineLoads = std::move(loads);
    store.AddColumnEle(element);
  };
  const auto addBrace = [&](int id, std::vector<kvq::model::CaseLoad<CPLoadLn>> loads) {
    CPBR brace;
    brace.id = id;
    brace.lineLoads = std::move(loads);
    store.AddBrace(brace);
  };
  addBrace(1000041, {{2, AddLineLoad(2, 1, {{1.0f, 6.0f}})}, {1, AddLineLoad(1, 1, {{1.0f, 5.0f}})}});
  addColumnElement(1000032, {{1, AddLineLoad(1, 1, {{1.0f, 3.0f}})}, {1, nullptr}});
  addColumnElement(1000031, {{2, AddLineLoad(2, 1, {{1.0f, 2.0f}})},
                             {1, AddLineLoad(1, 1, {{1.0f, 1.0f}})},
                             {2, AddLineLoad(2, 1, {{2.0f, 2.0f}})}});
  addBrace(1000040, {{1, AddLineLoad(1, 1, {{1.0f, 4.0f}})}});
  store.loads.usedCases = {1, 2};
  // Per case its point loads, each the member and the load's position and value.
  const std::pair<int, std::vector<std::pair<int, const char*>>> expected[] = {
      {1, {{1000031, "1,1"}, {1000032, "1,3"}, {1000040, "1,4"}, {1000041, "1,5"}}},
      {2, {{1000031, "1,2"}, {1000031, "2,2"}, {1000041, "1,6"}}},
  };
  std::string text;
  for (const auto& [loadCase, records] : expected) {
    text += "\n*USE-STLD LCID=" + std::to_string(loadCase) + "\n*FRAMELOAD\n";
    for (const auto& [member, load] : records)
      text += std::to_string(member) + " T=CONLOAD DIR=GZ F=" + load + " G=0\n";
  }
  EXPECT_EQ(Loads(), Crlf(text));
}

TEST_F(LoadsTest, LoadsFromSlabsThatCarryTheirOwnAreLeftOut) {
  AddNode(1000001);
  AddNode(1000002, 6000.0f);
  CPSB slab;
  slab.id = 1000005;
  slab.slabKind = 2;
  slab.specialValue = 1.0f;
  slab.mesh = std::make_shared<CPSup>();
  store.AddSlab(slab);
  CPBeamEle& element = AddBeamElement(1000010, 1000011, 1000001, 1000002);
  element.lineLoads = {{1, AddLineLoad(1, 3, {{0.0f, 4.0f}, {-1.0f, 4.0f}}, 0, 1000005)}};
  store.nodes.at(1000001).loads = {{1, NodalLoad(1, {0, 0, -9, 0, 0, 0}, 1000005)},
                                   {1, NodalLoad(1, {0, 0, -2, 0, 0, 0})}};
  store.loads.usedCases = {1};
  numbering.NodeNumberMap = {{1000001, 1000001}, {1000002, 1000002}};
  // The keyword of the member loads stays although its only record was filtered.
  EXPECT_EQ(Loads(), Crlf("\n*USE-STLD LCID=1\n*FRAMELOAD\n*NODELOAD\n1000001 F=0,0,-2,0,0,0 G=0\n"));
}

TEST_F(LoadsTest, NodalLoadsMatchTheirCaseByItsMagnitudeAndRigidFloorSlavesLoseTheirWind) {
  AddNode(1000001).loads = {{-12, NodalLoad(-12, {1, 0, 0, 0, 0, 0})}};
  CPJD& slave = AddNode(1000002);
  slave.rigidFloor = 1000099;
  slave.loads = {{101, NodalLoad(101, {5, 0, 0, 0, 0, 0})}};
  AddNode(1000099).loads = {{101, NodalLoad(101, {7, 0, 0, 0, 0, 0})}};
  numbering.NodeNumberMap = {{1000001, 1000001}, {1000002, 1000002}, {1000099, 1000099}};
  store.loads.usedCases = {12, 101};
  const std::string soil = "\n*USE-STLD LCID=12\n*NODELOAD\n1000001 F=1,0,0,0,0,0 G=0\n";
  EXPECT_EQ(Loads(), Crlf(soil + "\n*USE-STLD LCID=101\n*NODELOAD\n1000002 F=5,0,0,0,0,0 G=0\n"
                                 "1000099 F=7,0,0,0,0,0 G=0\n"));
  kvqSetPvel(603, 60302);  // the wind of rigid floors acts on their masters
  EXPECT_EQ(Loads(), Crlf(soil + "\n*USE-STLD LCID=101\n*NODELOAD\n1000099 F=7,0,0,0,0,0 G=0\n"));
}

TEST_F(LoadsTest, ForcedDisplacementsGoWithTheDeadLoadCase) {
  AddNode(7);
  store.nodeDofValues[7] = {-9999, 5, -9999, 0, 0, 0};
  store.loads.usedCases = {1, 2};
  EXPECT_EQ(Loads(), Crlf("\n*USE-STLD LCID=1\n*NODEDISP\n7\tF=0,5,0,0,0,0 R=0,1,0,1,1,1 G=0\n\n*USE-STLD LCID=2\n"));
}

TEST_F(LoadsTest, WallLoadsGoOnTheirPartAndWallBeamLoadsOnTheBandAfterItsSeams) {
  // A wall 6 m long and 3 m high with an opening 1 m above the floor and 1.5 m high; its top line
  // runs from 1 m beside its first bottom corner.
  AddNode(1000001, 0.0f, 0.0f, 0.0f);
  AddNode(1000002, 6000.0f, 0.0f, 0.0f);
  AddNode(1000003, 6000.0f, 0.0f, 3000.0f);
  AddNode(1000004, 0.0f, 0.0f, 3000.0f);
  AddNode(1000005, 1000.0f, 0.0f, 3000.0f);
  CPWG& top = store.gridLines[1000050];
  top.id = 1000050;
  top.nodeI = 1000005;
  top.nodeJ = 1000003;
  CPWA wall;
  wall.id = 1000040;
  wall.floor = 1;
  wall.thickness = 200;
  wall.corners = {1000001, 1000002, 1000003, 1000004};
  wall.boundary = {1000050};
  wall.openingSill = 1000;
  wall.openingHeight = 1500;
  wall.openingWidth = 1000;
  wall.wallBeamKeys1 = {1000040, 1000061, 1000062, 0};
  wall.lineLoads[1000050] = {{1, AddLineLoad(1, 1, {{2.0f, 30.0f}}, 0, 8)},
                             {1, AddLineLoad(1, 3, {{0.0f, 12.0f}, {-1.0f, 12.0f}})},
                             {1, AddLineLoad(1, 3, {{0.0f, 0.0f}}, kvq::model::kLoadSelfWeight)}};
  store.AddWall(wall);
  WallBeamRecord& band = store.wallBeams[1000040];
  band.secondWalls.Append(1000040);
  store.wallBeams[1000061].sourceKey = 1000040;  // a piece: no loads of its own
  store.wallBeams[1000061].secondWalls.Append(1000040);
  numbering.PartNumberMap[1000040] = 3;
  kvqSetPvel(403, 1);
  kvqSetPvel(801, 25.0f);
  store.loads.usedCases = {1};
  // P = 2 + 1; FU = 12 × 5 m / 6 m; the self-weight of a single point spans nothing on the wall,
  // and over the opening it is 0.2 × 0.5 × 25.
  EXPECT_EQ(Loads(), Crlf("\n*USE-STLD LCID=1\n*WALLLOAD\n3 DIR=GZ F=30 P=3 G=R8\n3 DIR=GZ FU=10 G=0\n"
                          "3 DIR=GZ FU=0 G=0\n"
                          "*WBLOAD\n1000062 DIR=GZ FU=10 G=0\n1000062 DIR=GZ FU=-2.5 G=0\n"));
  numbering.PartNumberMap.clear();  // a wall without a part block: its own loads have no element
  EXPECT_EQ(Loads(), Crlf("\n*USE-STLD LCID=1\n*WBLOAD\n1000062 DIR=GZ FU=10 G=0\n1000062 DIR=GZ FU=-2.5 G=0\n"));
}

TEST_F(LoadsTest, AWallLineTakesItsPlanAndSpatialLengthsInEveryCase) {
  // The top line rises from (0, 0, 3000) to (4000, 0, 6000): 4000 in plan, 5000 along it; the wall
  // is 4000 long in plan.
  AddNode(1000001, 0.0f, 0.0f, 0.0f);
  AddNode(1000002, 4000.0f, 0.0f, 0.0f);
  AddNode(1000003, 4000.0f, 0.0f, 6000.0f);
  AddNode(1000004, 0.0f, 0.0f, 3000.0f);
  AddLine(1000050, 1000004, 1000003);
  CPWA wall;
  wall.id = 1000040;
  wall.floor = 1;
  wall.corners = {1000001, 1000002, 1000003, 1000004};
  wall.boundary = {1000050};
  // Each case holds a point load at half the line's length (negative: a share of it along the
  // line) and a load spread over the whole line (negative: a share of its plan), in turn.
  const auto point = [this](int loadCase) { return AddLineLoad(loadCase, 1, {{-0.5f, 30.0f}}); };
  const auto spread = [this](int loadCase) { return AddLineLoad(loadCase, 3, {{0.0f, 12.0f}, {-1.0f, 12.0f}}); };
  wall.lineLoads[1000050] = {{1, point(1)}, {1, spread(1)}, {2, spread(2)}, {2, point(2)}};
  store.AddWall(wall);
  numbering.PartNumberMap[1000040] = 3;
  store.loads.usedCases = {1, 2};
  // P = 0.5 × 5 m from the line's start, which is the wall's first corner in plan; FU = 12 × 4 m / 4 m.
  EXPECT_EQ(Loads(), Crlf("\n*USE-STLD LCID=1\n*WALLLOAD\n3 DIR=GZ F=30 P=2.5 G=0\n3 DIR=GZ FU=12 G=0\n"
                          "\n*USE-STLD LCID=2\n*WALLLOAD\n3 DIR=GZ FU=12 G=0\n3 DIR=GZ F=30 P=2.5 G=0\n"));
}

}  // namespace

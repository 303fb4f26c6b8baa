// Soil springs, support springs, two-node springs and the penalty elements at wall corners.
#include "FeaTestSupport.h"

#include "building/Parameters.h"
#include "model/Beam.h"
#include "model/BeamElement.h"
#include "model/CPSect.h"
#include "model/Wall.h"
#include "model/solid/SupSolid.h"

#include <memory>

namespace {

using kvqtest::Crlf;

class SpringsTest : public kvqtest::FeaTest {
 protected:
  SpringsTest() { CurrentAnalysisData = &store; }
  ~SpringsTest() override { CurrentAnalysisData = nullptr; }

  CPJD& Node(int id, float x = 0, float y = 0, float z = 0) {
    numbering.NodeNumberMap[id] = id;
    CPJD& node = AddNode(id, x, y, z);
    node.constructionStage = 1;
    return node;
  }
  // A basement wall with soil on it, meshed with two points of the stiffnesses given and an inner
  // point that is no node.
  CPWA& SoilWall(int32_t first, int32_t second, std::array<int32_t, 3> direction) {
    Node(1000001);
    Node(1000002);
    CPWA wall;
    wall.id = 1000030;
    wall.soilSide = 1;
    wall.mesh = std::make_shared<CPSup>();
    wall.mesh->springDirection = direction;
    wall.mesh->points = {{1000001, 0, 0, 0, 0, first}, {1000002, 0, 0, 0, 0, second}, {0, 0, 0, 0, 0, 5}};
    store.AddWall(wall);
    return *store.walls.Find(1000030);
  }
};

TEST_F(SpringsTest, SoilSpringsOnlyWithTheirParameterAndNeverInTheStiffnessFile) {
  SoilWall(25, 0, {1, 0, 0});  // the second point has no stiffness
  EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaSprings), "");
  kvqSetPvel(1016, 101602);
  EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaSprings),
            Crlf("\n*SPRING\n1 T=COMPRESS N=1000001,0 K=25 DIR=1,0,0 G=C1 L=1 TWR=1\n"));
  writer.writingStiffFile = 1;
  EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaSprings), "");
}

TEST_F(SpringsTest, AMeshWithoutSpringDirectionHasNoSoilSpringsAndASolidWallUsesItsSpringTable) {
  kvqSetPvel(1016, 101602);
  CPWA& wall = SoilWall(25, 30, {0, 0, 0});
  EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaSprings), "");
  wall.solid = std::make_shared<CPSupSolid>();
  wall.solid->workMap[1000002] = {7.0f, 0.0f, -1.0f, 0.0f};
  EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaSprings),
            Crlf("\n*SPRING\n1 T=COMPRESS N=1000002,0 K=7 DIR=0,-1,0 G=C1 L=1 TWR=1\n"));
}

TEST_F(SpringsTest, SupportSpringsActAlongTheNodesAxesAndTwoNodeSpringsFollow) {
  Node(1000001);
  store.nodeSprings[1000001] = {1000, 0, 0, 0, 0, 0.0005};  // the last is below 0.001
  CPJD& turned = Node(1000002);
  turned.constructionStage = 0;
  turned.replacementNode = 1000003;  // takes its master's stage
  Node(1000003).constructionStage = 4;
  store.nodeAxes[1000002] = {0, 2, 0, -1, 0, 0};  // x along y, y along -x: z stays up
  store.nodeSprings[1000002] = {0, 0, 300, 0, 0, 50};
  Node(1000004);
  store.nodeConstraints[1000004] = {1000001, 0, 0, 0, 0, 0, 0, 0};  // tied: no springs
  store.nodeSprings[1000004] = {5, 5, 5, 5, 5, 5};
  store.edgeValues[{1000001, 1000003}] = 12.5f;
  EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaSprings), Crlf("\n*SPRING\n"
                                                      "1 T=0 N=1000001,0 K=1000 DIR=1,0,0 G=C1 L=1 TWR=1\n"
                                                      "2 T=0 N=1000002,0 K=300 DIR=0,0,1 G=C4 L=1 TWR=1\n"
                                                      "3 T=1 N=1000002,0 K=50 DIR=0,0,1 G=C4 L=1 TWR=1\n"
                                                      "4 T=0 N=1000001,1000003 K=12.5 G=C1 L=1 TWR=1\n"));
}

TEST_F(SpringsTest, TheStiffnessFileDropsSupportSpringsAtTheNodesItFixes) {
  Node(1000001).kind = kSupportNode;
  Node(1000002).kind = kSupportNode;
  store.nodeSprings[1000001] = {10, 0, 0, 0, 0, 0};
  store.nodeSprings[1000002] = {20, 0, 0, 0, 0, 0};
  CPBeamEle& element = store.beamElements.FindOrInsert(1000101);
  element.id = 1000101;
  element.nodeI = 1000001;
  element.nodeJ = 1000009;
  CPBE beam;
  beam.id = 1000100;
  beam.numberOnFloor = -1;  // made by the generation
  beam.segments = {&element};
  store.AddBeam(beam);
  writer.writingStiffFile = 1;
  EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaSprings), Crlf("\n*SPRING\n1 T=0 N=1000002,0 K=20 DIR=1,0,0 G=C1 L=1 TWR=1\n"));
}

class PenaltyTest : public SpringsTest {
 protected:
  PenaltyTest() {
    CPMat& concrete = store.materials[1];
    concrete.id = 1;
    concrete.kind = CPMat::kUserDefined;
    concrete.properties = {2.5, 25, 30000, 0.2, 1e-5};  // E = 30000 N/mm²
  }
  // A 200 mm wall from x = 0 to 6000, 800 mm high, with a beam of depth framing into its top-i
  // corner.
  CPWA& Wall(float depth) {
    Node(1000001, 0, 0, 0);
    Node(1000002, 6000, 0, 0);
    Node(2000003, 6000, 0, 800).floor = 2;
    Node(2000004, 0, 0, 800).floor = 2;
    Node(2000005, -4000, 0, 800).floor = 2;
    CPSect& section = store.sections[1];
    section.id = 1;
    section.kind = CPSect::kBeam;
    section.override = std::make_shared<geSect>(geShape(kShapeRect, {250, depth}));
    BeamOn(2000050, 2000005, 2000004);
    numbering.PartNumberMap[2000030] = 7;
    return ConcreteWall(2000030, 1, {1000001, 1000002, 2000003, 2000004});
  }
  // A beam of section 1 on a grid line of its own id from node i to node j.
  void BeamOn(int lineId, int nodeI, int nodeJ) {
    CPWG& line = store.gridLines[lineId];
    line.id = lineId;
    line.nodeI = nodeI;
    line.nodeJ = nodeJ;
    CPBE beam;
    beam.id = lineId;
    beam.gridLine = &line;
    beam.section = &store.sections.at(1);
    store.AddBeam(beam);
  }
  // A 200 mm wall of material 1 in stage 2 over its corners bottom-i, bottom-j, top-j, top-i.
  CPWA& ConcreteWall(int id, int number, std::array<int32_t, 4> corners, std::vector<int32_t> boundary = {}) {
    CPWA wall;
    wall.id = id;
    wall.numberOnFloor = number;
    wall.constructionStage = 2;
    wall.thickness = 200;
    wall.material = &store.materials.at(1);
    wall.corners = corners;
    wall.boundary = std::move(boundary);
    store.AddWall(wall);
    return *store.walls.Find(id);
  }
};

TEST_F(PenaltyTest, ABeamAtATopCornerTiesItToTheOtherTopCornerAndTheCornerBelow) {
  Wall(600);
  // K = 30000 · 7 · 1000 · 600 · 200 · 1e-6; X = 0.7 · 0.6 = 0.42, but at most half the 0.8 m height.
  EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaPenalty),
            Crlf("\n*PENALTY\n1\tT=0 N=2000004,2000003,1000001 K=2.52e+07 X=0.4 WID=7 L=2 TWR=1 G=C2\n"));
}

TEST_F(PenaltyTest, ACurvedWallTiesEachTopCornerToItsNeighbourAlongTheTopAndEachWallToItsOwnPart) {
  Wall(600);
  // A second wall, 800 mm high, curving about (0, 0) from top-i at (4000, 0) over its top node 2000106
  // to top-j at (0, 4000), with a beam of depth 600 framing into each top corner; it has no part.
  Node(1000101, 4000, 0, 0);
  Node(1000102, 0, 4000, 0);
  Node(2000103, 0, 4000, 800).floor = 2;
  Node(2000104, 4000, 0, 800).floor = 2;
  Node(2000106, 2828, 2828, 800).floor = 2;
  Node(2000109, 0, 0, 800).floor = 2;
  Node(2000107, 8000, 0, 800).floor = 2;
  Node(2000108, 0, 8000, 800).floor = 2;
  const auto line = [this](int id, int nodeI, int nodeJ, int centre) {
    CPWG& added = AddLine(id, nodeI, nodeJ);
    added.arcCentre = centre;
    return id;
  };
  ConcreteWall(
      2000130, 2, {1000101, 1000102, 2000103, 2000104},
      {line(1000150, 1000101, 1000102, 0), line(2000151, 1000102, 2000103, 0), line(2000152, 2000103, 2000106, 2000109),
       line(2000153, 2000106, 2000104, 2000109), line(2000154, 2000104, 1000101, 0)});
  BeamOn(2000155, 2000107, 2000104);
  BeamOn(2000156, 2000108, 2000103);
  EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaPenalty),
            Crlf("\n*PENALTY\n1\tT=0 N=2000004,2000003,1000001 K=2.52e+07 X=0.4 WID=7 L=2 TWR=1 G=C2\n"
                 "2\tT=0 N=2000104,2000106,1000101 K=2.52e+07 X=0.4 WID=0 L=2 TWR=1 G=C2\n"
                 "3\tT=0 N=2000103,2000106,1000102 K=2.52e+07 X=0.4 WID=0 L=2 TWR=1 G=C2\n"));
}

TEST_F(PenaltyTest, AShallowBeamSetsTheLengthAndAHingedEndOrAnUnhostedOrSolidWallGivesNone) {
  CPWA& wall = Wall(400);
  EXPECT_NE(Section(&kvq::output::FeaWriter::WriteFeaPenalty).find(" K=1.68e+07 X=0.28 "), std::string::npos);
  store.beams.Find(2000050)->endCodeJ = 1;
  EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaPenalty), "");
  store.beams.Find(2000050)->endCodeJ = 0;
  wall.numberOnFloor = -1;
  EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaPenalty), "");
  wall.numberOnFloor = 1;
  wall.solid = std::make_shared<CPSupSolid>();
  EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaPenalty), "");
}

// Beams of other depths around the wall: at each top corner the deepest beam ending there without
// a hinge counts, a hinged end at a corner and a deeper beam between nodes that are no corner do
// not. K = 30000 · 7 · 1000 · depth · 200 · 1e-6; X = 0.7 · depth, at most half the 0.8 m height.
TEST_F(PenaltyTest, EachTopCornerTakesTheDeepestBeamEndingThereWithoutAHinge) {
  Wall(400);
  Node(2000006, -4000, 3000, 800).floor = 2;
  Node(2000007, 10000, 0, 800).floor = 2;
  const auto addBeam = [this](int id, int from, int to, float depth, int endCodeJ) {
    CPSect& section = store.sections[id];
    section.id = id;
    section.kind = CPSect::kBeam;
    section.override = std::make_shared<geSect>(geShape(kShapeRect, {250, depth}));
    CPWG& line = store.gridLines[id];
    line.id = id;
    line.nodeI = from;
    line.nodeJ = to;
    CPBE beam;
    beam.id = id;
    beam.gridLine = &line;
    beam.section = &section;
    beam.endCodeJ = endCodeJ;
    store.AddBeam(beam);
  };
  addBeam(2000060, 2000006, 2000004, 800, 1);    // hinged at the top-i corner
  addBeam(2000070, 2000007, 2000003, 900, 0);    // the top-j corner's only beam
  addBeam(2000080, 2000005, 2000006, 1000, 0);   // no corner at either end
  addBeam(2000090, 2000007, 2000003, 500, 0);    // shallower at the top-j corner
  EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaPenalty),
            Crlf("\n*PENALTY\n1\tT=0 N=2000004,2000003,1000001 K=1.68e+07 X=0.28 WID=7 L=2 TWR=1 G=C2\n"
                 "2\tT=0 N=2000003,2000004,1000002 K=3.78e+07 X=0.4 WID=7 L=2 TWR=1 G=C2\n"));
}

}  // namespace

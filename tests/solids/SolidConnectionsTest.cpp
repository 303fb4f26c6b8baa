// Connecting solids to the model: beam ends restrained to the solid column they meet (each node
// once, however often the passes run), a shell wall standing on a solid column tied into it, and a
// wall column made of a solid and a shell wall dropped with a warning.
#include "SolidTestModel.h"

#include "generation/driver/CPProcSS.h"
#include "generation/solids/SolidStepTables.h"
#include "model/Beam.h"
#include "model/Column.h"
#include "model/Node.h"
#include "model/Wall.h"

using namespace kvq::model;
using namespace solidtest;

namespace {

// A 600 × 600 solid column under node 1000001 (0, 0, 3000): two bricks, 3000 to 2400 and 2400 to
// 0, nodes 1000101 + 4 × layer + corner (corners from (−300, −300) counter-clockwise).
class SolidConnectionsTest : public ::testing::Test {
 protected:
  // The column is left out of the model's store here. A test that needs it stored adds it and then
  // registers the pointer from Find, because the tables hold plain pointers to whichever record
  // they were given.
  void SetUp() override {
    model.AddNode(1000001, 0, 0, 3000);
    model.AddNode(1000011, 0, 0, 0);
    const std::array<std::array<float, 2>, 4> corners{{{-300, -300}, {300, -300}, {300, 300}, {-300, 300}}};
    const std::array<float, 3> levels{3000, 2400, 0};
    for (int layer = 0; layer < 3; ++layer)
      for (int c = 0; c < 4; ++c) model.AddNode(Corner(layer, c), corners[c][0], corners[c][1], levels[layer]);
    model.PlaceColumn(column, 1000001, 1000001, 1000001, 1000011);
    column.solid = std::make_shared<CPSupSolid>();
    CPSupSolid& solid = *column.solid;
    // Each brick lists its upper four corners first, then the four below them, so the first brick
    // is 1000101 to 1000104 over 1000105 to 1000108. The two bricks share the middle layer's
    // nodes.
    for (int layer = 0; layer < 2; ++layer)
      solid.bricks.push_back({Corner(layer, 0), Corner(layer, 1), Corner(layer, 2), Corner(layer, 3),
                              Corner(layer + 1, 0), Corner(layer + 1, 1), Corner(layer + 1, 2), Corner(layer + 1, 3)});
    solid.faces.emplace(kSolidStartFace,
                        std::vector<SolidFace>{{Corner(0, 0), Corner(0, 1), Corner(0, 2), Corner(0, 3)}});
    solid.faces.emplace(kSolidEndFace,
                        std::vector<SolidFace>{{Corner(2, 0), Corner(2, 1), Corner(2, 2), Corner(2, 3)}});
    // Side k runs from corner k to corner k + 1, and the remainder by 4 closes side 3 back to
    // corner 0. Each side gets one list under kind 2 + side with the upper brick's face first;
    // side 1 joins corners 1 and 2, which is the plane x = 300.
    for (int side = 0; side < 4; ++side) {
      std::vector<SolidFace> faces;
      for (int layer = 0; layer < 2; ++layer)
        faces.push_back({Corner(layer, side), Corner(layer, (side + 1) % 4), Corner(layer + 1, (side + 1) % 4),
                         Corner(layer + 1, side)});
      solid.faces.emplace(2 + side, faces);
    }
    tables.Register(1000001, &column);
    tables.Register(1000011, &column);
  }
  // Layer 0 is the top and layer 2 the foot, so Corner(1, 2) is 1000101 + 4 + 2 = 1000107.
  static int32_t Corner(int layer, int corner) { return 1000101 + 4 * layer + corner; }

  // A beam solid whose only face is its end face (kind) at plan x, 300 wide and 600 deep under the
  // column's top; its nodes are first, first + 1, ...
  void SolidBeam(CPBE& beam, int32_t id, int32_t nodeI, int32_t nodeJ, int32_t kind, float x, int32_t first) {
    beam.id = id;
    beam.floor = 1;
    beam.gridLine = model.AddLine(id, nodeI, nodeJ);
    beam.solid = std::make_shared<CPSupSolid>();
    // The pairs are y and z, since x is the same for the whole face. At 300 wide the face lies
    // inside the column's 600, and its depth from 3000 to 2400 matches the upper brick exactly.
    const std::array<std::array<float, 2>, 4> face{{{-150, 3000}, {150, 3000}, {150, 2400}, {-150, 2400}}};
    SolidFace nodes{};
    for (int k = 0; k < 4; ++k) {
      model.AddNode(first + k, x, face[k][0], face[k][1]);
      nodes[k] = first + k;
    }
    beam.solid->faces.emplace(kind, std::vector<SolidFace>{nodes});
    // The tables now point at the caller's beam object, so a test that stores the beam has to swap
    // these pointers for the stored record.
    tables.Register(nodeI, &beam);
    tables.Register(nodeJ, &beam);
  }

  SolidModel model;
  CPProcSS pipeline{&model.Store()};
  CPCL column;
  kvq::gen::SolidStepTables tables;
};

TEST_F(SolidConnectionsTest, TwoBeamsMeetingOnASolidColumnRestrainEachEndNodeOnce) {
  model.AddNode(1000002, 6000, 0, 3000);
  model.AddNode(1000003, -6000, 0, 3000);
  CPBE east, west;
  // The east beam starts at the column's node and the west beam ends there, so one meets the
  // column with its start face and the other with its end face.
  SolidBeam(east, 1000401, 1000001, 1000002, kSolidStartFace, 300, 1000301);
  SolidBeam(west, 1000402, 1000003, 1000001, kSolidEndFace, -300, 1000311);
  model.Store().AddBeam(east);
  model.Store().AddBeam(west);
  // Looping by reference to the pointer changes the table entries themselves: each address of a
  // local beam is replaced by that of its stored record, while the column's entries stay as they
  // are.
  for (int32_t node : {1000001, 1000002, 1000003}) {
    auto& members = tables.nodeMembers[node];
    for (CPGJ*& member : members)
      if (member == &east)
        member = model.Store().beams.Find(1000401);
      else if (member == &west)
        member = model.Store().beams.Find(1000402);
  }

  kvq::gen::ConnectSolids(pipeline, tables);
  // This is a copy, not a reference, so it still holds the first run's result when the second run
  // is compared with it.
  const auto restraints = model.Store().surfaceRestraints;
  ASSERT_EQ(restraints.size(), 8u);
  // Each end node lies on the column side facing its beam: x = 300 is side 1, x = −300 side 3.
  EXPECT_EQ(restraints.at(1000301), (SolidFace{Corner(0, 1), Corner(0, 2), Corner(1, 2), Corner(1, 1)}));
  // Side 3 wraps round, hence corner 3 before corner 0. Layers 0 and 1 are expected because the
  // beam's nodes lie between 3000 and 2400, on the upper brick.
  EXPECT_EQ(restraints.at(1000311), (SolidFace{Corner(0, 3), Corner(0, 0), Corner(1, 0), Corner(1, 3)}));
  for (const auto& [node, face] : restraints)
    for (int32_t corner : face) EXPECT_TRUE(corner >= Corner(0, 0) && corner <= Corner(2, 3)) << node;

  kvq::gen::ConnectSolids(pipeline, tables);
  EXPECT_EQ(model.Store().surfaceRestraints, restraints);
}

TEST_F(SolidConnectionsTest, AShellWallStandingOnASolidColumnIsTiedIntoIt) {
  model.AddNode(1000002, 6000, 0, 3000);
  model.AddNode(1000050, 200, 0, 3000);  // a mesh node of the wall's bottom over the column
  model.AddNode(1000021, 0, 0, 6000);
  model.AddNode(1000022, 6000, 0, 6000);
  CPWA wall;
  wall.id = 2000001;
  wall.floor = 2;
  wall.corners = {1000001, 1000002, 1000022, 1000021};
  const std::array<std::array<int32_t, 2>, 4> sides{
      {{1000001, 1000002}, {1000002, 1000022}, {1000022, 1000021}, {1000021, 1000001}}};
  for (int k = 0; k < 4; ++k) {
    model.AddLine(2000501 + k, sides[k][0], sides[k][1]);
    wall.boundary.push_back(2000501 + k);
  }
  model.Store().AddWall(wall);
  model.Store().AddColumn(column);
  CPCL* stored = model.Store().columns.Find(1000001);
  // SetUp registered the fixture's own column object. Those entries must go, otherwise the ties
  // could be written to that object instead of the stored record checked below.
  tables.nodeMembers.clear();
  tables.Register(1000001, stored);
  // The wall's bottom line is divided at 1000050, so the pass has three nodes to consider: x = 0
  // and x = 200 lie within the column's half width of 300, x = 6000 does not.
  pipeline.memberDivisionNodes[2000501] = {1000001, 1000050, 1000002};

  kvq::gen::ConnectSolids(pipeline, tables);
  const auto& links = stored->solid->nodeSets;
  // The set holds element numbers counted from 1. Only the upper brick touches the wall's bottom
  // at z = 3000, so brick 2 is absent.
  EXPECT_EQ(links.at(1000050), (std::set<int32_t>{1}));
  EXPECT_EQ(links.at(1000001), (std::set<int32_t>{1}));
  EXPECT_FALSE(links.count(1000002));  // the wall's far corner lies outside the column
}

TEST_F(SolidConnectionsTest, TheElementsOfASolidWallWithAnOpeningGoToItsPiersAndBands) {
  model.AddNode(1000031, 0, 1000, 0);
  model.AddNode(1000032, 6000, 1000, 0);
  model.AddNode(1000033, 6000, 1000, 3000);
  model.AddNode(1000034, 0, 1000, 3000);
  CPWA wall;
  wall.id = 1000701;
  wall.floor = 1;
  wall.corners = {1000031, 1000032, 1000033, 1000034};
  // The opening spans 2000 to 4000 along the wall and 900 to 2100 in height. Of the brick centres
  // below, x = 1000 and x = 5000 fall to either side of it, while x = 3000 falls under it at z =
  // 400 and over it at z = 2500.
  wall.openingStart = 2000;
  wall.openingWidth = 2000;
  wall.openingSill = 900;
  wall.openingHeight = 1200;
  wall.wallColumnKeys = {11, 12};
  wall.wallBeamKeys1[0] = 13;  // the band above the opening
  wall.wallBeamKeys2[0] = 14;  // the band below it
  wall.solid = std::make_shared<CPSupSolid>();
  // Bricks around the given centres: beside the opening on each side, under it and over it.
  const std::array<std::array<float, 2>, 4> centres{{{1000, 1500}, {5000, 1500}, {3000, 400}, {3000, 2500}}};
  int32_t id = 1000801;
  for (const auto& [x, z] : centres) {
    SolidBrick brick{};
    for (int c = 0; c < 8; ++c) {
      // The bits of c choose the signs, giving a 100 mm cube about the centre: c = 5 is +50 in x,
      // −50 in y and −50 in z.
      model.AddNode(id, x + (c % 2 ? 50.0f : -50.0f), 1000 + (c % 4 < 2 ? -50.0f : 50.0f),
                    z + (c < 4 ? 50.0f : -50.0f));
      brick[c] = id++;
    }
    wall.solid->bricks.push_back(brick);
  }
  model.Store().AddWall(wall);
  // Indexing creates the empty records that the pass is to fill.
  for (int32_t key : {11, 12}) model.Store().wallColumns[key];
  for (int32_t key : {13, 14}) model.Store().wallBeams[key];

  kvq::gen::ConnectSolids(pipeline, tables);
  // A record that received no elements has a null list, which reads here as an empty vector, so a
  // missing assignment fails the comparison instead of crashing.
  auto elements = [](const auto& record) {
    std::vector<int32_t> out;
    if (record.solidElements)
      for (const WallElementRef& ref : *record.solidElements) out.push_back(ref.element);
    return out;
  };
  EXPECT_EQ(elements(model.Store().wallColumns.at(11)), (std::vector<int32_t>{1}));
  EXPECT_EQ(elements(model.Store().wallColumns.at(12)), (std::vector<int32_t>{2}));
  EXPECT_EQ(elements(model.Store().wallBeams.at(14)), (std::vector<int32_t>{3}));
  EXPECT_EQ(elements(model.Store().wallBeams.at(13)), (std::vector<int32_t>{4}));
}

TEST_F(SolidConnectionsTest, AColumnOnABaseNodeStandsOnItsBottomFaceOrIsTiedToARestrainedBase) {
  model.Store().nodes.at(1000011).kind = kSupportNode;
  model.Store().AddColumn(column);
  tables.nodeMembers.clear();
  tables.Register(1000001, model.Store().columns.Find(1000001));
  tables.Register(1000011, model.Store().columns.Find(1000001));
  kvq::gen::ConnectSolids(pipeline, tables);
  for (int c = 0; c < 4; ++c) {
    EXPECT_EQ(model.Store().nodes.at(Corner(2, c)).kind, kSupportNode) << c;
    EXPECT_EQ(model.Store().nodes.at(Corner(2, c)).replacementNode, 0) << c;
    // The kind is put back to free so that the second run cannot pass or fail on what the first
    // one left behind.
    model.Store().nodes.at(Corner(2, c)).kind = kFreeNode;
  }

  // With a constraint record on the base node the outcome changes: the bottom corners stay free
  // and each names 1000011 as its replacement node, where before they became supports themselves.
  model.Store().nodeConstraints[1000011] = {0, 0, 1, 1, 1, 1, 1, 1};
  kvq::gen::ConnectSolids(pipeline, tables);
  for (int c = 0; c < 4; ++c) {
    EXPECT_EQ(model.Store().nodes.at(Corner(2, c)).kind, kFreeNode) << c;
    EXPECT_EQ(model.Store().nodes.at(Corner(2, c)).replacementNode, 1000011) << c;
  }
}

TEST_F(SolidConnectionsTest, AWallColumnOfASolidAndAShellWallIsDroppedWithAWarning) {
  for (auto [id, solid] : {std::pair{1000601, true}, std::pair{1000602, false}}) {
    CPWA wall;
    wall.id = id;
    wall.floor = 1;
    wall.numberOnFloor = id - 1000600;
    // Both ends of both walls name wall column 7, so the checks can tell whether only the end
    // listed in a piece is cleared.
    wall.wallColumnKeys = {7, 7};
    if (solid)
      wall.solid = std::make_shared<CPSupSolid>();
    else
      wall.mesh = std::make_shared<CPSup>();
    model.Store().AddWall(wall);
  }
  WallColumnRecord& record = model.Store().wallColumns[7];
  // The second number of a piece picks the wall's end, counted from 1: {1000601, 1} clears the
  // first key of that wall and {1000602, 2} the second key of the other. The reference is not used
  // after the run, which removes this entry.
  record.wallPieces = {{1000601, 1}, {1000602, 2}};
  model.Store().wallColumns[8].wallPieces = {{1000602, 0}};  // shells only: kept

  kvq::gen::ConnectSolids(pipeline, tables);
  EXPECT_FALSE(model.Store().wallColumns.count(7));
  EXPECT_TRUE(model.Store().wallColumns.count(8));
  EXPECT_EQ(model.Store().walls.Find(1000601)->wallColumnKeys, (std::array<int32_t, 2>{0, 7}));
  EXPECT_EQ(model.Store().walls.Find(1000602)->wallColumnKeys, (std::array<int32_t, 2>{7, 0}));
  ASSERT_EQ(model.log.warnings.size(), 1u);
  // The text sought reads floor 1, number 1, which are the numbers given to the solid wall
  // 1000601.
  EXPECT_NE(model.log.warnings[0].find(L"1层1号"), std::wstring::npos) << model.log.warnings[0];
}

}  // namespace

// Rafts, foundation beams and free joints: raft pieces as slabs on the floor below with haunches
// where the shifted host grid lies inside the raft, foundation beams under their members' joints,
// and joints that only a node definition makes nodes of.
#include "LoadingFixture.h"

#include "model/CPLoad.h"
#include "model/CPMat.h"
#include "model/Slab.h"
#include "specrecords/SpecialDefinitions.h"

using namespace loadingtest;

namespace {

// A 500 mm raft 1 m below the frame's base under its whole bay, with a dead load of 10 kN/m² and a
// live load too small to count.
json RaftFrame() {
  json document = FrameDocument(1);
  document["standardFloors"][0]["rafts"] = {{{"thickness", 500},
                                             {"elevation", -1.0},
                                             {"pieces",
                                              {{{"outline", {{0, 0}, {6000, 0}, {6000, 6000}, {0, 6000}}},
                                                {"values", {1, 2, 3, 4}},
                                                {"loads", {{1, 10.0}, {2, 0.0005}}}}}}}};
  return document;
}

class Foundations : public LoadingTest {};

TEST_F(Foundations, ARaftPieceIsASlabOnTheFloorBelow) {
  Load(RaftFrame());
  const CPSB* raft = store.slabs.Find(1);
  ASSERT_NE(raft, nullptr);
  EXPECT_EQ(raft->floor, 0);
  EXPECT_EQ(raft->slabKind, 3);
  EXPECT_EQ(raft->thickness, 500);
  EXPECT_FLOAT_EQ(raft->deadPressure, 5.0f);  // first value plus fourth
  EXPECT_FLOAT_EQ(raft->livePressure, 2.0f);
  EXPECT_FLOAT_EQ(raft->specialValue, 3.0f);
  ASSERT_NE(raft->material, nullptr);
  EXPECT_EQ(raft->material->kind, CPMat::kConcrete);
  EXPECT_FLOAT_EQ(raft->material->concreteGrade, 40.0f);
  ASSERT_EQ(raft->boundary.size(), 4u);
  for (const int32_t line : raft->boundary) {
    const CPWG* edge = store.FindGridLine(line);
    ASSERT_NE(edge, nullptr);
    EXPECT_FLOAT_EQ(Node(edge->nodeI).z, -500.0f);  // base 0 - 1000 + 500
    EXPECT_EQ(Node(edge->nodeI).floor, 0);
  }
  ASSERT_NE(raft->loads, nullptr);
  ASSERT_EQ(raft->loads->size(), 1u);
  EXPECT_EQ(raft->loads->front().loadCase, 1);
  EXPECT_FLOAT_EQ(raft->loads->front().load->values[0], 10.0f);
  EXPECT_EQ(store.wallOffsets.count(1), 0u);
}

// Two pieces of one raft under loads of 10 and 25 kN/m² in one case keep their own values: the load
// store must tell the two pressures apart.
TEST_F(Foundations, RaftPiecesKeepTheirOwnPressures) {
  json document = RaftFrame();
  json& pieces = document["standardFloors"][0]["rafts"][0]["pieces"];
  pieces[0]["outline"] = {{0, 0}, {3000, 0}, {3000, 6000}, {0, 6000}};
  pieces[0]["loads"] = {{1, 10.0}};
  pieces.push_back({{"outline", {{3000, 0}, {6000, 0}, {6000, 6000}, {3000, 6000}}},
                    {"values", {1, 2, 3, 4}},
                    {"loads", {{1, 25.0}}}});
  Load(document);
  const float expected[] = {10.0f, 25.0f};
  for (int number = 1; number <= 2; ++number) {
    const CPSB* raft = store.slabs.Find(number);
    ASSERT_NE(raft, nullptr) << number;
    ASSERT_NE(raft->loads, nullptr) << number;
    ASSERT_EQ(raft->loads->size(), 1u) << number;
    EXPECT_EQ(raft->loads->front().load->direction, 1) << number;  // vertical
    EXPECT_FLOAT_EQ(raft->loads->front().load->values[0], expected[number - 1]) << number;
  }
}

TEST_F(Foundations, RaftHaunchesWhereTheShiftedGridLiesInside) {
  json document = RaftFrame();
  // Grid 1101 runs along y = 0 in +x: its left side is inside the raft, its right side outside.
  AddArrayProperty(document, 1101, "RaftjyL", {300, 400});
  AddArrayProperty(document, 1101, "RaftjyR", {300, 400});
  // Grid 1103 runs along x = 0 in +y: its right side is inside; a zero width makes no haunch.
  AddArrayProperty(document, 1103, "RaftjyL", {0, 400});
  AddArrayProperty(document, 1103, "RaftjyR", {250, 350});
  Load(document);
  const CPSB* raft = store.slabs.Find(1);
  ASSERT_NE(raft, nullptr);
  ASSERT_EQ(store.wallOffsets.count(1), 1u);
  const auto& haunches = store.wallOffsets.at(1);
  ASSERT_EQ(haunches.size(), 2u);
  EXPECT_EQ(haunches[0].gridLine, raft->boundary[0]);  // (0, 0) to (6000, 0)
  EXPECT_FLOAT_EQ(haunches[0].width, 300.0f);
  EXPECT_FLOAT_EQ(haunches[0].height, 400.0f);
  EXPECT_EQ(haunches[1].gridLine, raft->boundary[3]);  // (0, 6000) back to (0, 0)
  EXPECT_FLOAT_EQ(haunches[1].width, 250.0f);
  EXPECT_FLOAT_EQ(haunches[1].height, 350.0f);
}

TEST_F(Foundations, FoundationBeamsLieUnderTheirMembersJoints) {
  json document = FrameDocument(1);
  document["foundationBeamDefs"] = {{{"values", {400, 800, 400, 0, 0, 0, 7}}}};
  auto& floor = document["standardFloors"][0];
  // Beam 1305 runs 30 mm from joint 1001: both ends of a foundation beam under it fall on one node.
  floor["joints"].push_back({{"id", 1005}, {"x", 30}, {"y", 0}});
  floor["grids"].push_back({{"id", 1105}, {"i", 1}, {"j", 5}});
  floor["beams"].push_back({{"id", 1305}, {"sect", 1}, {"grid", 5}});
  floor["foundationBeams"] = {{{"key", 7}, {"member", 1305}, {"elevation", -1.5}, {"value", 100}},
                              {{"key", 7}, {"member", 1301}, {"elevation", -1.5}, {"value", 2000}}};
  Load(document);
  std::vector<const CPBE*> found;
  for (const auto& [id, beam] : store.beams)
    if (beam.numberOnFloor < 0) found.push_back(&beam);
  ASSERT_EQ(found.size(), 1u);
  const CPBE& beam = *found[0];
  EXPECT_EQ(beam.numberOnFloor, -2);
  EXPECT_EQ(beam.floor, 0);
  EXPECT_EQ(beam.hostEntityId, 0);
  EXPECT_FLOAT_EQ(beam.extraValue, 2000.0f);
  ASSERT_NE(beam.material, nullptr);
  EXPECT_FLOAT_EQ(beam.material->concreteGrade, 40.0f);
  // Under joints 1001 (0, 0) and 1002 (6000, 0): -1500 + the section's 800.
  const CPJD& i = Node(beam.gridLine->nodeI);
  const CPJD& j = Node(beam.gridLine->nodeJ);
  EXPECT_FLOAT_EQ(i.x, 0.0f);
  EXPECT_FLOAT_EQ(j.x, 6000.0f);
  EXPECT_FLOAT_EQ(i.z, -700.0f);
  EXPECT_FLOAT_EQ(j.z, -700.0f);
}

TEST_F(Foundations, AJointConstrainedToAMasterGetsANodeOfItsOwn) {
  json document = FrameDocument(1);
  document["standardFloors"][0]["joints"].push_back({{"id", 1005}, {"x", 3000}, {"y", 3000}});
  Install(document);
  SpecialDefine::SNode slave;
  slave.constraintPartner = 1001;
  PutSNode(1005, slave);
  CPProcSS pipeline(&store);
  pipeline.LoadModel();
  const CPJD& node = Node(FloorId(1, 5));
  EXPECT_EQ(node.hostEntityId, 1005);
  EXPECT_FLOAT_EQ(node.x, 3000.0f);
  EXPECT_FLOAT_EQ(node.z, 3600.0f);
  // A joint without a definition and without members gets none.
  document["standardFloors"][0]["joints"].push_back({{"id", 1006}, {"x", 1000}, {"y", 3000}});
  CPDataSS other;
  Load(document, other);
  EXPECT_EQ(other.FindNode(FloorId(1, 6)), nullptr);
}

TEST_F(Foundations, OnASpatialFloorARestrainedJointGetsANode) {
  json document = FrameDocument(1);
  document["standardFloors"][0]["hostId"] = -1;
  document["standardFloors"][0]["joints"].push_back({{"id", 1005}, {"x", 3000}, {"y", 3000}});
  Install(document);
  SpecialDefine::SNode restrained;
  restrained.dofFlags = {1, 1, 1, 0, 0, 0};
  PutSNode(1005, restrained);
  CPProcSS pipeline(&store);
  pipeline.LoadModel();
  const CPJD& node = Node(FloorId(1, 5));
  EXPECT_EQ(node.hostEntityId, 1005);
  // The definition goes to a node of its own tied to the joint's node (a free end may not keep it).
  int tied = 0;
  for (const auto& [id, constraint] : store.nodeConstraints) {
    if (constraint[0] != FloorId(1, 5)) continue;
    ++tied;
    EXPECT_EQ((std::vector<int32_t>(constraint.begin() + 2, constraint.end())),
              (std::vector<int32_t>{1, 1, 1, 0, 0, 0}));
  }
  EXPECT_EQ(tied, 1);
}

}  // namespace

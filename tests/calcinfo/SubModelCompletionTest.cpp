// Completing a sub-model store: what its members reference is copied, the node tables keep only
// the nodes it holds, wall records go along only with all their walls, and the main store stays
// as it was.
#include "SubModelFixture.h"

#include "generation/submodels/SubModels.h"
#include "model/CPMat.h"
#include "model/CPSect.h"
#include "model/Wall.h"

using namespace calcinfotest;

namespace {

class SubModelCompletionTest : public SubModelTest {
 public:
  // A wall of the main store on floor 1 between two base nodes and two floor-1 nodes.
  CPWA& WallOf(int32_t id, std::array<int32_t, 4> corners) {
    CPWA& wall = Store().walls.FindOrInsert(id);
    wall.id = id;
    wall.floor = 1;
    wall.corners = corners;
    return wall;
  }
};

TEST_F(SubModelCompletionTest, ReferencedRecordsComeAlongAndTablesKeepOnlyTheNodesHeld) {
  // A beam from node 1000001 to 1000002 goes into the sub-model; 1000003 stays outside.
  AddNode(1000001, 0, 0, 3000);
  AddNode(1000002, 6000, 0, 3000);
  AddNode(1000003, 9000, 0, 3000).replacementNode = 1000001;
  Store().nodes.at(1000002).replacementNode = 1000003;  // tied to a node outside: cleared
  Store().adjustedCoords[1000002] = {6010, 0, 3000};
  CPBE& beam = AddBeam(1000201, 1000001, 1000002);
  CPSect section(CPSect::kBeam, 1);
  section.id = 4;
  Store().sections[4] = section;
  CPMat concrete;
  concrete.id = 2;
  Store().materials[2] = concrete;
  beam.section = &Store().sections.at(4);
  beam.material = &Store().materials.at(2);
  using kvq::model::NodeCoupling;
  Store().nodeCouplings = {{1000001, NodeCoupling{1000002, 0}},
                           {1000002, NodeCoupling{1000001, 1000003}},
                           {1000003, NodeCoupling{1000001, 0}}};
  Store().nodeConstraints[1000001] = {0, 0, 1, 1, 1, 0, 0, 0};
  Store().nodeConstraints[1000002] = {1000003, 0, 1, 1, 1, 1, 1, 1};
  Store().nodeSprings[1000002] = {1, 2, 3, 4, 5, 6};
  Store().nodeSprings[1000003] = {1, 2, 3, 4, 5, 6};
  // A slab whose corners are the beam's ends comes along; one with a corner outside does not.
  AddLine(1000301, 1000001, 1000002);
  AddLine(1000302, 1000002, 1000003);
  AddSlab(1000401, 0, 0, {1000301});
  AddSlab(1000402, 0, 0, {1000301, 1000302});
  Store().floorCount = 2;

  CPDataSS sub;
  sub.beams.Put(1000201, beam);
  kvq::gen::CompleteSubModel(Store(), sub);

  EXPECT_EQ(sub.floorCount, 2);
  ASSERT_EQ(sub.nodes.size(), 2u);
  EXPECT_EQ(sub.nodes.at(1000002).replacementNode, 0);
  EXPECT_EQ(Store().nodes.at(1000002).replacementNode, 1000003);
  EXPECT_EQ(sub.adjustedCoords.at(1000002).x, 6010.0f);
  const CPBE& copy = *sub.beams.Find(1000201);
  EXPECT_EQ(copy.gridLine, &sub.gridLines.at(1000201));
  ASSERT_EQ(copy.segments.size(), 1u);
  EXPECT_EQ(copy.segments[0], sub.beamElements.Find(1000201));
  EXPECT_EQ(copy.segments[0]->member, &copy);
  EXPECT_EQ(copy.section, &sub.sections.at(4));
  EXPECT_EQ(copy.material, &sub.materials.at(2));
  EXPECT_EQ(beam.gridLine, &Store().gridLines.at(1000201));
  EXPECT_EQ(beam.segments[0]->member, &beam);

  EXPECT_EQ(sub.nodeCouplings.size(), 1u);  // the pair whose nodes are both held
  EXPECT_TRUE(sub.nodeCouplings.contains(1000001));
  EXPECT_EQ(sub.nodeConstraints.size(), 1u);  // 1000002's master lies outside
  EXPECT_TRUE(sub.nodeConstraints.contains(1000001));
  EXPECT_EQ(sub.nodeSprings.size(), 1u);
  EXPECT_TRUE(sub.slabs.Contains(1000401));
  EXPECT_FALSE(sub.slabs.Contains(1000402));
}

TEST_F(SubModelCompletionTest, WallRecordsComeAlongOnlyWithAllTheirWalls) {
  for (int32_t n = 1; n <= 3; ++n) {
    AddNode(n, 3000.0f * n, 0, 0);
    AddNode(1000000 + n, 3000.0f * n, 0, 3000);
  }
  CPWA& held = WallOf(1000501, {1, 2, 1000002, 1000001});
  WallOf(1000502, {2, 3, 1000003, 1000002});
  held.wallColumnKeys = {11, 12};
  held.wallBeamKeys1 = {21, 22, 0, 0};
  held.wallBeamKeys2 = {22, 0, 0, 0};
  // Wall column 11 is the held wall alone, 12 both walls.
  Store().wallColumns[11].wallPieces = {{1000501, 0}};
  Store().wallColumns[12].wallPieces = {{1000501, 1}, {1000502, 2}};
  // Wall beam 21 (divided from 23) lists the held wall; 22 lists the other one too.
  Store().wallBeams[21].firstWalls = {1, {1000501}};
  Store().wallBeams[21].sourceKey = 23;
  Store().wallBeams[23].firstWalls = {1, {1000501}};
  Store().wallBeams[22].firstWalls = {1, {1000501}};
  Store().wallBeams[22].secondWalls = {1, {1000502}};

  CPDataSS sub;
  sub.walls.Put(1000501, held);
  kvq::gen::CompleteSubModel(Store(), sub);

  EXPECT_EQ(sub.wallColumns.size(), 1u);
  EXPECT_TRUE(sub.wallColumns.contains(11));
  EXPECT_EQ(sub.wallBeams.size(), 2u);
  EXPECT_TRUE(sub.wallBeams.contains(21));
  EXPECT_TRUE(sub.wallBeams.contains(23));
  const CPWA& wall = *sub.walls.Find(1000501);
  EXPECT_EQ(wall.wallColumnKeys, (std::array<int32_t, 2>{11, 0}));
  EXPECT_EQ(wall.wallBeamKeys1, (std::array<int32_t, 4>{21, 0, 0, 0}));
  EXPECT_EQ(wall.wallBeamKeys2, (std::array<int32_t, 4>{0, 0, 0, 0}));
  EXPECT_EQ(held.wallColumnKeys, (std::array<int32_t, 2>{11, 12}));  // the main wall keeps its own
  // Without a mesh the wall brings its corners.
  EXPECT_EQ(sub.nodes.size(), 4u);
}

TEST_F(SubModelCompletionTest, ARemovedNodeTakesThePairsAndTiesThatNameItAsPartnerOrMaster) {
  AddNode(1000001, 0, 0, 3000);
  AddNode(1000002, 6000, 0, 3000);
  AddNode(1000003, 9000, 0, 3000);
  Store().nodeCouplings[1000001] = {1000002, 1};                      // pairs 1000001 with the node removed
  Store().nodeCouplings[1000003] = {1000001, 1};                      // stays: neither end is removed
  Store().nodeConstraints[1000003] = {1000002, 0, 1, 1, 0, 0, 0, 0};  // tied to the node removed
  Store().nodeConstraints[1000001] = {1000003, 0, 1, 1, 0, 0, 0, 0};

  kvq::gen::RemoveNode(Store(), 1000002);

  EXPECT_FALSE(Store().nodes.contains(1000002));
  EXPECT_FALSE(Store().nodeCouplings.contains(1000001));
  EXPECT_TRUE(Store().nodeCouplings.contains(1000003));
  EXPECT_FALSE(Store().nodeConstraints.contains(1000003));
  EXPECT_TRUE(Store().nodeConstraints.contains(1000001));
}

}  // namespace

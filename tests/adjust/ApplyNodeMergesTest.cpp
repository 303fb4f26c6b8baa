// A merge map carried out on the model: grid lines, walls and slabs re-pointed or removed, the removed
// nodes' data handed to their survivors, chains resolved to the node that stays.
#include "NodeMergeFixture.h"

#include "model/CPLoad.h"

namespace mergetest {
namespace {

using kvq::gen::KeptNodes;
using kvq::gen::NodeMergeMap;

class ApplyMerges : public NodeMergeTest {
 protected:
  // Nodes 1 … 4 along x, 100 apart, with a beam on each neighbouring pair (lines 12, 23, 34).
  void Row() {
    for (int32_t n = 1; n <= 4; ++n) Node(OnFloor(1, n), 100.0f * n, 0.0f, 3000.0f);
    for (int32_t n = 1; n <= 3; ++n) Beam(Line(OnFloor(1, 10 * n + n + 1), OnFloor(1, n), OnFloor(1, n + 1)));
  }
  static int32_t N(int n) { return OnFloor(1, n); }
};

TEST_F(ApplyMerges, AChainEndsAtItsLastNode) {
  Row();
  // 1 → 2 → 3: both go to 3; the beams between them shrink to points and go.
  ApplyNodeMerges(pipeline, {{N(1), N(2)}, {N(2), N(3)}}, {});
  EXPECT_FALSE(Has(N(1)));
  EXPECT_FALSE(Has(N(2)));
  EXPECT_EQ(pipeline.mergedNodes, (std::map<int, int>{{N(1), N(3)}, {N(2), N(3)}}));
  EXPECT_EQ(store.beams.Size(), 1u);
  EXPECT_EQ(Ends(OnFloor(1, 34)), std::make_pair(N(3), N(4)));
  EXPECT_EQ(ModelFaults(store), "");
}

TEST_F(ApplyMerges, ACycleEndsAtItsSmallestNode) {
  Row();
  ApplyNodeMerges(pipeline, {{N(2), N(3)}, {N(3), N(4)}, {N(4), N(2)}}, {});
  EXPECT_TRUE(Has(N(2)));
  EXPECT_FALSE(Has(N(3)));
  EXPECT_FALSE(Has(N(4)));
  EXPECT_EQ(store.beams.Size(), 1u);
  EXPECT_EQ(Ends(OnFloor(1, 12)), std::make_pair(N(1), N(2)));
  EXPECT_EQ(ModelFaults(store), "");
}

TEST_F(ApplyMerges, ADegenerateLineGoesWithItsMembersAndAWallLeftWithTwoEdgesGoes) {
  // A triangle wall of three lines, one of them under a beam, and a slab on the same lines.
  Node(N(1), 0.0f, 0.0f, 0.0f);
  Node(N(2), 1000.0f, 0.0f, 0.0f);
  Node(N(3), 1000.0f, 0.0f, 3000.0f);
  const int32_t bottom = Line(N(101), N(1), N(2));
  const int32_t side = Line(N(102), N(2), N(3));
  const int32_t slope = Line(N(103), N(3), N(1));
  LineLoad(Beam(side), -10.0f);
  Column(bottom);
  Wall(N(103), {N(1), N(2), N(3), N(3)}, {bottom, side, slope});
  host.solid.insert(N(103));
  CPSB& slab = store.slabs.FindOrInsert(N(200));
  slab.id = N(200);
  slab.floor = 1;
  slab.boundary = {bottom, side, slope};
  NodalLoad(N(2), -5.0f);

  ApplyNodeMerges(pipeline, {{N(2), N(3)}}, {});

  EXPECT_FALSE(Has(N(2)));
  EXPECT_EQ(store.gridLines.count(side), 0u);
  EXPECT_EQ(store.beams.Find(side), nullptr);
  EXPECT_EQ(Ends(bottom), std::make_pair(N(1), N(3)));
  EXPECT_NE(store.columns.Find(bottom), nullptr);
  EXPECT_EQ(store.walls.Find(N(103)), nullptr);
  EXPECT_EQ(store.slabs.Find(N(200)), nullptr);
  // The solid wall is recorded for the solid mesh: bottom j, bottom i, top j, top i, number, kind,
  // floor. Its bottom j had already become node 3 when the bottom line was re-pointed.
  EXPECT_EQ(pipeline.removedSolidMembers, (std::set<std::array<int32_t, 7>>{{3000, 0, 3000, 3000, 103, 1, 1}}));
  ASSERT_EQ(store.nodes.at(N(3)).loads.size(), 1u);  // the nodal load went to the survivor
  EXPECT_EQ(store.nodes.at(N(3)).loads[0].load->components[2], -5.0f);
  EXPECT_EQ(ModelFaults(store), "");
}

TEST_F(ApplyMerges, AKeptNodeStaysWhereItIsAndIsStillRecorded) {
  Row();
  ApplyNodeMerges(pipeline, {{N(2), N(3)}}, KeptNodes{N(2)});
  EXPECT_TRUE(Has(N(2)));
  EXPECT_EQ(Ends(OnFloor(1, 12)), std::make_pair(N(1), N(2)));
  EXPECT_EQ(Ends(OnFloor(1, 23)), std::make_pair(N(2), N(3)));
  EXPECT_EQ(pipeline.mergedNodes, (std::map<int, int>{{N(2), N(3)}}));
  // A chain through the kept node ends there: 1 goes to 2, which stays.
  ApplyNodeMerges(pipeline, {{N(1), N(2)}, {N(2), N(3)}}, KeptNodes{N(2)});
  EXPECT_FALSE(Has(N(1)));
  EXPECT_TRUE(Has(N(2)));
  EXPECT_EQ(ModelFaults(store), "");
}

TEST_F(ApplyMerges, AnArcCentreSurvivesWithoutLoadsAndEmptyMapsChangeNothing) {
  Node(N(1), 0.0f, 0.0f, 0.0f);
  Node(N(2), 1000.0f, 0.0f, 0.0f);
  Node(N(3), 0.0f, 1000.0f, 0.0f);
  Node(N(4), 0.0f, 0.0f, 0.0f);
  Line(N(11), N(2), N(3), N(1));
  Line(N(12), N(4), N(2));
  NodalLoad(N(1), -3.0f);
  ApplyNodeMerges(pipeline, {}, {});
  EXPECT_TRUE(pipeline.mergedNodes.empty());

  ApplyNodeMerges(pipeline, {{N(1), N(4)}}, {});
  ASSERT_TRUE(Has(N(1)));
  EXPECT_TRUE(store.nodes.at(N(1)).loads.empty());
  EXPECT_EQ(store.nodes.at(N(4)).loads.size(), 1u);
}

TEST_F(ApplyMerges, EveryReferenceToARemovedNodeGoesToItsSurvivor) {
  Row();
  // Node 2 carries a restraint and a spring; the survivor 3 has a spring of its own.
  store.nodeConstraints[N(2)] = {0, 0, 1, 1, 1, 0, 0, 0};
  store.nodeSprings[N(2)] = {1, 1, 1, 1, 1, 1};
  store.nodeSprings[N(3)] = {7, 7, 7, 7, 7, 7};
  // Nodes tied to node 2: by a restraint record, a rigid link and a coupling.
  Node(N(5), 0.0f, 500.0f, 3000.0f);
  Node(N(6), 0.0f, 600.0f, 3000.0f);
  Node(N(7), 0.0f, 700.0f, 3000.0f);
  store.nodeConstraints[N(5)] = {N(2), 0, 1, 1, 0, 0, 0, 0};
  store.nodes.at(N(6)).replacementNode = N(2);
  store.nodeCouplings[N(7)] = {N(2), 0};

  ApplyNodeMerges(pipeline, {{N(2), N(3)}}, {});

  EXPECT_EQ(store.nodeConstraints.at(N(3)), (kvq::model::NodeConstraint{0, 0, 1, 1, 1, 0, 0, 0}));
  EXPECT_EQ(store.nodeConstraints.at(N(5))[0], N(3));
  EXPECT_EQ(store.nodeSprings.at(N(3))[0], 7.0);
  EXPECT_EQ(store.nodeSprings.count(N(2)), 0u);
  EXPECT_EQ(store.nodes.at(N(6)).replacementNode, N(3));
  EXPECT_EQ(store.nodeCouplings.at(N(7)).partnerNode, N(3));
  EXPECT_EQ(ModelFaults(store), "");
}

TEST_F(ApplyMerges, TheMasterOfADuplicatedNodeIsNotMerged) {
  Row();
  Node(N(5), 200.0f, 0.0f, 3000.0f);
  store.nodeConstraints[N(5)] = {N(2), -1, 1, 1, 1, 1, 1, 1};
  ApplyNodeMerges(pipeline, {{N(2), N(3)}}, {});
  EXPECT_TRUE(Has(N(2)));
  EXPECT_TRUE(pipeline.mergedNodes.empty());
  EXPECT_EQ(ModelFaults(store), "");
}

}  // namespace
}  // namespace mergetest

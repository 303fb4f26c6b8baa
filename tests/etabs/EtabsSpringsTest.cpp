// The point springs of the nodes: a basement rigid floor's spring shared among its nodes by mass,
// rounded to two decimals unless that makes it 0; the other springs on their own nodes unless the node is supported, tied
// or the reference node of a forced rigid floor; equal sets shared.
#include "AnalysisStoreBuilder.h"
#include "building/Parameters.h"
#include "export/etabs/EtabsReading.h"
#include "model/DataStore.h"

#include <gtest/gtest.h>

namespace etabs_springs {

using kvq::etabs::EtabsModel;
using kvqtest::StoreId;
using Set = std::array<double, 6>;

class EtabsSpringsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kvqSetPvel(309, 0.5f);
    kvqSetPvel(106, 1);  // floor 1 is a basement floor
  }
  // A node of the model whose mass is dead / 10 tonnes, under the given forced rigid-floor reference.
  CPJD& Node(int id, float dead, int reference, int kind = 2) {
    CPJD& node = builder.Node(id, 0, 0, 0, kind);
    node.deadTotal = dead;
    node.masterCode = reference;
    model.allNodes[id].id = id;
    return node;
  }
  void Spring(int id, Set values) { builder.Store().nodeSprings[id] = values; }
  int IndexOf(int id) { return model.allNodes.at(id).springIndex; }
  void Distribute() { kvq::etabs::DistributeBasementSprings(model, builder.Store()); }
  // The shares of a floor of equal masses (and one weightless node) under a spring of 30000 in X.
  void ExpectEqualShares(int nodes, double each) {
    const int reference = StoreId(1, 1000);
    for (int n = 1; n <= nodes; ++n) Node(StoreId(1, n), 7, reference);
    Node(StoreId(1, nodes + 1), 0, reference);  // a weightless node on a weighted floor takes nothing
    Spring(reference, {30000, 0, 0, 0, 0, 0});
    Distribute();
    double sum = 0;
    for (int n = 1; n <= nodes; ++n) sum += model.pointSprings.at(static_cast<std::size_t>(IndexOf(StoreId(1, n))))[0];
    EXPECT_NEAR(sum, 30000.0, 150.0);  // within 0.5 %
    EXPECT_NEAR(model.pointSprings.at(static_cast<std::size_t>(IndexOf(StoreId(1, 1))))[0], each, 1e-6);
    EXPECT_EQ(model.pointSprings.at(static_cast<std::size_t>(IndexOf(StoreId(1, nodes + 1))))[0], 0.0);
  }

  kvqtest::AnalysisStoreBuilder builder;
  EtabsModel model;
};

TEST_F(EtabsSpringsTest, ABasementFloorSpringIsSharedByMassRoundedToTwoDecimals) {
  const int reference = StoreId(1, 100);
  Node(reference, 0, -2);  // the floor's reference node takes nothing of its own
  Node(StoreId(1, 1), 10, reference);
  Node(StoreId(1, 2), 10, reference);
  Node(StoreId(1, 3), 20, reference);
  Spring(reference, {1000, 2000, 0, 0, 0, 0});
  Distribute();
  EXPECT_EQ(model.pointSprings, (std::vector<Set>{{250, 500, 0, 0, 0, 0}, {500, 1000, 0, 0, 0, 0}}));
  EXPECT_EQ(IndexOf(StoreId(1, 1)), 0);
  EXPECT_EQ(IndexOf(StoreId(1, 2)), 0);
  EXPECT_EQ(IndexOf(StoreId(1, 3)), 1);
  EXPECT_EQ(IndexOf(reference), -1);
}

TEST_F(EtabsSpringsTest, SharesOfThreeEqualMassesHoldNinetyNineHundredthsOfTheSpring) {
  const int reference = StoreId(1, 100);
  for (int n = 1; n <= 3; ++n) Node(StoreId(1, n), 7, reference);
  // A rotational value counts in N·mm/rad: 2 gives 2e6, of which 0.33 is 660000.
  Spring(reference, {1000, 0, 0, 0, 0, 2});
  Distribute();
  ASSERT_EQ(model.pointSprings.size(), 1u);
  EXPECT_DOUBLE_EQ(model.pointSprings[0][0], 330.0);
  EXPECT_DOUBLE_EQ(model.pointSprings[0][5], 660000.0);
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(IndexOf(StoreId(1, n)), 0);
}

// Equal masses under a spring of 30000: 1/300 is 0.00333 a node (99.9), 1/150 is 0.00667 (200.1),
// where two decimals would have given 0 and 0.01 (nothing, and half as much again).
TEST_F(EtabsSpringsTest, SharesKeepTwoSignificantFiguresSoAFloorOfManyNodesKeepsItsSpring) {
  ExpectEqualShares(300, 99.9);
}

TEST_F(EtabsSpringsTest, AHundredAndFiftyNodesGetTheirSpringWithinHalfAPercent) { ExpectEqualShares(150, 200.1); }

TEST_F(EtabsSpringsTest, AWeightlessFloorSharesItsSpringEqually) {
  const int reference = StoreId(1, 100);
  Node(StoreId(1, 1), 0, reference);
  Node(StoreId(1, 2), -30, reference);  // a negative mass weighs nothing
  Spring(reference, {1000, 0, 0, 0, 0, 0});
  Distribute();
  EXPECT_EQ(model.pointSprings, (std::vector<Set>{{500, 0, 0, 0, 0, 0}}));
  EXPECT_EQ(IndexOf(StoreId(1, 1)), 0);
  EXPECT_EQ(IndexOf(StoreId(1, 2)), 0);
}

TEST_F(EtabsSpringsTest, AFloorAboveTheBasementsOrWithoutASpringSharesNothing) {
  Node(StoreId(2, 1), 10, StoreId(2, 100));
  Spring(StoreId(2, 100), {1000, 0, 0, 0, 0, 0});
  Node(StoreId(1, 1), 10, StoreId(1, 100));
  Distribute();
  EXPECT_TRUE(model.pointSprings.empty());
  EXPECT_EQ(IndexOf(StoreId(2, 1)), -1);
  EXPECT_EQ(IndexOf(StoreId(1, 1)), -1);
}

TEST_F(EtabsSpringsTest, OwnSpringsSkipSupportedTiedAndReferenceNodes) {
  const struct {
    int kind, reference;
    bool tied;
    bool takesSpring;
  } cases[] = {
      {2, 0, false, true},   {1, 0, false, false}, {3, 0, false, false}, {4, 0, false, false},
      {2, 0, true, false},   {2, -2, false, false}, {2, kvq::etabs::kUnset, false, false}, {2, 5, false, true},
  };
  int number = 0;
  for (const auto& c : cases) {
    const int id = StoreId(3, ++number);
    Node(id, 10, c.reference, c.kind);
    if (c.tied) builder.Store().nodeConstraints[id] = {StoreId(3, 99), 0, 1, 0, 0, 0, 0, 0};
    Spring(id, {100, 0, 0, 0, 0, 0});
  }
  Distribute();
  number = 0;
  for (const auto& c : cases)
    EXPECT_EQ(IndexOf(StoreId(3, ++number)), c.takesSpring ? 0 : -1) << number;
  EXPECT_EQ(model.pointSprings.size(), 1u);
}

TEST_F(EtabsSpringsTest, NegligibleValuesAreZeroAndSetsWithinOneAreShared) {
  Node(StoreId(3, 1), 10, 0);
  Node(StoreId(3, 2), 10, 0);
  Node(StoreId(3, 3), 10, 0);
  Spring(StoreId(3, 1), {100, 200, 0.0009, 0.0005, 0, 3});
  Spring(StoreId(3, 2), {100.8, 199.2, 0.8, 0, 0, 3});   // within 1 of the first set everywhere
  Spring(StoreId(3, 3), {100, 200, 0, 0, 0, 3.5});  // 500000 N·mm/rad off in RZ
  builder.Store().nodeSprings[StoreId(9, 9)] = {5, 5, 5, 5, 5, 5};  // no such node
  Distribute();
  EXPECT_EQ(model.pointSprings, (std::vector<Set>{{100, 200, 0, 0, 0, 3e6}, {100, 200, 0, 0, 0, 3.5e6}}));
  EXPECT_EQ(IndexOf(StoreId(3, 1)), 0);
  EXPECT_EQ(IndexOf(StoreId(3, 2)), 0);
  EXPECT_EQ(IndexOf(StoreId(3, 3)), 1);
}

TEST_F(EtabsSpringsTest, ANodeWithAShareAndItsOwnSpringKeepsItsOwn) {
  const int reference = StoreId(1, 100);
  Node(StoreId(1, 1), 10, reference);
  Spring(reference, {1000, 0, 0, 0, 0, 0});
  Spring(StoreId(1, 1), {40, 0, 0, 0, 0, 0});
  Distribute();
  EXPECT_EQ(model.pointSprings, (std::vector<Set>{{1000, 0, 0, 0, 0, 0}, {40, 0, 0, 0, 0, 0}}));
  EXPECT_EQ(IndexOf(StoreId(1, 1)), 1);
}

}  // namespace etabs_springs

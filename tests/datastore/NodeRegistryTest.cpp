/*
 * Checks how the store numbers nodes and matches them by position. An id is floor * 1000000 +
 * number, so node 5 of floor 2 is 2000005. A stored node close enough is matched first; otherwise
 * the node's own number serves if it is positive and free, and failing that the counter is
 * advanced until it gives a free id. Later tests cover the solid and mesh indexes, refusals, the
 * index rebuild and the largest number per floor.
 */
#include "model/DataStore.h"
#include "model/Slab.h"

#include "ModelTestSupport.h"

#include <gtest/gtest.h>

namespace {

CPJD Node(int floor, int number, float x, float y, float z, int32_t kind = kFreeNode) {
  CPJD node;
  node.floor = floor;
  node.numberOnFloor = number;
  node.SetPosition({x, y, z});
  node.kind = kind;
  return node;
}

TEST(NodeRegistry, SameNumberOneMetreApartGetsDistinctIds) {
  CPDataSS store;
  int counter = 10;
  CPJD first = Node(2, 5, 0.0f, 0.0f, 3000.0f);
  CPJD second = Node(2, 5, 1000.0f, 0.0f, 3000.0f);
  EXPECT_EQ(store.FindOrAddNode(first, counter, -1), 2000005);
  // Number 5 of floor 2 belongs to a node 1000 mm away, so the counter steps from 10 to 11 and the
  // id is 2 * 1000000 + 11.
  EXPECT_EQ(store.FindOrAddNode(second, counter, -1), 2000011);
  EXPECT_EQ(second.id, 2000011);
  EXPECT_EQ(counter, 11);
  EXPECT_EQ(store.nodes.size(), 2u);
  EXPECT_TRUE(modeltest::IsAt(store.nodes.at(2000005).Position(), 0.0f, 0.0f, 3000.0f));
}

TEST(NodeRegistry, WithinTheIndexToleranceTheStoredIdComesBack) {
  CPDataSS store;
  int counter = 0;
  CPJD stored = Node(1, 1, 0.0f, 0.0f, 0.0f);
  // The offset is about 37.4 mm (the root of 900 + 400 + 100), so position decides although number
  // 2 is free.
  CPJD near = Node(1, 2, 30.0f, -20.0f, 10.0f);
  store.FindOrAddNode(stored, counter, -1);
  EXPECT_EQ(store.FindOrAddNode(near, counter, -1), 1000001);
  EXPECT_EQ(store.nodes.size(), 1u);
  EXPECT_EQ(near.id, -9999) << "a matched node is not renumbered";
}

TEST(NodeRegistry, KindFollowsTheMatch) {
  struct Case {
    int32_t storedKind;
    int32_t newKind;
    // With -1 the index's own tolerance alone decides; 10 narrows it, so a neighbour 20 mm away is
    // no longer a match.
    int32_t tolerance;
    float dx;
    int32_t storedKindAfter;
    size_t nodesAfter;
  };
  const Case cases[] = {
      {kFreeNode, kSupportNode, -1, 20.0f, kSupportNode, 1},      // accepted: a free node becomes a support
      {kFreeNode, kSupportNode, 10, 5.0f, kSupportNode, 1},       // accepted within 10 mm
      {kFreeNode, kSupportNode, 10, 10.0f, kSupportNode, 1},      // the bound itself is within
      {kFreeNode, kSupportNode, 10, 20.0f, kFreeNode, 2},         // refused: a new node, neighbour untouched
      {kSupportNode, kFreeNode, -1, 0.0f, kSupportNode, 1},       // a support stays a support
      {kBasementNode, kSupportNode, -1, 0.0f, kBasementNode, 1},  // only free nodes are upgraded
  };
  for (const Case& c : cases) {
    CPDataSS store;
    int counter = 0;
    CPJD stored = Node(1, 1, 0.0f, 0.0f, 0.0f, c.storedKind);
    CPJD added = Node(1, 2, c.dx, 0.0f, 0.0f, c.newKind);
    store.FindOrAddNode(stored, counter, -1);
    const int32_t id = store.FindOrAddNode(added, counter, c.tolerance);
    EXPECT_EQ(store.nodes.at(1000001).kind, c.storedKindAfter) << c.tolerance << " " << c.dx;
    EXPECT_EQ(store.nodes.size(), c.nodesAfter) << c.tolerance << " " << c.dx;
    // A refused match leaves the added node its own number 2, hence 1000002.
    EXPECT_EQ(id, c.nodesAfter == 1 ? 1000001 : 1000002) << c.tolerance << " " << c.dx;
  }
}

TEST(NodeRegistry, NumberZeroOrNegativeTakesTheCounter) {
  CPDataSS store;
  int counter = 3;
  CPJD zero = Node(4, 0, 0.0f, 0.0f, 0.0f);
  CPJD negative = Node(4, -2, 5000.0f, 0.0f, 0.0f);
  EXPECT_EQ(store.FindOrAddNode(zero, counter, -1), 4000004);
  EXPECT_EQ(store.FindOrAddNode(negative, counter, -1), 4000005);
  // Taken literally, -2 would give 4 * 1000000 - 2 = 3999998, an id of floor 3.
  EXPECT_FALSE(store.nodes.contains(3999998)) << "a negative number never reaches the floor below";
}

TEST(NodeRegistry, CounterMadeIdNeverOverwritesAStoredNode) {
  CPDataSS store;
  int hostCounter = 0;
  for (int number = 1; number <= 3; ++number) {
    CPJD host = Node(1, number, 1000.0f * number, 0.0f, 0.0f);
    store.FindOrAddNode(host, hostCounter, -1);
  }
  // Starting from 0, the counter meets 1000001 to 1000003, all taken, and has to go on to 4; using
  // its first value would replace the node checked below.
  int laggingCounter = 0;
  CPJD generated = Node(1, 0, 0.0f, 9000.0f, 0.0f);
  EXPECT_EQ(store.FindOrAddNode(generated, laggingCounter, -1), 1000004);
  EXPECT_TRUE(modeltest::IsAt(store.nodes.at(1000001).Position(), 1000.0f, 0.0f, 0.0f));
  EXPECT_EQ(store.nodes.size(), 4u);
}

TEST(NodeRegistry, SolidAndMeshNodesUseTheirOwnIndexes) {
  CPDataSS store;
  int counter = 0;
  CPJD main = Node(1, 1, 0.0f, 0.0f, 0.0f);
  store.FindOrAddNode(main, counter, -1);
  int solidCounter = 0;  // lags behind: the id 1000001 is taken
  // Only 0.5 mm from the main node, so an index shared with it would have answered 1000001.
  CPJD solid = Node(1, 0, 0.5f, 0.0f, 0.0f);
  EXPECT_EQ(store.FindOrAddSolidNode(solid, solidCounter), 1000002) << "not matched against the main index";
  // From (0.5, 0) to (0, 0.8) is about 0.94 mm, just inside the bound; the next node lies 1.5 mm
  // away and gets its own id.
  CPJD solidAgain = Node(1, 0, 0.0f, 0.8f, 0.0f);
  EXPECT_EQ(store.FindOrAddSolidNode(solidAgain, solidCounter), 1000002) << "within 1 mm";
  CPJD solidApart = Node(1, 0, 2.0f, 0.0f, 0.0f);
  EXPECT_EQ(store.FindOrAddSolidNode(solidApart, solidCounter), 1000003);
  CPJD meshNode = Node(1, 0, 0.5f, 0.0f, 0.0f);
  EXPECT_EQ(store.FindOrAddMeshResultNode(meshNode, solidCounter), 1000004);
  int32_t found = 0;
  // The main index may answer with the main node, which is 2 mm away, so only the solid node's id
  // is ruled out.
  EXPECT_FALSE(store.nodeIndex.Find({2.0f, 0.0f, 0.0f}, found) && found == 1000003);
  EXPECT_EQ(store.nodes.size(), 4u);
}

TEST(NodeRegistry, FloorRangeOverflowIsReportedAndNothingStored) {
  modeltest::LogRecorder log;
  CPDataSS store;
  // The next number would be 1000000, and 7 * 1000000 + 1000000 is 8000000, an id in the range of
  // floor 8.
  int counter = 999999;
  CPJD node = Node(7, 0, 0.0f, 0.0f, 0.0f);
  EXPECT_EQ(store.FindOrAddNode(node, counter, -1), -9999);
  CPJD solid = Node(7, 0, 0.0f, 0.0f, 0.0f);
  EXPECT_EQ(store.FindOrAddSolidNode(solid, counter), -9999);
  CPJD farFloor = Node(600, 3, 0.0f, 0.0f, 0.0f);
  int otherCounter = 0;
  EXPECT_EQ(store.FindOrAddNode(farFloor, otherCounter, -1), -9999);
  EXPECT_TRUE(store.nodes.empty());
  int32_t found = 0;
  EXPECT_FALSE(store.nodeIndex.Find({0.0f, 0.0f, 0.0f}, found));
  EXPECT_EQ(log.ErrorCount(), 3u);
}

TEST(NodeRegistry, RebuiltIndexFindsAdjustedPositions) {
  CPDataSS store;
  int counter = 0;
  CPJD node = Node(1, 1, 0.0f, 0.0f, 0.0f);
  store.FindOrAddNode(node, counter, -1);
  // The rebuild has to index the node at its adjusted place: 510 is then 10 mm from it, while the
  // origin is 500 mm away and takes a new node.
  store.adjustedCoords[1000001] = {500.0f, 0.0f, 0.0f};
  store.RebuildNodeIndex();
  CPJD atOldPlace = Node(1, 2, 0.0f, 0.0f, 0.0f);
  CPJD atNewPlace = Node(1, 3, 510.0f, 0.0f, 0.0f);
  EXPECT_EQ(store.FindOrAddNode(atNewPlace, counter, -1), 1000001);
  EXPECT_EQ(store.FindOrAddNode(atOldPlace, counter, -1), 1000002);
}

TEST(NodeRegistry, LargestNumberPerFloorOverTheStoresTables) {
  CPDataSS store;
  store.floorCount = 3;
  for (int32_t id : {2000005, 2000003, 3000001, 9000002}) {
    CPJD node;
    node.id = id;
    store.nodes[id] = node;
  }
  // Entry 0 comes before the floors, so a floorCount of 3 needs four entries. The 7s show that
  // entries without a node are reset to 0.
  std::array<int32_t, 4> out;
  out.fill(7);
  store.MaxNodeIndexPerFloor(store.nodes, out.data());
  EXPECT_EQ(out, (std::array<int32_t, 4>{0, 0, 5, 1})) << "floor 9 lies beyond the floors and is skipped";

  CPWG line;
  line.id = 1000012;
  store.gridLines[line.id] = line;
  store.MaxNodeIndexPerFloor(store.gridLines, out.data());
  EXPECT_EQ(out, (std::array<int32_t, 4>{0, 12, 0, 0}));

  CPSB slab;
  slab.id = 3000004;
  store.AddSlab(slab);
  store.MaxNodeIndexPerFloor(store.slabs, out.data());
  EXPECT_EQ(out, (std::array<int32_t, 4>{0, 0, 0, 4}));
}

// An erased node stays in the table's index until a later insert squeezes it out; it counts no more.
TEST(NodeRegistry, LargestNumberPerFloorLeavesErasedNodesOut) {
  CPDataSS store;
  store.floorCount = 2;
  // These records are given no id, so the numbers have to come from the keys. The two erased below
  // were the largest on their floors and would give 7 and 9.
  for (int32_t id : {1000002, 1000007, 2000001, 2000009}) store.nodes[id] = CPJD{};
  store.nodes.erase(1000007);
  store.nodes.erase(2000009);
  std::array<int32_t, 3> out;
  store.MaxNodeIndexPerFloor(store.nodes, out.data());
  EXPECT_EQ(out, (std::array<int32_t, 3>{0, 2, 1}));
}

}  // namespace

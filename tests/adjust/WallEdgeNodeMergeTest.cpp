// Close nodes on the top and bottom edges of walls merged.
#include "NodeMergeFixture.h"

namespace mergetest {
namespace {

class WallEdgeNodes : public NodeMergeTest {
 protected:
  // A wall from x = 0 (end i) to x = 1000 between heights 0 and 3000 whose top edge carries nodes at
  // the given x, listed from top j to top i.
  CPWA& WallWithTopNodes(const std::vector<float>& xs) {
    const int32_t bottomI = Node(OnFloor(1, 1), 0.0f, 0.0f, 0.0f), bottomJ = Node(OnFloor(1, 2), 1000.0f, 0.0f, 0.0f);
    const int32_t topJ = Node(OnFloor(1, 3), 1000.0f, 0.0f, 3000.0f), topI = Node(OnFloor(1, 4), 0.0f, 0.0f, 3000.0f);
    std::vector<int32_t> chain{topJ};
    for (std::size_t k = 0; k < xs.size(); ++k)
      chain.push_back(Node(OnFloor(1, 10 + static_cast<int>(k)), xs[k], 0.0f, 3000.0f));
    chain.push_back(topI);
    std::vector<int32_t> boundary{Line(OnFloor(1, 100), bottomI, bottomJ), Line(OnFloor(1, 101), bottomJ, topJ)};
    for (std::size_t k = 0; k + 1 < chain.size(); ++k)
      boundary.push_back(Line(OnFloor(1, 110 + static_cast<int>(k)), chain[k], chain[k + 1]));
    boundary.push_back(Line(OnFloor(1, 102), topI, bottomI));
    return Wall(OnFloor(1, 100), {bottomI, bottomJ, topJ, topI}, boundary);
  }
  int32_t Inner(int k) const { return OnFloor(1, 10 + k); }
};

TEST_F(WallEdgeNodes, ConsecutiveNodesCloserThan51MmMerge) {
  struct Case {
    const char* name;
    std::vector<float> xs;
    std::map<int, int> merged;  // by the test's own node numbers: inner k, 3 top j, 4 top i
  };
  const std::vector<Case> cases = {
      {"50.9 mm apart: the second goes into the first", {600.0f, 549.1f}, {{11, 10}}},
      {"51 mm apart: both stay", {600.0f, 549.0f}, {}},
      {"30 mm before the last corner: into the corner", {500.0f, 30.0f}, {{11, 4}}},
      {"30 mm after the first corner: into that corner", {970.0f, 500.0f}, {{10, 3}}},
  };
  for (const Case& c : cases) {
    store.nodes.clear();
    store.gridLines.clear();
    store.walls.Clear();
    pipeline.mergedNodes.clear();
    WallWithTopNodes(c.xs);
    pipeline.MergeWallEdgeNodes();
    std::map<int, int> merged;
    for (const auto& [from, to] : pipeline.mergedNodes) merged[from % 1000000] = to % 1000000;
    EXPECT_EQ(merged, c.merged) << c.name;
    EXPECT_EQ(ModelFaults(store), "") << c.name;
  }
}

TEST_F(WallEdgeNodes, APlainWallIsNeverExamined) {
  // Four boundary lines, the top corners 20 mm apart.
  PlainWall(OnFloor(1, 100), {OnFloor(1, 1), OnFloor(1, 2), OnFloor(1, 3), OnFloor(1, 4)}, 0.0f, 0.0f, 20.0f, 0.0f);
  pipeline.MergeWallEdgeNodes();
  EXPECT_TRUE(pipeline.mergedNodes.empty());
  EXPECT_EQ(store.nodes.size(), 4u);
}

}  // namespace
}  // namespace mergetest

// Walls with a collapsed top or bottom edge turned into chains of level grid lines.
#include "NodeMergeFixture.h"

#include "generation/adjust/DegenerateWalls.h"

namespace mergetest {
namespace {

class DegenerateWalls : public NodeMergeTest {
 protected:
  static int32_t N(int n) { return OnFloor(1, n); }
  // A wall two storeys high standing on one point B (0, 0, 0): top j straight above it at 6000, top
  // i `width` away along x; the sloped edge from top i down to B carries a node M at 3000. A column
  // stands on the vertical edge B–top j.
  CPWA& Triangle(float width) {
    Node(N(1), 0.0f, 0.0f, 0.0f);             // B
    Node(N(2), 0.0f, 0.0f, 6000.0f);          // top j
    Node(N(3), width, 0.0f, 6000.0f);         // top i
    Node(N(4), width / 2.0f, 0.0f, 3000.0f);  // M
    const int32_t vertical = Line(N(10), N(1), N(2));
    Column(vertical);
    return Wall(N(11), {N(1), N(1), N(2), N(3)},
                {vertical, Line(N(11), N(2), N(3)), Line(N(12), N(3), N(4)), Line(N(13), N(4), N(1))});
  }
};

TEST_F(DegenerateWalls, ANarrowTriangleBecomesAVerticalChainOfLevelLines) {
  Triangle(400.0f);
  ConvertDegenerateWalls(pipeline);

  EXPECT_EQ(store.walls.Find(N(11)), nullptr);
  EXPECT_FALSE(Has(N(3)));  // top i is top j's now
  // M went onto the vertical edge at its height, as an adjusted position; its own stays.
  EXPECT_EQ(store.GetNodeCoord(N(4)).x, 0.0f);
  EXPECT_EQ(store.GetNodeCoord(N(4)).z, 3000.0f);
  EXPECT_EQ(store.nodes.at(N(4)).x, 200.0f);
  // The column on the vertical edge stands on the two level lines B–M and M–top j.
  EXPECT_EQ(store.columns.Find(N(10)), nullptr);
  std::set<std::pair<int32_t, int32_t>> columnLines;
  for (const auto& [id, column] : store.columns) columnLines.insert(std::minmax(column.NodeI(), column.NodeJ()));
  EXPECT_EQ(columnLines, (std::set<std::pair<int32_t, int32_t>>{{N(1), N(4)}, {N(2), N(4)}}));
  EXPECT_EQ(ModelFaults(store), "");
}

TEST_F(DegenerateWalls, AWiderTriangleStays) {
  Triangle(600.0f);
  ConvertDegenerateWalls(pipeline);
  EXPECT_NE(store.walls.Find(N(11)), nullptr);
  EXPECT_TRUE(Has(N(3)));
  EXPECT_NE(store.columns.Find(N(10)), nullptr);
  EXPECT_TRUE(store.adjustedCoords.empty());
}

TEST_F(DegenerateWalls, TurningNodesAreWhereTheLoopChangesDirection) {
  // A square with a node in the middle of one side.
  Node(N(1), 0.0f, 0.0f, 0.0f);
  Node(N(2), 500.0f, 0.0f, 0.0f);
  Node(N(3), 1000.0f, 0.0f, 0.0f);
  Node(N(4), 1000.0f, 0.0f, 1000.0f);
  Node(N(5), 0.0f, 0.0f, 1000.0f);
  std::vector<int32_t> turning;
  FilterTurningNodes(store, {N(1), N(2), N(3), N(4), N(5)}, turning);
  EXPECT_EQ(turning, (std::vector<int32_t>{N(1), N(3), N(4), N(5)}));
}

}  // namespace
}  // namespace mergetest

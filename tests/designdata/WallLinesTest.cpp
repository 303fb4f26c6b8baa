// Whether a bar lies on a wall line, asked bar after bar as the bar records do.
#include "model/Beam.h"
#include "model/DataStore.h"
#include "model/GridLine.h"
#include "model/Wall.h"
#include "output/designdata/WallLines.h"

#include <gtest/gtest.h>

namespace {

// A wall on floor 1 bounded by lines 1000101 (bottom), 1000102 (side j), 1000103 (top) and 1000104
// (side i), its corners nodes 1000001 to 1000004; line 1000201 bounds no wall.
class WallLinesTest : public ::testing::Test {
 protected:
  WallLinesTest() {
    CurrentAnalysisData = &store;
    for (int32_t k = 1; k <= 4; ++k) Line(1000100 + k, 1000000 + k, 1000000 + k % 4 + 1);
    Line(1000201, 1000001, 1000003);
    CPWA wall;
    wall.id = 1000100;
    wall.floor = wall.tower = wall.numberOnFloor = 1;
    wall.corners = {1000001, 1000002, 1000003, 1000004};
    wall.boundary = {1000101, 1000102, 1000103, 1000104};
    store.walls.Put(wall.id, wall);
  }
  ~WallLinesTest() override { CurrentAnalysisData = nullptr; }

  CPWG& Line(int32_t id, int32_t nodeI, int32_t nodeJ) {
    CPWG& line = store.gridLines[id];
    line.id = id;
    line.floor = 1;
    line.nodeI = nodeI;
    line.nodeJ = nodeJ;
    return line;
  }

  CPDataSS store;
};

TEST_F(WallLinesTest, ABarWithoutAGridLineBetweenBarsOnAWallLineIsOnNone) {
  // The answer kept for the last line asked about must neither be read through a missing line nor
  // outlive the bars of its line.
  kvq::output::WallLineTest test(store);
  CPBE onTop, withoutLine, onTopAgain, offTheWall;
  onTop.gridLine = onTopAgain.gridLine = store.gridLines.FindValue(1000103);
  offTheWall.gridLine = store.gridLines.FindValue(1000201);
  EXPECT_TRUE(test.OnWallLine(onTop));
  EXPECT_FALSE(test.OnWallLine(withoutLine));
  EXPECT_TRUE(test.OnWallLine(onTopAgain));
  EXPECT_FALSE(test.OnWallLine(offTheWall));
  EXPECT_FALSE(test.OnWallLine(withoutLine));
}

}  // namespace

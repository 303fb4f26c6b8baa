#include "PlateTestModel.h"

#include "model/WallsByBoundaryLine.h"

#include <vector>

using kvq::model::WallsByBoundaryLine;

namespace {

using Ids = std::vector<int32_t>;

Ids WallsOf(const WallsByBoundaryLine& index, int32_t line) {
  const std::span<const int32_t> walls = index.Of(line);
  return Ids(walls.begin(), walls.end());
}

// Walls entered out of id order, sharing lines, one listing a line twice: each line gives its walls
// in rising id order, a wall as often as its boundary lists the line; a line no wall lists, none.
TEST(WallsByBoundaryLine, EachLineGivesTheWallsItBoundsInIdOrder) {
  platetest::PlateModel model;
  const auto addWall = [&model](int32_t id, Ids boundary) {
    CPWA wall;
    wall.id = id;
    wall.boundary = std::move(boundary);
    model.Store().AddWall(wall);
  };
  addWall(30, {5, 7, 9});
  addWall(10, {7, 1});
  addWall(20, {9, 9, 3});
  const WallsByBoundaryLine index(model.Store());

  const struct {
    int32_t line;
    Ids walls;
  } cases[] = {{7, {10, 30}}, {9, {20, 20, 30}}, {1, {10}}, {5, {30}}, {3, {20}}, {2, {}}, {0, {}}, {100, {}}};
  for (const auto& c : cases) EXPECT_EQ(WallsOf(index, c.line), c.walls) << "line " << c.line;
}

}  // namespace

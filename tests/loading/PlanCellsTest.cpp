// The points of a floor by plan cell: a rectangle's question finds every point in it, once, however
// the points lie (a row, one spot, coordinates that are not numbers); what else it finds the caller
// tests, so only the points inside and the absence of repeats are held.
#include "generation/loading/PlanCells.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>
#include <vector>

namespace {

using kvq::gen::PlanCells;

struct Rectangle {
  float lowX, lowY, highX, highY;
};

// The ids found for the rectangle that lie inside it, ascending; fails on an id found twice.
std::vector<int32_t> Inside(const std::vector<PlanCells::Point>& points, const Rectangle& r) {
  std::vector<int32_t> found;
  PlanCells(points).Collect(r.lowX, r.lowY, r.highX, r.highY, found);
  EXPECT_EQ(std::set<int32_t>(found.begin(), found.end()).size(), found.size()) << "an id found twice";
  std::vector<int32_t> inside;
  for (const PlanCells::Point& p : points)
    if (p.x >= r.lowX && p.x <= r.highX && p.y >= r.lowY && p.y <= r.highY &&
        std::find(found.begin(), found.end(), p.id) != found.end())
      inside.push_back(p.id);
  std::sort(inside.begin(), inside.end());
  return inside;
}

struct CellsCase {
  std::vector<PlanCells::Point> points;
  Rectangle rectangle;
  std::vector<int32_t> inside;
  const char* why;
};

TEST(PlanCellsTest, ARectangleFindsEveryPointInsideIt) {
  // A 4 x 3 grid of points 6000 apart, ids 1..12 row by row.
  std::vector<PlanCells::Point> grid;
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x) grid.push_back({x * 6000.0f, y * 6000.0f, 1 + x + 4 * y});
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  const CellsCase cases[] = {
      {grid, {5950, -50, 12050, 50}, {2, 3}, "a beam's box along the first row"},
      {grid, {17950, -50, 18050, 12050}, {4, 8, 12}, "the last column, on the grid's edge"},
      {grid, {-1e6f, -1e6f, 1e6f, 1e6f}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, "a box beyond the floor"},
      {grid, {-inf, -inf, inf, inf}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, "an unbounded box"},
      {grid, {100, 100, 5900, 5900}, {}, "between the points"},
      {grid, {nan, 0, 6000, 0}, {}, "a box that is not a number"},
      {{{0, 0, 1}, {0, 3000, 2}, {0, 6000, 3}, {0, 9000, 4}}, {-50, 2950, 50, 6050}, {2, 3}, "points in one line"},
      {{{5, 5, 1}, {5, 5, 2}, {5, 5, 3}}, {5, 5, 5, 5}, {1, 2, 3}, "points on one spot"},
      {{{7, 9, 4}}, {0, 0, 10, 10}, {4}, "a single point"},
      {{{nan, 0, 1}, {inf, 0, 2}, {0, 0, 3}, {1000, 0, 4}}, {-10, -10, inf, 10}, {2, 3, 4},
       "points that are not numbers or lie at infinity"},
      {{}, {0, 0, 10, 10}, {}, "no points"},
  };
  for (const CellsCase& c : cases) EXPECT_EQ(Inside(c.points, c.rectangle), c.inside) << c.why;
}

}  // namespace

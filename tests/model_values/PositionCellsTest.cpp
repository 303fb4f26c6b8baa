#include "model/PositionCells.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

using kvq::model::PositionCells;

namespace {

std::vector<int32_t> VisitedAround(const PositionCells& cells, const Point3f& p, float reach) {
  std::vector<int32_t> visited;
  cells.ForEachAround(p, reach, [&visited](int32_t number, const Point3f&) { visited.push_back(number); });
  std::sort(visited.begin(), visited.end());
  return visited;
}

bool Visits(const PositionCells& cells, const Point3f& p, float reach, int32_t number) {
  const std::vector<int32_t> visited = VisitedAround(cells, p, reach);
  return std::find(visited.begin(), visited.end(), number) != visited.end();
}

TEST(PositionCells, ASearchVisitsEveryEntryWithinReachWhereverTheCellBordersFall) {
  // Cells 100 wide: entries every 7 mm along each axis cross many borders; each one within the
  // reach of a query on every coordinate must be visited, whichever cells the two fall in.
  PositionCells cells(100.0);
  std::vector<Point3f> points;
  for (int n = 0; n < 60; ++n) {
    const float d = static_cast<float>(n) * 7.0f - 210.0f;
    points.push_back({d, 0, 0});
    points.push_back({0, d, 5000});
    points.push_back({-3000, 40, d});
  }
  for (std::size_t k = 0; k < points.size(); ++k) cells.Add(static_cast<int32_t>(k + 1), points[k]);
  const float reach = 30.0f;
  for (const Point3f& query : {Point3f{0, 0, 0}, Point3f{-61.5f, 0, 0}, Point3f{0, 88, 5000}, Point3f{-3000, 40, 150}})
    for (std::size_t k = 0; k < points.size(); ++k) {
      const Point3f& p = points[k];
      const bool within =
          std::abs(p.x - query.x) <= reach && std::abs(p.y - query.y) <= reach && std::abs(p.z - query.z) <= reach;
      if (within) {
        EXPECT_TRUE(Visits(cells, query, reach, static_cast<int32_t>(k + 1))) << query.x << " " << k;
      }
    }
}

TEST(PositionCells, AMovedEntryIsFoundWhereItNowStandsOnly) {
  PositionCells cells(800.0);
  cells.Add(1, {0, 0, 0});
  cells.Add(2, {100, 0, 0});
  cells.Add(3, {200, 0, 0});
  cells.Move(2, {5000, 5000, 3000});
  cells.Move(9, {0, 0, 0});  // never entered: left out
  EXPECT_EQ(VisitedAround(cells, {100, 0, 0}, 51.0f), (std::vector<int32_t>{1, 3}));
  EXPECT_EQ(VisitedAround(cells, {5000, 5000, 3000}, 51.0f), (std::vector<int32_t>{2}));
  cells.Clear();
  EXPECT_TRUE(VisitedAround(cells, {0, 0, 0}, 51.0f).empty());
}

TEST(PositionCells, ManyCellsAndFarCoordinatesStayReachable) {
  // More cells than the first table holds, and coordinates beyond the range of cell numbers: those
  // share the outermost cells, which a search from out there reads.
  PositionCells cells(16.0);
  int32_t number = 0;
  for (int i = 0; i < 40; ++i)
    for (int j = 0; j < 40; ++j) cells.Add(++number, {i * 50.0f, j * 50.0f, 0});
  cells.Add(++number, {3.0e10f, 0, 0});
  cells.Add(++number, {-3.0e10f, -3.0e10f, 1});
  EXPECT_TRUE(Visits(cells, {1950, 1950, 0}, 2.0f, 1600));
  EXPECT_TRUE(Visits(cells, {1000, 50, 0}, 2.0f, 20 * 40 + 2));
  EXPECT_TRUE(Visits(cells, {3.0e10f, 0, 0}, 2.0f, 1601));
  EXPECT_TRUE(Visits(cells, {-3.0e10f, -3.0e10f, 1}, 2.0f, 1602));
}

TEST(PositionCells, EntriesOnManyLevelsAreEachFoundInTheirOwnCellAndMoveBetweenLevels) {
  // A lattice 10 x 10 x 40 every 50 mm in cells 16 wide: forty levels of a hundred cells each,
  // more than the first tables hold. A reach of 2 covers only a lattice point's own cell and its
  // neighbours within 2 mm, so each search visits exactly the entry at the point, numbered
  // 1 + a + 10 b + 100 c.
  PositionCells cells(16.0);
  for (int c = 0; c < 40; ++c)
    for (int b = 0; b < 10; ++b)
      for (int a = 0; a < 10; ++a) cells.Add(1 + a + 10 * b + 100 * c, {a * 50.0f, b * 50.0f, c * 50.0f});
  EXPECT_EQ(VisitedAround(cells, {0, 0, 0}, 2.0f), (std::vector<int32_t>{1}));
  EXPECT_EQ(VisitedAround(cells, {450, 450, 1950}, 2.0f), (std::vector<int32_t>{4000}));
  EXPECT_EQ(VisitedAround(cells, {150, 200, 1000}, 2.0f), (std::vector<int32_t>{2044}));
  EXPECT_TRUE(VisitedAround(cells, {25, 25, 25}, 2.0f).empty());  // between the levels
  EXPECT_TRUE(VisitedAround(cells, {0, 0, 2000}, 2.0f).empty());  // above the top level

  // Entry 2044 moves up to a level of its own and back down beside entry 1, on level 0.
  cells.Move(2044, {150, 200, 9000});
  EXPECT_TRUE(VisitedAround(cells, {150, 200, 1000}, 2.0f).empty());
  EXPECT_EQ(VisitedAround(cells, {150, 200, 9000}, 2.0f), (std::vector<int32_t>{2044}));
  cells.Move(2044, {1, 1, 0});
  EXPECT_TRUE(VisitedAround(cells, {150, 200, 9000}, 2.0f).empty());
  EXPECT_EQ(VisitedAround(cells, {0, 0, 0}, 2.0f), (std::vector<int32_t>{1, 2044}));
}

}  // namespace

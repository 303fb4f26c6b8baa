// The triangulation's table of directed edges: an edge and its reverse are different edges, a
// second triangle takes an edge over, removing one edge leaves the point's other edges found, and
// the edges come back sorted as an ordered map of them would give them (the order the
// triangulation's first flips follow).
#include "geometry/DirectedEdgeTable.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using geMesh::DirectedEdgeTable;

TEST(DirectedEdgeTableTest, EdgesAreFoundByDirectionAndTakenOverByTheLastTriangle) {
  DirectedEdgeTable table;
  EXPECT_EQ(table.Find(0, 1), -1);
  EXPECT_EQ(table.Find(7, 1), -1);  // a point beyond every point seen
  table.Set(0, 1, 4);
  EXPECT_EQ(table.Find(0, 1), 4);
  EXPECT_EQ(table.Find(1, 0), -1);
  table.Set(0, 1, 9);
  EXPECT_EQ(table.Find(0, 1), 9);
  EXPECT_EQ(table.SortedEdges().size(), 1u);
}

TEST(DirectedEdgeTableTest, ErasingAnEdgeLeavesThePointsOtherEdges) {
  DirectedEdgeTable table;
  for (int to = 1; to <= 10; ++to) table.Set(0, to, 100 + to);  // more edges than a point is given room for
  table.Erase(0, 3);
  table.Erase(0, 3);   // gone already
  table.Erase(5, 0);   // never there
  table.Erase(12, 0);  // a point beyond every point seen
  EXPECT_EQ(table.Find(0, 3), -1);
  for (int to : {1, 2, 4, 5, 6, 7, 8, 9, 10}) EXPECT_EQ(table.Find(0, to), 100 + to) << to;
}

TEST(DirectedEdgeTableTest, SortedEdgesRunByStartThenEnd) {
  DirectedEdgeTable table;
  // The three edges of two triangles (2, 0, 1) and (0, 3, 1), made in that order, then one flipped away.
  for (const auto& [a, b] : std::vector<std::pair<int, int>>{{2, 0}, {0, 1}, {1, 2}}) table.Set(a, b, 0);
  for (const auto& [a, b] : std::vector<std::pair<int, int>>{{0, 3}, {3, 1}, {1, 0}}) table.Set(a, b, 1);
  table.Erase(0, 1);
  const std::vector<std::pair<int, int>> expected{{0, 3}, {1, 0}, {1, 2}, {2, 0}, {3, 1}};
  EXPECT_EQ(table.SortedEdges(), expected);
}

}  // namespace

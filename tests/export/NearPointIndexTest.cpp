// The point index of the exporters: every point within one millimetre of a query, in each axis,
// is among its candidates, wherever the query lies against the sides of the index's cells.
#include "export/common/NearPointIndex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

struct IndexedPoint {
  double x, y, z;
};

std::vector<int> NearCandidatesOf(const kvq::exporter::NearPointIndex& index, const IndexedPoint& p) {
  std::vector<int> found;
  index.ForEachCandidate(p.x, p.y, p.z, [&found](int k) { found.push_back(k); });
  std::sort(found.begin(), found.end());
  return found;
}

// Points around a cell side (the sides lie at -32.5 + 64 n mm) and around the origin, each axis:
// a query finds every point within 1 mm (exactly 1 mm included), across a side too.
TEST(NearPointIndex, FindsEveryPointWithinOneMillimetreAcrossCellSides) {
  const std::vector<double> places = {-33.5, -32.5, -31.5, -1.0, -0.25, 0.0, 0.75, 1.0, 30.5, 31.5, 32.5, 95.5, 6000.0};
  std::vector<IndexedPoint> points;
  for (double x : places)
    for (double y : {0.0, 31.5})
      for (double z : {-32.5, 3000.0}) points.push_back({x, y, z});
  kvq::exporter::NearPointIndex index;
  for (std::size_t k = 0; k < points.size(); ++k) index.Add(points[k].x, points[k].y, points[k].z, static_cast<int>(k));

  for (double dx : {-1.0, -0.5, 0.0, 0.5, 1.0}) {
    for (const IndexedPoint& at : points) {
      const IndexedPoint query{at.x + dx, at.y - dx, at.z + dx};
      const std::vector<int> found = NearCandidatesOf(index, query);
      for (std::size_t k = 0; k < points.size(); ++k) {
        const IndexedPoint& p = points[k];
        const bool near = std::fabs(p.x - query.x) <= 1 && std::fabs(p.y - query.y) <= 1 && std::fabs(p.z - query.z) <= 1;
        if (!near) continue;
        EXPECT_TRUE(std::binary_search(found.begin(), found.end(), static_cast<int>(k)))
            << "point " << k << " (" << p.x << ", " << p.y << ", " << p.z << ") not found from (" << query.x << ", "
            << query.y << ", " << query.z << ")";
      }
    }
  }
}

// Points far away are never candidates; a list index filed under two points (a segment's ends) is
// found once for each of them that is near, and points of one place are all found.
TEST(NearPointIndex, LeavesFarPointsOutAndGivesEachFilingOnce) {
  kvq::exporter::NearPointIndex index;
  index.Add(0, 0, 0, 7);
  index.Add(0.5, 0, 0, 7);
  index.Add(0, 0, 0, 3);
  index.Add(200, 0, 0, 9);
  index.Add(0, -200, 0, 9);
  index.Add(-6000, 0, 3000, 5);
  EXPECT_EQ(NearCandidatesOf(index, {0.2, 0, 0}), (std::vector<int>{3, 7, 7}));
  EXPECT_EQ(NearCandidatesOf(index, {-6000.9, 0.9, 2999.1}), (std::vector<int>{5}));
  EXPECT_EQ(NearCandidatesOf(index, {100, 100, 100}), (std::vector<int>{}));
}

}  // namespace

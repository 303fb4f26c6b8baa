// The older hull, point-cleaning and polygon difference routines on 1-based arrays.
#include "geometry/LegacyRoutines.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Points = std::vector<std::pair<double, double>>;

// 1-based coordinate arrays (element 0 unused) with room for extra points.
struct OneBased {
  std::vector<double> x{0.0}, y{0.0};
  explicit OneBased(const Points& points, std::size_t room = 0) {
    for (const auto& [px, py] : points) x.push_back(px), y.push_back(py);
    x.resize(x.size() + room);
    y.resize(y.size() + room);
  }
  Points First(int count) const {
    Points points;
    for (int i = 1; i <= count; ++i) points.emplace_back(x[i], y[i]);
    return points;
  }
};

TEST(LegacyPolygonRoutines, RemovingPointsOnStraightRuns) {
  const struct {
    std::string name;
    Points polygon;
    double tol;
    Points kept;
  } cases[] = {
      {"midpoint of a side", {{0, 0}, {50, 0}, {100, 0}, {100, 100}, {0, 100}}, 1.0,
       {{0, 0}, {100, 0}, {100, 100}, {0, 100}}},
      {"0.5 mm off the side, tolerance 1", {{0, 0}, {50, 0.5}, {100, 0}, {100, 100}, {0, 100}}, 1.0,
       {{0, 0}, {100, 0}, {100, 100}, {0, 100}}},
      {"0.5 mm off the side, tolerance 0.1", {{0, 0}, {50, 0.5}, {100, 0}, {100, 100}, {0, 100}}, 0.1,
       {{0, 0}, {50, 0.5}, {100, 0}, {100, 100}, {0, 100}}},
      {"repeated corner", {{0, 0}, {100, 0}, {100, 0}, {100, 100}, {0, 100}}, 1.0,
       {{0, 0}, {100, 0}, {100, 100}, {0, 100}}},
      // The bottom runs out to the tip (150, 0) and folds back to (120, 0), all on one line.
      {"spike", {{0, 0}, {100, 0}, {150, 0}, {120, 0}, {120, 100}, {0, 100}}, 1.0,
       {{0, 0}, {120, 0}, {120, 100}, {0, 100}}},
      // The first point goes (its neighbours are (100, 0) and (50, 0)); two points stay.
      {"all on one line", {{0, 0}, {50, 0}, {100, 0}}, 1.0, {{50, 0}, {100, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OneBased polygon(c.polygon);
    const int count = geoqudiaopingmianxianshangdianzcx(polygon.x.data(), polygon.y.data(),
                                                        static_cast<int>(c.polygon.size()), c.tol);
    EXPECT_EQ(polygon.First(count), c.kept);
  }
}

TEST(LegacyPolygonRoutines, HullIsTheConvexHullCounterClockwise) {
  OneBased points({{10, 10}, {5, 5}, {0, 0}, {10, 0}, {5, 0}, {0, 10}, {2, 8}});
  std::vector<double> hullX(8), hullY(8);
  const int count = geoduodiantubaozcx(points.x.data(), points.y.data(), 7, hullX.data(), hullY.data());
  ASSERT_EQ(count, 4);
  EXPECT_EQ(hullX, (std::vector<double>{0, 0, 10, 10, 0, 0, 0, 0}));
  EXPECT_EQ(hullY, (std::vector<double>{0, 0, 0, 10, 10, 0, 0, 0}));
}

TEST(LegacyPolygonRoutines, DifferenceOfTwoPolygons) {
  const OneBased a({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  std::vector<double> x(20), y(20);
  std::vector<int> ends(4);
  // Less the square 5..15: an L of six corners.
  const OneBased corner({{5, 5}, {15, 5}, {15, 15}, {5, 15}});
  EXPECT_EQ(geonewmianjianmianzcx(a.x.data(), a.y.data(), 4, corner.x.data(), corner.y.data(), 4, 0.1, x.data(),
                                  y.data(), 19, ends.data(), 3),
            1);
  EXPECT_EQ(ends[1], 6);
  // Less a square inside it: the outline and the hole.
  const OneBased hole({{2, 2}, {4, 2}, {4, 4}, {2, 4}});
  EXPECT_EQ(geonewmianjianmianzcx(a.x.data(), a.y.data(), 4, hole.x.data(), hole.y.data(), 4, 0.1, x.data(),
                                  y.data(), 19, ends.data(), 3),
            2);
  EXPECT_EQ(ends[1], 4);
  EXPECT_EQ(ends[2], 8);
  // Not enough room: nothing written.
  std::vector<double> small(6, -1.0);
  EXPECT_EQ(geonewmianjianmianzcx(a.x.data(), a.y.data(), 4, corner.x.data(), corner.y.data(), 4, 0.1, small.data(),
                                  small.data(), 5, ends.data(), 3),
            -1);
  EXPECT_EQ(small, std::vector<double>(6, -1.0));
  // Less something it does not meet: itself.
  const OneBased far({{50, 50}, {60, 50}, {60, 60}});
  EXPECT_EQ(geonewmianjianmianzcx(a.x.data(), a.y.data(), 4, far.x.data(), far.y.data(), 3, 0.1, x.data(), y.data(),
                                  19, ends.data(), 3),
            1);
  EXPECT_EQ(ends[1], 4);
}

}  // namespace

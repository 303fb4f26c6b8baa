// The polygon splitter: triangles and convex quadrilaterals on the polygon's own vertices, for
// shapes whose elements are worked out by hand, and for shapes where the elements must fill the
// polygon exactly.
#include "geometry/LegacyRoutines.h"
#include "geometry/PolygonSplitter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

namespace {

using geSplit::SplitPolygon;
using geSplit::SplitStatus;
using Elements = std::vector<std::vector<int>>;

// Corners in order, with the side from the last back to the first implied.
struct Polygon {
  std::vector<double> x, y;
};

// Runs counter-clockwise from (radius, 0).
Polygon Regular(int count, double radius) {
  Polygon p;
  for (int k = 0; k < count; ++k) {
    const double angle = 2 * 3.141592653589793 * k / count;
    p.x.push_back(radius * std::cos(angle));
    p.y.push_back(radius * std::sin(angle));
  }
  return p;
}

// A star of the given number of points: vertices alternately on the outer and the inner circle, so
// every second vertex is a reflex corner.
Polygon Star(int points, double outer, double inner) {
  Polygon p;
  for (int k = 0; k < 2 * points; ++k) {
    const double angle = 3.141592653589793 * k / points;
    // Even vertices lie on the outer circle and odd ones on the inner, so Star(100, ...) has 200
    // vertices, one every 1.8 degrees.
    const double radius = k % 2 == 0 ? outer : inner;
    p.x.push_back(radius * std::cos(angle));
    p.y.push_back(radius * std::sin(angle));
  }
  return p;
}

// Works on its own copy and turns x and y round together, so each point keeps its pair of
// coordinates.
Polygon Reversed(Polygon p) {
  std::reverse(p.x.begin(), p.x.end());
  std::reverse(p.y.begin(), p.y.end());
  return p;
}

// Twice the signed area of the polygon through the chosen vertices, given as indices from 0. It is
// positive for a counter-clockwise run.
double TwiceArea(const Polygon& p, const std::vector<int>& corners) {
  double area = 0;
  for (std::size_t k = 0; k < corners.size(); ++k) {
    const auto a = static_cast<std::size_t>(corners[k]), b = static_cast<std::size_t>(corners[(k + 1) % corners.size()]);
    area += p.x[a] * p.y[b] - p.x[b] * p.y[a];
  }
  return area;
}

// The indices 0 to n - 1, with which TwiceArea measures the whole polygon.
std::vector<int> All(std::size_t n) {
  std::vector<int> corners(n);
  for (std::size_t k = 0; k < n; ++k) corners[k] = static_cast<int>(k);
  return corners;
}

TEST(PolygonSplitter, ElementsWorkedOutByHand) {
  const struct {
    const char* name;
    Polygon polygon;
    Elements elements;
  } cases[] = {
      {"square: one quadrilateral", {{0, 10, 10, 0}, {0, 0, 10, 10}}, {{0, 1, 2, 3}}},
      {"L: two quadrilaterals meeting at the inner corner",
       {{0, 20, 20, 10, 10, 0}, {0, 0, 10, 10, 20, 20}},
       {{1, 2, 3, 0}, {0, 3, 4, 5}}},
      // The middle points of the long sides are corners: a quadrilateral between two triangles.
      {"rectangle with points on its long sides",
       {{0, 10, 20, 20, 10, 0}, {0, 0, 0, 10, 10, 10}},
       {{5, 0, 1}, {1, 2, 4, 5}, {2, 3, 4}}},
      {"12-gon: five quadrilaterals about its last vertex",
       Regular(12, 1000),
       {{0, 1, 2, 11}, {2, 3, 4, 11}, {4, 5, 6, 11}, {6, 7, 8, 11}, {8, 9, 10, 11}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts with an entry that no case expects, so a split that only appended its elements would
    // fail.
    Elements elements{{99}};
    ASSERT_EQ(SplitPolygon(c.polygon.x, c.polygon.y, elements), SplitStatus::kDone);
    // Compares the order of the elements and the first corner of each, not just the shapes: {0, 1,
    // 2, 3} in place of {1, 2, 3, 0} would fail. A change in how the splitter picks its cuts can
    // therefore show up here even if the split is still valid.
    EXPECT_EQ(elements, c.elements);
  }
}

TEST(PolygonSplitter, ElementsFillThePolygonOnItsOwnVerticesInItsOwnSense) {
  const struct {
    const char* name;
    Polygon polygon;
  } cases[] = {
      {"L clockwise", Reversed({{0, 20, 20, 10, 10, 0}, {0, 0, 10, 10, 20, 20}})},
      {"comb", {{0, 50, 50, 40, 40, 30, 30, 20, 20, 10, 10, 0}, {0, 0, 30, 30, 10, 10, 30, 30, 10, 10, 30, 30}}},
      {"collinear runs", {{0, 5, 10, 15, 20, 20, 20, 15, 10, 10, 5, 0, 0}, {0, 0, 0, 0, 0, 5, 10, 10, 10, 15, 15, 15, 7}}},
      {"200-point star", Star(100, 50000, 20000)},
      {"1500 vertices", Regular(1500, 50000)},
      {"1500 vertices clockwise", Reversed(Regular(1500, 50000))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Polygon& p = c.polygon;
    Elements elements;
    // ASSERT stops the test at the first case that fails, so the cases after it do not run.
    ASSERT_EQ(SplitPolygon(p.x, p.y, elements), SplitStatus::kDone);
    const double whole = TwiceArea(p, All(p.x.size()));
    double sum = 0;
    std::set<int> used;
    for (const auto& element : elements) {
      ASSERT_TRUE(element.size() == 3 || element.size() == 4);
      for (int corner : element) {
        // Must come before TwiceArea, which uses the corners as indices without a check.
        ASSERT_TRUE(corner >= 0 && corner < static_cast<int>(p.x.size()));
        used.insert(corner);
      }
      const double area = TwiceArea(p, element);
      // The product is positive only if both areas have the same sign, so one test serves
      // clockwise and counter-clockwise polygons.
      EXPECT_GT(area * whole, 0) << "an element against the polygon's sense, or without area";
      sum += area;
    }
    // The tolerance scales with the polygon, because doubled areas here range from hundreds to
    // billions.
    EXPECT_NEAR(sum, whole, 1e-9 * std::fabs(whole));
    // All corners are known to be valid indices, so equal counts mean that every vertex is used,
    // including those in the middle of a straight run.
    EXPECT_EQ(used.size(), p.x.size()) << "a vertex no element uses";
  }
}

TEST(PolygonSplitter, RefusesWhatIsNoPolygon) {
  const Polygon cases[] = {
      {{0, 10}, {0, 0}},                       // two vertices
      {{0, 10, 20}, {0, 0, 0}},                // no area
      {{0, 20, 20, 0}, {0, 10, 0, 20}},        // its sides cross
      {{0, 10, 10}, {0, 0}},                   // fewer y than x
  };
  for (const Polygon& p : cases) {
    // Filled beforehand to show that a refusal clears the caller's list.
    Elements elements{{1, 2, 3}};
    EXPECT_EQ(SplitPolygon(p.x, p.y, elements), SplitStatus::kBadPolygon);
    EXPECT_TRUE(elements.empty());
  }
}

}  // namespace

namespace {

// The 1-based form: pieces and their corners in flat arrays, and its refusals.
TEST(PolygonPieces, OneBasedPiecesOfTheOutlinesOwnPointsAndRefusals) {
  // A 4 × 2 rectangle with a point on its bottom side: pieces over the five points.
  const std::vector<double> x{0, 0, 2, 4, 4, 0}, y{0, 0, 0, 0, 2, 2};
  // Entry 0 is unused since pieces are numbered from 1, hence the extra element here and in the
  // corner arrays.
  std::vector<int> counts(kPolygonPiecesMaxPieces + 1);
  std::vector<double> cx(4 * kPolygonPiecesMaxPieces + 1), cy(4 * kPolygonPiecesMaxPieces + 1);
  const int pieces = geo2013miantupoufenxianzcx(x.data(), y.data(), 5, counts.data(), cx.data(), cy.data());
  // A piece has at most four corners, so an outline using five points needs at least two pieces.
  ASSERT_GE(pieces, 2);
  double area = 0;
  for (int k = 1; k <= pieces; ++k) {
    double twice = 0;
    const int n = counts[static_cast<std::size_t>(k)];
    ASSERT_TRUE(n == 3 || n == 4);
    for (int j = 1; j <= n; ++j) {
      // Each piece has four slots, also when it is a triangle: piece 1 uses 1 to 4 and piece 2
      // starts at 5.
      const std::size_t a = static_cast<std::size_t>(4 * (k - 1) + j);
      // Wraps from the last corner to the first: for a triangle, j = 3 gives 3 % 3 + 1 = 1, so the
      // unused fourth slot is not read.
      const std::size_t b = static_cast<std::size_t>(4 * (k - 1) + j % n + 1);
      twice += cx[a] * cy[b] - cx[b] * cy[a];
      bool own = false;
      // Exact comparison, since corners must be copies of outline points and not computed ones.
      for (int i = 1; i <= 5; ++i) own = own || (x[i] == cx[a] && y[i] == cy[a]);
      EXPECT_TRUE(own) << "piece " << k << " corner " << j;
    }
    area += std::fabs(twice) / 2;
  }
  EXPECT_DOUBLE_EQ(area, 8.0);

  struct Refusal {
    const char* what;
    int count;
    int answer;
  };
  // 250 points make 248 triangles, and pairing these into quadrilaterals leaves no fewer than 124
  // pieces.
  const Refusal refusals[] = {
      {"1000 points", 1000, kPolygonPiecesTooManyPoints},
      {"250 points give at least 124 pieces", 250, kPolygonPiecesTooManyPieces},
      {"two points", 2, kPolygonPiecesNotSplit},
  };
  for (const Refusal& r : refusals) {
    // The leading zero fills the unused entry 0, so the points pushed below start at index 1.
    std::vector<double> rx{0.0}, ry{0.0};
    for (int k = 0; k < r.count; ++k) {
      rx.push_back(1000 * std::cos(2 * 3.141592653589793 * k / r.count));
      ry.push_back(1000 * std::sin(2 * 3.141592653589793 * k / r.count));
    }
    // A marker that is no possible corner count, so any write to the first piece's count shows up.
    counts.assign(counts.size(), -7);
    EXPECT_EQ(geo2013miantupoufenxianzcx(rx.data(), ry.data(), r.count, counts.data(), cx.data(), cy.data()), r.answer)
        << r.what;
    EXPECT_EQ(counts[1], -7) << r.what;  // nothing written
  }
  // An outline that crosses itself.
  const std::vector<double> bx{0, 0, 4, 0, 4}, by{0, 0, 4, 4, 0};
  // The outline (0, 0), (4, 4), (0, 4), (4, 0) crosses itself at (2, 2) and gets the same answer
  // as one with too few points.
  EXPECT_EQ(geo2013miantupoufenxianzcx(bx.data(), by.data(), 4, counts.data(), cx.data(), cy.data()),
            kPolygonPiecesNotSplit);
}

}  // namespace

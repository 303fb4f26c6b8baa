// The host's floor-slab meshers: boundary points kept as the first points and reported as such,
// no point added on a boundary, only triangles and quadrilaterals running the outline's way round,
// the region's area covered exactly, holes left empty, the caller's room, and the same mesh twice.
#include "geometry/PolygonMesher.h"
#include "geometry/SectionMesher.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace {

// Boundary polygons stored one after another: sizes holds the point count of each, and x and y
// hold the points of all of them. The outline goes first and any holes follow.
struct Loops {
  std::vector<int> sizes;
  std::vector<double> x;
  std::vector<double> y;

  // Appends the polygon through the corners, each side divided into the given number of stretches.
  void AddDivided(const std::vector<std::pair<double, double>>& corners, const std::vector<int>& stretches) {
    int count = 0;
    for (std::size_t c = 0; c < corners.size(); ++c) {
      const auto [ax, ay] = corners[c];
      const auto [bx, by] = corners[(c + 1) % corners.size()];
      for (int k = 0; k < stretches[c]; ++k, ++count) {
        // The side's end corner is left out because the next side adds it as its own first point,
        // so no point occurs twice. A polygon therefore gets as many points as it has stretches:
        // {8, 12, 8, 12} gives 40.
        x.push_back(ax + (bx - ax) * k / stretches[c]);
        y.push_back(ay + (by - ay) * k / stretches[c]);
      }
    }
    sizes.push_back(count);
  }
};

// Signed area by the shoelace sum, positive when the element runs counter-clockwise.
double ElementArea(const PolygonMesh& mesh, const std::vector<int32_t>& element) {
  double sum = 0;
  for (std::size_t k = 0; k < element.size(); ++k) {
    // Element corners are numbered from 1, the arrays from 0.
    const std::size_t a = static_cast<std::size_t>(element[k] - 1);
    const std::size_t b = static_cast<std::size_t>(element[(k + 1) % element.size()] - 1);
    sum += mesh.x[a] * mesh.y[b] - mesh.x[b] * mesh.y[a];
  }
  return sum / 2;
}

// The properties every mesh of these loops must have: elements run counter-clockwise.
void ExpectSoundMesh(const Loops& loops, const PolygonMesh& mesh, double area) {
  const int boundary = static_cast<int>(loops.x.size());
  // A failed ASSERT leaves only this helper, not the test that called it.
  ASSERT_GE(mesh.PointCount(), boundary);
  for (int k = 0; k < mesh.PointCount(); ++k) {
    // A boundary point reports its own number from 1, and an inner point reports 0.
    EXPECT_EQ(mesh.origin[static_cast<std::size_t>(k)], k < boundary ? k + 1 : 0);
    if (k < boundary) {
      // Compared exactly, since boundary points must be passed on without any rounding.
      EXPECT_EQ(mesh.x[static_cast<std::size_t>(k)], loops.x[static_cast<std::size_t>(k)]);
      EXPECT_EQ(mesh.y[static_cast<std::size_t>(k)], loops.y[static_cast<std::size_t>(k)]);
    }
  }
  double total = 0;
  std::map<std::pair<int, int>, int> edgeUse;
  for (const std::vector<int32_t>& element : mesh.elements) {
    ASSERT_TRUE(element.size() == 3 || element.size() == 4);
    const double a = ElementArea(mesh, element);
    EXPECT_GT(a, 0.0) << "an element runs the wrong way round";
    total += a;
    for (std::size_t k = 0; k < element.size(); ++k) {
      const int p = element[k], q = element[(k + 1) % element.size()];
      // The smaller number goes first, so neighbours that run along a shared side in opposite
      // directions count for the same key.
      ++edgeUse[{std::min(p, q), std::max(p, q)}];
    }
  }
  // With every element area positive, a gap would make the sum too small, and an overlap or a
  // filled hole too large.
  EXPECT_NEAR(total, area, area * 1e-9);
  // Every boundary stretch is the side of exactly one element: no point was put on it.
  int first = 1;
  for (int size : loops.sizes) {
    for (int k = 0; k < size; ++k) {
      // The modulo closes each loop on its own first point. With sizes {36, 10}, the last stretch
      // of the second loop joins 46 and 37.
      const int p = first + k, q = first + (k + 1) % size;
      const std::pair<int, int> stretch{std::min(p, q), std::max(p, q)};
      EXPECT_EQ(edgeUse[stretch], 1) << "boundary stretch " << p << "-" << q;
    }
    // Point numbers run on through all loops, so the next loop starts after this one.
    first += size;
  }
}

// Makes a new mesher for each call, so a repeated run cannot lean on state from the one before.
PolygonMeshStatus MeshLoops(const Loops& loops, double size, PolygonMesh& mesh) {
  return geoloubanwangge3zcx_c(50000, 50000)
      .Compute(size, loops.sizes, loops.x, loops.y, SlabMeshRoom(static_cast<int>(loops.x.size())), mesh);
}

TEST(PolygonMesherTest, ADividedRectangleBecomesSquaresOfTheStretchSize) {
  Loops loops;  // clockwise, as the slab mesher hands it over
  // 4000 / 8 and 6000 / 12 both give stretches of 500, equal to the target size.
  loops.AddDivided({{0, 0}, {0, 4000}, {6000, 4000}, {6000, 0}}, {8, 12, 8, 12});
  PolygonMesh mesh;
  ASSERT_EQ(geoloubanwanggezcx_c(100000, 10000).Compute(500, loops.x, loops.y, SlabMeshRoom(40), mesh),
            PolygonMeshStatus::kDone);
  // The outline is clockwise, but the helper wants positive element areas, so the elements must
  // come out counter-clockwise.
  ExpectSoundMesh(loops, mesh, 24e6);
  // The full grid has 13 columns and 9 rows, 117 points, and 12 x 8 = 96 squares of 500 x 500.
  EXPECT_EQ(mesh.PointCount(), 13 * 9);
  ASSERT_EQ(mesh.elements.size(), 96u);
  for (const auto& element : mesh.elements) EXPECT_NEAR(ElementArea(mesh, element), 250000.0, 1e-6);
}

TEST(PolygonMesherTest, IrregularOutlinesAndHolesAreCoveredExactly) {
  struct Case {
    const char* name;
    std::vector<std::vector<std::pair<double, double>>> polygons;
    // One count for each side of the matching polygon, in corner order; AddDivided reads an entry
    // for every corner, so the lists must be equally long.
    std::vector<std::vector<int>> stretches;
    double area;
  };
  const std::vector<Case> cases{
      {"L shape",
       {{{0, 0}, {5000, 0}, {5000, 2000}, {2000, 2000}, {2000, 4500}, {0, 4500}}},
       {{10, 4, 6, 5, 4, 9}},
       5000.0 * 2000 + 2000.0 * 2500},
      {"slanted quadrilateral",
       {{{0, 0}, {4300, 700}, {3900, 3800}, {-600, 3100}}},
       {{9, 6, 9, 7}},
       0.5 * std::fabs((4300.0 * 3800 - 3900.0 * 700) + (3900.0 * 3100 + 600.0 * 3800))},
      {"triangle", {{{0, 0}, {3000, 0}, {0, 2000}}}, {{6, 7, 4}}, 3e6},
      {"uneven stretches", {{{0, 0}, {3000, 0}, {3000, 3000}, {0, 3000}}}, {{2, 7, 3, 5}}, 9e6},
      {"window",
       {{{0, 0}, {6000, 0}, {6000, 3000}, {0, 3000}}, {{2000, 900}, {2000, 2100}, {3500, 2100}, {3500, 900}}},
       {{12, 6, 12, 6}, {2, 3, 2, 3}},
       18e6 - 1.8e6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Loops loops;
    for (std::size_t k = 0; k < c.polygons.size(); ++k) loops.AddDivided(c.polygons[k], c.stretches[k]);
    PolygonMesh mesh;
    ASSERT_EQ(MeshLoops(loops, 500, mesh), PolygonMeshStatus::kDone);
    ExpectSoundMesh(loops, mesh, c.area);
    EXPECT_GT(mesh.PointCount(), static_cast<int>(loops.x.size())) << "inner points near the target size";
    // A second run on the same input must match to the last bit, so coordinates and elements are
    // compared exactly.
    PolygonMesh again;
    ASSERT_EQ(MeshLoops(loops, 500, again), PolygonMeshStatus::kDone);
    EXPECT_EQ(again.x, mesh.x);
    EXPECT_EQ(again.elements, mesh.elements);
  }
}

TEST(PolygonMesherTest, BadBoundariesAndTooLittleRoomGiveNoMesh) {
  PolygonMesh mesh;
  Loops bowTie;
  bowTie.sizes = {4};
  // The first and third sides cross at (500, 500).
  bowTie.x = {0, 1000, 1000, 0};
  bowTie.y = {0, 1000, 0, 1000};
  EXPECT_EQ(MeshLoops(bowTie, 500, mesh), PolygonMeshStatus::kBadBoundary);
  Loops twoPoints;
  twoPoints.sizes = {2};
  twoPoints.x = {0, 1000};
  twoPoints.y = {0, 0};
  EXPECT_EQ(MeshLoops(twoPoints, 500, mesh), PolygonMeshStatus::kBadBoundary);
  Loops repeated;
  repeated.sizes = {4};
  // The third and fourth points are both (1000, 1000), which gives a side of no length.
  repeated.x = {0, 1000, 1000, 1000};
  repeated.y = {0, 0, 1000, 1000};
  EXPECT_EQ(MeshLoops(repeated, 500, mesh), PolygonMeshStatus::kBadBoundary);

  Loops square;
  square.AddDivided({{0, 0}, {10000, 0}, {10000, 10000}, {0, 10000}}, {10, 10, 10, 10});
  // A side of 10000 at target size 100 asks for about 100 x 100 cells, more than any of the three
  // room figures.
  EXPECT_EQ(geoloubanwangge3zcx_c(50000, 50000).Compute(100, square.sizes, square.x, square.y, {500, 1000, 4000}, mesh),
            PolygonMeshStatus::kTooLarge);
  // A mesh that does not fit is not handed back in part: points and elements are both empty.
  EXPECT_EQ(mesh.PointCount(), 0);
  EXPECT_TRUE(mesh.elements.empty());
}

TEST(PolygonMesherTest, ALoopInSpaceKeepsItsPointsAndBendsItsInnerPointsWithIt) {
  // A 4000 × 4000 square whose corner (4000, 4000) is lifted 600.
  std::vector<double> x, y, z;
  // Four points on each side, starting at its corner. For k = 5, side is 1 and step is 1, which
  // gives (4000, 1000) and a height of 600 * 4000 * 1000 / 16e6 = 150.
  for (int k = 0; k < 16; ++k) {
    const int side = k / 4, step = k % 4;
    const double along = 1000.0 * step;
    const double px = side == 0 ? along : side == 1 ? 4000 : side == 2 ? 4000 - along : 0;
    const double py = side == 0 ? 0 : side == 1 ? along : side == 2 ? 4000 : 4000 - along;
    x.push_back(px);
    y.push_back(py);
    // The height is 0 along x = 0 and y = 0, and rises evenly to 600 along the two sides that meet
    // at the lifted corner.
    z.push_back(600.0 * px * py / 16e6);
  }
  PolygonMesh mesh;
  ASSERT_EQ(geoloubanwangge4zcx_c(200000, 50000).Compute(1000, x, y, z, SlabMeshRoom(16), mesh),
            PolygonMeshStatus::kDone);
  // Inner points must exist, or the second loop below would check nothing.
  ASSERT_GT(mesh.PointCount(), 16);
  for (std::size_t k = 0; k < 16; ++k) {
    EXPECT_EQ(mesh.origin[k], static_cast<int32_t>(k + 1));
    EXPECT_EQ(mesh.z[k], z[k]);
  }
  for (std::size_t k = 16; k < mesh.z.size(); ++k) {
    EXPECT_GT(mesh.x[k], 0.0);
    EXPECT_LT(mesh.x[k], 4000.0);
    // Strictly above 0 and below 600: an inner point left on the base plane or placed at the
    // height of the lifted corner fails.
    EXPECT_GT(mesh.z[k], 0.0);
    EXPECT_LT(mesh.z[k], 600.0);
  }
  for (const auto& element : mesh.elements) EXPECT_TRUE(element.size() == 3 || element.size() == 4);
}

}  // namespace

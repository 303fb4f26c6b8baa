/*
 * Checks polygon Booleans and offsets by region count, total area and holes. Each operand is a
 * list of rings combined by the even-odd rule, so a ring inside another cuts a hole whichever way
 * it runs. Results come back as regions, each with a counter-clockwise outer ring and its own
 * clockwise holes. Areas of the axis-parallel squares can be checked by simple addition.
 */
#include "geometry/PolygonClip.h"

#include <gtest/gtest.h>

namespace {

using geClip::BooleanOp;

// The corners run counter-clockwise from the lower left one at (x, y).
gePolygon2d Square(double x, double y, double size) {
  return gePolygon2d({{x, y}, {x + size, y}, {x + size, y + size}, {x, y + size}});
}

// Expected outcome of one Boolean: area is net of holes, and holes is the total over all regions.
struct BooleanCase {
  const char* name;
  std::vector<gePolygon2d> a, b;
  BooleanOp op;
  std::size_t regions;
  double area;
  std::size_t holes;
};

TEST(PolygonBoolean, OverlappingTouchingDisjointAndHoles) {
  const gePolygon2d big = Square(0, 0, 10);
  const gePolygon2d shifted = Square(5, 5, 10);
  const gePolygon2d touching = Square(10, 0, 10);
  // Shares only the point (10, 10) with big, so their common part has no area and must be empty.
  const gePolygon2d cornerTouching = Square(10, 10, 10);
  const gePolygon2d far = Square(50, 50, 10);
  const gePolygon2d frame = Square(0, 0, 30);
  const gePolygon2d frameHole = Square(10, 10, 10);  // runs counter-clockwise too: even-odd makes it a hole
  // Square(5, 12, 10) covers 40 of the frame's hole (x 10…15, y 12…20) and 60 of the frame.
  const BooleanCase cases[] = {
      {"overlap ∩", {big}, {shifted}, BooleanOp::kIntersection, 1, 25, 0},
      {"overlap ∪", {big}, {shifted}, BooleanOp::kUnion, 1, 175, 0},
      {"overlap −", {big}, {shifted}, BooleanOp::kDifference, 1, 75, 0},
      {"overlap xor", {big}, {shifted}, BooleanOp::kXor, 2, 150, 0},
      {"edge touching ∩", {big}, {touching}, BooleanOp::kIntersection, 0, 0, 0},
      {"edge touching ∪", {big}, {touching}, BooleanOp::kUnion, 1, 200, 0},
      {"edge touching −", {big}, {touching}, BooleanOp::kDifference, 1, 100, 0},
      {"corner touching ∩", {big}, {cornerTouching}, BooleanOp::kIntersection, 0, 0, 0},
      {"disjoint ∩", {big}, {far}, BooleanOp::kIntersection, 0, 0, 0},
      {"disjoint ∪", {big}, {far}, BooleanOp::kUnion, 2, 200, 0},
      {"disjoint −", {big}, {far}, BooleanOp::kDifference, 1, 100, 0},
      {"frame ∪ square over its hole edge", {frame, frameHole}, {Square(5, 12, 10)}, BooleanOp::kUnion, 1, 840, 1},
      {"frame ∩ square across the hole", {frame, frameHole}, {Square(5, 12, 10)}, BooleanOp::kIntersection, 1, 60, 0},
      {"square − frame-with-hole leaves the hole part",
       {Square(5, 12, 10)},
       {frame, frameHole},
       BooleanOp::kDifference,
       1,
       40,
       0},
      {"frame − its core punches a hole", {frame}, {frameHole}, BooleanOp::kDifference, 1, 800, 1},
      {"island in the hole stays its own piece", {frame, frameHole}, {Square(13, 13, 4)}, BooleanOp::kUnion, 2, 816, 1},
  };
  for (const auto& c : cases) {
    // Some areas traced: xor is 175 - 25 = 150, in two pieces that meet only at points. The frame
    // has 900 - 100 = 800; the square over its hole edge adds 40, giving 840, and the island adds
    // 4 x 4, giving 816.
    const auto result = geClip::PolygonBoolean(c.op, c.a, c.b);
    EXPECT_EQ(result.size(), c.regions) << c.name;
    EXPECT_NEAR(geClip::RegionsArea(result), c.area, 1e-6) << c.name;
    // Summed over the regions, since the table does not say which region owns a hole.
    std::size_t holes = 0;
    for (const auto& region : result) {
      EXPECT_FALSE(region.outer.IsClockwise()) << c.name;
      for (const auto& hole : region.holes) EXPECT_TRUE(hole.IsClockwise()) << c.name;
      holes += region.holes.size();
    }
    EXPECT_EQ(holes, c.holes) << c.name;
  }
}

TEST(PolygonOffset, GrowsOutlinesAndShrinksHoles) {
  const auto grown = geClip::OffsetRings({Square(0, 0, 10)}, 1.0);
  ASSERT_EQ(grown.size(), 1u);
  // Each side moves out by 1, so the square becomes 12 x 12 = 144. The corners stay sharp, hence
  // four points.
  EXPECT_NEAR(geClip::RegionsArea(grown), 144.0, 1e-6);
  EXPECT_EQ(grown[0].outer.GetCount(), 4);

  const auto frame = geClip::OffsetRings({Square(0, 0, 30), Square(10, 10, 10)}, 1.0);
  ASSERT_EQ(frame.size(), 1u);
  ASSERT_EQ(frame[0].holes.size(), 1u);
  // Growing the frame moves material into the hole from every side: 10 - 2 = 8, and 8 x 8 = 64.
  EXPECT_NEAR(frame[0].holes[0].Area(), 64.0, 1e-6);
  // Moving opposite sides of a 10 wide square inward by 6 each leaves nothing, which is an empty
  // list.
  EXPECT_TRUE(geClip::OffsetRings({Square(0, 0, 10)}, -6.0).empty());
}

}  // namespace

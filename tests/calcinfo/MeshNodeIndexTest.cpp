#include "generation/meshing/MeshNodeIndex.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

int32_t MeshNodeAt(const kvq::gen::MeshNodeIndex& index, const Point3f& p) {
  int32_t number = -1;
  return index.Find(p, number) ? number : -1;
}

TEST(MeshNodeIndex, AMatchLiesWithinTheToleranceOnEveryCoordinateAndTheFirstRegisteredWins) {
  kvq::gen::MeshNodeIndex index(49.0f);
  index.Add({1000, 0, 3000}, 1);
  index.Add({1080, 0, 3000}, 2);  // 80 mm on: a query between the two is within 49 mm of both
  index.Add({5000, 0, 0}, 3);
  struct Case {
    Point3f query;
    int32_t expected;
  } cases[] = {
      {{1040, 0, 3000}, 1},     {{1049, 0, 3000}, 1}, {{1050, 0, 3000}, 2},     {{1129, 0, 3000}, 2},
      {{1129.5f, 0, 3000}, -1}, {{951, 49, 3049}, 1}, {{951, 49.5f, 3000}, -1}, {{5000, 0, -49}, 3},
  };
  for (const Case& c : cases) EXPECT_EQ(MeshNodeAt(index, c.query), c.expected) << c.query.x << "," << c.query.y;

  // A moved node is found where it now stands, and no longer where it stood.
  index.Move(1, {1000, 0, 6000});
  EXPECT_EQ(MeshNodeAt(index, {1040, 0, 3000}), 2);
  EXPECT_EQ(MeshNodeAt(index, {1000, 20, 6010}), 1);
  index.Clear();
  EXPECT_EQ(MeshNodeAt(index, {1000, 0, 6000}), -1);
}

}  // namespace

// Also built on its own with -D_GLIBCXX_DEBUG (test_node_index_glibcxx_debug): keep it free of
// everything but the index.
#include "model/NodePointIndex.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>

namespace {

int32_t FindOr(const NodePointIndex& index, Point3f p, int32_t fallback = -1) {
  int32_t id = fallback;
  return index.Find(p, id) ? id : fallback;
}

TEST(NodePointIndex, ToleranceEdges) {
  NodePointIndex index(NodePointIndex::kMainTolerance);
  EXPECT_EQ(FindOr(index, {0, 0, 0}), -1);  // empty

  index.Add({1000, 2000, 3000}, 7);
  struct Case {
    Point3f query;
    int32_t expected;
  } cases[] = {
      {{1000, 2000, 3000}, 7},      {{1050, 2000, 3000}, 7},     {{1050, 2049, 3050}, 7},     {{950, 1950, 2950}, 7},
      {{1050.01f, 2000, 3000}, -1}, {{1000, 1949.9f, 3000}, -1}, {{1000, 2000, 3050.5f}, -1}, {{1000, 2000, 2000}, -1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FindOr(index, c.query), c.expected) << c.query.x << "," << c.query.y << "," << c.query.z;

  NodePointIndex solid(NodePointIndex::kSolidTolerance);
  solid.Add({0, 0, 0}, 1);
  EXPECT_EQ(FindOr(solid, {0.5f, 0.5f, 0.5f}), 1);
  EXPECT_EQ(FindOr(solid, {2, 0, 0}), -1);
}

TEST(NodePointIndex, FirstIdentifierIsKeptAndClearForgets) {
  NodePointIndex index(50);
  index.Add({0, 0, 0}, 1);
  index.Add({30, 0, 0}, 2);    // equivalent in every ordering: not stored
  index.Add({0, 0, 5000}, 3);  // same plan position, another storey
  EXPECT_EQ(FindOr(index, {30, 0, 0}), 1);
  EXPECT_EQ(FindOr(index, {0, 0, 0}), 1);
  EXPECT_EQ(FindOr(index, {0, 0, 5000}), 3);

  int32_t id = 99;
  index.Clear();
  EXPECT_FALSE(index.Find({0, 0, 0}, id));
  EXPECT_FALSE(index.Find({0, 0, 5000}, id));
  EXPECT_EQ(id, 99);
}

TEST(NodePointIndex, QueryBetweenTwoNodesMeetsTheOneTheTreeLeadsTo) {
  // 0 and 80 are distinct nodes; 40 is level with both. The lower-bound search meets the first
  // key not before the query: the node at 0 in the ascending orderings.
  NodePointIndex index(50);
  index.Add({0, 0, 0}, 1);
  index.Add({80, 0, 0}, 2);
  EXPECT_EQ(FindOr(index, {40, 0, 0}), 1);
  EXPECT_EQ(FindOr(index, {80, 0, 0}), 2);
}

TEST(NodePointIndex, RemovedNodesAreNoLongerFound) {
  NodePointIndex index(50);
  index.Add({0, 0, 0}, 1);
  index.Add({1000, 0, 0}, 2);
  index.Add({2000, 0, 0}, 3);
  index.RemoveNode(2);  // no links yet: nothing happens
  EXPECT_EQ(FindOr(index, {1000, 0, 0}), 2);
  index.RebuildIdLinks();
  index.RemoveNode(2);
  index.RemoveNode(2);  // the link went with the entry
  EXPECT_EQ(FindOr(index, {1000, 0, 0}), -1);
  EXPECT_EQ(FindOr(index, {2000, 0, 0}), 3);
  index.Add({1010, 0, 0}, 4);  // the place is free again
  EXPECT_EQ(FindOr(index, {1000, 0, 0}), 4);
  EXPECT_TRUE(index.HasValidStructure());
}

// A fixed pseudo-random scenario on a grid with jitter; the fingerprint of every answer must not
// change between builds (standard library debug mode, sanitizers, optimisation levels).
TEST(NodePointIndex, ScenarioIsReproducible) {
  uint32_t state = 12345;
  auto next = [&state] {
    state = state * 1664525u + 1013904223u;
    return state >> 8;
  };
  NodePointIndex index(50);
  std::map<int32_t, Point3f> stored;
  uint64_t fingerprint = 1469598103934665603ull;
  auto mix = [&fingerprint](uint64_t v) { fingerprint = (fingerprint ^ v) * 1099511628211ull; };
  for (int32_t i = 1; i <= 3000; ++i) {
    const Point3f p{static_cast<float>(next() % 40) * 300.0f + static_cast<float>(next() % 120) - 60.0f,
                    static_cast<float>(next() % 40) * 300.0f + static_cast<float>(next() % 120) - 60.0f,
                    static_cast<float>(next() % 10) * 3000.0f};
    int32_t id = 0;
    const bool found = index.Find(p, id);
    mix(found ? static_cast<uint64_t>(id) : 0xFFFFu);
    if (found) {
      // A hit is always a stored node within the tolerance on every coordinate.
      const Point3f& hit = stored.at(id);
      EXPECT_LE(std::fabs(hit.x - p.x), 50.0f);
      EXPECT_LE(std::fabs(hit.y - p.y), 50.0f);
      EXPECT_LE(std::fabs(hit.z - p.z), 50.0f);
    } else {
      index.Add(p, i);
      stored[i] = p;
    }
    if (i % 500 == 0) {  // merge away a few nodes now and then
      index.RebuildIdLinks();
      for (int32_t gone = i - 490; gone < i; gone += 37) index.RemoveNode(gone);
    }
  }
  EXPECT_TRUE(index.HasValidStructure());
  EXPECT_EQ(fingerprint, 12896443919407954186ull) << "fingerprint " << fingerprint;
}

}  // namespace

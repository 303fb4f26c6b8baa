// Also built on its own with -D_GLIBCXX_DEBUG (test_node_index_glibcxx_debug): keep it free of
// everything but the index.
#include "model/NodePointIndex.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <vector>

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

TEST(NodePointIndex, AQuestionAskedAgainIsAnsweredAsAnIndexThatNeverSawItWould) {
  // Points asked over and over between changes of every kind; after each change the index must
  // answer as one given the same changes and never asked before, which holds no earlier answer.
  struct Operation {
    enum Kind { kAdd, kLinks, kRemove, kRebuild, kCompact, kClear } kind;
    Point3f point{};
    int32_t id = 0;
  };
  const std::vector<Operation> operations = {
      {Operation::kAdd, {0, 0, 0}, 1},   {Operation::kAdd, {80, 0, 0}, 2},   {Operation::kAdd, {1000, 0, 0}, 3},
      {Operation::kLinks, {}, 0},        {Operation::kRemove, {}, 1},        {Operation::kAdd, {30, 10, 0}, 4},
      {Operation::kCompact, {}, 0},      {Operation::kAdd, {1040, 0, 0}, 5}, {Operation::kRebuild, {}, 0},
      {Operation::kAdd, {-60, 0, 0}, 6}, {Operation::kClear, {}, 0},         {Operation::kAdd, {1000, 0, 0}, 7},
  };
  const std::vector<Point3f> queries = {{0, 0, 0}, {40, 0, 0}, {80, 0, 0}, {1000, 0, 0}, {1020, 0, 0}, {-30, 0, 0}};
  auto apply = [](NodePointIndex& index, const Operation& operation) {
    switch (operation.kind) {
      case Operation::kAdd: index.Add(operation.point, operation.id); break;
      case Operation::kLinks: index.RebuildIdLinks(); break;
      case Operation::kRemove: index.RemoveNode(operation.id); break;
      case Operation::kRebuild: index.Rebuild({{{0, 0, 0}, 11}, {{1000, 30, 0}, 12}}); break;
      case Operation::kCompact: index.Compact(); break;
      case Operation::kClear: index.Clear(); break;
    }
  };
  NodePointIndex asked(NodePointIndex::kMainTolerance);
  for (std::size_t done = 0; done < operations.size(); ++done) {
    apply(asked, operations[done]);
    NodePointIndex fresh(NodePointIndex::kMainTolerance);
    for (std::size_t k = 0; k <= done; ++k) apply(fresh, operations[k]);
    for (int round = 0; round < 2; ++round)
      for (const Point3f& q : queries)
        ASSERT_EQ(FindOr(asked, q), FindOr(fresh, q)) << "after operation " << done << ": " << q.x;
  }
  // The last answers, pinned: the node added after the clear, and none elsewhere.
  EXPECT_EQ(FindOr(asked, {1020, 0, 0}), 7);
  EXPECT_EQ(FindOr(asked, {40, 0, 0}), -1);
}

using Entries = std::vector<NodePointIndex::Entry>;

// Nodes on a plan grid (1000 mm apart), storey after storey (3000 mm), ids in order.
Entries Grid(int columns, int rows, int storeys) {
  Entries entries;
  for (int s = 0; s < storeys; ++s)
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < columns; ++c)
        entries.push_back({{c * 1000.0f, r * 1000.0f, s * 3000.0f}, (s + 1) * 1000 + r * columns + c + 1});
  return entries;
}

// Points at and around every entry: on it, within the tolerance, and between neighbours.
std::vector<Point3f> QueriesAround(const Entries& entries) {
  std::vector<Point3f> queries;
  for (const auto& entry : entries)
    for (float d : {0.0f, 30.0f, -49.0f, 51.0f, -75.0f, 100.0f, 500.0f}) {
      const Point3f p = entry.point;
      queries.push_back({p.x + d, p.y, p.z});
      queries.push_back({p.x, p.y - d, p.z + d / 2});
      queries.push_back({p.x + d, p.y + d, p.z - d});
    }
  return queries;
}

// An index rebuilt from a list, and one given the same pairs one at a time.
struct TwoIndexes {
  NodePointIndex rebuilt{NodePointIndex::kMainTolerance};
  NodePointIndex added{NodePointIndex::kMainTolerance};

  explicit TwoIndexes(const Entries& entries) {
    rebuilt.Rebuild(entries);
    for (const auto& entry : entries) added.Add(entry.point, entry.id);
  }
  void Add(const Point3f& point, int32_t id) {
    rebuilt.Add(point, id);
    added.Add(point, id);
  }
  void ExpectSameAnswers(const std::vector<Point3f>& queries, const char* stage) const {
    for (const Point3f& q : queries)
      ASSERT_EQ(FindOr(rebuilt, q), FindOr(added, q)) << stage << ": " << q.x << "," << q.y << "," << q.z;
  }
};

TEST(NodePointIndex, ARebuildFromSortedPointsAnswersAsInsertionsDo) {
  Entries entries = Grid(6, 5, 3);
  entries.push_back({{2000, 1000, 3000}, 9001});  // the same point again: the first id stays
  entries.push_back({{-0.0f, 0, 0}, 9002});       // -0 is 0
  TwoIndexes indexes(entries);
  EXPECT_EQ(indexes.rebuilt.OrderingsBuiltSorted(), 5);
  EXPECT_TRUE(indexes.rebuilt.HasValidStructure());
  EXPECT_EQ(FindOr(indexes.rebuilt, {2000, 1000, 3000}), 2000 + 6 + 2 + 1);
  EXPECT_EQ(FindOr(indexes.rebuilt, {0, 0, 40}), 1001);
  const std::vector<Point3f> queries = QueriesAround(entries);
  indexes.ExpectSameAnswers(queries, "rebuilt");

  // Far from every node: the sorted shape stays.
  indexes.Add({10000, 0, 0}, 9101);
  indexes.Add({2000, 1000, 3020}, 9102);  // within the tolerance: not stored
  EXPECT_EQ(indexes.rebuilt.OrderingsBuiltSorted(), 5);
  indexes.ExpectSameAnswers(queries, "far additions");

  // 70 mm beside a node: the orderings take the shape insertions give.
  indexes.Add({3070, 2000, 0}, 9103);
  EXPECT_EQ(indexes.rebuilt.OrderingsBuiltSorted(), 0);
  indexes.ExpectSameAnswers(queries, "a close addition");

  indexes.rebuilt.RebuildIdLinks();
  indexes.added.RebuildIdLinks();
  for (NodePointIndex* index : {&indexes.rebuilt, &indexes.added}) {
    index->RemoveNode(1001);
    index->RemoveNode(9103);
  }
  indexes.ExpectSameAnswers(queries, "removals");
  EXPECT_TRUE(indexes.rebuilt.HasValidStructure());
}

TEST(NodePointIndex, AfterACloseAdditionTheAnswersStillFollowTheInsertions) {
  // (28, 2949, 45) lies within twice the tolerance of the node at (0, 3000, 0). A point level with
  // both may meet either, depending on the shape of the tree: the sorted build's shape answers
  // "none" here where the insertions' shape meets the new node.
  const Entries entries = Grid(4, 4, 2);
  TwoIndexes indexes(entries);
  indexes.Add({28, 2949, 45}, 9000);
  EXPECT_EQ(FindOr(indexes.added, {78, 2975, 26}), 9000);
  EXPECT_EQ(FindOr(indexes.rebuilt, {78, 2975, 26}), 9000);
  indexes.ExpectSameAnswers(QueriesAround(entries), "a close addition");
}

TEST(NodePointIndex, PointsCloserThanTwiceTheToleranceAreInsertedOneByOne) {
  struct Case {
    const char* what;
    NodePointIndex::Entry extra;
    int orderingsBuiltSorted;
  } cases[] = {
      {"80 mm apart in x on one storey", {{80, 0, 0}, 9001}, 0},
      // The storeys' z differ by 3000 everywhere but here: only the ordering led by y keeps apart.
      {"a node 60 mm above the storey", {{500, 500, 60}, 9001}, 1},
      {"a coordinate that is no number", {{std::nanf(""), 0, 0}, 9001}, 0},
  };
  for (const Case& c : cases) {
    Entries entries = Grid(4, 4, 2);
    entries.push_back(c.extra);
    TwoIndexes indexes(entries);
    EXPECT_EQ(indexes.rebuilt.OrderingsBuiltSorted(), c.orderingsBuiltSorted) << c.what;
    indexes.ExpectSameAnswers(QueriesAround(entries), c.what);
    EXPECT_TRUE(indexes.rebuilt.HasValidStructure()) << c.what;
  }
}

TEST(NodePointIndex, ARebuildOfJitteredPointsInAnyOrderAnswersAsInsertionsDo) {
  uint32_t state = 99;
  auto next = [&state] {
    state = state * 1664525u + 1013904223u;
    return state >> 8;
  };
  Entries entries;
  for (int32_t i = 0; i < 2000; ++i)
    entries.push_back({{static_cast<float>(next() % 30) * 300.0f + static_cast<float>(next() % 160) - 80.0f,
                        static_cast<float>(next() % 30) * 300.0f, static_cast<float>(next() % 4) * 3000.0f},
                       static_cast<int32_t>(next() % 100000)});
  TwoIndexes indexes(entries);
  indexes.ExpectSameAnswers(QueriesAround(entries), "rebuilt");
  for (int32_t i = 0; i < 300; ++i)
    indexes.Add({static_cast<float>(next() % 9000), static_cast<float>(next() % 9000), 3000}, 200000 + i);
  indexes.ExpectSameAnswers(QueriesAround(entries), "after additions");
}

void ExpectSameAnswers(const NodePointIndex& a, const NodePointIndex& b, const std::vector<Point3f>& queries,
                       const char* stage) {
  for (const Point3f& q : queries)
    ASSERT_EQ(FindOr(a, q), FindOr(b, q)) << stage << ": " << q.x << "," << q.y << "," << q.z;
}

TEST(NodePointIndex, ACompactedIndexAnswersAsTheIndexItWasAndGrowsAlike) {
  // Jittered points, many within twice the tolerance of a neighbour, so that the trees' shapes
  // decide what a search meets; the trees are built (searched) before the compaction.
  struct Case {
    const char* what;
    bool rebuildFirst;  // the first half given by a rebuild, else added one by one
    bool linked;        // links and removals before the compaction: it leaves the index as it is
  } cases[] = {
      {"added one by one", false, false},
      {"a rebuild, then additions", true, false},
      {"removals", true, true},
  };
  for (const Case& c : cases) {
    uint32_t state = 4242;
    auto next = [&state] {
      state = state * 1664525u + 1013904223u;
      return state >> 8;
    };
    auto point = [&next] {
      return Point3f{static_cast<float>(next() % 20) * 300.0f + static_cast<float>(next() % 160) - 80.0f,
                     static_cast<float>(next() % 20) * 300.0f, static_cast<float>(next() % 3) * 3000.0f};
    };
    Entries entries;
    for (int32_t i = 1; i <= 1200; ++i) entries.push_back({point(), i});
    const Entries firstHalf(entries.begin(), entries.begin() + 600);
    NodePointIndex kept(NodePointIndex::kMainTolerance), compacted(NodePointIndex::kMainTolerance);
    for (NodePointIndex* index : {&kept, &compacted}) {
      if (c.rebuildFirst) {
        index->Rebuild(firstHalf);
      } else {
        for (const auto& entry : firstHalf) index->Add(entry.point, entry.id);
      }
      for (std::size_t k = 600; k < entries.size(); ++k) index->Add(entries[k].point, entries[k].id);
      if (c.linked) {
        index->RebuildIdLinks();
        for (int32_t gone = 5; gone < 1200; gone += 41) index->RemoveNode(gone);
      }
      for (const Point3f& q : QueriesAround(firstHalf)) FindOr(*index, q);  // the searches build the trees
    }
    const int builtBefore = compacted.OrderingsBuilt();
    ASSERT_GT(builtBefore, 0) << c.what;
    compacted.Compact();
    EXPECT_EQ(compacted.OrderingsBuilt(), c.linked ? builtBefore : 0) << c.what;
    ExpectSameAnswers(compacted, kept, QueriesAround(entries), c.what);
    for (int32_t i = 0; i < 300; ++i) {
      const Point3f p = point();
      kept.Add(p, 5000 + i);
      compacted.Add(p, 5000 + i);
    }
    ExpectSameAnswers(compacted, kept, QueriesAround(entries), c.what);
    EXPECT_TRUE(compacted.HasValidStructure()) << c.what;
  }
}

TEST(NodePointIndex, CompactingAnEmptyIndexLeavesItEmpty) {
  NodePointIndex index(NodePointIndex::kMainTolerance);
  index.Compact();
  EXPECT_EQ(FindOr(index, {0, 0, 0}), -1);
  index.Add({0, 0, 0}, 3);
  index.Compact();
  index.Compact();
  EXPECT_EQ(FindOr(index, {40, 0, 0}), 3);
}

TEST(NodePointIndex, NoTreeIsBuiltWhileNoQueryComesNearAStoredNode) {
  // Adding where no node stands and asking where none stands is answered from the cells alone.
  NodePointIndex index(NodePointIndex::kMainTolerance);
  index.Rebuild(Grid(5, 5, 4));
  for (int k = 0; k < 20; ++k) {
    const Point3f p{500.0f + 1000.0f * static_cast<float>(k % 4), 500.0f, 1500.0f * static_cast<float>(k / 4)};
    EXPECT_EQ(FindOr(index, p), -1);
    index.Add(p, 9000 + k);
  }
  EXPECT_EQ(index.OrderingsBuilt(), 0);
  // A query within the tolerance of a node needs the first ordering only, when that one meets it.
  EXPECT_EQ(FindOr(index, {1520, 490, 1530}), 9005);
  EXPECT_EQ(index.OrderingsBuilt(), 1);
  EXPECT_EQ(FindOr(index, {2000, 3000, 3000}), 2000 + 3 * 5 + 2 + 1);
  EXPECT_EQ(index.OrderingsBuilt(), 1);
}

TEST(NodePointIndex, NodesInPlanCellsThatShareAKeyAreToldApartWithoutTheTrees) {
  // The solid index's cells are 16 mm wide, and plan cells 65,536 cells (1,048,576 mm) apart share
  // a key: a search visits the nodes of both, and only those within the tolerance count.
  NodePointIndex index(NodePointIndex::kSolidTolerance);
  index.Add({0, 0, 0}, 1);
  for (const Point3f& query : {Point3f{1048576.0f, 0, 0}, Point3f{0, 1048576.0f, 0}, Point3f{-1048576.0f, 0, 0}})
    EXPECT_EQ(FindOr(index, query), -1) << query.x << "," << query.y;
  EXPECT_EQ(index.OrderingsBuilt(), 0);
  index.Add({1048576.0f, 0, 0}, 2);
  EXPECT_EQ(FindOr(index, {1048576.5f, 0, 0}), 2);
  EXPECT_EQ(FindOr(index, {0.5f, 0, 0}), 1);
}

TEST(NodePointIndex, StoredCoordinatesBeyondTheCellsAreLeftToTheTrees) {
  // A coordinate that is no number is level with every value in the trees' comparisons, and one
  // beyond the cells' range is compared there with a rounding the cells do not follow: while such
  // a node is stored, every search asks the trees.
  struct Case {
    const char* what;
    Point3f stored;
    Point3f query;
    int32_t expected;
  } cases[] = {
      {"no number", {std::nanf(""), 0, 0}, {1000, 0, 0}, 7},
      {"far away", {6.0e6f, 0, 0}, {6.0e6f + 40.0f, 0, 0}, 7},
      {"far away, beyond the tolerance", {6.0e6f, 0, 0}, {6.0e6f + 64.0f, 0, 0}, -1},
  };
  for (const Case& c : cases) {
    NodePointIndex index(NodePointIndex::kMainTolerance);
    index.Add(c.stored, 7);
    EXPECT_EQ(FindOr(index, c.query), c.expected) << c.what;
  }
}

TEST(NodePointIndex, TreesBuiltFromSortedPointsOfEverySizeAreSound) {
  for (int count = 0; count <= 70; ++count) {
    NodePointIndex index(NodePointIndex::kMainTolerance);
    index.Rebuild(Grid(count, 1, 1));
    ASSERT_EQ(index.OrderingsBuiltSorted(), 5) << count;
    ASSERT_TRUE(index.HasValidStructure()) << count;
    for (int k = 0; k < 8; ++k) index.Add({-1000.0f * (k + 1), 5000, 0}, 100 + k);
    ASSERT_TRUE(index.HasValidStructure()) << count;
    ASSERT_EQ(FindOr(index, {-8000, 5000, 0}), 107) << count;
    if (count > 0) {
      ASSERT_EQ(FindOr(index, {(count - 1) * 1000.0f, 0, 0}), 1000 + count) << count;
    }
  }
}

}  // namespace

#include "generation/meshing/SortedVectorSet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

using WallEdge = std::pair<int32_t, int32_t>;  // (wall id, edge code)

TEST(SortedVectorSet, KeysAddedInAnyOrderAreWalkedAscendingEachOnce) {
  kvq::gen::SortedVectorSet<WallEdge> edges;
  EXPECT_TRUE(edges.insert({1000021, 1}));
  EXPECT_TRUE(edges.insert({1000021, 0}));  // before the last: put in its place, not appended
  EXPECT_TRUE(edges.insert({-1000011, 3}));
  EXPECT_TRUE(edges.insert({2000001, 0}));
  EXPECT_FALSE(edges.insert({1000021, 1}));
  EXPECT_FALSE(edges.insert({2000001, 0}));
  EXPECT_EQ(std::vector<WallEdge>(edges.begin(), edges.end()),
            (std::vector<WallEdge>{{-1000011, 3}, {1000021, 0}, {1000021, 1}, {2000001, 0}}));
  EXPECT_EQ(edges.count({1000021, 0}), 1u);
  EXPECT_EQ(edges.count({1000021, 2}), 0u);
  // Cleared, it holds nothing, and the keys added next are held alone.
  edges.clear();
  EXPECT_TRUE(edges.empty());
  EXPECT_EQ(edges.count({1000021, 0}), 0u);
  EXPECT_TRUE(edges.insert({2000001, 0}));
  EXPECT_TRUE(edges.insert({1000021, 1}));
  EXPECT_EQ(std::vector<WallEdge>(edges.begin(), edges.end()), (std::vector<WallEdge>{{1000021, 1}, {2000001, 0}}));
}

// Past the keys held inside, the set moves to the heap and stays sorted and unique; cleared, it
// holds keys inside again, none of before.
TEST(SortedVectorSet, ASetPastItsInlineKeysStaysSortedAndClearsToNone) {
  kvq::gen::SortedIdSet nodes;
  for (int32_t n : {7, 3, 9, 1, 5, 3, 11, 2, 9}) nodes.insert(n);  // nine adds, seven keys
  EXPECT_EQ(std::vector<int32_t>(nodes.begin(), nodes.end()), (std::vector<int32_t>{1, 2, 3, 5, 7, 9, 11}));
  EXPECT_EQ(std::vector<int32_t>(nodes.rbegin(), nodes.rend()), (std::vector<int32_t>{11, 9, 7, 5, 3, 2, 1}));
  EXPECT_EQ(nodes.count(5), 1u);
  EXPECT_EQ(nodes.count(6), 0u);
  const kvq::gen::SortedIdSet copy = nodes;
  EXPECT_TRUE(copy == nodes);

  nodes.clear();
  EXPECT_TRUE(nodes.empty());
  EXPECT_TRUE(nodes.insert(4));
  EXPECT_TRUE(nodes.insert(2));
  EXPECT_EQ(std::vector<int32_t>(nodes.begin(), nodes.end()), (std::vector<int32_t>{2, 4}));
  EXPECT_FALSE(copy == nodes);
  nodes.reserve(40);  // room ahead on the heap changes no key
  for (int32_t n = 40; n > 4; --n) nodes.insert(n);
  EXPECT_EQ(nodes.size(), 38u);
  EXPECT_EQ(*nodes.begin(), 2);
  EXPECT_EQ(*nodes.rbegin(), 40);
  EXPECT_TRUE(std::is_sorted(nodes.begin(), nodes.end()));
}

}  // namespace

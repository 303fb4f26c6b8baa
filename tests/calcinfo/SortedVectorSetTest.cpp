#include "generation/meshing/SortedVectorSet.h"

#include <gtest/gtest.h>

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

}  // namespace

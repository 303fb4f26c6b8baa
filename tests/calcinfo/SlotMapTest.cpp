/*
 * Tests a map whose keys are the integers 0 to 3: the first use of a key through [] makes it held,
 * walks go in key order, and references outlive later additions.
 */
#include "generation/meshing/SlotMap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace {

using Edges = kvq::gen::SlotMap<std::vector<int32_t>, 4>;

std::vector<int32_t> HeldKeys(const Edges& edges) {
  std::vector<int32_t> keys;
  for (const auto& [key, value] : edges) keys.push_back(key);
  return keys;
}

TEST(SlotMap, AWalkVisitsTheHeldKeysAscendingAndAValueStaysPutWhileOthersAreAdded) {
  Edges edges;
  // The bottom edge (1) is filled before the top edge (0): a map that shifts its entries on an
  // insertion would move the bottom edge's list under the reference.
  std::vector<int32_t>& bottom = edges[1];
  bottom.push_back(11);
  edges[3].push_back(31);
  edges[0].push_back(1);
  // Writes through the reference taken before keys 3 and 0 came in, so a moved list would miss the
  // 12.
  bottom.push_back(12);
  EXPECT_EQ(HeldKeys(edges), (std::vector<int32_t>{0, 1, 3}));
  EXPECT_EQ(edges.size(), 3u);
  EXPECT_EQ(&edges.at(1), &bottom);
  EXPECT_EQ(edges.at(1), (std::vector<int32_t>{11, 12}));
  EXPECT_EQ(edges.find(3)->second, (std::vector<int32_t>{31}));
}

TEST(SlotMap, AKeyIsHeldFromItsFirstUseEvenWithAnEmptyValueUntilTheMapIsCleared) {
  Edges edges;
  EXPECT_TRUE(edges.empty());
  // The bare subscript is enough to hold key 2, with an empty list.
  edges[2];
  EXPECT_EQ(edges.count(2), 1u);
  EXPECT_TRUE(edges.at(2).empty());
  EXPECT_EQ(edges.count(0), 0u);
  EXPECT_EQ(edges.find(0), edges.end());
  EXPECT_THROW(edges.at(0), std::out_of_range);
  // 4 is the first key past the range: count answers 0, while [] throws.
  EXPECT_EQ(edges.count(4), 0u);
  EXPECT_EQ(edges.count(-1), 0u);
  EXPECT_THROW(edges[4], std::out_of_range);

  // Without this 7, the last check would pass even if clear kept the old list.
  edges[2].push_back(7);
  edges.clear();
  EXPECT_TRUE(edges.empty());
  EXPECT_TRUE(HeldKeys(edges).empty());
  EXPECT_TRUE(edges[2].empty()) << "a cleared key comes back with an empty value";
}

}  // namespace

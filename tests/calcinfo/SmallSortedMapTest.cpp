#include "generation/meshing/SmallSortedMap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace {

using Map = kvq::gen::SmallSortedMap<int32_t, int32_t, 4>;
using Entries = std::vector<std::pair<int32_t, int32_t>>;

Entries EntriesOf(const Map& map) { return Entries(map.begin(), map.end()); }

// A map that went to the heap and was cleared holds only what is added after, inline or on the heap
// again, never an entry of before.
TEST(SmallSortedMap, ClearedAfterSpillingItHoldsOnlyTheEntriesAddedAfter) {
  Map map;
  for (int32_t key : {50, 10, 40, 20, 60, 30}) map.insert({key, key / 10});
  EXPECT_EQ(EntriesOf(map), (Entries{{10, 1}, {20, 2}, {30, 3}, {40, 4}, {50, 5}, {60, 6}}));

  map.clear();
  EXPECT_TRUE(map.empty());
  EXPECT_EQ(map.find(10), map.end());

  map.insert({30, 7});
  map.insert({5, 8});
  EXPECT_EQ(EntriesOf(map), (Entries{{5, 8}, {30, 7}}));
  for (int32_t key : {1, 2, 3, 4}) map.insert({key, 0});  // past the four inline entries
  EXPECT_EQ(EntriesOf(map), (Entries{{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 8}, {30, 7}}));
  EXPECT_EQ(map.count(50), 0u);
  EXPECT_EQ(map.at(30), 7);
}

}  // namespace

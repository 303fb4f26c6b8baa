// The memory of the bar elements' load entries: lists taken from one arena keep their entries for
// as long as any of them lives, copies own theirs, and a list larger than a block is served whole.
#include "export/abaqus/model/ElementRecords.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace kvq::abaqus;

DmLoadEntry Entry(int loadCase, float value) {
  DmLoadEntry entry;
  entry.loadCase = loadCase;
  entry.points = {{0.0f, value}, {1.0f, value}};
  return entry;
}

TEST(AbaqusLoadArena, ListsKeepTheirEntriesAfterTheirMakerGoesAndCopiesOwnTheirs) {
  std::vector<DmLoadList> lists;
  {
    const auto memory = ArenaAllocator<DmLoadEntry>::WithNewArena();
    // 20,000 entries of 72 bytes fill more than one block; the last list alone is larger than one.
    for (int k = 0; k < 2000; ++k) {
      DmLoadList list(memory);
      for (int n = 0; n < 10; ++n) list.push_back(Entry(1 + n % 2, static_cast<float>(k)));
      lists.push_back(std::move(list));
    }
    DmLoadList large(memory);
    large.resize(20000, Entry(2, -1.5f));
    lists.push_back(std::move(large));
  }
  for (int k = 0; k < 2000; ++k) {
    ASSERT_EQ(lists[k].size(), 10u);
    EXPECT_EQ(lists[k][9].loadCase, 2);
    EXPECT_EQ(lists[k][9].points, (LoadPoints{{0.0f, static_cast<float>(k)}, {1.0f, static_cast<float>(k)}}));
  }
  EXPECT_EQ(lists.back().size(), 20000u);
  EXPECT_EQ(lists.back().back(), Entry(2, -1.5f));

  // A copied element owns its entries: they stay when every list of the arena is let go.
  DmBarElem bar;
  bar.loads = std::move(lists[7]);
  const DmBarElem copy = bar;
  for (DmLoadList& list : lists) DmLoadList().swap(list);
  DmLoadList().swap(bar.loads);
  ASSERT_EQ(copy.loads.size(), 10u);
  EXPECT_EQ(copy.loads[0], Entry(1, 7.0f));
}

}  // namespace

// The memory of the bar elements' load entries: lists taken from one arena keep their entries for
// as long as any of them lives, copies own theirs, a list larger than a block is served whole, and
// lists let go in the order they were made give their blocks back one after the other.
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

TEST(AbaqusLoadArena, ListsLetGoInTheirOrderGiveTheirBlocksBackOneAfterTheOther) {
  const auto memory = ArenaAllocator<DmLoadEntry>::WithNewArena();
  // 1,000 lists of 10 entries of 72 bytes (720 bytes): 91 to a block of 64 KiB, eleven blocks.
  std::vector<DmLoadList> lists;
  for (int k = 0; k < 1000; ++k) {
    DmLoadList list(memory);
    list.reserve(10);
    for (int n = 0; n < 10; ++n) list.push_back(Entry(1, static_cast<float>(k)));
    lists.push_back(std::move(list));
  }
  EXPECT_EQ(memory.BlocksHeld(), 11u);
  std::vector<std::size_t> held;
  for (int k = 0; k < 1000; ++k) {
    DmLoadList().swap(lists[k]);
    if (k % 100 == 99) held.push_back(memory.BlocksHeld());
  }
  // A block goes with the last list in it (block b with list 91b + 90); the block lists are still
  // taken from stays.
  EXPECT_EQ(held, (std::vector<std::size_t>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
}

}  // namespace

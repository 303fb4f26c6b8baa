// The export model's node tables: std::maps whose entries come from a pool of the table's own, so
// that a table rebuilt in key order lies in memory in walk order; the pool follows the table through
// moves and swaps, a copy gets its own, and the room of an erased entry is taken again.
#include "export/abaqus/model/DataModel.h"
#include "export/abaqus/model/TableOrder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace {

using namespace kvq::abaqus;
using Nodes = DataModel::NodeTable<DmNode>;

std::uintptr_t AddressOf(const Nodes::value_type& entry) { return reinterpret_cast<std::uintptr_t>(&entry); }

TEST(AbaqusNodeTable, RebuiltInKeyOrderItsEntriesFollowEachOtherInMemory) {
  constexpr int kCount = 2000;
  Nodes nodes;
  std::vector<std::unique_ptr<DmNode>> between;  // heap memory taken in between, as a conversion does
  for (int k = 0; k < kCount; ++k) {
    const int id = 1000000 + (k * 7919) % kCount;  // every id once, far out of order
    nodes[id].id = id;
    between.push_back(std::make_unique<DmNode>());
  }
  InKeyOrder(nodes);
  ASSERT_EQ(nodes.size(), static_cast<std::size_t>(kCount));
  // Each entry lies one stride after the one before, but where a new block of the pool begins.
  auto at = nodes.begin();
  const std::uintptr_t first = AddressOf(*at++);
  const std::uintptr_t stride = AddressOf(*at) - first;
  ASSERT_GT(stride, sizeof(Nodes::value_type));
  int breaks = 0, expectedId = 1000000;
  std::uintptr_t previous = first;
  for (const auto& entry : nodes) {
    EXPECT_EQ(entry.first, expectedId++);
    if (&entry != &*nodes.begin() && AddressOf(entry) != previous + stride) ++breaks;
    previous = AddressOf(entry);
  }
  const std::size_t blocks = (kCount * stride + 64 * 1024 - 1) / (64 * 1024);
  EXPECT_LE(static_cast<std::size_t>(breaks), blocks - 1);
}

TEST(AbaqusNodeTable, PoolFollowsMovesAndSwapsCopiesHaveTheirOwnAndErasedRoomIsTakenAgain) {
  auto source = std::make_unique<Nodes>();
  for (int id : {3, 1, 2}) (*source)[id].x = id * 10.0;

  // A copy outlives its source: its entries are its own.
  const Nodes copy(*source);
  Nodes assigned;
  assigned[9].x = 90;
  assigned = *source;

  // A moved-from table stays usable, and the moved-to one keeps the entries.
  Nodes moved(std::move(*source));
  (*source)[4].x = 40;
  EXPECT_EQ(source->size(), 1u);
  Nodes swapped;
  swapped[5].x = 50;
  swapped.swap(moved);
  source.reset();
  for (const Nodes* table : std::vector<const Nodes*>{&copy, &assigned, &swapped}) {
    ASSERT_EQ(table->size(), 3u);
    EXPECT_DOUBLE_EQ(table->at(2).x, 20.0);
  }
  EXPECT_DOUBLE_EQ(moved.at(5).x, 50.0);

  const Nodes::value_type* erased = &*swapped.find(2);
  swapped.erase(2);
  EXPECT_EQ(&*swapped.try_emplace(7).first, erased);
}

TEST(AbaqusNodeTable, AllocatorsAreEqualWhenTheyShareAPoolAndServeOtherSizesFromTheHeap) {
  // Entries of pointer alignment, as a table's tree nodes are.
  PooledAllocator<DmNode> nodes;
  const PooledAllocator<char> rebound(nodes);
  EXPECT_TRUE(nodes == rebound);
  EXPECT_FALSE(nodes == PooledAllocator<DmNode>());
  EXPECT_FALSE(nodes == nodes.select_on_container_copy_construction());

  // The first size asked for is the pool's; an array of three is another size.
  DmNode* one = nodes.allocate(1);
  DmNode* three = nodes.allocate(3);
  DmNode* next = nodes.allocate(1);
  EXPECT_EQ(next, one + 1);
  nodes.deallocate(three, 3);
  nodes.deallocate(one, 1);
  EXPECT_EQ(nodes.allocate(1), one);
}

}  // namespace

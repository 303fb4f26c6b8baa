/*
 * Checks a table that maps signed int32 ids to records, here vectors of ids so that each record
 * shows which id it was made for. The tests fill a table through operator[] or TryEmplace, then
 * compare lookups and the order of a walk with literal expectations. Ids read as floor × 1,000,000
 * + number, so 3065536 is number 65536 on floor 3. Each test builds its own table, so none depends
 * on another.
 */
#include "generation/meshing/IdTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace {

std::vector<int32_t> IdsInWalkOrder(const kvq::gen::IdTable<std::vector<int32_t>>& table) {
  std::vector<int32_t> ids;
  for (const auto& [id, record] : table) ids.push_back(id);
  return ids;
}

TEST(IdTable, AWalkVisitsTheIdsAscendingWhateverTheOrderTheyWereAddedIn) {
  kvq::gen::IdTable<std::vector<int32_t>> table;
  for (int32_t id : {1000012, -3, 1000011, 2000001}) table[id].push_back(id);
  EXPECT_EQ(IdsInWalkOrder(table), (std::vector<int32_t>{-3, 1000011, 1000012, 2000001}));

  // Records added after a walk are sorted in among the earlier ones by the next walk.
  std::vector<int32_t>& first = table[1000011];
  // 1000011 is already present, so its record gains a second entry and only 1000013 and 5 are new:
  // 4 + 2 = 6 records.
  for (int32_t id : {1000013, 5, 1000011}) table[id].push_back(id);
  EXPECT_EQ(IdsInWalkOrder(table), (std::vector<int32_t>{-3, 5, 1000011, 1000012, 1000013, 2000001}));
  EXPECT_EQ(table.size(), 6u);

  // A record stays where it was made: the reference taken before the additions still reads it.
  EXPECT_EQ(first, (std::vector<int32_t>{1000011, 1000011}));
  EXPECT_EQ(&table.at(1000011), &first);
  EXPECT_EQ(table.Find(1000011), &first);
}

TEST(IdTable, AnIdNeverAddedIsNotFoundAndAClearedTableWalksNothing) {
  kvq::gen::IdTable<std::vector<int32_t>> table;
  // Subscripting alone makes an empty record, which is enough for count(7) to be 1.
  table[7];
  EXPECT_EQ(table.Find(8), nullptr);
  EXPECT_EQ(table.count(8), 0u);
  EXPECT_EQ(table.count(7), 1u);
  EXPECT_THROW(table.at(8), std::out_of_range);

  table.clear();
  EXPECT_TRUE(table.empty());
  EXPECT_EQ(table.Find(7), nullptr);
  EXPECT_TRUE(IdsInWalkOrder(table).empty());
  // A cleared table takes new ids, and the walk must not bring back 7.
  table[3];
  EXPECT_EQ(IdsInWalkOrder(table), (std::vector<int32_t>{3}));
}

TEST(IdTable, IdsOfTheSameNumberOnOtherFloorsOrOfTheOtherSignAreOtherRecords) {
  kvq::gen::IdTable<std::vector<int32_t>> table;
  const int32_t ids[] = {5, 1000005, 2000005, -1000005, -5};
  for (int32_t id : ids) {
    const auto [record, made] = table.TryEmplace(id);
    EXPECT_TRUE(made) << id;
    // The record is bound by reference, so this push lands in the table and the second loop can
    // read it back.
    record.push_back(id);
  }
  for (int32_t id : ids) {
    const auto [record, made] = table.TryEmplace(id);
    EXPECT_FALSE(made) << id;
    EXPECT_EQ(record, (std::vector<int32_t>{id}));
  }
  EXPECT_EQ(table.Find(3000005), nullptr);
  // Number 5 on floor 2 exists only with the positive sign.
  EXPECT_EQ(table.Find(-2000005), nullptr);
  EXPECT_EQ(IdsInWalkOrder(table), (std::vector<int32_t>{-1000005, -5, 5, 1000005, 2000005}));
}

TEST(IdTable, IdsOfLargeNumbersOnAFloorAreKeptBesideTheDenseOnes) {
  // Numbers from 65,536 up are held apart from a floor's vector; they are found, walked and
  // cleared like the others.
  kvq::gen::IdTable<std::vector<int32_t>> table;
  // 3065535 and 3065536 lie on either side of the 65,536 limit; 65536 itself is on floor 0.
  const int32_t ids[] = {3999999, 3000001, -3999999, 3065536, 3065535, 65536};
  for (int32_t id : ids) {
    const auto [record, made] = table.TryEmplace(id);
    EXPECT_TRUE(made) << id;
    record.push_back(id);
  }
  for (int32_t id : ids) {
    // Stops the test on a null result, since the next line dereferences it.
    ASSERT_NE(table.Find(id), nullptr) << id;
    EXPECT_EQ(*table.Find(id), (std::vector<int32_t>{id}));
    EXPECT_FALSE(table.TryEmplace(id).second) << id;
  }
  EXPECT_EQ(table.Find(3999998), nullptr);
  EXPECT_EQ(table.Find(-3065536), nullptr);
  EXPECT_EQ(IdsInWalkOrder(table), (std::vector<int32_t>{-3999999, 65536, 3000001, 3065535, 3065536, 3999999}));
  table.clear();
  EXPECT_EQ(table.Find(3999999), nullptr);
  EXPECT_TRUE(IdsInWalkOrder(table).empty());
}

}  // namespace

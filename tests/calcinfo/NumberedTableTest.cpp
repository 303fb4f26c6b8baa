/*
 * Checks that a table numbered from 1 grows only by its next number, keeps records at fixed
 * addresses, and starts over after clearing.
 */
#include "generation/meshing/NumberedTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>

namespace {

// More records than one block holds, so that the table grows by blocks twice.
constexpr int32_t kRecords = 2500;

TEST(NumberedTable, RecordsStayWhereTheyWereMadeAndAreWalkedInNumberOrderAcrossBlocks) {
  kvq::gen::NumberedTable<int32_t> table;
  int32_t& first = table[1];
  first = 1;
  for (int32_t number = 2; number <= kRecords; ++number) table[number] = number;
  EXPECT_EQ(table.size(), static_cast<std::size_t>(kRecords));
  // The reference predates 2499 insertions, so growth must not move records.
  EXPECT_EQ(&table.at(1), &first);
  EXPECT_EQ(table.at(1025), 1025);
  int32_t expected = 1;
  for (const int32_t record : table) EXPECT_EQ(record, expected++);
  // Reaches 2501 only if the walk visited 2500 records; an empty walk would pass the loop
  // unnoticed.
  EXPECT_EQ(expected, kRecords + 1);
}

TEST(NumberedTable, ANumberNeverMadeIsNotHeldAndOnlyTheNextNumberMakesARecord) {
  kvq::gen::NumberedTable<int32_t> table;
  table[1] = 5;
  EXPECT_EQ(table.Find(2), nullptr);
  EXPECT_EQ(table.Find(0), nullptr);
  EXPECT_THROW(table.at(2), std::out_of_range);
  EXPECT_THROW(table[3], std::out_of_range) << "number 2 comes first";
  EXPECT_EQ(table[2], 0) << "a new record is value-initialised";

  table.clear();
  EXPECT_TRUE(table.empty());
  EXPECT_EQ(table.begin(), table.end());
  // Record 1 held 5 before the clear, so 0 shows the old value is not reused.
  EXPECT_EQ(table[1], 0) << "numbering starts again at 1 with a fresh record";
}

}  // namespace

// Look-ups the section writers walk with: the numbers of referred nodes, searched from the last
// one found, and the entries of tables asked in ascending key order.
#include "FeaTestSupport.h"

#include "output/feadat/SectionSupport.h"

namespace {

class SectionSupportTest : public kvqtest::FeaTest {};

TEST_F(SectionSupportTest, ANodeNumberIsTheOneOfThatNodeWhereverTheSearchStarts) {
  numbering.NodeNumberMap = {{1, 10}, {2, 20}, {3, 30}, {5, 50}, {9, 90}, {100, 1000}, {101, 1010}};
  struct Ask {
    int node;
    int number;  // 0: not written, with a warning
  } asks[] = {{3, 30}, {3, 30},  {2, 20}, {1, 10}, {5, 50}, {4, 0},      {9, 90}, {8, 0},  {101, 1010}, {100, 1000},
              {99, 0}, {102, 0}, {1, 10}, {0, 0},  {9, 90}, {100, 1000}, {6, 0},  {3, 30}, {200, 0},    {101, 1010}};
  kvqtest::LogRecorder log;
  kvq::output::WrittenNodeNumbers number(writer, L"*TEST");
  int missing = 0;
  for (const Ask& ask : asks) {
    EXPECT_EQ(number(ask.node), ask.number) << ask.node;
    missing += ask.number == 0 ? 1 : 0;
  }
  EXPECT_EQ(static_cast<int>(log.warnings.size()), missing);
  EXPECT_EQ(numbering.NodeNumberMap.size(), 7u);
}

// Column ends asked by turns on two floors, as the bar records ask them, with a node of neither
// floor and a node the map lacks among them: each is found under its own number, whichever of
// the two places the search last started from.
TEST_F(SectionSupportTest, EndsAskedByTurnsOnTwoFloorsFindTheirOwnNumbers) {
  for (int floor = 1; floor <= 3; ++floor)
    for (int k = 1; k <= 30; ++k) numbering.NodeNumberMap[floor * 1000000 + k] = floor * 100 + k;
  numbering.NodeNumberMap.erase(2000017);
  struct Ask {
    int node;
    int number;  // 0: not written, with a warning
  } asks[] = {{1000001, 101}, {2000001, 201}, {1000002, 102}, {2000002, 202}, {1000009, 109}, {2000009, 209},
              {3000030, 330}, {1000010, 110}, {2000010, 210}, {1000016, 116}, {2000016, 216}, {1000017, 117},
              {2000017, 0},   {1000018, 118}, {2000018, 218}, {2000019, 219}, {1000019, 119}, {1000003, 103}};
  kvqtest::LogRecorder log;
  kvq::output::WrittenNodeNumbers number(writer, L"*TEST");
  for (const Ask& ask : asks) EXPECT_EQ(number(ask.node), ask.number) << ask.node;
  EXPECT_EQ(log.warnings.size(), 1u);
}

// The node section numbers the nodes anew; a section after it finds the new numbers, not those
// the writer read before.
TEST_F(SectionSupportTest, TheNodeSectionRenewsTheNumbersTheSectionsRead) {
  numbering.NodeNumberMap = {{1000001, 7}};
  kvqtest::LogRecorder log;
  {
    kvq::output::WrittenNodeNumbers before(writer, L"*TEST");
    EXPECT_EQ(before(1000001), 7);
    EXPECT_EQ(before(1000002), 0);
  }
  AddNode(1000001);
  AddNode(1000002);
  Section(&kvq::output::FeaWriter::WriteFeaNodes);
  kvq::output::WrittenNodeNumbers after(writer, L"*TEST");
  EXPECT_EQ(after(1000001), 1000001);
  EXPECT_EQ(after(1000002), 1000002);
  EXPECT_EQ(log.warnings.size(), 1u);
}

// Ids coded by floor (floor · 1 000 000 + number) and negative ids, many of them, asked far from
// the one found before: each is found under its own number, and an id between them, past them or
// on a floor without nodes is not.
TEST(NodeNumberTableTest, ScatteredIdsAskedInAnyOrderFindTheirOwnNumber) {
  std::map<int, int> numbers;
  for (int floor = 1; floor <= 40; ++floor)
    for (int k = 1; k <= 150; k += 3) numbers[floor * 1000000 + k] = floor * 1000 + k;
  for (int k = 1; k <= 64; ++k) numbers[-k * 4096] = -k;
  const kvq::output::NodeNumberTable table(numbers);
  const auto numberOf = [&table](int id, std::size_t near) {
    const std::size_t at = table.Find(id, near);
    return at == kvq::output::NodeNumberTable::kNone ? 0 : table.NumberAt(at);
  };
  std::size_t near = kvq::output::NodeNumberTable::kNone;
  for (int floor = 40; floor >= 1; floor -= 3) {
    for (int k = 148; k >= 1; k -= 3) {
      EXPECT_EQ(numberOf(floor * 1000000 + k, near), floor * 1000 + k);
      near = table.Find(floor * 1000000 + k, near);
      EXPECT_EQ(numberOf(floor * 1000000 + k + 1, near), 0);
      EXPECT_EQ(numberOf(floor * 1000000 + k, kvq::output::NodeNumberTable::kNone), floor * 1000 + k);
    }
  }
  struct Ask {
    int id;
    int number;  // 0: not in the table
  } asks[] = {{-4096, -1}, {-64 * 4096, -64}, {-4095, 0}, {-65 * 4096, 0}, {1000001, 1001}, {40000148, 40148},
              {40000151, 0}, {41000001, 0}, {0, 0},       {1, 0},          {7000004, 7004}, {7000005, 0}};
  for (const Ask& ask : asks) {
    EXPECT_EQ(numberOf(ask.id, kvq::output::NodeNumberTable::kNone), ask.number) << ask.id;
    EXPECT_EQ(numberOf(ask.id, 0), ask.number) << ask.id;
  }
  EXPECT_EQ(kvq::output::NodeNumberTable(std::map<int, int>{}).Find(1, kvq::output::NodeNumberTable::kNone),
            kvq::output::NodeNumberTable::kNone);
}

TEST(AscendingLookupTest, KeysAskedInAscendingOrderFindTheirEntriesOrNothing) {
  std::map<int, char> table = {{2, 'b'}, {4, 'd'}, {5, 'e'}, {9, 'i'}};
  kvq::output::AscendingLookup lookup(table);
  std::string found;
  for (int key : {1, 2, 2, 3, 5, 8, 9, 10}) {
    const auto* entry = lookup.Find(key);
    found += entry ? entry->second : '-';
  }
  EXPECT_EQ(found, "-bb-e-i-");

  std::set<int> members = {3, 7};
  kvq::output::AscendingLookup inSet(members);
  EXPECT_EQ(inSet.Find(1), nullptr);
  ASSERT_NE(inSet.Find(3), nullptr);
  EXPECT_EQ(*inSet.Find(7), 7);
  EXPECT_EQ(inSet.Find(8), nullptr);
}

}  // namespace

// Look-ups the section writers walk with: the numbers of referred nodes, found by floor, and the
// entries of tables asked in ascending key order.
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
// floor and a node the map lacks among them: each is found under its own number.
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

// A numbering with no node numbered yet, as a run's: the node section numbers the store's nodes,
// and the sections after it find those nodes under their own ids, on every floor and below them,
// and no other node.
TEST_F(SectionSupportTest, TheNodeSectionOfAFreshNumberingGivesTheSectionsAfterItEveryNode) {
  for (const int id : {-5, 7, 1000001, 1000002, 1000004, 3000001}) AddNode(id);
  kvqtest::LogRecorder log;
  Section(&kvq::output::FeaWriter::WriteFeaNodes);
  EXPECT_EQ(numbering.NodeNumberMap.size(), 6u);
  kvq::output::WrittenNodeNumbers number(writer, L"*TEST");
  for (const int id : {3000001, -5, 1000004, 7, 1000001, 1000002}) EXPECT_EQ(number(id), id) << id;
  for (const int id : {1000003, 2000001, -4, 8, 3000002}) EXPECT_EQ(number(id), 0) << id;
  EXPECT_EQ(log.warnings.size(), 5u);
}

// Ids coded by floor (floor · 1 000 000 + number) with gaps between them, and negative ids, many
// of them, asked in any order: each is found under its own number, and an id between them, past
// them or on a floor without nodes is not.
TEST(NodeNumberTableTest, ScatteredIdsAskedInAnyOrderFindTheirOwnNumber) {
  std::map<int, int> numbers;
  for (int floor = 1; floor <= 40; ++floor)
    for (int k = 1; k <= 150; k += 3) numbers[floor * 1000000 + k] = floor * 1000 + k;
  for (int k = 1; k <= 64; ++k) numbers[-k * 4096] = -k;
  const kvq::output::NodeNumberTable table(numbers);
  const auto numberOf = [&table](int id) {
    const std::size_t at = table.Find(id);
    return at == kvq::output::NodeNumberTable::kNone ? 0 : table.NumberAt(at);
  };
  for (int floor = 40; floor >= 1; floor -= 3) {
    for (int k = 148; k >= 1; k -= 3) {
      EXPECT_EQ(numberOf(floor * 1000000 + k), floor * 1000 + k);
      EXPECT_EQ(numberOf(floor * 1000000 + k + 1), 0);
      EXPECT_EQ(numberOf(floor * 1000000 + k), floor * 1000 + k);
    }
  }
  struct Ask {
    int id;
    int number;  // 0: not in the table
  } asks[] = {{-4096, -1}, {-64 * 4096, -64}, {-4095, 0}, {-65 * 4096, 0}, {1000001, 1001}, {40000148, 40148},
              {40000151, 0}, {41000001, 0}, {0, 0},       {1, 0},          {7000004, 7004}, {7000005, 0}};
  for (const Ask& ask : asks) EXPECT_EQ(numberOf(ask.id), ask.number) << ask.id;
  EXPECT_EQ(kvq::output::NodeNumberTable(std::map<int, int>{}).Find(1), kvq::output::NodeNumberTable::kNone);
}

// Consecutive ids per floor, as the generation numbers nodes, with a hole in a floor, a floor
// without nodes between two with nodes, ids on floor 0 and ids below and past every floor: an id
// is found where its floor's first id puts it, or by the search within its floor past a hole, and
// no id of another floor or of no floor is taken for it.
TEST(NodeNumberTableTest, ConsecutiveIdsPerFloorAreFoundAroundHolesAndEmptyFloors) {
  std::map<int, int> numbers;
  for (int k = 5; k <= 9; ++k) numbers[k] = 100 + k;
  for (int k = 1; k <= 20; ++k) numbers[1000000 + k] = 1000 + k;
  numbers.erase(1000011);
  for (int k = 3; k <= 4; ++k) numbers[3000000 + k] = 3000 + k;
  numbers[-7] = -70;
  const kvq::output::NodeNumberTable table(numbers);
  struct Ask {
    int id;
    int number;  // 0: not in the table
  } asks[] = {{5, 105},        {9, 109},        {4, 0},          {10, 0},         {0, 0},
              {1000001, 1001}, {1000010, 1010}, {1000011, 0},    {1000012, 1012}, {1000020, 1020},
              {1000021, 0},    {1000000, 0},    {2000001, 0},    {2000012, 0},    {3000003, 3003},
              {3000004, 3004}, {3000002, 0},    {3000005, 0},    {4000003, 0},    {-7, -70},
              {-6, 0},         {2147483647, 0}, {-2147483647 - 1, 0}};
  for (const Ask& ask : asks) {
    const std::size_t at = table.Find(ask.id);
    EXPECT_EQ(at == kvq::output::NodeNumberTable::kNone ? 0 : table.NumberAt(at), ask.number) << ask.id;
  }
  const kvq::output::NodeNumberTable negativeOnly(std::map<int, int>{{-3, 30}, {-1, 10}});
  EXPECT_EQ(negativeOnly.NumberAt(negativeOnly.Find(-1)), 10);
  EXPECT_EQ(negativeOnly.Find(1), kvq::output::NodeNumberTable::kNone);
}

// The table of ids numbered under themselves answers every id as the table of the map from each
// id to itself does: ids below the floors, on floor 0, floors with holes and a floor left empty.
TEST(NodeNumberTableTest, ATableOfOwnIdsAnswersAsTheMapOfEachIdToItself) {
  const std::vector<int> ids = {-40, -3, 2, 3, 1000001, 1000002, 1000005, 3000001, 3000002};
  std::map<int, int> toItself;
  for (const int id : ids) toItself[id] = id;
  const kvq::output::NodeNumberTable fromMap(toItself);
  const kvq::output::NodeNumberTable ofOwnIds = kvq::output::NodeNumberTable::OfOwnIds(ids);
  for (const int id : {-41, -40, -3, 0, 2, 3, 4, 1000000, 1000001, 1000002, 1000003, 1000005, 2000001, 3000001,
                       3000002, 3000003, 4000001}) {
    const std::size_t at = fromMap.Find(id);
    ASSERT_EQ(ofOwnIds.Find(id), at) << id;
    if (at != kvq::output::NodeNumberTable::kNone) {
      EXPECT_EQ(ofOwnIds.NumberAt(at), id);
    }
  }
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

TEST(FollowingLookupTest, KeysInAnyOrderFindTheirEntriesOrNothing) {
  std::map<int, char> table = {{2, 'b'}, {4, 'd'}, {5, 'e'}, {9, 'i'}};
  for (int key = 20; key < 40; ++key) table[key] = static_cast<char>('A' + key - 20);
  kvq::output::FollowingLookup lookup(table);
  std::string found;
  // Ascending, repeated, back down, a long way on, and past the last entry and back.
  for (int key : {1, 2, 2, 3, 5, 4, 9, 10, 2, 21, 22, 37, 38, 40, 39, 0, 9}) {
    const auto* entry = lookup.Find(key);
    found += entry ? entry->second : '-';
  }
  EXPECT_EQ(found, "-bb-edi-bBCRS-T-i");
}

}  // namespace

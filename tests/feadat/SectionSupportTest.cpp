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

// The flat per-member record lists of a floor-load transfer: each member's list in hand-out order.
#include "building/MemberRecordLists.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using kvqhost::MemberRecordLists;
using kvqhost::TransferredRecord;

// A record told apart by its first value.
TransferredRecord Tagged(float tag) { return {tag, 0, 0, 0, 0, 0}; }

// The load cases and tags of a member's list, in its order.
std::vector<std::pair<int, float>> ListOf(const MemberRecordLists& lists, int member) {
  std::vector<std::pair<int, float>> list;
  const auto found = lists.find(member);
  if (found == lists.end()) return list;
  EXPECT_EQ(found->first, member);
  for (const auto& [loadCase, record] : found->second) list.emplace_back(loadCase, record[0]);
  return list;
}

TEST(MemberRecordListsTest, EachMemberKeepsItsRecordsInHandOutOrder) {
  // Two rooms handing dead (1) then live (2) records to members met in no id order, one member
  // on both rooms.
  MemberRecordLists::Builder builder;
  builder.Add(3007, 1, Tagged(1));
  builder.Add(3002, 1, Tagged(2));
  builder.Add(3007, 2, Tagged(3));
  builder.Add(3002, 2, Tagged(4));
  builder.Add(3005, 1, Tagged(5));
  builder.Add(3007, 1, Tagged(6));
  builder.Add(3005, 2, Tagged(7));
  builder.Add(3007, 2, Tagged(8));
  const MemberRecordLists lists = builder.Finish();
  EXPECT_EQ(lists.size(), 3u);
  using List = std::vector<std::pair<int, float>>;
  EXPECT_EQ(ListOf(lists, 3007), (List{{1, 1}, {2, 3}, {1, 6}, {2, 8}}));
  EXPECT_EQ(ListOf(lists, 3002), (List{{1, 2}, {2, 4}}));
  EXPECT_EQ(ListOf(lists, 3005), (List{{1, 5}, {2, 7}}));
  for (int absent : {3001, 3003, 3006, 3008}) EXPECT_EQ(lists.find(absent), lists.end()) << absent;
}

TEST(MemberRecordListsTest, ListsComeInMemberOrderWhetherTheIdsLieCloseOrFarApart) {
  // Ids close together are counted into a table over their range, ids far apart sorted: both give
  // the members ascending, each with its records in hand-out order.
  struct Ids {
    const char* what;
    int a, b, c;  // a < b < c
  };
  const Ids cases[] = {
      {"neighbours", 3005, 3006, 3007},
      {"a few apart", 10, 20, 30},
      {"a few apart about zero", -12, -5, 1},
      {"far apart", 1000001, 1000300, 1007894},
      {"negative and positive, far apart", -2000000000, -1, 2000000000},
  };
  for (const Ids& ids : cases) {
    MemberRecordLists::Builder builder;
    const int handedTo[] = {ids.c, ids.a, ids.c, ids.b, ids.a, ids.c};
    for (int k = 0; k < 6; ++k) builder.Add(handedTo[k], 1, Tagged(static_cast<float>(k)));
    const MemberRecordLists lists = builder.Finish();
    using List = std::vector<std::pair<int, float>>;
    EXPECT_EQ(ListOf(lists, ids.a), (List{{1, 1}, {1, 4}})) << ids.what;
    EXPECT_EQ(ListOf(lists, ids.b), (List{{1, 3}})) << ids.what;
    EXPECT_EQ(ListOf(lists, ids.c), (List{{1, 0}, {1, 2}, {1, 5}})) << ids.what;
    EXPECT_EQ(lists.size(), 3u) << ids.what;
    for (int absent : {ids.a - 1, ids.c + 1}) EXPECT_EQ(lists.find(absent), lists.end()) << ids.what;
  }
}

TEST(MemberRecordListsTest, NoRecordsFindNothing) {
  const MemberRecordLists lists = MemberRecordLists::Builder().Finish();
  EXPECT_EQ(lists.size(), 0u);
  EXPECT_EQ(lists.find(0), lists.end());
  EXPECT_EQ(lists, MemberRecordLists::Builder().Finish());
}

}  // namespace

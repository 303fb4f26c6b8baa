// The table of a drawing's entities: the walk in id order, finding and erasing by id, erasing many
// in one sweep, and dropping the empty slots once they are the most.
#include "host/DrawingEntityTable.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Ids with gaps, as a table holds after empty slots were dropped.
const std::vector<hoxEntityId> kIds = {1, 2, 3, 5, 8, 13, 21, 34};

void Fill(DrawingEntityTable& table) {
  for (hoxEntityId id : kIds) {
    DrawingEntity entity;
    entity.id = id;
    entity.text = std::to_wstring(id);
    table.Append(std::move(entity));
  }
}

std::vector<hoxEntityId> Walk(const DrawingEntityTable& table) {
  std::vector<hoxEntityId> ids;
  for (const auto& [id, entity] : table) {
    EXPECT_EQ(entity.text, std::to_wstring(id));
    ids.push_back(id);
  }
  return ids;
}

// Every id from 0 to past the last is found, walked and stepped over as the ids left say.
void ExpectHolds(const DrawingEntityTable& table, const std::set<hoxEntityId>& left) {
  EXPECT_EQ(Walk(table), std::vector<hoxEntityId>(left.begin(), left.end()));
  EXPECT_EQ(table.size(), left.size());
  EXPECT_EQ(table.empty(), left.empty());
  for (hoxEntityId id = 0; id <= 40; ++id) {
    EXPECT_EQ(table.Find(id) != nullptr, left.count(id) == 1) << id;
    auto next = left.upper_bound(id);
    auto found = table.upper_bound(id);
    if (next == left.end())
      EXPECT_TRUE(found == table.end()) << id;
    else
      EXPECT_EQ(found->first, *next) << id;
  }
}

TEST(DrawingEntityTable, ErasingInOneSweepOrOneByOne) {
  struct Case {
    const char* what;
    std::vector<hoxEntityId> swept;   // erased in one sweep
    std::vector<hoxEntityId> single;  // then erased one by one
    std::set<hoxEntityId> left;
  } cases[] = {
      {"nothing", {}, {}, {1, 2, 3, 5, 8, 13, 21, 34}},
      {"a few, first and last among them", {1, 5, 34}, {}, {2, 3, 8, 13, 21}},
      {"ids not in the table are passed over", {0, 4, 5, 9, 40}, {}, {1, 2, 3, 8, 13, 21, 34}},
      {"half: the empty slots stay", {2, 3, 5, 8}, {}, {1, 13, 21, 34}},
      {"more than half: the empty slots go", {1, 2, 3, 5, 8}, {}, {13, 21, 34}},
      {"singles after the empty slots went", {1, 2, 3, 5, 8}, {21, 13}, {34}},
      {"everything", {1, 2, 3, 5, 8, 13, 21}, {34}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DrawingEntityTable table;
    Fill(table);
    table.EraseAll(c.swept);
    for (hoxEntityId id : c.single) EXPECT_TRUE(table.Erase(id)) << id;
    ExpectHolds(table, c.left);
    for (hoxEntityId id : c.swept) EXPECT_FALSE(table.Erase(id)) << id;  // gone already
  }
}

TEST(DrawingEntityTable, AnEntityStaysWhereItIsWhileOthersComeAndGo) {
  DrawingEntityTable table;
  Fill(table);
  const DrawingEntity* kept = table.Find(13);
  for (hoxEntityId id = 35; id < 100; ++id) {
    DrawingEntity entity;
    entity.id = id;
    table.Append(std::move(entity));
  }
  std::vector<hoxEntityId> others;
  for (const auto& [id, entity] : table)
    if (id != 13) others.push_back(id);
  table.EraseAll(others);  // the empty slots go
  EXPECT_EQ(table.Find(13), kept);
  EXPECT_EQ(kept->text, L"13");
  EXPECT_EQ(Walk(table), std::vector<hoxEntityId>{13});
  table.clear();
  EXPECT_TRUE(table.empty());
  EXPECT_TRUE(table.begin() == table.end());
}

}  // namespace

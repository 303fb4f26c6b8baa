// The property table's per-entity lists: whatever order entries arrive in over many entities, each
// entity's list reads back as a plain list given the same insertions and truncations would, through
// the growth of lists in place, their moves, the slots' growth and the lists' relaying.
#include "building/PropertyTableLists.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <utility>
#include <vector>

using kvqhost::PropertyEntry;
using kvqhost::PropertyLists;
using kvqhost::PropertyNumbers;

namespace {

// What an entry holds, as the plain lists keep it: its label and its numbers.
struct Held {
  std::uint32_t label;
  std::vector<double> numbers;
  bool operator==(const Held&) const = default;
};
using PlainLists = std::map<std::int32_t, std::vector<Held>>;

// Writes the same insertions and truncations into the lists and the plain lists.
class BothLists {
 public:
  void Insert(std::int32_t entity, std::size_t at, Held held) {
    lists_.Insert(entity, at, PropertyEntry{PropertyNumbers(held.numbers.data(), held.numbers.size()), held.label});
    std::vector<Held>& plain = plain_[entity];
    plain.insert(plain.begin() + static_cast<std::ptrdiff_t>(at), held);
  }
  void Truncate(std::int32_t entity, std::size_t count) {
    lists_.Truncate(entity, count);
    std::vector<Held>& plain = plain_[entity];
    if (count < plain.size()) plain.resize(count);
  }
  std::size_t Length(std::int32_t entity) const {
    const auto found = plain_.find(entity);
    return found == plain_.end() ? 0 : found->second.size();
  }
  // Every difference between the two, empty when none.
  std::vector<std::int32_t> Differences() const {
    std::vector<std::int32_t> differ, listed;
    for (const auto& [entity, plain] : plain_) {
      std::vector<Held> read;
      for (const PropertyEntry& entry : lists_.Of(entity))
        read.push_back(Held{entry.label, {entry.numbers.view().begin(), entry.numbers.view().end()}});
      if (read != plain) differ.push_back(entity);
      if (!plain.empty()) listed.push_back(entity);
    }
    if (lists_.SortedEntities() != listed) differ.push_back(std::numeric_limits<std::int32_t>::min());
    return differ;
  }

 private:
  PropertyLists lists_;
  PlainLists plain_;
};

// The entities of a case: the ends of the id range, zero and minus one, then ids `step` apart across
// zero (37: no two in a block of slots; 1: runs that fill blocks).
std::vector<std::int32_t> Entities(int count, int step = 37) {
  std::vector<std::int32_t> ids = {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(),
                                   0, -1};
  for (int k = 0; k < count; ++k)
    if (const std::int32_t id = k * step - 20000; id != 0 && id != -1) ids.push_back(id);
  return ids;
}

// The entry of a round on an entity: one number in even rounds, two (a block of their own) in odd ones.
Held EntryOf(std::int32_t entity, int round) {
  const double value = static_cast<double>(entity % 1000) * 10 + round;
  if (round % 2 == 0) return Held{static_cast<std::uint32_t>(round), {value}};
  return Held{static_cast<std::uint32_t>(round), {value, -value}};
}

}  // namespace

TEST(PropertyTableListsTest, EveryListReadsBackAsAPlainListWouldWhateverTheOrderOfWrites) {
  enum class Order {
    kEntityByEntity,  // all of one entity's entries, then the next: the lists grow in place
    kRoundByRound,    // one entry on every entity, then the next: every growth moves a list
  };
  struct Case {
    const char* what;
    Order order;
    int entities;
    int step;  // between ids
    int rounds;
    bool truncate;  // after the rounds, empty every third entity and cut every other to one entry,
                    // then give each entity two more entries
  };
  const Case cases[] = {
      {"one entity", Order::kEntityByEntity, 0, 37, 12, false},
      {"entity by entity", Order::kEntityByEntity, 3000, 37, 6, false},
      {"round by round", Order::kRoundByRound, 3000, 37, 6, false},
      {"entity by entity, truncated", Order::kEntityByEntity, 3000, 37, 5, true},
      {"round by round, truncated", Order::kRoundByRound, 3000, 37, 5, true},
      {"consecutive ids, entity by entity", Order::kEntityByEntity, 30000, 1, 4, false},
      {"consecutive ids, round by round, truncated", Order::kRoundByRound, 30000, 1, 5, true},
  };
  for (const Case& c : cases) {
    std::vector<std::int32_t> ids = Entities(c.entities, c.step);
    if (c.entities == 0) ids.resize(1);
    BothLists both;
    // Each entry lands at a place that walks through the list: its front, its end and between.
    const auto write = [&](std::int32_t entity, int round) {
      const std::size_t length = both.Length(entity);
      both.Insert(entity, (static_cast<std::uint32_t>(entity) + static_cast<std::uint32_t>(round)) % (length + 1),
                  EntryOf(entity, round));
    };
    if (c.order == Order::kEntityByEntity) {
      for (const std::int32_t entity : ids)
        for (int round = 0; round < c.rounds; ++round) write(entity, round);
    } else {
      for (int round = 0; round < c.rounds; ++round)
        for (const std::int32_t entity : ids) write(entity, round);
    }
    if (c.truncate) {
      for (std::size_t k = 0; k < ids.size(); ++k) both.Truncate(ids[k], k % 3 == 0 ? 0 : 1);
      for (int round = c.rounds; round < c.rounds + 2; ++round)
        for (const std::int32_t entity : ids) write(entity, round);
    }
    EXPECT_EQ(both.Differences(), std::vector<std::int32_t>{}) << c.what;
  }
}

// A copy holds its own lists: writes into the copy or its source, which grow lists in place or
// move them, leave the other as it was.
TEST(PropertyTableListsTest, ACopyAndItsSourceTakeWritesApart) {
  BothLists source;
  const std::vector<std::int32_t> ids = Entities(500);
  for (int round = 0; round < 3; ++round)
    for (const std::int32_t entity : ids) source.Insert(entity, 0, EntryOf(entity, round));
  BothLists copy = source;
  for (const std::int32_t entity : ids) {
    copy.Insert(entity, 1, EntryOf(entity, 7));
    source.Truncate(entity, 1);
    source.Insert(entity, 1, EntryOf(entity, 8));
  }
  copy.Insert(5, 0, EntryOf(5, 9));  // an entity new to the copy
  EXPECT_EQ(copy.Differences(), std::vector<std::int32_t>{});
  EXPECT_EQ(source.Differences(), std::vector<std::int32_t>{});
}

// Reads of an entity without entries, and a truncation beyond a list's length, change nothing.
TEST(PropertyTableListsTest, AbsentEntitiesReadEmpty) {
  PropertyLists lists;
  EXPECT_TRUE(lists.Of(3).empty());
  const double one = 1;
  lists.Insert(3, 0, PropertyEntry{PropertyNumbers(&one, 1), 4});
  lists.Truncate(3, 5);
  lists.Truncate(8, 0);
  EXPECT_TRUE(lists.Of(8).empty());
  EXPECT_TRUE(std::as_const(lists).Of(-3).empty());
  ASSERT_EQ(lists.Of(3).size(), 1u);
  EXPECT_EQ(lists.Of(3)[0].label, 4u);
  EXPECT_EQ(lists.SortedEntities(), std::vector<std::int32_t>{3});
  lists.Truncate(3, 0);
  EXPECT_TRUE(lists.Of(3).empty());
  EXPECT_EQ(lists.SortedEntities(), std::vector<std::int32_t>{});
}

// Ids share blocks of slots by their high bits: ids at the first and last places of their blocks, on
// both sides of zero and at the ends of the range, read back apart; a block whose entities were all
// emptied lists none of them, and its ids take entries again.
TEST(PropertyTableListsTest, IdsAtTheEdgesOfTheirBlocksReadBackApart) {
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  const std::vector<std::int32_t> ids = {kMax, kMax - 15, kMax - 16, 32, 31, 17, 16, 15, 1, 0, -1, -15, -16, -17,
                                         -32, -33, kMin + 16, kMin + 15, kMin + 1, kMin};
  BothLists both;
  for (int round = 0; round < 3; ++round)
    for (const std::int32_t entity : ids) both.Insert(entity, 0, EntryOf(entity, round));
  EXPECT_EQ(both.Differences(), std::vector<std::int32_t>{});
  // Every id of the block of 16 to 31 and of the block of -32 to -17 emptied.
  for (const std::int32_t entity : {16, 17, 31, -17, -32}) both.Truncate(entity, 0);
  EXPECT_EQ(both.Differences(), std::vector<std::int32_t>{});
  both.Insert(17, 0, EntryOf(17, 5));
  both.Insert(-32, 0, EntryOf(-32, 5));
  EXPECT_EQ(both.Differences(), std::vector<std::int32_t>{});
}

#include "model/DataStore.h"
#include "model/Member.h"

#include "ModelTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

using namespace kvq::model;

namespace {

// The parts of a beam the merge rule looks at.
struct BeamLike {
  int32_t id = 0;
  bool small = false;
  std::vector<int> segments;
  bool IsSmallSection() const { return small; }
};

struct Counted {
  static inline int alive = 0;
  Counted() { ++alive; }
  Counted(const Counted& other) : id(other.id), value(other.value) { ++alive; }
  Counted& operator=(const Counted&) = default;
  ~Counted() { --alive; }
  int32_t id = 0;
  int value = 0;
};

TEST(MemberTables, BeamUnderExistingIdMergesSegmentLists) {
  struct Case {
    bool storedSmall;
    bool newSmall;
    bool newReplaces;
    std::vector<int> merged;
  };
  // Stored beam segments {1, 2}, new beam segments {3}.
  const Case cases[] = {
      {false, false, false, {1, 2, 3}},
      {false, true, false, {1, 2, 3}},
      {true, true, false, {1, 2, 3}},
      {true, false, true, {3, 1, 2}},  // a regular beam replaces a small one, never the reverse
  };
  for (const Case& c : cases) {
    ObjectTable<BeamLike> beams;
    BeamLike stored{5, c.storedSmall, {1, 2}};
    BeamLike added{5, c.newSmall, {3}};
    EXPECT_EQ(StoreBeamMerging(beams, stored), 5);
    BeamLike* place = beams.Find(5);
    EXPECT_EQ(StoreBeamMerging(beams, added), 5);
    ASSERT_EQ(beams.Size(), 1u);
    EXPECT_EQ(beams.Find(5), place) << "the entry keeps its address";
    EXPECT_EQ(place->segments, c.merged);
    EXPECT_EQ(place->small, c.newReplaces ? c.newSmall : c.storedSmall);
  }
}

TEST(MemberTables, OtherRegistriesReplaceWithoutMerging) {
  ObjectTable<Counted> columns;
  Counted first;
  first.id = 11000001;
  first.value = 1;
  Counted second = first;
  second.value = 2;
  EXPECT_EQ(StoreReplacing(columns, first), 11000001);
  const Counted* place = columns.Find(11000001);
  EXPECT_EQ(StoreReplacing(columns, second), 11000001);
  EXPECT_EQ(columns.Size(), 1u);
  EXPECT_EQ(columns.Find(11000001), place);
  EXPECT_EQ(place->value, 2);
}

TEST(MemberTables, TableOwnsItsObjectsAndIteratesInIdOrder) {
  const int before = Counted::alive;
  {
    ObjectTable<Counted> table;
    for (int32_t id : {30, 10, 20}) {
      Counted object;
      object.id = id;
      table.Put(id, object);
    }
    EXPECT_EQ(table.FindOrInsert(10).id, 10);
    EXPECT_EQ(table.FindOrInsert(40).id, 0);  // a new default record under 40
    std::vector<int32_t> ids;
    for (auto& [id, object] : table) {
      ids.push_back(id);
      object.value = id;
    }
    EXPECT_EQ(ids, (std::vector<int32_t>{10, 20, 30, 40}));
    for (const auto& [id, object] : std::as_const(table)) EXPECT_EQ(object.value, id);
    EXPECT_EQ(table.LargestId(), 40);
    EXPECT_EQ(Counted::alive, before + 4);
  }
  EXPECT_EQ(Counted::alive, before);
}

// Records made by FindOrInsert share blocks of memory: across several blocks, each keeps its place
// and value through moves and swaps of the table, an erased one is destroyed at once, and clearing
// or destroying the table destroys the rest.
TEST(MemberTables, RecordsMadeInBulkLiveAndDieWithTheirEntries) {
  const int before = Counted::alive;
  {
    ObjectTable<Counted> made;
    std::vector<const Counted*> places;
    for (int32_t id = 1; id <= 150; ++id) {
      Counted& record = made.FindOrInsert(id);
      record.value = id * 10;
      places.push_back(&record);
    }
    Counted put;
    put.value = -1;
    made.Put(151, put);
    EXPECT_EQ(Counted::alive, before + 152);  // put itself is alive too

    ObjectTable<Counted> moved(std::move(made));
    made.FindOrInsert(500).value = 5;  // a table moved from makes records again
    ObjectTable<Counted> other;
    other.FindOrInsert(7).value = 70;
    std::swap(moved, other);
    ASSERT_EQ(other.Size(), 151u);
    for (int32_t id = 1; id <= 150; ++id) {
      ASSERT_EQ(other.Find(id), places[static_cast<std::size_t>(id - 1)]);
      EXPECT_EQ(other.Find(id)->value, id * 10);
    }
    EXPECT_EQ(moved.Find(7)->value, 70);
    EXPECT_TRUE(other.Erase(64));
    EXPECT_TRUE(other.Erase(151));
    EXPECT_EQ(Counted::alive, before + 1 + 149 + 1 + 1);
    other.Clear();
    EXPECT_EQ(Counted::alive, before + 3);
    other.FindOrInsert(3).value = 30;  // a cleared table makes records again
    EXPECT_EQ(other.Find(3)->value, 30);
    made = std::move(moved);  // the record under 500 goes
    EXPECT_EQ(made.Find(7)->value, 70);
    EXPECT_EQ(made.Find(500), nullptr);
    EXPECT_EQ(Counted::alive, before + 3);
  }
  EXPECT_EQ(Counted::alive, before);
}

TEST(MemberTables, MemberBaseAnswers) {
  modeltest::FakeHost host;
  CPGJ member;
  EXPECT_EQ(member.ArcCentreNode(), 0);
  EXPECT_EQ(member.SelfWeight(), 0.0f);
  EXPECT_EQ(member.ReservedValue(), 0.0f);
  EXPECT_TRUE(member.HasNoHostEntity());
  member.hostEntityId = 12;
  EXPECT_FALSE(member.HasNoHostEntity());
  Axis3f x{1, 2, 3}, y{4, 5, 6}, z{7, 8, 9};
  member.GetLocalAxes(x, y, z);
  EXPECT_EQ(x, (Axis3f{1, 2, 3}));
  EXPECT_EQ(z, (Axis3f{7, 8, 9}));
  SolidSectionMesh mesh;
  EXPECT_EQ(member.MeshSolid(mesh, {}), 0);
  // A member of no wall, beam or column class reads no special definition.
  host.solidEntity = 12;
  EXPECT_EQ(member.SolidElementFlag(), 0);
  EXPECT_TRUE(host.asked.empty());
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(member.material, nullptr);
}

}  // namespace

// Erasing, also the entry being walked or one ahead of it, takes entries out of the walk without
// disturbing it; ids erased are free again, in order, and the largest id follows what lives.
TEST(MemberTables, ErasedEntriesLeaveTheWalkAndTheirIdsFree) {
  const int before = Counted::alive;
  {
    ObjectTable<Counted> table;
    for (int32_t id = 1; id <= 10; ++id) table.FindOrInsert(id).value = id;
    std::vector<int32_t> walked;
    for (auto& [id, object] : table) {
      walked.push_back(object.value);
      table.Erase(id + 1);  // the next one, when even
      if (id == 9) table.Erase(id);  // the one being walked
    }
    EXPECT_EQ(walked, (std::vector<int32_t>{1, 3, 5, 7, 9}));
    EXPECT_EQ(table.Size(), 4u);
    EXPECT_EQ(table.LargestId(), 7);
    EXPECT_FALSE(table.Contains(9));
    EXPECT_EQ(table.Find(2), nullptr);
    EXPECT_FALSE(table.Erase(2));
    EXPECT_EQ(Counted::alive, before + 4);

    {
      Counted four;
      four.value = 4;
      table.Put(4, four);
    }
    for (int32_t id : {1, 3, 5}) table.Erase(id);  // now more erased entries than live ones
    table.FindOrInsert(2).value = 2;
    table.FindOrInsert(100).value = 100;
    std::vector<std::pair<int32_t, int32_t>> entries;
    for (const auto& [id, object] : std::as_const(table)) entries.emplace_back(id, object.value);
    EXPECT_EQ(entries, (std::vector<std::pair<int32_t, int32_t>>{{2, 2}, {4, 4}, {7, 7}, {100, 100}}));
    EXPECT_EQ(table.Size(), 4u);
    EXPECT_EQ(table.LargestId(), 100);
    EXPECT_EQ(Counted::alive, before + 4);
  }
  EXPECT_EQ(Counted::alive, before);
}

// Entries appended while the table is walked are walked too, as in a map, and the objects already
// stored keep their addresses however the table grows.
TEST(MemberTables, EntriesAppendedDuringAWalkAreWalkedAndOthersStayPut) {
  ObjectTable<Counted> table;
  table.FindOrInsert(1).value = 1;
  table.FindOrInsert(2).value = 2;
  const Counted* first = table.Find(1);
  std::vector<int32_t> walked;
  for (auto& [id, object] : table) {
    walked.push_back(id);
    if (id == 1)
      for (int32_t added = 3; added <= 1000; ++added) table.FindOrInsert(added).value = added;
  }
  ASSERT_EQ(walked.size(), 1000u);
  EXPECT_EQ(walked.back(), 1000);
  EXPECT_TRUE(std::is_sorted(walked.begin(), walked.end()));
  EXPECT_EQ(table.Find(1), first);
  EXPECT_EQ(first->value, 1);
}

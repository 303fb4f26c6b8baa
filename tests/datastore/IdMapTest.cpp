#include "model/IdMap.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using kvq::model::IdMap;

namespace {

std::vector<std::pair<int32_t, std::string>> EntriesOf(const IdMap<std::string>& map) {
  std::vector<std::pair<int32_t, std::string>> entries;
  for (const auto& [id, value] : map) entries.emplace_back(id, value);
  return entries;
}

}  // namespace

// The map operations the store's readers use answer as std::map's do, in id order whatever the
// order of the inserts.
TEST(IdMap, AnswersAsAnOrderedMap) {
  IdMap<std::string> map;
  EXPECT_TRUE(map.empty());
  EXPECT_TRUE(map.try_emplace(30, "c").second);
  EXPECT_TRUE(map.emplace(10, "a").second);
  EXPECT_TRUE(map.insert(std::pair<int32_t, std::string>(20, "b")).second);
  EXPECT_FALSE(map.try_emplace(20, "x").second);  // an entry keeps its value
  map[40] = "d";
  EXPECT_EQ(map[10], "a");
  EXPECT_EQ(EntriesOf(map), (std::vector<std::pair<int32_t, std::string>>{{10, "a"}, {20, "b"}, {30, "c"}, {40, "d"}}));
  EXPECT_EQ(map.size(), 4u);
  EXPECT_EQ(map.at(30), "c");
  EXPECT_THROW(map.at(35), std::out_of_range);
  EXPECT_EQ(map.find(35), map.end());
  EXPECT_EQ(map.find(20)->second, "b");
  EXPECT_TRUE(map.contains(40));
  EXPECT_EQ(map.count(41), 0u);
  EXPECT_EQ(map.lower_bound(20)->first, 20);
  EXPECT_EQ(map.lower_bound(21)->first, 30);
  EXPECT_EQ(map.upper_bound(30)->first, 40);
  EXPECT_EQ(map.upper_bound(40), map.end());

  EXPECT_EQ(map.erase(20), 1u);
  EXPECT_EQ(map.erase(20), 0u);
  EXPECT_EQ(map.lower_bound(15)->first, 30);  // an erased entry is skipped
  auto next = map.erase(map.find(10));
  EXPECT_EQ(next->first, 30);
  map.try_emplace(15, "e");  // into the middle, where erased entries were
  map.try_emplace(25, "f");
  EXPECT_EQ(EntriesOf(map), (std::vector<std::pair<int32_t, std::string>>{{15, "e"}, {25, "f"}, {30, "c"}, {40, "d"}}));
  map.erase(map.upper_bound(25), map.end());
  EXPECT_EQ(EntriesOf(map), (std::vector<std::pair<int32_t, std::string>>{{15, "e"}, {25, "f"}}));
  EXPECT_EQ(erase_if(map, [](const auto& entry) { return entry.second == "e"; }), 1u);
  EXPECT_EQ(EntriesOf(map), (std::vector<std::pair<int32_t, std::string>>{{25, "f"}}));
  map.clear();
  EXPECT_TRUE(map.empty());
  EXPECT_EQ(map.begin(), map.end());
}

// A reference to an entry stays valid through any number of inserts, before and after it, and
// through moves and swaps of the map; copies are deep.
TEST(IdMap, EntriesKeepTheirAddressesAndCopiesAreDeep) {
  IdMap<std::string> map;
  std::string& kept = map[5000];
  kept = "kept";
  for (int32_t id = 1; id < 5000; id += 2) map.try_emplace(id, std::to_string(id));  // before it
  for (int32_t id = 5001; id < 10000; ++id) map.try_emplace(id, std::to_string(id));  // after it
  for (int32_t id = 1; id < 4000; id += 4) map.erase(id);
  EXPECT_EQ(&map.at(5000), &kept);
  EXPECT_EQ(kept, "kept");

  IdMap<std::string> copy = map;
  copy.at(5000) = "changed";
  EXPECT_EQ(kept, "kept");
  EXPECT_EQ(copy.size(), map.size());
  EXPECT_EQ(copy.at(4001), "4001");

  IdMap<std::string> other;
  other.swap(map);
  EXPECT_TRUE(map.empty());
  EXPECT_EQ(&other.at(5000), &kept);
  IdMap<std::string> moved(std::move(other));
  EXPECT_EQ(&moved.at(5000), &kept);
  other.try_emplace(1, "again");  // a map moved from takes entries again
  EXPECT_EQ(other.size(), 1u);
}

// Walking while erasing the entry walked, and while appending, goes on as a map's walk does.
TEST(IdMap, WalkSurvivesErasingAndAppending) {
  IdMap<std::string> map;
  for (int32_t id = 1; id <= 6; ++id) map.try_emplace(id, std::to_string(id));
  std::vector<int32_t> walked;
  for (auto at = map.begin(); at != map.end();) {
    walked.push_back(at->first);
    if (at->first == 2) map.try_emplace(100, "100");
    at = at->first % 2 == 0 ? map.erase(at) : std::next(at);
  }
  EXPECT_EQ(walked, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 100}));
  EXPECT_EQ(EntriesOf(map), (std::vector<std::pair<int32_t, std::string>>{{1, "1"}, {3, "3"}, {5, "5"}}));
}

// A walk of the ids alone meets the ids a walk of the entries meets: in order, none erased, the ids
// inserted in the middle in their place.
TEST(IdMap, IdWalkMeetsTheLiveIdsInOrder) {
  IdMap<std::string> map;
  for (int32_t id : {50, 10, 40, 20, 30}) map.try_emplace(id, std::to_string(id));
  map.erase(10);
  map.erase(40);
  map.try_emplace(35, "35");
  std::vector<int32_t> walked;
  map.ForEachId([&walked](int32_t id) { walked.push_back(id); });
  EXPECT_EQ(walked, (std::vector<int32_t>{20, 30, 35, 50}));

  map.clear();
  walked.clear();
  map.ForEachId([&walked](int32_t id) { walked.push_back(id); });
  EXPECT_TRUE(walked.empty());
}

// Inserts that move entries (before the walk's place, or a squeeze of erased entries) leave a walk
// as a map's: it goes on from the id it stood on, walks only the larger ids inserted, none twice.
TEST(IdMap, WalkGoesOnByIdWhenEntriesMove) {
  struct Case {
    const char* what;
    std::vector<int32_t> ids;
    int32_t at;                      // where the walk changes the map
    std::vector<int32_t> erased;     // by id, before the inserts
    std::vector<int32_t> inserted;
    std::vector<int32_t> walked;
  };
  const std::vector<Case> cases = {
      {"inserts before and after the place", {10, 20, 30}, 20, {}, {5, 15, 25}, {10, 20, 25, 30}},
      {"the entry stood on erased, then an insert before it", {1, 2, 3, 4}, 2, {2}, {0}, {1, 2, 3, 4}},
      {"erasures squeezed out by the next insert", {1, 2, 3, 4, 5, 6, 7, 8}, 1, {2, 3, 4, 5, 6, 7}, {100}, {1, 8, 100}},
      {"a tombstone refilled by a smaller id", {10, 20, 30}, 20, {20}, {15}, {10, 20, 30}},
  };
  for (const Case& c : cases) {
    IdMap<int> map;
    for (int32_t id : c.ids) map.try_emplace(id, id);
    std::vector<int32_t> walked;
    for (auto at = map.begin(); at != map.end(); ++at) {
      walked.push_back(at->first);
      if (at->first != c.at) continue;
      for (int32_t id : c.erased) map.erase(id);
      for (int32_t id : c.inserted) map.try_emplace(id, id);
    }
    EXPECT_EQ(walked, c.walked) << c.what;
  }
  IdMap<int> map;
  for (int32_t id : {10, 20, 30}) map.try_emplace(id, id);
  const auto at = map.find(20);
  map.try_emplace(5, 5);
  map.try_emplace(15, 15);
  EXPECT_EQ(at->first, 20);  // an iterator keeps its entry when entries move under it
  EXPECT_EQ(std::next(at)->first, 30);
}

// Look-ups answer as the ordered map's whatever the ids: dense numbers of several floors (read from
// direct slots), a floor whose numbers jump far ahead (left to the search), ids outside the floor
// scheme, erasures and refills, a clear, and a map moved from. Each step is checked against
// std::map on every id touched and on their neighbours.
TEST(IdMap, LookUpsAnswerAsAMapForEveryKindOfId) {
  constexpr int32_t kFloor = 1000000;
  struct Step {
    enum Kind { kInsert, kErase, kClear, kMoveAway } kind;
    std::vector<int32_t> ids;
  };
  std::vector<int32_t> dense;  // floors 0, 3 and 7, numbers 1..300
  for (int32_t floor : {0, 3, 7})
    for (int32_t n = 1; n <= 300; ++n) dense.push_back(floor * kFloor + n);
  const std::vector<int32_t> sparse = {5 * kFloor + 2, 5 * kFloor + 900000, 5 * kFloor + 3, 5 * kFloor + 999999};
  const std::vector<int32_t> outside = {-9999, -1, 500 * kFloor, 500 * kFloor + 7, 2147483647};
  std::vector<int32_t> everyOther;
  for (std::size_t k = 0; k < dense.size(); k += 2) everyOther.push_back(dense[k]);
  const std::vector<Step> steps = {
      {Step::kInsert, dense},
      {Step::kInsert, sparse},
      {Step::kInsert, outside},
      {Step::kErase, everyOther},
      {Step::kErase, {5 * kFloor + 900000, -1, 2147483647}},
      {Step::kInsert, {0 * kFloor + 1, 3 * kFloor + 299, 5 * kFloor + 900000, -1, 7 * kFloor + 301}},
      {Step::kMoveAway, {}},
      {Step::kInsert, {3 * kFloor + 5, 3 * kFloor + 6}},
      {Step::kClear, {}},
      {Step::kInsert, {7 * kFloor + 4000, 7 * kFloor + 1, 5 * kFloor + 2}},
  };
  IdMap<int32_t> map;
  std::map<int32_t, int32_t> reference;
  std::vector<int32_t> probes;
  for (const Step& step : steps) {
    switch (step.kind) {
      case Step::kInsert:
        for (int32_t id : step.ids) {
          EXPECT_EQ(map.try_emplace(id, id).second, reference.try_emplace(id, id).second) << id;
        }
        break;
      case Step::kErase:
        for (int32_t id : step.ids) EXPECT_EQ(map.erase(id), reference.erase(id)) << id;
        break;
      case Step::kClear:
        map.clear();
        reference.clear();
        break;
      case Step::kMoveAway: {
        IdMap<int32_t> taken(std::move(map));
        EXPECT_EQ(taken.size(), reference.size());
        for (int32_t id : probes) EXPECT_FALSE(map.contains(id)) << "moved from, " << id;
        map = std::move(taken);
        break;
      }
    }
    for (int32_t id : step.ids)
      for (int64_t probe : {int64_t{id} - 1, int64_t{id}, int64_t{id} + 1})
        if (probe >= INT32_MIN && probe <= INT32_MAX) probes.push_back(static_cast<int32_t>(probe));
    for (int32_t id : probes) {
      const auto expected = reference.find(id);
      const int32_t* found = map.FindValue(id);
      ASSERT_EQ(found != nullptr, expected != reference.end()) << id;
      EXPECT_EQ(map.contains(id), found != nullptr) << id;
      EXPECT_EQ(map.find(id) == map.end(), found == nullptr) << id;
      if (found) {
        EXPECT_EQ(*found, id);
      }
    }
    EXPECT_EQ(map.size(), reference.size());
  }
}

#include "model/DataStore.h"
#include "model/GridLineIndex.h"

#include "ModelTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>
#include <vector>

using kvq::model::GridLineIndex;
using kvq::model::GridLineKey;

namespace {

// Every key of the model answers its id through find and no other key answers.
::testing::AssertionResult Matches(const GridLineIndex& index, const std::map<int64_t, int32_t>& model,
                                   const std::vector<int64_t>& keys) {
  if (index.size() != model.size()) return ::testing::AssertionFailure() << index.size() << " entries, not " << model.size();
  for (int64_t key : keys) {
    const auto found = index.find(key);
    const auto expected = model.find(key);
    if ((found == index.end()) != (expected == model.end()))
      return ::testing::AssertionFailure() << "key " << key << (found == index.end() ? " missing" : " not erased");
    if (expected != model.end() && found->second != expected->second)
      return ::testing::AssertionFailure() << "key " << key << " names " << found->second << ", not " << expected->second;
  }
  if (modeltest::EntriesOf(index) != model) return ::testing::AssertionFailure() << "a walk meets other entries";
  return ::testing::AssertionSuccess();
}

// Puts, overwrites and erases (by key and through find) in a fixed random order against a map, over
// a key range small enough that runs of taken slots form, wrap past the table's end and lose
// entries from their middles. Checked after every change. Nodes a floor apart put keys on each
// floor and below the floor scheme; nodes 250 floors apart leave tables between them empty, which a
// walk passes over, and reach past the last floor of the scheme.
TEST(GridLineIndex, AgreesWithAMapThroughPutsOverwritesAndErasures) {
  struct Case {
    const char* what;
    int nodes;       // keys are the pairs of nodes -nodes/2 .. nodes/2-1, times the stride
    int32_t stride;  // between node ids
    int steps;
  } cases[] = {{"a few keys in the smallest table", 6, 1000003, 400},
               {"growing and shrinking", 40, 1000003, 4000},
               {"floors far apart", 16, 250000007, 2000}};
  for (const Case& c : cases) {
    std::vector<int64_t> keys;
    for (int i = -c.nodes / 2; i < c.nodes / 2; ++i)
      for (int j = i; j < c.nodes / 2; ++j) keys.push_back(GridLineKey(i * c.stride, j * c.stride));
    std::mt19937 random(7);
    std::map<int64_t, int32_t> model;
    GridLineIndex index;
    for (int step = 0; step < c.steps; ++step) {
      const int64_t key = keys[random() % keys.size()];
      switch (random() % 4) {
        case 0:
        case 1:
          index[key] = step;
          model[key] = step;
          break;
        case 2:
          EXPECT_EQ(index.erase(key), model.erase(key)) << c.what;
          break;
        default:
          if (const auto found = index.find(key); found != index.end()) index.erase(found);
          model.erase(key);
      }
      ASSERT_TRUE(Matches(index, model, keys)) << c.what << " at step " << step;
    }
  }
}

// Compact moves the entries into a table filled up to seven slots in eight: at 14 and 224 entries
// exactly (16 and 256 slots), one above, and far below the room a growing table left.
TEST(GridLineIndex, ACompactedIndexKeepsItsEntriesAndGrowsAgain) {
  for (const int count : {0, 1, 14, 15, 224, 225, 3000}) {
    std::vector<int64_t> keys;
    for (int32_t i = 0; i < count + 100; ++i) keys.push_back(GridLineKey(i, 2 * i + 1));
    GridLineIndex index;
    std::map<int64_t, int32_t> model;
    for (int32_t i = 0; i < 2 * count + 40; ++i) index[keys[static_cast<std::size_t>(i) % keys.size()]] = i;
    for (int32_t i = count; i < count + 100; ++i) index.erase(keys[static_cast<std::size_t>(i)]);
    for (int32_t i = 0; i < count; ++i) {
      const int64_t key = keys[static_cast<std::size_t>(i)];
      model[key] = index.find(key)->second;
    }
    index.Compact();
    ASSERT_TRUE(Matches(index, model, keys)) << count << " entries";
    for (int32_t i = count; i < count + 100; ++i) {
      index[keys[static_cast<std::size_t>(i)]] = -i;
      model[keys[static_cast<std::size_t>(i)]] = -i;
    }
    ASSERT_TRUE(Matches(index, model, keys)) << count << " entries and 100 more";
  }
}

TEST(GridLineIndex, ClearEmptiesAndTheIndexFillsAgain) {
  GridLineIndex index;
  for (int32_t i = 0; i < 100; ++i) index[GridLineKey(i, i + 1)] = i;
  index.clear();
  EXPECT_TRUE(index.empty());
  EXPECT_EQ(index.begin(), index.end());
  EXPECT_EQ(index.find(GridLineKey(3, 4)), index.end());
  index[GridLineKey(4, 3)] = 9;
  EXPECT_EQ(modeltest::EntriesOf(index), (std::map<int64_t, int32_t>{{GridLineKey(3, 4), 9}}));
}

TEST(GridLineIndex, EmptyIndexAnswersNothing) {
  const GridLineIndex index;
  EXPECT_EQ(index.find(GridLineKey(1, 2)), index.end());
  EXPECT_EQ(GridLineIndex().erase(GridLineKey(1, 2)), 0u);
  EXPECT_EQ(index.begin(), index.end());
}

}  // namespace

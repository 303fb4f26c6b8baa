#include "model/FuzzyOrderedMap.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <utility>
#include <vector>

using namespace kvq::model;

namespace {

struct ExactBefore {
  bool operator()(int a, int b) const { return a < b; }
};

// With an exact order the tree must behave as an ordinary ordered map through any sequence of
// insertions and removals.
TEST(FuzzyOrderedMap, ExactOrderMatchesAnOrdinaryMap) {
  FuzzyOrderedMap<int, int, ExactBefore> tree;
  std::map<int, int> reference;
  uint32_t state = 7;
  auto next = [&state] {
    state = state * 1103515245u + 12345u;
    return (state >> 16) & 0x7FFF;
  };
  for (int step = 0; step < 4000; ++step) {
    const int key = static_cast<int>(next() % 300);
    if (next() % 3 == 0) {
      tree.Erase(tree.FindHandle(key));
      reference.erase(key);
    } else {
      EXPECT_EQ(tree.Insert(key, step), reference.emplace(key, step).second);
    }
    ASSERT_TRUE(tree.HasValidStructure()) << "step " << step;
  }
  std::vector<std::pair<int, int>> contents;
  tree.ForEach([&contents](int, int key, int value) { contents.emplace_back(key, value); });
  const std::vector<std::pair<int, int>> expected(reference.begin(), reference.end());
  EXPECT_EQ(contents, expected);
  tree.Erase(FuzzyOrderedMap<int, int, ExactBefore>::kNoEntry);  // ignored
  tree.Clear();
  EXPECT_TRUE(tree.Empty());
  EXPECT_EQ(tree.Find(5), nullptr);
}

// A tolerance as wide as the spread of the keys: "level with" is far from transitive, so which
// entry a search meets depends on the tree's shape. FindOrInsert must meet the entry Find meets,
// and store where Insert stores, step by step, so that both trees keep the same shape.
TEST(FuzzyOrderedMap, FindOrInsertMeetsAndStoresAsFindAndInsert) {
  struct WithinOne {
    bool operator()(double a, double b) const { return a < b - 1.0; }
  };
  FuzzyOrderedMap<double, int, WithinOne> inserted, combined;
  uint32_t state = 11;
  auto next = [&state] {
    state = state * 1103515245u + 12345u;
    return (state >> 16) & 0x7FFF;
  };
  for (int step = 0; step < 3000; ++step) {
    const double key = static_cast<double>(next() % 4000) / 16.0;
    const int* met = inserted.Find(key);
    const int expected = met ? *met : step;
    EXPECT_EQ(inserted.Insert(key, step), met == nullptr);
    const auto [entry, stored] = combined.FindOrInsert(key, [&] { return std::optional(std::pair(key, step)); });
    ASSERT_NE(entry, decltype(combined)::kNoEntry);
    EXPECT_EQ(stored, met == nullptr) << "step " << step;
    EXPECT_EQ(combined.ValueAt(entry), expected) << "step " << step;
  }
  std::vector<std::pair<double, int>> one, other;
  inserted.ForEach([&one](int, double key, int value) { one.emplace_back(key, value); });
  combined.ForEach([&other](int, double key, int value) { other.emplace_back(key, value); });
  EXPECT_EQ(one, other);
  EXPECT_TRUE(combined.HasValidStructure());

  // Nothing made, nothing stored.
  const std::size_t size = combined.Size();
  const auto [none, stored] = combined.FindOrInsert(1.0e6, [] { return std::optional<std::pair<double, int>>(); });
  EXPECT_EQ(none, decltype(combined)::kNoEntry);
  EXPECT_FALSE(stored);
  EXPECT_EQ(combined.Size(), size);
}

}  // namespace

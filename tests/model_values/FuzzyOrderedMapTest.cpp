#include "model/FuzzyOrderedMap.h"

#include <gtest/gtest.h>

#include <map>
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

}  // namespace

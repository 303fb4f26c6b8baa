// The values a design-data build finds once per key: each made on the key's first read, and every
// read, whether of the key last read or of another, answers the value of its own key.
#include "output/designdata/FoundOnce.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

TEST(FoundOnceTest, EachKeysValueIsMadeOnceAndEveryReadAnswersItsOwnKey) {
  kvq::output::FoundOnce<std::pair<int, int>, std::string> values;
  std::vector<std::pair<int, int>> made;
  const auto read = [&](std::pair<int, int> key) {
    return values.Of(key, [&] {
      made.push_back(key);
      return std::to_string(key.first) + "/" + std::to_string(key.second);
    });
  };
  // Members of one floor, then another, then the first again; a key of zeros among them.
  const std::pair<int, int> keys[] = {{12, 1}, {12, 1}, {12, 2}, {12, 1}, {0, 0}, {0, 0}, {11, 2}, {12, 2}};
  for (const auto& key : keys)
    EXPECT_EQ(read(key), std::to_string(key.first) + "/" + std::to_string(key.second));
  EXPECT_EQ(made, (std::vector<std::pair<int, int>>{{12, 1}, {12, 2}, {0, 0}, {11, 2}}));
}

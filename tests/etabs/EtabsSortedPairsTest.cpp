// The sorted pairs that stand for maps in the ETABS records: walked in ascending key order whatever
// the order of adding, the first value of a key kept, and lookups that add nothing.
#include "export/etabs/EtabsSortedPairs.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using Names = kvq::etabs::SortedPairs<std::wstring, float>;
using Points = kvq::etabs::SortedPairs<float, float>;

template <class Pairs>
std::vector<typename Pairs::value_type> Walk(const Pairs& pairs) {
  return {pairs.begin(), pairs.end()};
}

TEST(EtabsSortedPairs, WalkInKeyOrderAndKeepTheFirstValueOfAKey) {
  Names names;
  EXPECT_TRUE(names.try_emplace(L"OFFSETZI", 3.0f).second);
  EXPECT_TRUE(names.try_emplace(L"OFFSETXJ", 2.0f).second);
  EXPECT_TRUE(names.try_emplace(L"OFFSETXI", 1.0f).second);
  const auto [kept, added] = names.try_emplace(L"OFFSETXJ", 9.0f);
  EXPECT_FALSE(added);
  EXPECT_EQ(kept->second, 2.0f);
  names[L"OFFSETYI"] += 4.0f;  // a missing key starts at 0
  EXPECT_EQ(Walk(names), (std::vector<std::pair<std::wstring, float>>{
                             {L"OFFSETXI", 1}, {L"OFFSETXJ", 2}, {L"OFFSETYI", 4}, {L"OFFSETZI", 3}}));

  // Positions: 0 and -0 are one position; the list form adds in order and keeps the first.
  const Points points{{0.5f, 1}, {0.0f, 2}, {-0.0f, 7}, {1.0f, 3}, {0.5f, 8}};
  EXPECT_EQ(Walk(points), (std::vector<std::pair<float, float>>{{0.0f, 2}, {0.5f, 1}, {1.0f, 3}}));
  EXPECT_EQ(points.rbegin()->first, 1.0f);
}

TEST(EtabsSortedPairs, LookupsFindWithoutAddingAndEqualityComparesTheWalk) {
  const Names names{{L"LIVE", 2}, {L"DEAD", 1}};
  EXPECT_EQ(names.at(L"LIVE"), 2.0f);
  EXPECT_THROW(names.at(L"WIND+X"), std::out_of_range);
  EXPECT_EQ(names.count(L"DEAD"), 1u);
  EXPECT_EQ(names.count(L"TEMPU"), 0u);
  EXPECT_TRUE(names.find(L"TEMPU") == names.end());
  EXPECT_EQ(names.size(), 2u);
  EXPECT_EQ(names, (Names{{L"DEAD", 1}, {L"LIVE", 2}})) << "the order of adding does not matter";
  EXPECT_FALSE(names == (Names{{L"DEAD", 1}, {L"LIVE", 3}}));
}

}  // namespace

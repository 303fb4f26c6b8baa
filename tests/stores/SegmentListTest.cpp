// A column's list of calculation-length segments keeps one segment in itself and longer lists in a
// block: every way of filling, copying and moving a list keeps its segments, across that change.
#include "coefficients/SegmentList.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <utility>
#include <vector>

namespace segmentlisttest {
namespace {

using ColumnCalcLengthCoef::SegmentList;

// Segment k of a test list: each field tells k apart.
wepColCalcLen Numbered(std::size_t k) {
  // Every value here is exact in binary, so tests can compare with EXPECT_EQ: k = 2 gives {3000,
  // 2000, 1.5}.
  const double n = static_cast<double>(k);
  return {1000.0 * (n + 1), 1000.0 * n, 1.0 + n / 4};
}

std::vector<wepColCalcLen> Expected(std::size_t count) {
  std::vector<wepColCalcLen> segments;
  for (std::size_t k = 0; k < count; ++k) segments.push_back(Numbered(k));
  return segments;
}

// The size check is an ASSERT because the loop indexes expected by position. It ends this helper
// only; the calling test goes on.
void ExpectSegments(const SegmentList& list, const std::vector<wepColCalcLen>& expected) {
  ASSERT_EQ(list.size(), expected.size());
  EXPECT_EQ(list.empty(), expected.empty());
  std::size_t k = 0;
  for (const wepColCalcLen& segment : list) {
    SCOPED_TRACE(k);
    EXPECT_EQ(segment.top, expected[k].top);
    EXPECT_EQ(segment.bottom, expected[k].bottom);
    EXPECT_EQ(segment.coefficient, expected[k].coefficient);
    ++k;
  }
}

class SegmentListTest : public ::testing::TestWithParam<std::size_t> {
 protected:
  static SegmentList Pushed(std::size_t count) {
    SegmentList list;
    for (std::size_t k = 0; k < count; ++k) list.push_back(Numbered(k));
    return list;
  }
};

TEST_P(SegmentListTest, PushedSegmentsStayInOrderPastTheFirst) {
  const std::size_t count = GetParam();
  const SegmentList list = Pushed(count);
  ExpectSegments(list, Expected(count));
  if (count > 0) {
    EXPECT_EQ(list.front().top, Numbered(0).top);
    EXPECT_EQ(list.back().top, Numbered(count - 1).top);
  }
}

TEST_P(SegmentListTest, ACopyIsItsOwnAndAMoveLeavesAnEmptyListThatServesAgain) {
  const std::size_t count = GetParam();
  SegmentList original = Pushed(count);
  SegmentList copy(original);
  // 9 is a coefficient Numbered gives for none of the counts used, so a block shared with the
  // original would show in the next check.
  if (count > 0) copy[0].coefficient = 9;
  ExpectSegments(original, Expected(count));

  // Starting from three segments makes the assignment shrink the list for counts 0 to 2 and grow
  // it for 5.
  SegmentList assigned = Pushed(3);
  assigned = original;
  ExpectSegments(assigned, Expected(count));

  SegmentList moved(std::move(original));
  ExpectSegments(moved, Expected(count));
  EXPECT_TRUE(original.empty());  // NOLINT(bugprone-use-after-move): a moved-from list is empty
  original.push_back(Numbered(0));
  ExpectSegments(original, Expected(1));

  // The target already holds a block of two, which the move has to replace, even when the source
  // is empty or keeps its one segment in itself.
  SegmentList target = Pushed(2);
  target = std::move(moved);
  ExpectSegments(target, Expected(count));
}

TEST_P(SegmentListTest, AssignReplacesTheSegmentsWhateverTheListHeldBefore) {
  const std::size_t count = GetParam();
  const std::vector<wepColCalcLen> expected = Expected(count);
  // The three starting states are an empty list, one segment held in the list itself, and a block.
  for (std::size_t before : {0u, 1u, 4u}) {
    SCOPED_TRACE(before);
    SegmentList list = Pushed(before);
    list.assign(expected.begin(), expected.end());
    ExpectSegments(list, expected);
    // Numbered(7) is {8000, 7000, 2.75}, found nowhere in expected, so a segment left over from
    // the first assign would be noticed.
    list.assign(count, Numbered(7));
    ExpectSegments(list, std::vector<wepColCalcLen>(count, Numbered(7)));
  }
}

// 1 is the last count that needs no block and 2 the first that does; 3 and 5 grow further.
INSTANTIATE_TEST_SUITE_P(Counts, SegmentListTest, ::testing::Values(0u, 1u, 2u, 3u, 5u));

TEST(SegmentListContents, FillingFromOneOfItsOwnSegmentsWhileGrowingKeepsThatSegment) {
  SegmentList list{Numbered(2)};
  list.assign(3, list.front());  // the list moves to a block of its own while the value is read
  ExpectSegments(list, std::vector<wepColCalcLen>(3, Numbered(2)));
  // The argument refers into the list's own block, so its value must survive if the push moves the
  // segments to a larger one.
  list.push_back(list[1]);
  ExpectSegments(list, std::vector<wepColCalcLen>(4, Numbered(2)));
}

TEST(SegmentListContents, SizedListsHoldDefaultSegments) {
  // Parentheses ask for a count of segments; the braces in the test above list the segments
  // themselves.
  const SegmentList list(2);
  ASSERT_EQ(list.size(), 2u);
  for (const wepColCalcLen& segment : list) {
    EXPECT_EQ(segment.top, 0.0);
    EXPECT_EQ(segment.bottom, 0.0);
    EXPECT_EQ(segment.coefficient, 1.0);
  }
  const SegmentList filled(2, {3000, 0, 1.5});
  EXPECT_EQ(filled[1].coefficient, 1.5);
}

}  // namespace
}  // namespace segmentlisttest

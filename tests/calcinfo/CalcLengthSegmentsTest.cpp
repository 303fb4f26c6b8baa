// Calculation-length segments of a host column re-cut onto the elements it was cut into.
#include "CalcInfoFixture.h"

#include "generation/loading/CalcLengthSegments.h"

#include <vector>

namespace calcinfotest {
namespace {

class CalcLengthSegmentsTest : public CalcInfoTest {
 protected:
  // Three column elements of 2000 mm from 6000 down to the base, highest first.
  std::vector<CPCL*> ThreeElements() {
    const float levels[] = {6000, 4000, 2000, 0};
    for (int k = 0; k < 4; ++k) AddNode(1000001 + k, 0, 0, levels[k]);
    std::vector<CPCL*> group;
    for (int k = 0; k < 3; ++k) group.push_back(&AddColumn(1000011 + k, 1000001 + k, 1000002 + k));
    return group;
  }
};

TEST_F(CalcLengthSegmentsTest, TwoSegmentsOverThreeElementsAreRecutAtTheElementEnds) {
  const std::vector<CPCL*> group = ThreeElements();
  ColumnCalcLengthCoef::SegmentList a = {{6000, 2000, 1.25}, {2000, 0, 0.75}};
  ColumnCalcLengthCoef::SegmentList b = {{6000, 2000, 1.5}, {2000, 0, 1.0}};
  RepartitionCalcLenSegments(a, b, group, 6000.0);
  ASSERT_EQ(a.size(), 3u);
  ASSERT_EQ(b.size(), 3u);
  // The upper two elements lie in the upper segment (4000 long), the lowest in the lower one.
  const double lengths[] = {4000, 4000, 2000};
  const double coefficientsA[] = {1.25, 1.25, 0.75};
  const double coefficientsB[] = {1.5, 1.5, 1.0};
  for (std::size_t k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(a[k].top - a[k].bottom, lengths[k]);
    EXPECT_EQ(a[k].coefficient, coefficientsA[k]);
    EXPECT_EQ(b[k].coefficient, coefficientsB[k]);
  }
}

TEST_F(CalcLengthSegmentsTest, BreakpointsCloserThan51MergeAndUncoveredSegmentsStayEmpty) {
  const std::vector<CPCL*> group = ThreeElements();
  // A top 30 mm below the element end at 4000 merges with it; a covers nothing below 1000.
  ColumnCalcLengthCoef::SegmentList a = {{6000, 3970, 1.25}, {3970, 1000, 0.75}};
  ColumnCalcLengthCoef::SegmentList b = {{6000, 2000, 1.5}, {2000, 0, 1.0}};
  RepartitionCalcLenSegments(a, b, group, 6000.0);
  ASSERT_EQ(a.size(), 3u);
  EXPECT_EQ(a[0].coefficient, 1.25);
  EXPECT_EQ(a[1].coefficient, 0.75);
  EXPECT_EQ(a[2].coefficient, 0.0);  // an empty record
  EXPECT_EQ(a[2].top, 0.0);
  EXPECT_EQ(b[2].coefficient, 1.0);
}

}  // namespace
}  // namespace calcinfotest

/*
 * Checks how ids are put together from a floor (0 to 499) and a number (0 to 999999), and how a
 * counter supplies numbers. MakeFloorId and NextFloorId log an error and return no value when the
 * range is left. ChooseFloorId prefers the given number and turns to the counter when there is
 * none or its id is taken.
 */
#include "model/AnalysisIds.h"

#include "ModelTestSupport.h"

#include <gtest/gtest.h>

#include <set>

using namespace kvq::model;

namespace {

TEST(Identifiers, FloorIdsWithinRange) {
  modeltest::LogRecorder log;
  EXPECT_EQ(MakeFloorId(3, 7), 3000007);
  EXPECT_EQ(MakeFloorId(0, 0), 0);
  EXPECT_EQ(MakeFloorId(499, 999999), 499999999);
  EXPECT_EQ(log.ErrorCount(), 0u);
}

TEST(Identifiers, OutOfRangeFloorOrNumberIsReported) {
  struct Case {
    int floor;
    int number;
  };
  // Floor 2148 times 1000000 would not fit in 32 bits, so the range has to be tested before
  // multiplying.
  for (const Case c : {Case{500, 1}, Case{-1, 1}, Case{2148, 1}, Case{3, 1000000}, Case{3, -1}}) {
    modeltest::LogRecorder log;
    EXPECT_EQ(MakeFloorId(c.floor, c.number), std::nullopt) << c.floor << " " << c.number;
    EXPECT_EQ(log.ErrorCount(), 1u) << c.floor << " " << c.number;
  }
}

TEST(Identifiers, CounterStopsAtTheEndOfTheFloorRange) {
  modeltest::LogRecorder log;
  int counter = 999998;
  EXPECT_EQ(NextFloorId(2, counter), 2999999);
  EXPECT_EQ(NextFloorId(2, counter), std::nullopt);
  EXPECT_EQ(NextFloorId(2, counter), std::nullopt);
  // The counter stops one past the last number, however often it is asked again, and each failed
  // call logs one error.
  EXPECT_EQ(counter, 1000000);
  EXPECT_EQ(log.ErrorCount(), 2u);
}

TEST(Identifiers, ChooseFloorIdNeverHandsOutATakenId) {
  const std::set<int32_t> taken = {3000005, 3000006, 3000007};
  auto isTaken = [&](int32_t id) { return taken.contains(id); };
  int counter = 4;
  EXPECT_EQ(ChooseFloorId(3, 9, counter, isTaken), 3000009);  // host number free
  EXPECT_EQ(counter, 4);
  EXPECT_EQ(ChooseFloorId(3, 5, counter, isTaken), 3000008);  // host id taken: counter skips 5..7
  EXPECT_EQ(counter, 8);
  // 3000009 comes out a second time because the set was never told of the first; a caller must
  // record an id before asking for the next.
  EXPECT_EQ(ChooseFloorId(3, -1, counter, isTaken), 3000009);  // no number: counter
}

TEST(Identifiers, FloorCountersAreBoundsChecked) {
  modeltest::LogRecorder log;
  FloorCounters counters;
  ASSERT_NE(counters.At(0), nullptr);
  ASSERT_NE(counters.At(499), nullptr);
  // The pointer leads to the stored counter itself, so the increment shows at the next call of At.
  ++*counters.At(499);
  EXPECT_EQ(*counters.At(499), 1);
  EXPECT_EQ(*counters.At(0), 0);
  EXPECT_EQ(log.ErrorCount(), 0u);
  EXPECT_EQ(counters.At(500), nullptr);
  EXPECT_EQ(counters.At(-1), nullptr);
  EXPECT_EQ(log.ErrorCount(), 2u);
}

}  // namespace

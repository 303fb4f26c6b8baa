/*
 * Checks how the store numbers grid lines and keeps its index from a pair of nodes to a line id.
 * AddGridLine works out the id as floor * 1000000 + number, taking the line's own number when that
 * id is free and the caller's running counter otherwise, and writes the result back into the line.
 * A line whose node pair and shape are already stored gets the stored id instead. The index has
 * room for one id per pair, so with a straight line and an arc on one pair it names the later
 * added, or the largest id once rebuilt.
 */
#include "model/DataStore.h"

#include "ModelTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <vector>

using namespace kvq::model;

namespace {

// An arcCentre of 0 makes a straight line, and a number of -1 leaves the choice of number to the
// counter. The id stays unset, since AddGridLine fills it in.
CPWG Line(int floor, int number, int32_t nodeI, int32_t nodeJ, int32_t arcCentre = 0) {
  CPWG line;
  line.floor = floor;
  line.numberOnFloor = number;
  line.nodeI = nodeI;
  line.nodeJ = nodeJ;
  line.arcCentre = arcCentre;
  return line;
}

TEST(GridLineRegistry, HostNumberGivesIdAndRaisesCounter) {
  CPDataSS store;
  int counter = 2;
  CPWG line = Line(3, 7, 3000001, 3000002);
  EXPECT_EQ(store.AddGridLine(line, counter), 3000007);
  EXPECT_EQ(line.id, 3000007);
  // The counter goes from 2 up to the number used, so that numbers generated later start at 8 and
  // do not run into this line.
  EXPECT_EQ(counter, 7);
  ASSERT_NE(store.FindGridLine(3000007), nullptr);
  EXPECT_EQ(store.FindGridLine(3000007)->nodeJ, 3000002);
}

TEST(GridLineRegistry, SameHostNumberOnAnotherPairTakesTheNextRunningNumber) {
  CPDataSS store;
  int counter = 5;
  CPWG first = Line(3, 5, 1, 2);
  CPWG second = Line(3, 5, 2, 3);
  EXPECT_EQ(store.AddGridLine(first, counter), 3000005);
  // Pair (2, 3) is new, so this is a second line and not a match; 3000005 is taken and the
  // counter, standing at 5, moves on to 6.
  EXPECT_EQ(store.AddGridLine(second, counter), 3000006);
  EXPECT_EQ(counter, 6);
}

TEST(GridLineRegistry, CounterMadeIdIsTestedAgainUntilFree) {
  CPDataSS store;
  int counter = 0;
  // These take 1000001 to 1000003, while lowCounter below knows nothing of them.
  for (int number : {1, 2, 3}) {
    CPWG line = Line(1, number, number, number + 100);
    store.AddGridLine(line, counter);
  }
  int lowCounter = 0;  // a stage whose counter lags behind the host numbers in use
  CPWG generated = Line(1, -1, 50, 60);
  // Numbers 1, 2 and 3 are each tried and found taken before 4 is free. Testing only once would
  // hand out a used id and overwrite a stored line.
  EXPECT_EQ(store.AddGridLine(generated, lowCounter), 1000004);
  EXPECT_EQ(lowCounter, 4);
  EXPECT_EQ(store.gridLines.size(), 4u);
  EXPECT_EQ(store.FindGridLine(1000001)->nodeI, 1);
}

TEST(GridLineRegistry, SamePairSameShapeReturnsStoredId) {
  CPDataSS store;
  int counter = 0;
  CPWG first = Line(2, 4, 10, 20);
  // The ends are swapped and the number differs, yet neither makes it a new line: the pair
  // decides, and the 9 goes unused.
  CPWG reversed = Line(2, 9, 20, 10);
  EXPECT_EQ(store.AddGridLine(first, counter), 2000004);
  EXPECT_EQ(store.AddGridLine(reversed, counter), 2000004);
  EXPECT_EQ(reversed.id, 2000004);
  EXPECT_EQ(store.gridLines.size(), 1u);
}

TEST(GridLineRegistry, StraightAndArcOnOnePairGetTwoIdsAndIndexNamesTheLater) {
  CPDataSS store;
  int counter = 0;
  CPWG straight = Line(1, 1, 10, 20);
  CPWG arc = Line(1, 2, 10, 20, 30);
  CPWG otherArc = Line(1, 3, 20, 10, 31);
  EXPECT_EQ(store.AddGridLine(straight, counter), 1000001);
  // An arc does not match the straight line on the same pair, so it is stored under its own
  // number.
  EXPECT_EQ(store.AddGridLine(arc, counter), 1000002);
  // The arc came later and took over the pair's single entry from 1000001.
  EXPECT_EQ(modeltest::EntriesOf(store.gridLineIndex).at(GridLineKey(10, 20)), 1000002);
  // Arc centres are not compared: a second arc on the pair is the stored arc.
  EXPECT_EQ(store.AddGridLine(otherArc, counter), 1000002);
  EXPECT_EQ(store.gridLines.size(), 2u);
}

TEST(GridLineRegistry, RebuiltIndexNamesTheLargestIdOnAPair) {
  CPDataSS store;
  int counter = 0;
  CPWG arc = Line(1, 8, 10, 20, 30);
  CPWG straight = Line(1, 2, 10, 20);
  store.AddGridLine(arc, counter);
  store.AddGridLine(straight, counter);
  // The straight line was added last, so the index names it although the arc has the larger id.
  EXPECT_EQ(modeltest::EntriesOf(store.gridLineIndex).at(GridLineKey(10, 20)), 1000002);
  store.RebuildGridLineIndex();
  EXPECT_EQ(store.gridLineIndex.size(), 1u);
  // A rebuild sees ids and not the order of adding, so 1000008 now wins over 1000002. The swapped
  // pair gives the same key.
  EXPECT_EQ(modeltest::EntriesOf(store.gridLineIndex).at(GridLineKey(20, 10)), 1000008);
}

TEST(GridLineRegistry, RebuiltIndexHasOneEntryPerPairNamingItsLargestId) {
  // Hides the helper function Line within this test.
  struct Line {
    int32_t id, nodeI, nodeJ;
  };
  struct Case {
    const char* what;
    std::vector<Line> lines;  // ids ascending
    std::map<int64_t, int32_t> expected;
  } cases[] = {
      {"pairs in the order of the ids",
       {{1, 1, 2}, {2, 2, 1}, {3, 3, 4}, {4, 3, 5}},
       {{GridLineKey(1, 2), 2}, {GridLineKey(3, 4), 3}, {GridLineKey(3, 5), 4}}},
      {"pairs in no order",
       {{1, 30, 40}, {2, 20, 10}, {3, 7, -5}, {4, 1, 2}, {5, 10, 20}, {6, -5, 7}, {7, 20, 10}},
       {{GridLineKey(1, 2), 4}, {GridLineKey(10, 20), 7}, {GridLineKey(30, 40), 1}, {GridLineKey(-5, 7), 6}}},
  };
  // In the second case the pair 10-20 is held by ids 2, 5 and 7, in both directions, and the index
  // must name 7.
  for (const Case& c : cases) {
    CPDataSS store;
    for (const Line& l : c.lines) {
      // Writing to the table directly leaves the index alone, so what is checked afterwards comes
      // from the rebuild.
      CPWG& line = store.gridLines[l.id];
      line.id = l.id;
      line.nodeI = l.nodeI;
      line.nodeJ = l.nodeJ;
    }
    store.gridLineIndex[GridLineKey(99, 98)] = 99;  // what was there before is gone
    store.RebuildGridLineIndex();
    EXPECT_EQ(modeltest::EntriesOf(store.gridLineIndex), c.expected) << c.what;
  }
}

TEST(GridLineRegistry, RebuildBringsAnyEarlierIndexToTheLines) {
  // Lines on (1, 2) as 3 and 5, on (3, 4) as 4, on (7, 8) as 6: the index names 5, 4 and 6.
  const std::map<int64_t, int32_t> expected{{GridLineKey(1, 2), 5}, {GridLineKey(3, 4), 4}, {GridLineKey(7, 8), 6}};
  struct Case {
    const char* what;
    std::map<int64_t, int32_t> before;
  } cases[] = {
      {"empty", {}},
      {"already right", expected},
      {"stale ids on kept pairs", {{GridLineKey(1, 2), 3}, {GridLineKey(3, 4), 9}, {GridLineKey(7, 8), 6}}},
      {"pairs gone before, between and after",
       {{GridLineKey(0, 1), 1}, {GridLineKey(1, 2), 5}, {GridLineKey(2, 3), 2}, {GridLineKey(9, 10), 7}}},
      {"only pairs that are gone", {{GridLineKey(5, 6), 1}, {GridLineKey(20, 30), 2}}},
  };
  for (const Case& c : cases) {
    CPDataSS store;
    for (const std::array<int32_t, 3>& l :
         {std::array{3, 1, 2}, std::array{4, 4, 3}, std::array{5, 2, 1}, std::array{6, 7, 8}}) {
      CPWG& line = store.gridLines[l[0]];
      line.id = l[0];
      line.nodeI = l[1];
      line.nodeJ = l[2];
    }
    // The index is set by hand to the state the rebuild starts from. With stale ids, for example,
    // 3 must become 5 and 9 must become 4, while 6 stays.
    for (const auto& [key, id] : c.before) store.gridLineIndex[key] = id;
    store.RebuildGridLineIndex();
    EXPECT_EQ(modeltest::EntriesOf(store.gridLineIndex), expected) << c.what;
  }
}

TEST(GridLineRegistry, KeyOrdersThePairAndKeepsNegativeIds) {
  EXPECT_EQ(GridLineKey(1, 2), GridLineKey(2, 1));
  // The larger node id fills the high 32 bits and the smaller one the low 32, whichever order they
  // are passed in.
  EXPECT_EQ(GridLineKey(1, 2), (int64_t{2} << 32) | 1);
  // The larger id, 0, goes into the high half and -1 into the low half as 0xFFFFFFFF. Widening -1
  // with its sign would fill the high half with ones and lose the other node.
  EXPECT_EQ(GridLineKey(-1, 0), static_cast<int64_t>(0x00000000FFFFFFFFull));
}

TEST(GridLineRegistry, FloorOutsideTheIdRangeIsReportedAndNothingStored) {
  modeltest::LogRecorder log;
  CPDataSS store;
  int counter = 0;
  CPWG line = Line(500, 1, 1, 2);
  // Floors end at 499, so floor 500 has no id; -9999 is the answer that says so.
  EXPECT_EQ(store.AddGridLine(line, counter), -9999);
  EXPECT_TRUE(store.gridLines.empty());
  EXPECT_TRUE(store.gridLineIndex.empty());
  EXPECT_GE(log.ErrorCount(), 1u);

  // A pair the index already names keeps its entry when the new line on it gets no id.
  CPWG straight = Line(1, 1, 1, 2);
  CPWG arc = Line(500, 2, 1, 2, 3);
  EXPECT_EQ(store.AddGridLine(straight, counter), 1000001);
  EXPECT_EQ(store.AddGridLine(arc, counter), -9999);
  EXPECT_EQ(store.gridLines.size(), 1u);
  // The arc fails for want of an id, and the index must go on naming the straight line rather than
  // a line that was never stored.
  EXPECT_EQ(modeltest::EntriesOf(store.gridLineIndex), (std::map<int64_t, int32_t>{{GridLineKey(1, 2), 1000001}}));
}

}  // namespace

// The yardstick of the engineer's check read from small calculation data files whose totals are
// worked out by hand.
#include "FeaDatTotals.h"

#include <gtest/gtest.h>

namespace {

// A wall 6 m long and 4.2 m high, its nodes in its own plane (along, up): a uniform gravity load
// of FU kN/m acts over its 6 m, not over the 7.32 m of its diagonal.
constexpr char kOneWall[] =
    "*PART\r\n"
    "1\tT=WALL G=C1 L=1 TWR=1 REF=1000001_1_1\r\n"
    "\t*NODE\r\n"
    "\t1\tC=0,4.2,0\r\n"
    "\t2\tC=2,4.2,0\r\n"
    "\t3\tC=6,4.2,0\r\n"
    "\t4\tC=0,0,0\r\n"
    "\t5\tC=6,0,0\r\n"
    "*ENDPART\r\n"
    "\r\n"
    "*USE-STLD LCID=1\r\n"
    "*WALLLOAD\r\n"
    "1 DIR=GZ FU=-2.25 G=0\r\n"
    "1 DIR=GZ FU=-10 G=0\r\n"
    "\r\n"
    "*USE-STLD LCID=2\r\n"
    "*WALLLOAD\r\n"
    "1 DIR=GZ FU=-3 G=0\r\n";

TEST(FeaDatTotals, AWallsUniformLoadActsOverItsLengthAlongTheWall) {
  const kvqtest::FeaDatTotals totals = kvqtest::ReadFeaDatTotals(kOneWall);
  EXPECT_TRUE(totals.unread.empty());
  ASSERT_EQ(totals.vertical.count(1), 1u);
  ASSERT_EQ(totals.vertical.count(2), 1u);
  EXPECT_NEAR(totals.vertical.at(1), -(2.25 + 10.0) * 6.0, 1e-9);  // -73.5 kN
  EXPECT_NEAR(totals.vertical.at(2), -3.0 * 6.0, 1e-9);            // -18 kN
}

}  // namespace

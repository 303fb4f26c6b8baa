/*
 * Pins the values that default-made wall beam and wall column records start with, and the limit of
 * five ids in a wall list.
 */
#include "model/WallBeamRecords.h"

#include <gtest/gtest.h>

using namespace kvq::model;

namespace {

TEST(WallRecords, DefaultsAreZeroWithFactorOne) {
  const WallBeamRecord beam;
  EXPECT_EQ(beam.height, 0.0f);
  EXPECT_EQ(beam.value, 0.0f);
  EXPECT_EQ(beam.factor, 1.0f);
  EXPECT_EQ(beam.firstWalls, WallIdList{});
  EXPECT_EQ(beam.secondWalls, WallIdList{});
  // Empty braces value-initialise the array, so this compares with four zeros.
  EXPECT_EQ(beam.firstReserve, (std::array<int32_t, 4>{}));
  EXPECT_EQ(beam.secondReserve, (std::array<int32_t, 4>{}));
  EXPECT_TRUE(beam.elements.empty());
  EXPECT_TRUE(beam.nodes.empty());
  EXPECT_EQ(beam.sourceKey, 0);
  EXPECT_EQ(beam.cornerPoints, (std::array<int32_t, 4>{}));
  EXPECT_EQ(beam.intValue, 0);
  EXPECT_EQ(beam.depth, 0);
  EXPECT_EQ(beam.solidElements, nullptr);

  const WallColumnRecord column;
  EXPECT_EQ(column.values, (std::array<float, 3>{}));
  EXPECT_EQ(column.multiStoreyHeight, 0.0f);
  EXPECT_TRUE(column.wallPieces.empty());
  EXPECT_TRUE(column.elements.empty());
  EXPECT_TRUE(column.topNodes.empty());
  EXPECT_TRUE(column.bottomNodes.empty());
  EXPECT_EQ(column.solidElements, nullptr);
}

TEST(WallRecords, WallListHoldsAtMostFiveWalls) {
  WallIdList walls;
  for (int32_t id = 1; id <= 5; ++id) EXPECT_TRUE(walls.Append(id));
  // The refused sixth id must leave the list untouched: count 5, ids 1 to 5 in order.
  EXPECT_FALSE(walls.Append(6));
  EXPECT_EQ(walls.count, 5);
  EXPECT_EQ(walls.ids, (std::array<int32_t, 5>{1, 2, 3, 4, 5}));
  WallIdList damaged;
  damaged.count = -3;  // as a damaged record could hold
  // Used as the next index, -3 would point before the array, so Append must refuse a negative
  // count too.
  EXPECT_FALSE(damaged.Append(1));
}

}  // namespace

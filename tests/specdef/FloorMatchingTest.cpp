// Matching joints and slabs of two floors: the nearest free joint, slabs by area and centroid.
#include "specdef/floorcopy/FloorMatching.h"

#include <gtest/gtest.h>

using kvq::specdef::FindSameSlab;
using kvq::specdef::MatchJoints;
using kvq::specdef::PlanPoint;
using kvq::specdef::ShapeOfOutline;

TEST(FloorJointMatch, EachSourceJointTakesTheNearestFreeTargetJointAndLeavesTheOthers) {
  // Both targets lie within 10 mm of the first source joint: the nearer is its match, the other
  // stays free for the second source joint.
  const std::vector<PlanPoint> source{{0, 0}, {12, 0}, {500, 500}};
  const std::vector<PlanPoint> target{{8, 0}, {3, 0}, {500, 509.9}};
  EXPECT_EQ(MatchJoints(source, target, 10.0), (std::vector<int>{2, 1, 3}));
}

TEST(FloorJointMatch, DistancesAtTheToleranceTiesAndNoToleranceGiveTheExpectedMatches) {
  // A target exactly at the tolerance is out of range; of two at the same distance the first listed.
  EXPECT_EQ(MatchJoints({{0, 0}}, {{10, 0}}, 10.0), std::vector<int>{0});
  EXPECT_EQ(MatchJoints({{0, 0}}, {{0, 5}, {5, 0}}, 10.0), std::vector<int>{1});
  // Joints across a cell boundary of the index are still found.
  EXPECT_EQ(MatchJoints({{9.9, 9.9}}, {{10.1, 10.1}}, 10.0), std::vector<int>{1});
  EXPECT_EQ(MatchJoints({{-0.1, 0}}, {{0.1, 0}}, 10.0), std::vector<int>{1});
  EXPECT_EQ(MatchJoints({{0, 0}}, {{0, 0}}, 0.0), std::vector<int>{0});
  EXPECT_EQ(MatchJoints({{0, 0}}, {}, 10.0), std::vector<int>{0});
}

TEST(FloorSlabMatch, OutlinesMatchWhateverTheirStartAndTurningSense) {
  const auto square = ShapeOfOutline({{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}}, 7);
  EXPECT_DOUBLE_EQ(square.area, 24e6);
  EXPECT_DOUBLE_EQ(square.centroidX, 3000);
  EXPECT_DOUBLE_EQ(square.centroidY, 2000);
  const auto reversed = ShapeOfOutline({{6000, 4000}, {6000, 0}, {0, 0}, {0, 4000}}, 8);
  const auto shifted = ShapeOfOutline({{0.5, 0}, {6000.5, 0}, {6000.5, 4000}, {0.5, 4000}}, 9);
  const auto wider = ShapeOfOutline({{0, 0}, {6001, 0}, {6001, 4000}, {0, 4000}}, 10);
  const auto moved = ShapeOfOutline({{2, 0}, {6002, 0}, {6002, 4000}, {2, 4000}}, 11);
  EXPECT_EQ(FindSameSlab(square, {reversed}), 0);
  EXPECT_EQ(FindSameSlab(square, {shifted}), 0);        // centroid 0.5 mm away
  EXPECT_EQ(FindSameSlab(square, {wider, moved}), -1);  // area 1.7e-4 larger; centroid 2 mm away
  // Of two equal targets the first is the match.
  EXPECT_EQ(FindSameSlab(square, {moved, reversed, square}), 1);
}

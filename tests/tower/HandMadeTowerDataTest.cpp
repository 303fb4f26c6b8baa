// The pieces of the analysis that carry hand-made data: the outline match at 95 %, two towers that
// swap numbers swapping their data, merged towers handing over their links, and the records of the
// legacy grade file.
#include "TowerDataFixture.h"
#include "tower/HandMadeTowerData.h"
#include "tower/LegacyGradeFile.h"

#include <cstring>

using StructureTowerInfo::CPTowPre;
using StructureTowerInfo::STow;
using towertest::PutTower;
using towertest::Rectangle;

namespace {

TEST(HandMadeTowers, ADrawnOutlineReplacesAFoundOneOnlyAboveNinetyFivePercent) {
  // Both squares are 6200 wide; the drawn one shifted by d shares (6200 - d) / 6200 of them.
  const struct {
    float shift;
    bool replaced;
  } cases[] = {{0, true}, {248, true} /* 96 % */, {310, false} /* 95 % exactly */, {620, false}};
  for (const auto& c : cases) {
    std::map<std::int32_t, STow> found;
    found[1].vPoly = Rectangle(-100, -100, 6100, 6100);
    found[2].vPoly = Rectangle(20000, 0, 26200, 6200);
    kvq::tower::SavedTowerFloors saved;
    saved[{4, 3}].marks = 0x02;
    saved[{4, 3}].tower.vPoly = Rectangle(-100 + c.shift, -100, 6100 + c.shift, 6100);
    saved[{5, 6}].marks = 0x02;  // another floor's
    saved[{5, 6}].tower.vPoly = found[1].vPoly;
    kvq::tower::ApplyHandDrawnOutlines(saved, 4, found);
    EXPECT_EQ(found[1].nUserTow, c.replaced ? 3 : 0) << c.shift;
    EXPECT_EQ(found[1].vPoly[0].x, c.replaced ? -100 + c.shift : -100) << c.shift;
    EXPECT_EQ(found[2].nUserTow, 0);
  }
  // Without the outline mark the drawn enclosure is no match.
  std::map<std::int32_t, STow> found;
  found[1].vPoly = Rectangle(-100, -100, 6100, 6100);
  kvq::tower::SavedTowerFloors saved;
  saved[{4, 3}] = {0x08, {}};
  saved[{4, 3}].tower.vPoly = found[1].vPoly;
  kvq::tower::ApplyHandDrawnOutlines(saved, 4, found);
  EXPECT_EQ(found[1].nUserTow, 0);
}

TEST(HandMadeTowers, TwoTowersThatSwapNumbersSwapTheirData) {
  CPTowPre data;
  PutTower(data, 1, 1, {}).nUserTow = 2;  // the region drawn as tower 2 is numbered 1
  PutTower(data, 1, 2, {}).nUserTow = 1;
  PutTower(data, 1, 3, {}).nUserTow = 3;  // kept
  const std::vector<std::int32_t> floorIds = {11};
  kvq::tower::SavedTowerFloors saved;
  saved[{1, 1}] = {0x08, {}};
  saved[{1, 1}].tower.fBeamC = 25;
  saved[{1, 2}] = {0x100, {}};
  saved[{1, 2}].tower.nTowH = 4200;
  saved[{1, 3}] = {0x04, {}};
  data.m_mapUserSet = {{{11, 1}, 0x08}, {{11, 2}, 0x100}, {{11, 3}, 0x04}};
  kvq::tower::MoveToRenumberedTowers(data, saved, floorIds);
  ASSERT_EQ(saved.size(), 3u);
  EXPECT_EQ(saved.at({1, 1}).marks, 0x100);
  EXPECT_EQ(saved.at({1, 1}).tower.nTowH, 4200);
  EXPECT_EQ(saved.at({1, 1}).tower.nTow, 1);
  EXPECT_EQ(saved.at({1, 2}).marks, 0x08);
  EXPECT_EQ(saved.at({1, 2}).tower.fBeamC, 25);
  EXPECT_EQ(saved.at({1, 2}).tower.nTow, 2);
  EXPECT_EQ(data.m_mapUserSet, (std::map<CPTowPre::FloorKey, std::int32_t>{{{11, 1}, 0x100}, {{11, 2}, 0x08}, {{11, 3}, 0x04}}));
}

TEST(HandMadeTowers, AMergedTowerHandsItsLinksToTheTowerItMergesInto) {
  CPTowPre data;
  PutTower(data, 1, 1, {}).vUpTow = {{2, 1}};
  STow& merged = PutTower(data, 1, 2, {});
  merged.vUpTow = {{2, 2}};
  merged.vDownTow = {{0, 9}};
  PutTower(data, 2, 1, {}).vDownTow = {{1, 1}, {1, 2}};
  PutTower(data, 2, 2, {}).vDownTow = {{1, 2}};
  data.m_mapTowMerge[{1, 2}] = 1;
  kvq::tower::RemoveMergedTowers(data, {{1, 2}});
  ASSERT_EQ(data.m_vFlrTow[0].size(), 1u);
  const STow& kept = *data.FindSTow(1, 1);
  ASSERT_EQ(kept.vUpTow.size(), 2u);
  EXPECT_EQ(kept.vUpTow[1].tower, 2);
  ASSERT_EQ(kept.vDownTow.size(), 1u);
  EXPECT_EQ(kept.vDownTow[0].tower, 9);
  ASSERT_EQ(data.FindSTow(2, 1)->vDownTow.size(), 1u);
  EXPECT_EQ(data.FindSTow(2, 1)->vDownTow[0].tower, 1);
  EXPECT_TRUE(data.FindSTow(2, 2)->vDownTow.empty());
}

TEST(HandMadeTowers, TheLegacyGradeFileIsReadInWholeRecords) {
  // One record: floor 3, unused, beam 30, column -1, wall 0, slab 25.5, steel 345; then 27 bytes.
  std::vector<unsigned char> bytes(28 + 27, 0);
  const std::int32_t floor = 3;
  const float values[] = {0, 30, -1, 0, 25.5f, 345};
  std::memcpy(bytes.data(), &floor, 4);
  std::memcpy(bytes.data() + 4, values, sizeof values);
  const kvq::tower::LegacyGradeRecords parsed = kvq::tower::ParseLegacyGrades(bytes);
  ASSERT_EQ(parsed.records.size(), 1u);
  EXPECT_EQ(parsed.leftOver, 27u);
  const kvq::tower::LegacyGrades& grades = parsed.records[0];
  EXPECT_EQ(grades.floor, 3);
  EXPECT_EQ(grades.beam, 30);
  EXPECT_EQ(grades.column, -1);
  EXPECT_EQ(grades.wall, 0);
  EXPECT_EQ(grades.slab, 25.5f);
  EXPECT_EQ(grades.steel, 345);
  EXPECT_TRUE(kvq::tower::ParseLegacyGrades({}).records.empty());
  EXPECT_FALSE(kvq::tower::ReadLegacyGradeFile("no-such-file.tmp").has_value());
}

}  // namespace

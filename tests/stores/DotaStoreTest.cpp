// The tower data's section: a small object to the byte, the round trip, and the older versions.
#include "StoreProject.h"

#include "building/Parameters.h"
#include "tower/Tower.h"

using namespace StructureTowerInfo;
using storetest::Bytes;

namespace {

STow Tower(int floor, int number, std::int32_t height) {
  STow tower;
  tower.nFlr = floor;
  tower.nTow = number;
  tower.nTowH = height;
  return tower;
}

class DotaStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { storetest::OpenProject(); }
  CPTowPre* data = GetTowerData();

  // Two floors of one tower with every stored field given, and one entry in every other part.
  void FillSmallObject() {
    data->m_vFlrTow.resize(2);
    STow lower = Tower(1, 1, 3000);
    lower.vPoly = {{0, 0}, {6000, 0}, {6000, 6000}};
    lower.vUpTow = {{2, 1}};
    lower.fColumnC = lower.fSlabC = lower.fBraceC = -30;
    lower.fBeamC = -25;
    lower.fWallC = -35;
    lower.nSteel = -80201;
    lower.bJQ = lower.bDBJQ = lower.bYBZ = 1;
    lower.nRebar.fill(-81104);
    lower.fWallRho = -0.25f;
    lower.nKZ.fill(-70103);
    data->m_vFlrTow[0][1] = lower;
    STow upper = Tower(2, 1, 4000);
    upper.vDownTow = {{1, 1}};
    data->m_vFlrTow[1][1] = upper;
    data->m_vFlrJDTow = {{{1001, 1}, {1002, 1}}};
    data->m_mapUserSet[{11, 1}] = 0x08;
    data->m_mapTowMerge[{1, 2}] = 1;
    data->m_mapShade[1] = {{{0, 0}, {1, 0}, {1, 1}}};
    STowPara& para = data->m_mapTowPara[1];
    para.StructSys = {10101, 1};
    para.DampRatio = {5.0f, 1};
    para.WindSegCount = {1, 1};
    para.WindSegTopFlr[0] = {3, 1};
    para.WindXUp[0] = {0.8f, 1};
    para.WindYUp[0] = {0.9f, 1};
    para.PeriodX = {1.2f, 1};
    para.V02SegStart.value[0] = 1;
    para.V02SegStart.value[1] = 4;
    para.V02SegStart.user = 1;
    para.TransferFlr = {2, 1};
    data->m_SGCXStamp = {1, 4, 63502, 0};
    data->m_mapSGCX[{11, 3001}] = 2;
    data->m_setEnvGJ.insert({12, 3002});
    data->m_mapSplitArea[{11, 1}] = {{0, 0}, {2, 0}, {2, 2}};
  }
};

// The parameter record of FillSmallObject's tower: 456 bytes.
std::string ParaRecord() {
  Bytes bytes;
  bytes.I(10101).I(1).F(5).I(1).I(1).I(1);        // structure, damping, segments
  bytes.I(3).I(1).I(0).I(0).I(0).I(0);            // top floors of segments 1 to 3
  bytes.F(0.8f).I(1).F(0.9f).I(1).Is(8, 0);       // windward X and Y of segments 1 to 3
  bytes.Is(12, 0).Is(12, 0).Is(12, 0);            // leeward, side, shielding
  bytes.F(1.2f).I(1).Is(2, 0);                    // periods
  bytes.Is(6, 0);                                 // 0.2V0 count, base shear, Vfmax
  bytes.I(1).I(4).Is(18, 0).I(1).Is(20, 0).I(0);  // segment starts and ends
  bytes.I(2).I(1);                                // transfer floor
  return bytes.str();
}

TEST_F(DotaStoreTest, ASmallObjectIsWrittenAsTheLayoutGivesAndReadsBackToTheSameBytes) {
  FillSmallObject();
  data->SaveTowerData();
  ASSERT_EQ(ParaRecord().size(), 456u);
  // clang-format off
  const std::string expected = Bytes()
      .I(20171014).I(2)
      .I(1).I(1).I(3).F(0).F(0).F(6000).F(0).F(6000).F(6000).I(1).I(2).I(1).I(0)
           .F(-30).F(-25).F(-35).F(-30).F(-30).I(-80201).I(3000).F(0).B(1).B(1).B(0).B(1)
           .Is(8, -81104).F(-0.25f).Is(5, -70103).Is(5, 0).Is(4, 0).Is(4, 0)
      .I(1).I(1).I(0).I(0).I(1).I(1).I(1)
           .F(0).F(0).F(0).F(0).F(0).I(0).I(4000).F(0).B(0).B(0).B(0).B(0).Is(27, 0)
      .I(2).I(1001).I(1).I(1002).I(1)
      .I(0)
      .I(1).I(11).I(1).I(8)
      .I(1).I(1).I(2).I(1)
      .I(1).I(1).I(1).I(3).F(0).F(0).F(1).F(0).F(1).F(1)
      .I(1).I(1).S(ParaRecord())
      .I(1).I(4).I(63502).I(0)
      .I(1).I(11).I(3001).I(2)
      .I(1).I(12).I(3002)
      .I(1).I(11).I(1).I(3).F(0).F(0).F(2).F(0).F(2).F(2);
  // clang-format on
  const std::string written = storetest::ReadSection(L"DOTA");
  EXPECT_EQ(written, expected);

  FreeTowerData();
  EXPECT_EQ(GetTowerData()->LoadTowerData(), 1);
  EXPECT_EQ(GetSTow(2, 1)->vDownTow.size(), 1u);
  EXPECT_EQ(GetSTowPara(1)->WindYUp[0].value, 0.9f);
  GetTowerData()->SaveTowerData();
  EXPECT_EQ(storetest::ReadSection(L"DOTA"), written);
}

TEST_F(DotaStoreTest, AnObjectWithoutFloorsIsItsVersionAndEmptyParts) {
  data->SaveTowerData();
  EXPECT_EQ(storetest::ReadSection(L"DOTA"),
            Bytes().I(20171014).I(0).I(0).I(0).I(0).I(0).Is(4, 0).I(0).I(0).I(0).str());
}

TEST_F(DotaStoreTest, AProjectWithoutTheSectionLoadsNothing) {
  FillSmallObject();
  EXPECT_EQ(data->LoadTowerData(), 0);
  EXPECT_EQ(data->m_vFlrTow.size(), 2u);
  EXPECT_FALSE(data->m_bProjectData);
}

TEST_F(DotaStoreTest, TheFirstVersionHasNoBraceGradeAndNoLaterParts) {
  data->m_mapTowMerge[{1, 2}] = 1;
  data->m_mapSGCX[{11, 3001}] = 2;
  data->m_SGCXStamp = {1, 4, 63502, 0};
  data->m_mapShade[1] = {{{0, 0}, {1, 0}, {1, 1}}};
  // clang-format off
  storetest::WriteSection(L"DOTA", Bytes()
      .I(20110923).I(1)
      .I(1).I(1).I(0).I(0).I(0).F(-30).F(-25).F(-35).F(-30).I(-80201).I(3000).B(1).B(0)
      .I(1).I(1001).I(1)
      .I(1).I(11).I(1).I(2));
  // clang-format on
  EXPECT_EQ(data->LoadTowerData(), 1);
  const STow* tower = GetSTow(1, 1);
  ASSERT_NE(tower, nullptr);
  EXPECT_EQ(tower->fBraceC, -30);
  EXPECT_EQ(tower->bJQ, 1);
  EXPECT_EQ(tower->fBaseZ + tower->bGDC + tower->bYBZ + tower->fWallRho + tower->nKZ[0], 0);
  EXPECT_EQ(GetJDTower(1, 1001), 1);
  EXPECT_EQ(data->m_mapUserSet.at({11, 1}), 2);
  EXPECT_TRUE(data->m_mapShade.empty());
  // The parts of later versions that the load does not empty stay as they were.
  EXPECT_EQ(data->m_mapTowMerge.size(), 1u);
  EXPECT_EQ(data->m_mapSGCX.size(), 1u);
  EXPECT_EQ(data->m_SGCXStamp[0], 1);
  // The tower's parameters follow the analysis parameters.
  ASSERT_NE(GetSTowPara(1), nullptr);
}

TEST_F(DotaStoreTest, ABraceGradeAbove100TakesTheColumnGrade) {
  for (auto [stored, read] : {std::pair(250.0f, -30.0f), std::pair(-30.0f, -30.0f), std::pair(-25.0f, -25.0f)}) {
    // clang-format off
    storetest::WriteSection(L"DOTA", Bytes()
        .I(20110924).I(1)
        .I(1).I(1).I(0).I(0).I(0).F(-30).F(-25).F(-35).F(-30).F(stored).I(-80201).I(3000).B(0).B(0)
        .I(0)
        .I(0));
    // clang-format on
    ASSERT_EQ(data->LoadTowerData(), 1);
    EXPECT_EQ(GetSTow(1, 1)->fBraceC, read) << stored;
  }
}

// A section of version 20130523 or later with one tower floor, one parameter record and the parts
// after the construction steps (tail).
std::string SectionWithParameters(std::int32_t version, const std::string& record, const std::string& tail) {
  Bytes bytes;
  bytes.I(version).I(1).I(1);
  bytes.I(1).I(0).I(0).I(0).F(-30).F(-25).F(-35).F(-30).F(-30).I(-80201).I(3000);
  if (version >= 20150608) bytes.F(0);
  bytes.B(0).B(0).B(0).B(0);
  if (version >= 20140728) bytes.Is(27, 0);
  bytes.I(0);                 // joints
  bytes.I(0).I(0).I(0);       // marks, merge map, shielding
  bytes.I(1).I(1).S(record);  // parameters
  bytes.Is(4, 0).I(0);        // stamp, construction steps
  return bytes.S(tail).str();
}

TEST_F(DotaStoreTest, BeforeTheYWindItemsEachYItemIsACopyOfItsXItem) {
  kvqSetPvel(105, 4);
  // 20140728: X items only, periods and the 0.2V0 block; no transfer floor.
  Bytes record;
  record.I(10101).I(1).F(5).I(1).I(3).I(1).Is(6, 0);
  record.F(0.8f).I(1).F(0.7f).I(0).F(0.6f).I(1);  // windward X of segments 1 to 3
  record.Is(18, 0);
  record.F(1.2f).I(1).F(1.3f).I(1);
  record.I(2).I(1).F(0.2f).I(1).F(1.5f).I(1).I(1).I(5).Is(18, 0).I(1).I(4).I(9).Is(18, 0).I(1);
  storetest::WriteSection(L"DOTA", SectionWithParameters(20140728, record, Bytes().I(0).I(0)));
  ASSERT_EQ(data->LoadTowerData(), 1);
  const STowPara* para = GetSTowPara(1);
  ASSERT_NE(para, nullptr);
  EXPECT_EQ(para->WindYUp[0].value, 0.8f);
  EXPECT_EQ(para->WindYUp[0].user, 1);
  EXPECT_EQ(para->WindYUp[2].value, 0.6f);
  EXPECT_EQ(para->PeriodY.value, 1.3f);
  EXPECT_EQ(para->V02SegEnd.value[1], 9);
  EXPECT_EQ(para->TransferFlr.value, 4);  // from parameter 105
  EXPECT_EQ(para->TransferFlr.user, 0);
}

TEST_F(DotaStoreTest, EnvelopeMembersComeBeforeSplitAreasAndAnEmptyAreaLeavesNoEntry) {
  const std::string env = Bytes().I(1).I(12).I(3002);
  Bytes record;
  record.Is(18 * 2, 0);  // 20130523: the first parameter items only
  storetest::WriteSection(L"DOTA", SectionWithParameters(20130523, record.str().substr(0, 144), env));
  ASSERT_EQ(data->LoadTowerData(), 1);
  EXPECT_EQ(data->m_setEnvGJ.size(), 1u);
  EXPECT_TRUE(data->m_mapSplitArea.empty());
  const std::string split = Bytes().I(2).I(11).I(1).I(0).I(12).I(1).I(3).F(0).F(0).F(1).F(0).F(1).F(1);
  storetest::WriteSection(L"DOTA", SectionWithParameters(20130527, record.str().substr(0, 144), env + split));
  ASSERT_EQ(data->LoadTowerData(), 1);
  EXPECT_EQ(data->m_mapSplitArea.size(), 1u);
  EXPECT_EQ(data->m_mapSplitArea.count({12, 1}), 1u);
}

}  // namespace

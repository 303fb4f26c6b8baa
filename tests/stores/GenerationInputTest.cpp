// The input stage reads every store of a project whose sections were written before, and the
// generation's queries answer from them.
#include "StoreProject.h"

#include "coefficients/Coefficients.h"
#include "generation/driver/InputSources.h"
#include "tower/Tower.h"
#include "wind/Wind.h"

#include <cmath>

using storetest::Bytes;

namespace {

class GenerationInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    storetest::OpenProject();
    // clang-format off
    storetest::WriteSection(L"CLMU", Bytes().I(20160827).I(1).I(205).I(4001)
        .I(1).I(205).I(1).I(4001).I(1).D(4000).D(0).D(1.25).I(0).I(0).I(0)
        .I(1).I(205).I(1).I(3002).F(0.8f).F(0.9f)
        .I(0).I(1).I(307).I(5001).F(2.8f).F(3.1f).I(0));
    storetest::WriteSection(L"LLCO", Bytes().I(20180711)
        .I(1).I(205).I(1).I(3001).F(-0.85f)
        .I(1).I(307).I(1).I(3001).F(0.7f)
        .I(1).I(10001).I(1).I(205).I(1).I(3001).F(0.6f));
    storetest::WriteSection(L"TEMP", Bytes().I(20181112)
        .I(1).I(2).I(3001).F(25).F(-15).F(0)
        .I(1).I(1).S("A").I(1).I(307).I(3001).F(5).F(0).F(0).F(0)
        .I(0));
    storetest::WriteSection(L"DOTA", Bytes().I(20171014).I(2)
        .I(1).I(1).I(0).I(1).I(2).I(1).I(0).Is(5, 0).I(0).I(3000).F(0).B(0).B(0).B(0).B(0).Is(27, 0)
        .I(1).I(1).I(0).I(0).I(1).I(1).I(1).Is(5, 0).I(0).I(4500).F(0).B(0).B(0).B(0).B(0).Is(27, 0)
        .I(1).I(1001).I(1).I(1).I(1002).I(1)
        .I(0).I(0).I(0).I(0).Is(4, 0).I(0).I(0).I(0));
    storetest::WriteSection(L"SPWD", Bytes().I(20170510).I(2).I(0)
        .I(1).I(101).I(2).I(0).I(1).I(1002).F(1.5f).F(0).F(0.2f)
        .I(1).I(101).I(2).I(0).I(1).I(3002).F(0).F(0.4f).F(0)
        .I(0).I(0).I(0));
    // clang-format on
  }
};

TEST_F(GenerationInputTest, TheQueriesAnswerFromTheProjectsStores) {
  kvq::gen::LoadTowerData();
  kvq::gen::AutoTowerAnalysis();
  kvq::gen::SaveTowerData();
  kvq::gen::LoadSpecialWind();
  kvq::gen::AutoWindAllFloors();
  kvq::gen::LoadTemp();
  kvq::gen::LoadLlco();
  kvq::gen::ComputeLiveLoadReduction();
  ReloadColMuStore();

  // The stored towers are of two floors: the analysis rebuilds them for the project's four, every
  // joint in tower 1, and the stored storey height of 4500 mm, not marked as the engineer's, gives
  // way to the host's 4000.
  EXPECT_EQ(StructureTowerInfo::GetJDTower(2, 1002), 1);
  EXPECT_EQ(StructureTowerInfo::GetJDTower(1, 1002), 1);
  float bottom = 0, top = 0;
  EXPECT_EQ(StructureTowerInfo::GetTowerQ(2, 1, bottom, top), 1);
  EXPECT_FLOAT_EQ(bottom, 3.0f);
  EXPECT_FLOAT_EQ(top, 7.0f);

  EXPECT_EQ(kvq::wind::NodeWindLoads(2, 1002),
            (std::vector<std::pair<int, std::array<float, 6>>>{{101, {1.5f, 0, 0, 0, 0, 0.2f}}}));
  EXPECT_EQ(kvq::wind::MemberWindLoads(2, 3002),
            (std::vector<std::pair<int, std::array<float, 3>>>{{101, {0, 0.4f, 0}}}));

  float temperatures[3];
  EXPECT_EQ(GetMemberTemp(2, 3001, temperatures), 1);
  EXPECT_EQ(temperatures[1], -15);
  int count = 0, cases[1];
  float gradients[4];
  EXPECT_EQ(GetMemberTempGrads(307, 3001, &count, cases, gradients), 1);
  EXPECT_EQ(cases[0] + 19, 20);  // the load case of the first gradient case

  // The automatic -0.85 of the section is recomputed: no beam option (parameter 405) gives 1.0.
  float coefficient = 0;
  EXPECT_EQ(GetLiveReduceCoef(2, 12, 3001, coefficient), 1);
  EXPECT_EQ(coefficient, -1.0f);
  EXPECT_EQ(GetLiveGravCoef(3, 12, 3001, coefficient), 1);
  EXPECT_EQ(coefficient, 0.7f);
  EXPECT_EQ(GetLiveGravCoef(2, 12, 3001, coefficient), 0);
  EXPECT_EQ(std::fabs(coefficient), 0.5f);  // parameter 309
  std::vector<std::pair<int32_t, float>> factors;
  GetCustCaseReduce(2, 12, 3001, factors);
  EXPECT_EQ(factors, (std::vector<std::pair<int32_t, float>>{{10001, 0.6f}}));

  const ColumnCalcLengthCoef::SegmentList *set1X, *set1Y, *set0X, *set0Y;
  GetColCalcLenSets(205, 4001, set1X, set1Y, set0X, set0Y);
  wepColCalcLen segment;
  ASSERT_EQ(PickColCalcLenSeg(set1X, segment), 1);
  EXPECT_EQ(segment.coefficient, 1.25);
  // The host's list: the storey of 4000 mm, the second storey's coefficient of a frame column.
  ASSERT_EQ(PickColCalcLenSeg(set1Y, segment), 1);
  EXPECT_EQ(segment.top - segment.bottom, 4000.0);
  EXPECT_EQ(segment.coefficient, 1.25);
  double inPlane = 0, outOfPlane = 0;
  GetBraceMu(205, 3002, inPlane, outOfPlane);
  EXPECT_EQ(inPlane, 0.8f);
  float first = 0, second = 0;
  GetWallColHeight(307, 5001, first, second);
  EXPECT_EQ(second, 3.1f);
}

}  // namespace

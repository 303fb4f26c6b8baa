// The design data of the bundled frame-shear-wall example as a generation run writes it: its golden
// file, the same bytes on a second run, and what FP answers from it.
//
// The golden file follows the example as the generation builds it; when a change to the generation
// changes it on purpose, regenerate it and review the difference:
//   KVQ_UPDATE_GOLDEN=1 <build>/bin/test_designdata --gtest_filter='ExampleDesignData*'
#include "DesignDataTestSupport.h"
#include "TempFolder.h"

#include "building/HostModel.h"
#include "building/Properties.h"
#include "generation/Generation.h"
#include "output/provider/ProviderAccess.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

constexpr const char* kExample = "frame-shear-wall";

class ExampleDesignDataTest : public ::testing::Test {
 protected:
  ExampleDesignDataTest() {
    std::string error;
    EXPECT_TRUE(kvqhost::OpenBuildingModel(kvqtest::CopyExample(kExample), error)) << error;
  }
  std::string DesignData() const { return kvqtest::ReadBytes(fs::current_path() / (std::string(kExample) + ".2ds")); }
};

TEST_F(ExampleDesignDataTest, TheExampleGivesItsGoldenFileTheSameOnEveryRun) {
  OnCmdGenData();
  const std::string bytes = DesignData();
  designdatatest::ExpectGolden(std::string(kExample) + ".2ds", bytes);
  OnCmdGenData();
  EXPECT_EQ(DesignData(), bytes);
}

TEST_F(ExampleDesignDataTest, FPAnswersTheFloorGroupsSequenceNumbersMaterialsAndRebarCodesOfTheRun) {
  kvqAddLayerPropertyInt(2304, L"RebarLevel", 7);  // the fourth beam of standard floor 2
  OnCmdGenData();
  CToQelm* provider = FP();
  ASSERT_NE(provider, nullptr);
  EXPECT_EQ(provider->GetFloorCount(), 3);
  for (int floor = 1; floor <= 3; ++floor) {
    const int count = provider->GetFloorBeamCount(floor);
    EXPECT_GT(count, 0) << floor;
    const int* beams = provider->GetFloorBeams(floor);
    ASSERT_NE(beams, nullptr) << floor;
    for (int i = 0; i < count; ++i) {
      EXPECT_EQ(provider->GetBeamSeqNo(beams[i]), i + 1);
      EXPECT_EQ(provider->GetBeamFloor(beams[i]), floor);
    }
  }
  EXPECT_EQ(provider->GetBeamMainRebar(2000004), 81107);
  EXPECT_EQ(provider->GetBeamMainRebar(3000004), 81107) << "the same host beam";
  EXPECT_EQ(provider->GetBeamMainRebar(1000004), 0) << "the project gives no default (parameter 808)";
  int kind = 0;
  float concrete = 0.0f, steel = 0.0f;
  provider->GetBeamMaterial(1000001, &kind, &concrete, &steel);
  EXPECT_EQ(kind, 6) << "concrete";
  EXPECT_EQ(concrete, 25.0f);
}

}  // namespace

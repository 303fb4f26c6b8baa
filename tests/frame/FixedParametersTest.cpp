#include "FrameFixture.h"

#include "TempFolder.h"
#include "building/HostModel.h"
#include "building/Parameters.h"
#include "plugin/ModuleSwitching.h"
#include "win/CodePage.h"

namespace {

class FixedParametersTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    kvqhost::SetConfigFolder(config.path().wstring());
    kvqhost::BuildingModel model;
    model.projectName = L"parameters";
    kvqhost::InstallBuildingModel(std::move(model), project.path());
  }
  void TearDown() override {
    kvqhost::SetConfigFolder(L"./");
    std::string error;
    kvqhost::CloseBuildingModel(error);
  }
  void WriteIni(const std::wstring& text) { kvqtest::WriteBytes(config / "dsnctrl.ini", kvq::WideToAnsi(text)); }

  kvqtest::TempFolder config;
  kvqtest::TempFolder project;
};

TEST_F(FixedParametersTest, SetsThePairsThatAreNotSkippedAndSavesTheParameters) {
  WriteIni(
      L"[Vorn]\r\n"
      L"固定参数个数_整型=4\r\n"
      L"固定参数_整型1=101\r\n固定参数_整型值1=3\r\n"
      L"固定参数_整型2=-1\r\n固定参数_整型值2=5\r\n"
      L"固定参数_整型3=103\r\n固定参数_整型值3=-9999\r\n"
      L"固定参数_整型4=abc\r\n固定参数_整型值4=7\r\n"
      L"固定参数个数_浮点型=3\r\n"
      L"固定参数_浮点型1=201\r\n固定参数_浮点型值1=-9999\r\n"
      L"固定参数_浮点型2=202\r\n固定参数_浮点型值2=-9999.5\r\n"
      L"固定参数_浮点型3=203\r\n固定参数_浮点型值3=0.25\r\n"
      L"[Other]\r\n固定参数个数_整型=9\r\n");
  ApplyFixedParameters();
  EXPECT_EQ(kvqGetPvel(101)->Int(), 3);
  EXPECT_EQ(kvqGetPvel(103)->kind, 0);
  EXPECT_EQ(kvqGetPvel(202)->Float(), -9999.5f);
  EXPECT_EQ(kvqGetPvel(203)->Float(), 0.25f);
  EXPECT_EQ(kvqGetPvel(201)->kind, 0);
  EXPECT_TRUE(std::filesystem::exists(kvqhost::ParameterFile()));  // saved
  // Text that is not a number reads as 0: the fourth integer pair sets parameter 0.
  EXPECT_EQ(kvq::services::Traced(),
            (std::vector<std::wstring>{L"kvqSetPvel 101 3", L"kvqSetPvel 0 7", L"kvqSetPvel 202 -9999.5",
                                       L"kvqSetPvel 203 0.25", L"kvqPvelSave"}));
}

TEST_F(FixedParametersTest, WithoutTheFileOrTheCountsNothingIsSetButTheParametersAreSaved) {
  ApplyFixedParameters();
  EXPECT_EQ(kvq::services::Traced(), (std::vector<std::wstring>{L"kvqPvelSave"}));
  kvq::services::ClearTrace();
  WriteIni(L"[Vorn]\r\n固定参数_整型1=101\r\n固定参数_整型值1=3\r\n");
  ApplyFixedParameters();
  EXPECT_EQ(kvq::services::Traced(), (std::vector<std::wstring>{L"kvqPvelSave"}));
}

}  // namespace

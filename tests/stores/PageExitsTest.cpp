// Leaving the pages of the three coefficient stores: a store is saved only when it was brought up
// to date from the project, and the view is left in every case.
#include "StoreProject.h"

#include "coefficients/Coefficients.h"
#include "core/HostRecord.h"
#include "services/ModuleInterface.h"
#include "win/CodePage.h"

#include <algorithm>
#include <functional>

namespace {

struct PageCase {
  const wchar_t* tag;
  const wchar_t* mode;
  std::function<void()> load;
  std::function<void()> edit;
  void (*quit)();
};

std::vector<PageCase> Pages() {
  using namespace ColumnCalcLengthCoef;
  using namespace LiveLoadReduce;
  using namespace TemperatureLoad;
  return {
      {L"CLMU", kModeColumnMu, [] { LoadClmu(GetColMuStore()); }, [] { SetBeamSideLen(101, 3001, 2.5f); },
       &OnQuitClmuModule},
      {L"LLCO", kModeLiveLoad, [] { LoadLlco(GetLLReduceStore()); },
       [] { GetLLReduceStore()->SetReduceCoef(1, 12, 3001, 0.9f); }, &OnQuitLlcoModule},
      {L"TEMP", kModeTemperature, [] { GetTemperatureStore()->LoadTemp(); },
       [] {
         GetTemperatureStore()->memberTemps[{1, 3001}] = {20, 0, 0};
       },
       &OnQuitTempModule},
  };
}

class PageExitsTest : public ::testing::Test {
 protected:
  void SetUp() override { storetest::OpenProject(); }
};

TEST_F(PageExitsTest, AStoreNeverBroughtUpToDateIsNotSavedOverTheStoredSection) {
  for (const PageCase& page : Pages()) {
    storetest::WriteSection(page.tag, storetest::Bytes().I(1).I(2).I(3).I(4).I(5));  // damaged on purpose
    const std::string stored = storetest::ReadSection(page.tag);
    page.edit();
    CPModuleInterface::SetMode(page.mode);
    CPModuleInterface::SetRedrawFunc([] {});
    kvqhost::ClearRecordedCalls();
    page.quit();
    EXPECT_EQ(storetest::ReadSection(page.tag), stored) << kvq::WideToUtf8(page.tag);
    EXPECT_TRUE(CPModuleInterface::Mode().IsEmpty());
    EXPECT_FALSE(CPModuleInterface::HasRedrawFunc());
    const auto& calls = kvqhost::RecordedCalls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), L"ClearCurrentMdl"), calls.end());
    // A refused section leaves the store as it was: still not the project's.
    page.load();
    page.edit();
    page.quit();
    EXPECT_EQ(storetest::ReadSection(page.tag), stored) << kvq::WideToUtf8(page.tag);
  }
}

TEST_F(PageExitsTest, AStoreReadFromTheProjectIsSavedWithItsEdits) {
  for (const PageCase& page : Pages()) {
    page.load();  // no section yet: the empty store is the project's
    page.edit();
    page.quit();
    EXPECT_FALSE(storetest::ReadSection(page.tag).empty()) << kvq::WideToUtf8(page.tag);
  }
  EXPECT_EQ(ColumnCalcLengthCoef::GetColMuStore()->beamSideLens.size(), 0u);  // destroyed on leaving
  ReloadColMuStore();
  EXPECT_EQ(GetBeamSideLen(101, 3001), 2.5f);
  float value = 0;
  LiveLoadReduce::GetLLReduceStore()->reduceCoefs.clear();
  LiveLoadReduce::LoadLlco(LiveLoadReduce::GetLLReduceStore());
  EXPECT_EQ(GetLiveReduceCoef(1, 12, 3001, value), 1);
  float temperatures[3];
  TemperatureLoad::GetTemperatureStore()->LoadTemp();
  EXPECT_EQ(GetMemberTemp(1, 3001, temperatures), 1);
}

}  // namespace

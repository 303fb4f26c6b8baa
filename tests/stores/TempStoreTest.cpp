// The temperature store: its section to the byte, the older versions, case names in the ANSI code
// page, and the lookups.
#include "StoreProject.h"

#include "coefficients/Coefficients.h"
#include "win/CodePage.h"

using namespace TemperatureLoad;
using storetest::Bytes;

namespace {

class TempStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { storetest::OpenProject(); }
  CVornTemp* store = GetTemperatureStore();

  // Three cases "A", "B", "C"; member 3001 of floor key 101 in A and C.
  void FillCases() {
    store->gradCases = {{L"A", {}}, {L"B", {}}, {L"C", {}}};
    store->SetGradValue(1, 101, 3001, 3, 5, 0, 0.2f);
    store->SetGradValue(3, 101, 3001, -1, 0, 0.4f, 0);
    store->SetGradValue(2, 205, 3001, 9, 9, 9, 9);
  }
};

TEST_F(TempStoreTest, ASmallStoreIsWrittenAsTheLayoutGivesAndReadsBack) {
  store->memberTemps[{1, 3001}] = {20, -10, 0};
  store->gradCases = {{L"梯度A", {}}, {L"", {}}};
  store->SetGradValue(1, 205, 3002, 3, 5, 0.1f, 0.2f);
  store->fireProtection[{2, 4001}] = {1.5f, 1, 0.1f, 20, 150};
  store->SaveTemp();
  // clang-format off
  const std::string expected = Bytes()
      .I(20181112)
      .I(1).I(1).I(3001).F(20).F(-10).F(0)
      .I(2).I(5).S("\xCC\xDD\xB6\xC8" "A").I(1).I(205).I(3002).F(3).F(5).F(0.1f).F(0.2f)
      .I(0).I(0)
      .I(1).I(2).I(4001).F(1.5f).F(1).F(0.1f).F(20).F(150);
  // clang-format on
  EXPECT_EQ(storetest::ReadSection(L"TEMP"), expected);

  *store = CVornTemp();
  store->LoadTemp();
  float temperatures[3];
  EXPECT_EQ(GetMemberTemp(1, 3001, temperatures), 1);
  EXPECT_EQ(temperatures[0], 20);
  EXPECT_EQ(temperatures[1], -10);
  EXPECT_EQ(GetTempGradCaseCount(), 2);
  EXPECT_EQ(GetTempGradCaseName(1), L"梯度A");
  EXPECT_EQ(GetTempGradCaseName(2), L"");
  float rating = 0, thermal = 0, thickness = 0, factor = 0;
  int coating = -1;
  EXPECT_EQ(store->GetFireProtection(2, 4001, &rating, &coating, &thermal, &thickness, &factor), 1);
  EXPECT_EQ(coating, 1);
  EXPECT_EQ(factor, 150);
}

TEST_F(TempStoreTest, OlderVersionsReadWhatTheyHoldAndEmptyTheRest) {
  FillCases();
  store->fireProtection[{1, 4001}] = {1, 0, 0.1f, 10, 100};
  // Before 20170626: rise and drop only, no cases, no fire protection.
  storetest::WriteSection(L"TEMP", Bytes().I(20170625).I(1).I(1).I(3001).F(20).F(-10));
  store->LoadTemp();
  float temperatures[3] = {9, 9, 9};
  EXPECT_EQ(GetMemberTemp(1, 3001, temperatures), 1);
  EXPECT_EQ(temperatures[2], 0);
  EXPECT_EQ(GetTempGradCaseCount(), 0);
  EXPECT_TRUE(store->fireProtection.empty());
  // 20180920: the fire temperature and the cases, but no fire protection.
  store->fireProtection[{1, 4001}] = {1, 0, 0.1f, 10, 100};
  storetest::WriteSection(L"TEMP", Bytes().I(20180920).I(1).I(1).I(3001).F(20).F(-10).F(550).I(1).I(1).S("X").I(0));
  store->LoadTemp();
  GetMemberTemp(1, 3001, temperatures);
  EXPECT_EQ(temperatures[2], 550);
  EXPECT_EQ(GetTempGradCaseName(1), L"X");
  EXPECT_TRUE(store->fireProtection.empty());
  store->SaveTemp();
  const std::string saved = storetest::ReadSection(L"TEMP");
  EXPECT_EQ(saved.substr(0, 4), Bytes().I(20181112).str());
  EXPECT_EQ(saved.substr(saved.size() - 4), Bytes().I(0).str());
}

TEST_F(TempStoreTest, GradientsOfAMemberComeInCaseOrder) {
  FillCases();
  int count = -1, cases[3] = {};
  float values[12] = {};
  EXPECT_EQ(GetMemberTempGrads(101, 3001, &count, cases, values), 2);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(std::vector<int>(cases, cases + 2), (std::vector<int>{1, 3}));
  EXPECT_EQ(std::vector<float>(values, values + 8), (std::vector<float>{3, 5, 0, 0.2f, -1, 0, 0.4f, 0}));
  EXPECT_EQ(GetMemberTempGrads(101, 4001, &count, cases, values), 0);
  EXPECT_EQ(GetTempGradCaseName(4), L"");
  EXPECT_EQ(GetTempGradCaseName(0), L"");
  store->SetGradValue(4, 101, 3001, 1, 1, 1, 1);  // no such case: nothing
  EXPECT_EQ(store->gradCases.size(), 3u);
}

TEST_F(TempStoreTest, LookupsOfMembersWithoutEntriesLeaveTheCallersValues) {
  float temperatures[3] = {7, 7, 7};
  EXPECT_EQ(GetMemberTemp(1, 3001, temperatures), 0);
  EXPECT_EQ(temperatures[0] + temperatures[1] + temperatures[2], 0);
  float rating = 7, thermal = 7, thickness = 7, factor = 7;
  int coating = 7;
  EXPECT_EQ(store->GetFireProtection(1, 3001, &rating, &coating, &thermal, &thickness, &factor), 0);
  EXPECT_EQ(coating, 7);
  EXPECT_EQ(rating, 7);
  store->fireProtection[{1, 3001}] = {1, 0.9999f, 0.05f, 10, 100};
  store->GetFireProtection(1, 3001, &rating, &coating, &thermal, &thickness, &factor);
  EXPECT_EQ(coating, 1);
}

TEST_F(TempStoreTest, AKeyRepeatedInASectionKeepsItsLastTemperatureAndItsFirstGradient) {
  // clang-format off
  storetest::WriteSection(L"TEMP", Bytes()
      .I(20181112)
      .I(2).I(1).I(3001).F(1).F(1).F(1).I(1).I(3001).F(2).F(2).F(2)
      .I(1).I(0).I(2).I(101).I(3001).F(1).F(1).F(1).F(1).I(101).I(3001).F(2).F(2).F(2).F(2)
      .I(0));
  // clang-format on
  store->LoadTemp();
  EXPECT_EQ(store->memberTemps.at({1, 3001}).tempRise, 2);
  EXPECT_EQ(store->gradCases.at(0).values.at({101, 3001}).dT2, 1);
}

TEST_F(TempStoreTest, ACaseNameLongerThanTheReadersBufferIsCutAtAWholeCharacter) {
  store->gradCases = {{std::wstring(130, L'梯'), {}}};  // 260 bytes; 259 would end inside a character
  store->SaveTemp();
  *store = CVornTemp();
  store->LoadTemp();
  ASSERT_EQ(GetTempGradCaseCount(), 1);
  EXPECT_EQ(GetTempGradCaseName(1), std::wstring(129, L'梯'));
}

}  // namespace

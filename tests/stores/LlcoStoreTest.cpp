// The live-load reduction store: its section to the byte, the older version, and the lookups by
// natural floor through the floor keys.
#include "StoreProject.h"

#include "coefficients/Coefficients.h"

#include <utility>
#include <vector>

using namespace LiveLoadReduce;
using storetest::Bytes;

namespace {

class LlcoStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { storetest::OpenProject(); }
  CVornLLReduce* store = GetLLReduceStore();
};

TEST_F(LlcoStoreTest, ASmallStoreIsWrittenAsTheLayoutGivesAndReadsBack) {
  store->SetReduceCoef(1, 12, 3001, 0.85f);
  store->SetReduceCoef(3, 11, 4001, -0.9f);
  store->SetGravCoef(2, 12, 3002, 0.6f);
  store->SetCaseCoef(10001, 1, 12, 3001, 0.7f);
  SaveLlco(store);
  // clang-format off
  const std::string expected = Bytes()
      .I(20180711)
      .I(2).I(101).I(1).I(3001).F(0.85f).I(307).I(1).I(4001).F(-0.9f)
      .I(1).I(205).I(1).I(3002).F(0.6f)
      .I(1).I(10001).I(1).I(101).I(1).I(3001).F(0.7f);
  // clang-format on
  EXPECT_EQ(storetest::ReadSection(L"LLCO"), expected);

  store->ClearFloor(0);
  LoadLlco(store);
  float value = 0;
  EXPECT_EQ(GetLiveReduceCoef(1, 12, 3001, value), 1);
  EXPECT_EQ(value, 0.85f);
  EXPECT_EQ(GetLiveReduceCoef(3, 11, 4001, value), 1);
  EXPECT_EQ(value, -0.9f);
  EXPECT_EQ(GetLiveGravCoef(2, 1, 3002, value), 1);  // the kind is not part of the key
  EXPECT_EQ(value, 0.6f);
  EXPECT_EQ(GetCaseCoef(store, 10001, 1, 12, 3001, &value), 1);
  EXPECT_EQ(value, 0.7f);
}

TEST_F(LlcoStoreTest, UnsetMembersReadTheDefaults) {
  float value = 0;
  EXPECT_EQ(GetLiveReduceCoef(1, 12, 3001, value), 0);
  EXPECT_EQ(value, -1.0f);
  EXPECT_EQ(GetLiveGravCoef(1, 12, 3001, value), 0);
  EXPECT_EQ(value, -0.5f);  // minus parameter 309
  // A floor the model does not have holds nothing and takes nothing.
  store->SetReduceCoef(5, 12, 3001, 0.8f);
  store->SetReduceCoef(0, 12, 3001, 0.8f);
  EXPECT_TRUE(store->reduceCoefs.empty());
  EXPECT_EQ(GetLiveReduceCoef(0, 12, 3001, value), 0);
}

TEST_F(LlcoStoreTest, AValueOfAtMostOneThousandthRemovesTheEntryOnly) {
  store->SetReduceCoef(1, 12, 3001, 0.9f);
  store->SetReduceCoef(1, 12, 3002, 0.8f);
  store->SetReduceCoef(2, 12, 3001, 0.7f);
  store->SetReduceCoef(1, 12, 3001, 0.0005f);
  EXPECT_EQ(store->reduceCoefs.at(101), (std::map<std::int32_t, float>{{3002, 0.8f}}));
  EXPECT_EQ(store->reduceCoefs.at(205), (std::map<std::int32_t, float>{{3001, 0.7f}}));
  store->SetCaseCoef(7, 1, 12, 3001, 0.0f);
  EXPECT_TRUE(store->caseCoefs.empty());
  SaveLlco(store);
  const std::string section = storetest::ReadSection(L"LLCO");
  EXPECT_EQ(section.substr(section.size() - 4), Bytes().I(0).str());  // no custom cases
}

TEST_F(LlcoStoreTest, AnOlderSectionHasNoCaseFactorsAndLoadingKeepsThoseInMemory) {
  store->SetCaseCoef(3, 1, 12, 3001, 0.4f);
  store->SetCaseCoef(1, 1, 12, 3001, 0.3f);
  store->SetReduceCoef(3, 12, 4001, 0.9f);
  storetest::WriteSection(L"LLCO", Bytes().I(20180710).I(1).I(101).I(1).I(3002).F(0.75f).I(0).I(1).I(5).I(0));
  LoadLlco(store);
  float value = 0;
  EXPECT_EQ(GetLiveReduceCoef(3, 12, 4001, value), 0);  // the coefficient maps are replaced
  EXPECT_EQ(GetLiveReduceCoef(1, 12, 3002, value), 1);
  EXPECT_EQ(store->caseCoefs.count(5), 0u);  // the bytes after the gravity block are not a case block
  std::vector<std::pair<int32_t, float>> factors;
  GetCustCaseReduce(1, 12, 3001, factors);
  EXPECT_EQ(factors, (std::vector<std::pair<int32_t, float>>{{1, 0.3f}, {3, 0.4f}}));
  SaveLlco(store);
  EXPECT_EQ(storetest::ReadSection(L"LLCO").substr(0, 4), Bytes().I(20180711).str());
}

// A floor's coefficients read together answer as the lookups of one member do: the member's own
// value, the defaults without one (minus parameter 309 for the gravity coefficient), the custom-case
// factors in ascending case id, and nothing on a floor the model does not have.
TEST_F(LlcoStoreTest, AFloorsCoefficientsAnswerAsTheLookupsOfOneMember) {
  store->SetReduceCoef(1, 12, 3001, 0.85f);
  store->SetGravCoef(1, 12, 3002, -0.6f);
  store->SetReduceCoef(2, 12, 3002, 0.7f);
  store->SetCaseCoef(9, 1, 12, 3001, 0.4f);
  store->SetCaseCoef(3, 1, 12, 3001, 0.3f);
  store->SetCaseCoef(5, 2, 12, 3001, 0.2f);
  for (const int floor : {0, 1, 2, 3}) {
    const kvq::coefficients::FloorLiveLoadCoefficients coefficients(floor);
    for (const int member : {3001, 3002, 3003}) {
      float expected = 0, value = 0;
      const int32_t reduce = GetLiveReduceCoef(floor, 12, member, expected);
      EXPECT_EQ(coefficients.Reduce(member, value), reduce) << floor << " " << member;
      EXPECT_EQ(value, expected);
      const int32_t grav = GetLiveGravCoef(floor, 12, member, expected);
      EXPECT_EQ(coefficients.Grav(member, value), grav) << floor << " " << member;
      EXPECT_EQ(value, expected);
      std::vector<std::pair<int32_t, float>> factors{{1, 1.0f}}, one;
      GetCustCaseReduce(floor, 12, member, one);
      coefficients.CaseFactors(member, factors);
      EXPECT_EQ(factors, one) << floor << " " << member;
    }
  }
  const kvq::coefficients::FloorLiveLoadCoefficients first(1);
  std::vector<std::pair<int32_t, float>> factors;
  first.CaseFactors(3001, factors);
  EXPECT_EQ(factors, (std::vector<std::pair<int32_t, float>>{{3, 0.3f}, {9, 0.4f}}));
  float value = 0;
  EXPECT_EQ(first.Grav(3001, value), 0);
  EXPECT_EQ(value, -0.5f);
}

// A pass asks for a floor's members in any order, each id any number of times: whatever came
// before, every answer is the member's own.
TEST_F(LlcoStoreTest, AFloorsCoefficientsAnswerInAnyOrderOfMembers) {
  for (const int member : {3002, 3003, 3005, 3006}) store->SetReduceCoef(1, 12, member, member / 10000.0f);
  store->SetCaseCoef(4, 1, 12, 3005, 0.25f);
  const std::vector<std::vector<int>> orders = {
      {3001, 3002, 3003, 3004, 3005, 3006, 3007},  // ascending, with absent ids between and beyond
      {3007, 3006, 3005, 3004, 3003, 3002, 3001},  // descending
      {3003, 3003, 3002, 3002, 3006, 3005, 3005},  // repeated, and a step back after each
      {3006, 3002, 3005, 3001, 3003, 3007, 3003},  // scattered
  };
  for (const std::vector<int>& order : orders) {
    const kvq::coefficients::FloorLiveLoadCoefficients coefficients(1);
    for (const int member : order) {
      float expected = 0, value = 0;
      const int32_t reduce = GetLiveReduceCoef(1, 12, member, expected);
      EXPECT_EQ(coefficients.Reduce(member, value), reduce) << member;
      EXPECT_EQ(value, expected) << member;
      std::vector<std::pair<int32_t, float>> factors, one;
      GetCustCaseReduce(1, 12, member, one);
      coefficients.CaseFactors(member, factors);
      EXPECT_EQ(factors, one) << member;
    }
  }
}

}  // namespace

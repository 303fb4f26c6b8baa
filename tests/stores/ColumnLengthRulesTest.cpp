// The automatic effective-length coefficients: the host's column lists, the all-ones flag, the
// greenhouse rule, the engineer's coefficients, and the brace properties and near-vertical rule.
#include "LogRecorder.h"
#include "StoreProject.h"

#include "coefficients/Coefficients.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <set>
#include <vector>

using namespace ColumnCalcLengthCoef;
using nlohmann::json;

namespace {

constexpr double kDegree = 3.14159265358979323846 / 180.0;

// Two storeys of 3000 mm on one standard floor. Column 1201 has the host lists set 1 X one segment
// of 1.25 and set 1 Y two of 1.5 (the set 0 lists are the storey's one segment, of 1.25 above the
// bottom storey); column
// 1202 has the default lists. Braces run from a joint's top to the next joint's bottom: 1401
// leaning 20 degrees, 1402 to 1404 25 degrees; 1403 has the properties "SSST_L0CSI" 0.7 and
// "SSST_L0CSO" 0.9, 1404 a "GreenHouse" array whose elements 4 and 5 are 0.6 and 0.8, column 1201
// one whose element 4 is 0 and 5 is 2.5.
json BracedDocument(int allOnes, int structureKind) {
  json joints = json::array(), braces = json::array();
  const double leans[4] = {20, 25, 25, 25};
  for (int b = 0; b < 4; ++b) {
    const double y = 2000.0 * b, run = 3000.0 * std::tan(leans[b] * kDegree);
    joints.push_back({{"id", 1011 + 2 * b}, {"x", 0.0}, {"y", y}});
    joints.push_back({{"id", 1012 + 2 * b}, {"x", run}, {"y", y}});
    braces.push_back({{"id", 1401 + b}, {"sect", 1}, {"i", 2 * b + 1}, {"j", 2 * b + 2}, {"hi", 1}, {"hj", 0}});
  }
  json properties = {
      {{"entity", 1403}, {"name", "SSST_L0CSI"}, {"type", 5}, {"values", {0.7}}},
      {{"entity", 1403}, {"name", "SSST_L0CSO"}, {"type", 5}, {"values", {0.9}}},
      {{"entity", 1404}, {"name", "GreenHouse"}, {"type", 27}, {"values", {0, 0, 0, 0, 0.6, 0.8}}},
      {{"entity", 1201}, {"name", "GreenHouse"}, {"type", 27}, {"values", {0, 0, 0, 0, 0, 2.5}}}};
  return {{"format", "kvq-building-model"},
          {"version", 1},
          {"parameters", {{"667", {{"int", allOnes}}}, {"101", {{"int", structureKind}}}}},
          {"naturalFloors", {{{"std", 1}, {"height", 3000}, {"base", 0.0}}, {{"std", 1}, {"height", 3000}, {"base", 3.0}}}},
          {"columnSections", {{{"type", 1}, {"material", 6}, {"b", 500}, {"h", 500}}}},
          {"braceSections", {{{"type", 1}, {"material", 6}, {"b", 300}, {"h", 300}}}},
          {"properties", properties},
          {"standardFloors",
           {{{"hostId", 1},
             {"height", 3000},
             {"joints", joints},
             {"columns",
              {{{"id", 1201},
                {"sect", 1},
                {"joint", 1},
                {"calcLengths", {{{3000, 0, 1.25}}, {{3000, 1500, 1.5}, {1500, 0, 1.5}}}}},
               {{"id", 1202}, {"sect", 1}, {"joint", 3}}}},
             {"braces", braces}}}}};
}

class ColumnLengthRulesTest : public ::testing::Test {
 protected:
  void Install(const json& document) { storetest::InstallDocument(document.dump()); }
  static std::vector<double> Coefficients(const SegmentList& list) {
    std::vector<double> values;
    for (const wepColCalcLen& segment : list) values.push_back(segment.coefficient);
    return values;
  }
  static std::optional<std::pair<float, float>> Brace(const CColMuStore& store, int floorKey, int id) {
    auto floor = store.braceMus.find(floorKey);
    if (floor == store.braceMus.end() || !floor->second.contains(id)) return std::nullopt;
    const BraceMu& mu = floor->second.at(id);
    return std::make_pair(mu.inPlane, mu.outOfPlane);
  }
};

TEST_F(ColumnLengthRulesTest, ColumnsAndBracesTakeTheirRulesByTheProjectsSettings) {
  using Mu = std::optional<std::pair<float, float>>;
  struct Case {
    const char* name;
    int allOnes, structureKind;
    std::vector<double> set1X, set1Y, set0X;
    Mu steep20, plain25, l0cs25, greenHouse25;  // braces 1401 to 1404 of floor 2
  };
  const Mu none;
  const Case cases[] = {
      {"host values", 0, 0, {1.25}, {1.5, 1.5}, {1.25}, Mu{{1.25f, 1.25f}}, none, Mu{{0.7f, 0.9f}}, none},
      {"all ones", 1, 0, {1.0}, {1.0, 1.0}, {1.0}, Mu{{1.0f, 1.0f}}, none, Mu{{0.7f, 0.9f}}, none},
      // Element 4 is 0: the X list stays the host's; element 5 goes to every Y segment; the
      // "SSST" properties are not read.
      {"greenhouse", 0, 10120, {1.25}, {2.5, 2.5}, {1.25}, Mu{{1.25f, 1.25f}}, none, none, Mu{{0.6f, 0.8f}}},
  };
  for (const Case& c : cases) {
    Install(BracedDocument(c.allOnes, c.structureKind));
    CColMuStore store;
    ComputeColumnCalcLength(&store);
    const ColCalcLenLists& column = store.colCalcLens.at(2).at(1201);
    EXPECT_EQ(Coefficients(column[0]), c.set1X) << c.name;
    EXPECT_EQ(Coefficients(column[1]), c.set1Y) << c.name;
    EXPECT_EQ(Coefficients(column[2]), c.set0X) << c.name;
    EXPECT_EQ(column[1].at(0).top, 3000) << c.name;
    EXPECT_EQ(column[1].at(0).bottom, 1500) << c.name;
    EXPECT_EQ(Brace(store, 2, 1401), c.steep20) << c.name;
    EXPECT_EQ(Brace(store, 2, 1402), c.plain25) << c.name;
    EXPECT_EQ(Brace(store, 2, 1403), c.l0cs25) << c.name;
    EXPECT_EQ(Brace(store, 2, 1404), c.greenHouse25) << c.name;
    // On the lowest floor no brace stands on a floor below: the near-vertical rule does not apply.
    EXPECT_EQ(Brace(store, 1, 1401), none) << c.name;
    EXPECT_TRUE(store.userDefined.empty()) << c.name;
  }
}

// A frame of three storeys of 3000 mm on one standard floor: one bay of 6 m with a column at each
// corner and a room over it, precast or cast in place. Column 4001 is given its set 1 X list.
json FrameDocument(bool precast) {
  json joints = json::array(), grids = json::array(), columns = json::array(), beams = json::array();
  const double corners[4][2] = {{0, 0}, {6000, 0}, {6000, 6000}, {0, 6000}};
  for (int k = 0; k < 4; ++k) {
    joints.push_back({{"id", 1001 + k}, {"x", corners[k][0]}, {"y", corners[k][1]}});
    grids.push_back({{"id", 2001 + k}, {"i", k + 1}, {"j", (k + 1) % 4 + 1}});
    beams.push_back({{"id", 3001 + k}, {"sect", 1}, {"grid", k + 1}});
    columns.push_back({{"id", 4001 + k}, {"sect", 1}, {"joint", k + 1}});
  }
  columns[0]["calcLengths"] = json::array({json::array({json::array({3000, 0, 2.0})})});
  const json room = {{"id", 6001}, {"thickness", 120}, {"precast", precast}, {"edges", {1, 2, 3, 4}},
                     {"outline", {{0, 0}, {6000, 0}, {6000, 6000}, {0, 6000}}}};
  json floors = json::array();
  for (int n = 0; n < 3; ++n) floors.push_back({{"std", 1}, {"height", 3000}, {"base", 3.0 * n}});
  return {{"format", "kvq-building-model"},
          {"version", 1},
          {"naturalFloors", floors},
          {"columnSections", {{{"type", 1}, {"material", 6}, {"b", 500}, {"h", 500}}}},
          {"beamSections", {{{"type", 1}, {"material", 6}, {"b", 250}, {"h", 600}}}},
          {"standardFloors",
           {{{"hostId", 1},
             {"height", 3000},
             {"joints", joints},
             {"grids", grids},
             {"columns", columns},
             {"beams", beams},
             {"rooms", json::array({room})}}}}};
}

// Columns whose model gives no calculation lengths take those of a frame column, GB 50010-2010
// table 6.2.20-2: 1.0 H on the bottom storey and 1.25 H above with cast-in-place floors, 1.25 H and
// 1.5 H with precast floors; the lengths the model gives win.
TEST_F(ColumnLengthRulesTest, WithoutGivenLengthsAFramesColumnsTakeTheLoadCodesCoefficients) {
  struct Case {
    bool precast;
    double bottom, others;
  };
  for (const Case& c : {Case{false, 1.0, 1.25}, Case{true, 1.25, 1.5}}) {
    Install(FrameDocument(c.precast));
    CColMuStore store;
    ComputeColumnCalcLength(&store);
    for (int floor = 1; floor <= 3; ++floor) {
      const std::vector<double> expected{floor == 1 ? c.bottom : c.others};
      const ColCalcLenLists& plain = store.colCalcLens.at(floor).at(4002);
      for (const SegmentList& list : plain) EXPECT_EQ(Coefficients(list), expected) << c.precast << " " << floor;
      EXPECT_EQ(plain[0].at(0).top, 3000);
      EXPECT_EQ(plain[0].at(0).bottom, 0);
      const ColCalcLenLists& given = store.colCalcLens.at(floor).at(4001);
      EXPECT_EQ(Coefficients(given[0]), std::vector<double>{2.0}) << c.precast << " " << floor;
      EXPECT_EQ(Coefficients(given[1]), expected) << c.precast << " " << floor;
    }
  }
}

TEST_F(ColumnLengthRulesTest, TheEngineersCoefficientsStayWhileTheirListKeepsItsSegmentCount) {
  Install(BracedDocument(1, 0));
  CColMuStore store;
  store.userDefined = {{2, 1201}, {2, 1401}};
  // Set 1 X has as many segments as the host's (its ends follow the model); set 1 Y has one where
  // the host now has two; a coefficient of 0 is not the engineer's.
  store.colCalcLens[2][1201] = {SegmentList{{2800, 100, 2.0}}, SegmentList{{3000, 0, 2.0}},
                                SegmentList{{3000, 0, 0.0}}, SegmentList{}};
  store.braceMus[2][1401] = {0.5f, 0.5f};
  store.braceMus[2][1402] = {0.75f, 0.75f};  // an entry of an earlier run that no rule renews
  ComputeColumnCalcLength(&store);
  const ColCalcLenLists& column = store.colCalcLens.at(2).at(1201);
  EXPECT_EQ(Coefficients(column[0]), std::vector<double>{2.0});
  EXPECT_EQ(column[0][0].top, 3000);
  EXPECT_EQ(column[0][0].bottom, 0);
  EXPECT_EQ(Coefficients(column[1]), (std::vector<double>{1.0, 1.0}));
  EXPECT_EQ(Coefficients(column[2]), std::vector<double>{1.0});
  EXPECT_EQ(Coefficients(column[3]), std::vector<double>{1.0});
  EXPECT_EQ(Brace(store, 2, 1401), (std::pair{0.5f, 0.5f}));
  EXPECT_EQ(Brace(store, 2, 1402), (std::pair{0.75f, 0.75f}));
  EXPECT_EQ(store.userDefined, (std::set<MemberKey>{{2, 1201}, {2, 1401}}));
  // The host was asked to recompute, with the overhang switch of the design-control keys.
  const std::vector<std::wstring>& calls = kvqhost::RecordedHostCalls();
  EXPECT_NE(std::find(calls.begin(), calls.end(), L"DetailParaLib(12034,1)"), calls.end());
  EXPECT_NE(std::find(calls.begin(), calls.end(), L"UpdateProjectForColCalcLen()"), calls.end());
}

TEST_F(ColumnLengthRulesTest, AColumnListAskedOfTheHostIsItsListForThatDirectionAndSet) {
  Install(BracedDocument(0, 0));
  GetColMuStore()->colCalcLens[1][1201][1] = {{3000, 0, 4.0}};
  SetColMuSet1(1, 1201, 3.0, 0.0, 1);  // Y from the host
  const SegmentList *set1X, *set1Y, *set0X, *set0Y;
  GetColCalcLenSets(1, 1201, set1X, set1Y, set0X, set0Y);
  EXPECT_TRUE(set1X->empty());  // no segments to take the value yet
  EXPECT_EQ(Coefficients(*set1Y), (std::vector<double>{1.5, 1.5}));
  // A member the model does not have leaves the list as it was, and the check report says so.
  kvqtest::LogRecorder log;
  GetColMuStore()->colCalcLens[1][9999][1] = {{3000, 0, 4.0}};
  SetColMuSet1(1, 9999, 3.0, 0.0, 1);
  GetColCalcLenSets(1, 9999, set1X, set1Y, set0X, set0Y);
  EXPECT_EQ(Coefficients(*set1Y), std::vector<double>{4.0});
  ASSERT_EQ(log.warnings.size(), 1u);
  EXPECT_NE(log.warnings[0].find(L"9999"), std::wstring::npos) << log.warnings[0];
}

}  // namespace

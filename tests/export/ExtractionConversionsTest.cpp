// The conversions the extraction shares: load-case codes, steel grade codes and the member-load
// records made from analysis line loads.
#include "export/common/ExportExtraction.h"
#include "export/common/SteelGrades.h"
#include "model/CPLoad.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace kvq::exporter;

TEST(ExportLoadCaseCodeTest, MapsEveryExportedKindAndDropsTheRest) {
  const struct {
    int kind, code;
  } cases[] = {{1, 0},    {2, 1},  {101, 2}, {102, 3},       {103, 4},       {104, 5},
               {100, 6},  {7, 7},  {13, 13}, {10001, 10001}, {10007, 10007}, {14, -1},
               {210, -1}, {6, -1}, {0, -1},  {105, -1},      {10000, -1},    {-2, -1}};
  for (const auto& c : cases) EXPECT_EQ(ExportLoadCaseCode(c.kind), c.code) << "kind " << c.kind;
}

TEST(SteelGradeFromCodeTest, GivesTheGradeOfEveryKnownCodeAndKeepsOthers) {
  const struct {
    int code, grade;
  } cases[] = {{80201, 235}, {80251, 235}, {80202, 345},   {80203, 390},   {80204, 420}, {80205, 460},
               {80206, 500}, {80273, 500}, {80276, 500},   {80207, 550},   {80208, 620}, {80209, 690},
               {80215, 355}, {80253, 355}, {80252, 275},   {80254, 450},   {80271, 36},  {80272, 53},
               {80277, 572}, {80278, 992}, {80210, 235},   {80211, 345},   {80214, 460}, {80279, 80279},
               {345, 345},   {0, 0}};
  for (const auto& c : cases) EXPECT_EQ(SteelGradeFromCode(c.code), c.grade) << "code " << c.code;
}

TEST(SteelGradeFromCodeTest, NamesEveryKnownCodeAndNoOther) {
  const struct {
    int code;
    const wchar_t* name;
  } cases[] = {{80201, L"Q235"},    {80212, L"Q390GJ"}, {80215, L"Q355"}, {80254, L"S450"},
               {80274, L"A500B46"}, {80278, L"A992"},   {80279, nullptr}, {80200, nullptr}, {345, nullptr}};
  for (const auto& c : cases) {
    const wchar_t* name = SteelGradeCodeName(c.code);
    if (c.name == nullptr) EXPECT_EQ(name, nullptr) << "code " << c.code;
    else EXPECT_EQ(std::wstring(name ? name : L"-"), c.name) << "code " << c.code;
  }
}

CPLoadLn LineLoad(int distribution, int coordFlag, int direction, std::vector<std::array<float, 2>> points) {
  CPLoadLn load;
  load.origin = 3;
  load.distribution = distribution;
  load.coordFlag = coordFlag;
  load.direction = direction;
  load.pointCount = static_cast<int32_t>(points.size());
  for (std::size_t k = 0; k < points.size() && k < 4; ++k) {
    load.points[k][CPLoadLn::kPosition] = points[k][0];
    load.points[k][CPLoadLn::kValue] = points[k][1];
  }
  return load;
}

TEST(ConvertMemberLoadTest, PlacesPointsAndSetsDirectionAndDistribution) {
  const struct {
    const char* what;
    CPLoadLn load;
    int length;
    int distribution, direction, pointCount;
    std::vector<std::array<float, 2>> points;  // expected (position mm, value)
  } cases[] = {
      {"a fraction of the length", LineLoad(1, 0, 2, {{-0.5f, 8}}), 6000, 0, 4, 1, {{3000, 8}}},
      {"metres and the whole length",
       LineLoad(3, 1, 2, {{0.0f, 10}, {-1.0f, 12}}),
       6000,
       2,
       1,
       2,
       {{0, 10}, {6000, 12}}},
      {"metres to millimetres, the length bounds later points",
       LineLoad(3, 0, 1, {{2.0f, 4}, {8.0f, 4}}),
       6000,
       2,
       3,
       2,
       {{2000, 4}, {6000, 4}}},
      {"a fraction beyond one is the whole length",
       LineLoad(3, 1, 3, {{0.5f, 1}, {-3.0f, 2}}),
       4000,
       2,
       2,
       2,
       {{500, 1}, {4000, 2}}},
      {"equal positions are pulled apart",
       LineLoad(3, 0, 2, {{0.0f, 5}, {0.0f, 7}}),
       6000,
       2,
       4,
       2,
       {{0, 5}, {0.000001f, 7}}},
      {"one point of a distributed force is concentrated", LineLoad(3, 0, 2, {{1.0f, 9}}), 6000, 0, 4, 1, {{1000, 9}}},
      {"one point of a distributed moment is a concentrated moment",
       LineLoad(4, 0, 2, {{1.0f, 9}}),
       6000,
       1,
       4,
       1,
       {{1000, 9}}},
      {"axes flag unknown: the direction stays", LineLoad(1, 2, 3, {{-0.25f, 6}}), 4000, 0, 5, 1, {{1000, 6}}},
  };
  for (const auto& c : cases) {
    ExportMemberLoad record = NewMemberLoadRecord();
    ConvertMemberLoad(10003, c.length, c.load, record);
    EXPECT_EQ(record.caseCode, 10003) << c.what;
    EXPECT_EQ(record.loadType, 2) << c.what;
    EXPECT_EQ(record.distribution, c.distribution) << c.what;
    EXPECT_EQ(record.direction, c.direction) << c.what;
    ASSERT_EQ(record.pointCount, c.pointCount) << c.what;
    for (std::size_t k = 0; k < c.points.size(); ++k) {
      EXPECT_FLOAT_EQ(record.points[k].position, c.points[k][0]) << c.what << " point " << k;
      EXPECT_FLOAT_EQ(record.points[k].value, c.points[k][1]) << c.what << " point " << k;
    }
  }
}

TEST(ConvertMemberLoadTest, NeverReadsMorePointsThanALoadHolds) {
  CPLoadLn load = LineLoad(3, 0, 2, {{0.0f, 1}, {1.0f, 2}, {2.0f, 3}, {3.0f, 4}});
  load.pointCount = 7;
  ExportMemberLoad record = NewMemberLoadRecord();
  ConvertMemberLoad(0, 6000, load, record);
  EXPECT_EQ(record.pointCount, 4);
  EXPECT_FLOAT_EQ(record.points[3].position, 3000);
  load.pointCount = -2;
  record = NewMemberLoadRecord();
  ConvertMemberLoad(0, 6000, load, record);
  EXPECT_EQ(record.pointCount, 0);
  EXPECT_FLOAT_EQ(record.points[0].position, 0);
}

}  // namespace

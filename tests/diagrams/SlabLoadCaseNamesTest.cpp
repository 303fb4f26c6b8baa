// The case names the slab load labels may use: which built-in cases the run and the analysis
// parameters allow, the wind names by their code ranges, and a table that follows a new run.
#include "building/Parameters.h"
#include "core/Utf8.h"
#include "diagrams/SlabLoadCaseNames.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace kvq::diagrams;

namespace {

std::map<int, std::string> Readable(const LoadCaseNames& names) {
  std::map<int, std::string> readable;
  for (const auto& [code, name] : names) readable[code] = kvq::WideToUtf8(name.GetString());
  return readable;
}

const std::set<int32_t> kUsedCases = {1, 2, 101, 102, 201, 301, 400, 10001};

TEST(SlabLoadCaseNamesTest, TheRunAndTheParametersDecideWhichBuiltInCasesAreNamed) {
  struct Case {
    const char* name;
    SlabCaseNameRules rules;
    std::map<int, std::string> expected;
  };
  const std::map<int, std::string> always = {{1, "DEAD"}, {2, "LIVE"}, {13, "WATER"}};
  auto with = [&](std::map<int, std::string> more) {
    more.insert(always.begin(), always.end());
    return more;
  };
  const std::map<int, std::string> wind = {{101, "WIND1 "}, {102, "WIND2 "}, {201, "WIND1L"}, {301, "WIND1T"}};
  auto windAnd = [&](std::map<int, std::string> more) {
    more.insert(wind.begin(), wind.end());
    return with(more);
  };
  const Case cases[] = {
      {"calculation data only", {true, true, true, true}, always},
      {"full run", {false, true, false, false}, windAnd({{7, "AIRD"}})},
      {"wind cases off", {false, false, false, false}, with({{7, "AIRD"}})},
      {"temperature", {false, true, true, false}, windAnd({{7, "AIRD"}, {8, "TMPU"}, {9, "TMPD"}})},
      {"seismic", {false, true, false, true}, windAnd({{7, "AIRD"}, {10, "SX"}, {11, "SY"}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Readable(BuiltInSlabCaseNames(c.rules, kUsedCases)), c.expected);
  }
}

TEST(SlabLoadCaseNamesTest, TheRulesFollowTheAnalysisParameters) {
  struct Case {
    int p603, p113, p101, p604;
    SlabCaseNameRules expected;
  };
  const Case cases[] = {
      {60301, 0, 10112, 0, {false, false, false, true}},
      {60302, 1, 10112, 60401, {false, true, true, false}},
      {0, 0, 10111, 0, {false, true, false, false}},
  };
  const int saved[4] = {kvqGetPvel(603)->Int(), kvqGetPvel(113)->Int(), kvqGetPvel(101)->Int(), kvqGetPvel(604)->Int()};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.p603);
    kvqSetPvel(603, c.p603);
    kvqSetPvel(113, c.p113);
    kvqSetPvel(101, c.p101);
    kvqSetPvel(604, c.p604);
    EXPECT_EQ(CurrentSlabCaseNameRules(false), c.expected);
  }
  kvqSetPvel(603, saved[0]);
  kvqSetPvel(113, saved[1]);
  kvqSetPvel(101, saved[2]);
  kvqSetPvel(604, saved[3]);
}

// A table built after a calculation-data run is built anew after a full run, and after a run that
// changed the store's cases; the same rules and cases keep it.
TEST(SlabLoadCaseNamesTest, TheTableIsBuiltAnewAfterADifferentRun) {
  SlabCaseNameTable table;
  const SlabCaseNameRules dataOnly{true, true, false, false}, full{false, true, false, false};
  EXPECT_EQ(table.Names(dataOnly, kUsedCases).count(7), 0u);
  EXPECT_EQ(table.Names(full, kUsedCases).count(7), 1u);
  EXPECT_EQ(table.Names(full, kUsedCases).count(101), 1u);
  EXPECT_EQ(table.Names(full, {1, 2, 103}).count(101), 0u);
  EXPECT_EQ(Readable(table.Names(full, {1, 2, 103})).at(103), "WIND3 ");
}

}  // namespace

// The designed reinforcement of bars from the design library, by their sides.
#include "building/HostModel.h"
#include "building/RcDesignLibrary.h"
#include "export/abaqus/model/FeaInfoReader.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using namespace kvq::abaqus;

// Floor 2, member 12 (index 11): beam calls, a column and a brace.
std::string DesignFile(int flag) {
  const std::string f = std::to_string(flag);
  return R"({"format": "kvq-rcdesign", "version": 1, "beamData": 1, "bars": [
    {"kind": 1, "floor": 2, "index": 11, "position": 1, "grade": 3, "count": 2, "flag": )" +
         f + R"(,
     "areas": [500, 500], "x": [-100, 100], "y": [250, 250]},
    {"kind": 1, "floor": 2, "index": 11, "position": 2, "grade": 3, "count": 2, "flag": )" +
         f + R"(,
     "areas": [600, 600], "x": [-100, 100], "y": [250, 250]},
    {"kind": 2, "floor": 2, "index": 11, "position": 0, "grade": 3, "count": 3, "flag": )" +
         f + R"(,
     "areas": [400, 400, 400], "x": [-100, 0, 100], "y": [-250, -250, -250]},
    {"kind": 5, "floor": 2, "index": 11, "position": 0, "grade": 3, "count": 2, "flag": )" +
         f + R"(,
     "areas": [100, 100], "x": [-150, 150], "y": [0, 0], "value": 7},
    {"kind": 1, "floor": 2, "index": 11, "position": 0, "grade": 3, "count": 2, "flag": )" +
         f + R"(,
     "areas": [200, 200], "x": [-100, 100], "y": [250, 250], "design": [1, 2, 3, 4, 5, 6, 7, 8]},
    {"kind": 3, "floor": 2, "index": 11, "position": 0, "grade": 4, "count": 4,
     "areas": [314, 314, 314, 314], "x": [1, 2, 3, 4], "y": [1, 2, 3, 4], "sideCounts": [9, 9, 9, 9], "value": 5},
    {"kind": 4, "floor": 2, "index": 11, "position": 0, "grade": 2, "count": 2,
     "areas": [200, 200, 200], "x": [1, 2, 3], "y": [1, 2, 3], "sides": [10, 20, 30, 40]}]})";
}

class AbaqusBarSideRebar : public ::testing::Test {
 protected:
  void Install(int flag) {
    kvqhost::InstallBuildingModel({}, std::filesystem::current_path());
    std::ofstream(kvqhost::RcDesignFile(std::filesystem::current_path()), std::ios::binary) << DesignFile(flag);
  }
  DmBarElem Bar() const {
    DmBarElem bar;
    bar.floor = 2;
    bar.memberNumber = 12;
    return bar;
  }
  FeaInfoReader reader;
  int grade = 0;
  std::vector<double> sides;
};

// The library is loaded once per process state, so each flag has a test of its own.
void ExpectBeam(int flag, double top) {
  kvqhost::InstallBuildingModel({}, std::filesystem::current_path());
  std::ofstream(kvqhost::RcDesignFile(std::filesystem::current_path()), std::ios::binary) << DesignFile(flag);
  {
    FeaInfoReader fresh;
    int grade = 0;
    std::vector<double> sides;
    DmBarElem bar;
    bar.floor = 2;
    bar.memberNumber = 12;
    // Top 1000 or 1200, bottom 3 x 400, sides 2 x 100.
    EXPECT_DOUBLE_EQ(fresh.ReadBarSideRebar(0, nullptr, bar, grade, sides), top + 1200 + 200);
    EXPECT_EQ(grade, 3);
    EXPECT_EQ(sides, (std::vector<double>{top, 1200, 100, 100}));
    EXPECT_EQ(bar.rebar->sideCounts, (std::array<int, 4>{2, 3, 3, 3}));
    EXPECT_EQ(bar.rebar->sideGrades[0].value, 1000.0f);  // the smaller end
    EXPECT_EQ(bar.rebar->sideGrades[1].value, 1200.0f);
    EXPECT_EQ(bar.rebar->sideGrades[3].gradeCode, 3);
    EXPECT_EQ(bar.rebar->libraryValue, 7);
    ASSERT_EQ(bar.rebar->layers.size(), 3u);
    for (const DmRebarLayer& layer : bar.rebar->layers) EXPECT_EQ(layer.size(), 7u);
    EXPECT_EQ(bar.rebar->layers[0][0].area, 500.0f);  // end i's top bars first
    EXPECT_EQ(bar.rebar->layers[1][0].area, 200.0f);  // mid-span
    EXPECT_EQ(bar.rebar->layers[2][0].area, 600.0f);  // end j
    EXPECT_EQ(bar.rebar->layers[0][0].grade, CString(L"HRB400"));
    EXPECT_EQ(bar.design->counts, (std::array<int, 8>{1, 2, 3, 4, 5, 6, 7, 8}));
  }
}

TEST(AbaqusBarSideRebarBeams, TheTopIsTheSmallerEndArea) { ExpectBeam(0, 1000); }
TEST(AbaqusBarSideRebarBeams, TheLibrarysFlagAsksTheLargerEndArea) { ExpectBeam(1, 1200); }

TEST_F(AbaqusBarSideRebar, ColumnsAndBracesByTheirSides) {
  Install(0);
  DmBarElem column = Bar();
  EXPECT_DOUBLE_EQ(reader.ReadBarSideRebar(1, nullptr, column, grade, sides), 1256);
  EXPECT_EQ(grade, 4);
  EXPECT_TRUE(sides.empty());
  // Without side values: the total on the first two sides, the first side's area and count.
  EXPECT_EQ(column.rebar->sideGrades[0].value, 1256.0f);
  EXPECT_EQ(column.rebar->sideGrades[1].value, 1256.0f);
  EXPECT_EQ(column.rebar->sideAreas[0], 1256.0f);
  EXPECT_EQ(column.rebar->sideCounts[0], 4);
  EXPECT_EQ(column.rebar->libraryValue, 5);
  EXPECT_EQ(column.design->counts[5], 2);
  EXPECT_EQ(column.design->counts[6], 2);
  ASSERT_EQ(column.rebar->layers.size(), 1u);
  EXPECT_EQ(column.rebar->layers[0].size(), 4u);

  DmBarElem brace = Bar();
  // A brace totals its first "count" bars: 2 x 200; its sides each plus the first bar's area.
  EXPECT_DOUBLE_EQ(reader.ReadBarSideRebar(2, nullptr, brace, grade, sides), 400);
  EXPECT_EQ(sides, (std::vector<double>{10, 20, 30, 40}));
  EXPECT_EQ(brace.rebar->sideGrades[0].value, 210.0f);
  EXPECT_EQ(brace.rebar->sideGrades[1].value, 230.0f);
  EXPECT_EQ(brace.rebar->sideGrades[2].value, 0.0f);
  EXPECT_EQ(brace.rebar->sideAreas, (std::array<float, 4>{10, 20, 30, 40}));

  // No entry for the member: nothing read, the element as it was.
  DmBarElem other = Bar();
  other.memberNumber = 40;
  const DmBarElem before = other;
  EXPECT_EQ(reader.ReadBarSideRebar(1, nullptr, other, grade, sides), 0.0);
  EXPECT_EQ(other, before);
}

}  // namespace

// The automatic wind of every floor as the engineer runs it (SPWINDAUTO, which stores it) and the
// generation that follows: the wind cases of the calculation data file carry those loads. A one-storey 12000 x 8000 mm bay
// with a column on each corner, 3 m high; the 2001 edition in terrain B gives μz = βz = 1 at 3 m
// (w0 = 0.5 kN/m², no vibration), windward 0.8 and leeward -0.5 over the storey height, the node
// cloud shared by the four joints:
//   case 101 (0°, 8 m wide): 0.8 · 0.5 · 3 · 8 = 9.6 kN windward, 0.5 · 0.5 · 3 · 8 = 6 kN leeward,
//   Σ Fx = 15.6 kN; case 103 (90°, 12 m wide): 14.4 + 9 = 23.4 kN in y; 102 and 104 the opposite.
#include "FeaRecordFields.h"
#include "FeaTestSupport.h"
#include "FloorPlanFixture.h"
#include "LogRecorder.h"

#include "generation/Generation.h"
#include "wind/Wind.h"

#include <algorithm>
#include <map>

namespace {

nlohmann::json WindBay() {
  towertest::PlanFloor floor;
  towertest::AddBay(floor, 0, 0, 12000, 8000);
  floor.columns = {1, 2, 3, 4};
  nlohmann::json document = towertest::BuildingOf({floor});
  document["parameters"] = {
      {"101", {{"int", 10101}}},  {"106", {{"int", 0}}},     {"201", {{"int", 20102}}},
      {"202", {{"float", 0.5}}},  {"221", {{"int", 22101}}}, {"603", {{"int", 60302}}},
      {"206", {{"int", 0}}},      {"212", {{"int", 1}}},     {"213", {{"ints", {0, 10}}}},
      {"214", {{"floats", {0, 1, 0.8, -0.5, -0.7}}}},        {"252", {{"floats", {0, 1, 0.8, -0.5, -0.7}}}}};
  return document;
}

// Σ of the node forces in x and y of each load case of the file, over its floors.
std::map<int, std::array<double, 2>> NodeForceTotals(const std::string& bytes) {
  std::map<int, std::array<double, 2>> totals;
  for (const auto& [loadCase, floors] : kvqtest::NodeForceTotalsByFloor(bytes))
    for (const auto& [floor, sums] : floors) {
      totals[loadCase][0] += sums[0];
      totals[loadCase][1] += sums[1];
    }
  return totals;
}

class WindLoadTotalsTest : public kvqtest::FeaTest {
 protected:
  struct Expected {
    int caseId;
    double fx, fy;
  };
  static constexpr Expected kBayTotals[] = {{101, 15.6, 0}, {102, -15.6, 0}, {103, 0, 23.4}, {104, 0, -23.4}};

  void ExpectBayTotals() {
    const auto totals = NodeForceTotals(kvqtest::ReadBytes(project / "fea.dat"));
    for (const Expected& e : kBayTotals) {
      ASSERT_TRUE(totals.contains(e.caseId)) << e.caseId;
      EXPECT_NEAR(totals.at(e.caseId)[0], e.fx, 1e-3) << e.caseId;
      EXPECT_NEAR(totals.at(e.caseId)[1], e.fy, 1e-3) << e.caseId;
    }
  }
};

TEST_F(WindLoadTotalsTest, TheWindCasesCarryTheStoredAutomaticWindOfTheFloors) {
  kvqtest::WriteBytes(project / "wind.building.json", WindBay().dump());
  std::string error;
  ASSERT_TRUE(kvqhost::OpenBuildingModel(project.path(), error)) << error;
  OnCmdSPWINDAUTO();
  EXPECT_TRUE(std::filesystem::exists(project / "kvqwindforce.txt")) << "the run's wind log";
  OnCmdGenData();
  ExpectBayTotals();
}

// The generation computes the wind itself when the project gives a basic wind pressure, and writes
// its log anew: what an earlier run left in it is gone.
TEST_F(WindLoadTotalsTest, TheGenerationComputesTheWindOfAProjectThatGivesIt) {
  kvqtest::WriteBytes(project / "wind.building.json", WindBay().dump());
  kvqtest::WriteBytes(project / "kvqwindforce.txt", "an earlier run's log\n");
  std::string error;
  ASSERT_TRUE(kvqhost::OpenBuildingModel(project.path(), error)) << error;
  OnCmdGenData();
  ExpectBayTotals();
  const std::string log = kvqtest::ReadBytes(project / "kvqwindforce.txt");
  EXPECT_EQ(log.find("an earlier run"), std::string::npos);
  EXPECT_NE(log.find("1"), std::string::npos) << "the floor's entry";
}

// Without a basic wind pressure above 0 the generation computes no wind: no wind case in the file,
// no wind log and no report about the wind parameters the project does not give (here no terrain).
// A pressure below 0, or one above 0 without a terrain, is an error of the check report naming the
// parameter, and no wind is computed from it either.
TEST_F(WindLoadTotalsTest, AProjectWithoutABasicWindPressureGetsNoAutomaticWind) {
  struct Case {
    const char* pressure;  // nullptr: not given
    const wchar_t* error;  // what the one error names; nullptr: no report
  };
  for (const Case c : {Case{nullptr, nullptr}, {"0", nullptr}, {"-0.3", L"(分析参数202)"}, {"0.5", L"(分析参数201)"}}) {
    const std::string label = c.pressure ? c.pressure : "none";
    nlohmann::json document = WindBay();
    document["parameters"].erase("201");
    document["parameters"].erase("202");
    if (c.pressure) document["parameters"]["202"] = {{"float", std::stod(c.pressure)}};
    // Each case a new project: an earlier case's saved parameters would replace the document's.
    for (const auto& entry : std::filesystem::directory_iterator(project.path())) std::filesystem::remove_all(entry);
    kvqtest::WriteBytes(project / "wind.building.json", document.dump());
    std::string error;
    ASSERT_TRUE(kvqhost::OpenBuildingModel(project.path(), error)) << error;
    kvqtest::LogRecorder log;
    OnCmdGenData();
    const std::string fea = kvqtest::ReadBytes(project / "fea.dat");
    EXPECT_EQ(fea.find("*USE-STLD LCID=101"), std::string::npos) << label;
    EXPECT_FALSE(std::filesystem::exists(project / "kvqwindforce.txt")) << label;
    const auto wind = [](const std::wstring& text) { return text.find(L"风荷载") != std::wstring::npos; };
    EXPECT_EQ(std::count_if(log.warnings.begin(), log.warnings.end(), wind), 0) << label;
    const auto windErrors = std::count_if(log.errors.begin(), log.errors.end(), wind);
    EXPECT_EQ(windErrors, c.error ? 1 : 0) << label;
    if (c.error && windErrors == 1) {
      EXPECT_NE(std::find_if(log.errors.begin(), log.errors.end(), wind)->find(c.error), std::wstring::npos) << label;
    }
  }
}

}  // namespace

// Two towers on a podium with beams on every grid line: a podium of 5 x 2 bays of 6 m, two storeys
// high, carries two towers of 2 x 2 bays, four storeys high, at its two ends. The automatic areas
// find one tower per connected structure: the podium is tower 1, the towers above are 1 and 2, and
// the first storey of each stands on the podium. Checked in the tower data of the analysis, and in
// the storey table and the joints of the calculation data file of a generation.
#include "Corehost.h"
#include "FloorPlanFixture.h"
#include "TempFolder.h"
#include "building/Parameters.h"
#include "tower/Tower.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

using StructureTowerInfo::CPTowPre;
using towertest::AddGridFrame;
using towertest::PlanFloor;

namespace two_tower_building {

constexpr double kBay = 6000;

// Standard floor 1 the podium, 2 the two towers; natural floors 1 and 2 the podium, 3 to 6 the
// towers. Automatic areas on (analysis parameter 626).
nlohmann::json TwoTowersOnPodium() {
  PlanFloor podium;
  AddGridFrame(podium, 0, 0, 5, 2, kBay);
  PlanFloor towers;
  AddGridFrame(towers, 0, 0, 2, 2, kBay);
  AddGridFrame(towers, 3 * kBay, 0, 2, 2, kBay);
  nlohmann::json document = towertest::BuildingOf({podium, towers}, {1, 1, 2, 2, 2, 2});
  // Automatic tower areas, and the concrete unit weight (without it the run reports an error).
  document["parameters"] = {{"626", {{"int", 1}}}, {"801", {{"float", 25.0}}}};
  return document;
}

// A tower floor as the tests compare it: its floor, its tower number, and the tower floors it
// stands on.
using TowerFloorRow = std::tuple<int, int, std::vector<std::pair<int, int>>>;

std::vector<TowerFloorRow> TowerFloorRows(const CPTowPre& data) {
  std::vector<TowerFloorRow> rows;
  for (const auto& floor : data.m_vFlrTow)
    for (const auto& [key, tower] : floor) {
      std::vector<std::pair<int, int>> below;
      for (const kvq::tower::TowerLink& link : tower.vDownTow) below.emplace_back(link.floor, link.tower);
      rows.emplace_back(tower.nFlr, tower.nTow, below);
    }
  return rows;
}

TEST(TwoTowerBuilding, TheAnalysisFindsThePodiumAndTwoTowers) {
  towertest::OpenBuilding building(TwoTowersOnPodium());
  CPTowPre data;
  data.AutoTowerAnalysis();
  using Below = std::vector<std::pair<int, int>>;
  const std::vector<TowerFloorRow> expected = {
      {1, 1, Below{}},       {2, 1, Below{{1, 1}}}, {3, 1, Below{{2, 1}}}, {3, 2, Below{{2, 1}}},
      {4, 1, Below{{3, 1}}}, {4, 2, Below{{3, 2}}}, {5, 1, Below{{4, 1}}}, {5, 2, Below{{4, 2}}},
      {6, 1, Below{{5, 1}}}, {6, 2, Below{{5, 2}}},
  };
  EXPECT_EQ(TowerFloorRows(data), expected);
}

// The lines of a section of the calculation data file, from its keyword to the blank line.
std::vector<std::string> FeaSection(const std::string& text, const std::string& keyword) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  std::string line;
  bool inside = false;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (inside && line.empty()) break;
    if (inside) lines.push_back(line);
    if (line == keyword) inside = true;
  }
  return lines;
}

// The text of "NAME=" up to the next blank in a record line; empty when absent.
std::string FieldOf(const std::string& line, const std::string& name) {
  const std::size_t at = line.find(" " + name + "=");
  const std::size_t tab = line.find("\t" + name + "=");
  const std::size_t start = at != std::string::npos ? at : tab;
  if (start == std::string::npos) return {};
  const std::size_t from = start + name.size() + 2;
  return line.substr(from, line.find(' ', from) - from);
}

TEST(TwoTowerBuilding, TheGenerationWritesTenStoreysAndTheJointsTowers) {
  kvqtest::TempFolder project;
  kvqtest::WriteBytes(project / "two-towers.building.json", TwoTowersOnPodium().dump(1));
  std::string output;
  ASSERT_EQ(kvqtest::RunCorehost({project.path().string(), "gendata"}, output), 0) << output;
  const std::string fea = kvqtest::ReadBytes(project / "fea.dat");

  // Storey: floor, tower, the storey it stands on.
  std::vector<std::tuple<std::string, std::string, std::string>> storeys;
  for (const std::string& line : FeaSection(fea, "*STORY"))
    storeys.emplace_back(FieldOf(line, "L"), FieldOf(line, "TWR"), FieldOf(line, "BS"));
  const std::vector<std::tuple<std::string, std::string, std::string>> expected = {
      {"1", "1", ""},  {"2", "1", "1"}, {"3", "1", "2"}, {"3", "2", "2"}, {"4", "1", "3"},
      {"4", "2", "4"}, {"5", "1", "5"}, {"5", "2", "6"}, {"6", "1", "7"}, {"6", "2", "8"},
  };
  EXPECT_EQ(storeys, expected) << output;

  // Every node above the ground, the joints and each storey's two master nodes at its centre: the
  // podium's (at x 15 m) in tower 1; above it, tower 1 at x up to 12 m (its masters at 6 m) and
  // tower 2 from 18 m on (its masters at 24 m).
  int nodes = 0;
  for (const std::string& line : FeaSection(fea, "*NODE")) {
    const int floor = std::stoi(FieldOf(line, "L"));
    if (floor == 0) continue;
    ++nodes;
    const double x = std::stod(FieldOf(line, "C"));
    const int expectedTower = floor <= 2 || x <= 12.0 ? 1 : 2;
    EXPECT_EQ(FieldOf(line, "TWR"), std::to_string(expectedTower)) << line;
  }
  EXPECT_EQ(nodes, 2 * (18 + 2) + 4 * (18 + 2 * 2));
}

}  // namespace two_tower_building

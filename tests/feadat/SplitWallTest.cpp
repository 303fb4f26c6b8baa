// A wall of two windows split into panels between them, in the generated model: the beam on the
// wall is cut at the cut, each panel has its window, the piers beside the windows at the wall's
// two ends are found on the panels at those ends, and the pier between the windows on both.
#include "FeaTestSupport.h"

#include "generation/Generation.h"
#include "host/CommandFunc.h"
#include "model/Beam.h"
#include "model/Wall.h"
#include "model/WallBeamRecords.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

class SplitWallTest : public kvqtest::FeaTest {};

// Runs the generation on a building of tests/fixtures/building/lost-input copied into the project.
::testing::AssertionResult GenerateFixture(const fs::path& project, const std::string& name) {
  fs::copy_file(fs::path(KVQ_FIXTURES_DIR) / "building" / "lost-input" / name / (name + ".building.json"),
                project / (name + ".building.json"));
  std::string error;
  if (!kvqhost::OpenBuildingModel(project, error)) return ::testing::AssertionFailure() << error;
  OnCmdGenData();
  return ::testing::AssertionSuccess();
}

// two-windows: windows of 1200 at 1000 and 3800 in the 6000 mm wall under the beam of grid 1, cut
// at 3000; the second window lies 800 into its panel.
TEST_F(SplitWallTest, ThePanelsCarryTheWindowsTheBeamAndThePiersAtTheWallsEnds) {
  ASSERT_TRUE(GenerateFixture(project.path(), "two-windows"));
  const CPDataSS& store = GetAnalysisData();

  // Panel by the x of its start (top i) → wall id; each with its window from its own start.
  std::map<float, const CPWA*> panels;
  for (const auto& [id, wall] : store.walls) panels[store.GetNodeCoord(wall.corners[3]).x] = &wall;
  ASSERT_EQ(panels.size(), 2u);
  ASSERT_TRUE(panels.contains(0.0f) && panels.contains(3000.0f));
  const CPWA& first = *panels.at(0.0f);
  const CPWA& second = *panels.at(3000.0f);
  EXPECT_EQ(first.openingStart, 1000);
  EXPECT_EQ(second.openingStart, 800);
  EXPECT_EQ(store.GetNodeCoord(second.corners[2]).x, 6000.0f);

  // The beam on the wall became one beam per panel top, ending at the cut.
  int beamsOnWall = 0;
  for (const auto& [id, beam] : store.beams) {
    const Point3f i = store.GetNodeCoord(beam.NodeI()), j = store.GetNodeCoord(beam.NodeJ());
    if (i.y != 0.0f || j.y != 0.0f) continue;
    ++beamsOnWall;
    EXPECT_EQ(std::min(i.x, j.x), beamsOnWall == 1 ? 0.0f : 3000.0f);
    EXPECT_EQ(std::max(i.x, j.x), beamsOnWall == 1 ? 3000.0f : 6000.0f);
  }
  EXPECT_EQ(beamsOnWall, 2);

  // The piers beside the windows, in chain order, mm: 1000 before the first window on the first
  // panel; 1000 after the second on the second (3000 - 800 - 1200); between the windows one pier
  // across the cut of 3000 - 1000 - 1200 = 800 after the first panel's window and 800 before the
  // second panel's. Each 200 thick and the storey's 3600 high.
  using kvq::model::WallPiece;
  const std::vector<std::vector<WallPiece>> pieces = {
      {{first.id, 1}}, {{second.id, 2}}, {{first.id, 2}, {second.id, 1}}};
  const std::vector<float> lengths = {1000.0f, 1000.0f, 1600.0f};
  ASSERT_EQ(store.wallColumns.size(), pieces.size());
  std::vector<int32_t> keys;
  for (const auto& [key, pier] : store.wallColumns) {
    const std::size_t k = keys.size();
    keys.push_back(key);
    EXPECT_EQ(pier.wallPieces, pieces[k]) << k;
    EXPECT_EQ(pier.values[0], lengths[k]) << k;
    EXPECT_EQ(pier.values[1], 200.0f) << k;
    EXPECT_EQ(pier.values[2], 3600.0f) << k;
  }
  // Each panel names the pier before its window and the one after it.
  EXPECT_EQ(first.wallColumnKeys, (std::array<int32_t, 2>{keys[0], keys[2]}));
  EXPECT_EQ(second.wallColumnKeys, (std::array<int32_t, 2>{keys[2], keys[1]}));
}

// Walls split off their grid line, on an arc and across a sloping top, as the generated model
// holds them after the adjustment (the positions the mesher and the data file take), mm:
// offset-windows, the wall of two-windows moved 100 to the side, is cut at 3000: the adjustment
// moves the panels' tops onto the offset line y = 100, the cut node with them, over the bottom's cut
// node; arc-windows is cut at 4350 along its 3000π arc of radius 6000 about the origin from
// (6000, 0), 41.5394° round; triangle-windows at 1800, where its top has fallen to
// 3600 × (1 - 1800 / 6000) = 2520. Each second panel's window starts from the cut.
struct CutCase {
  const char* fixture;
  Point3f top, bottom;            // the cut's nodes
  std::array<int16_t, 2> starts;  // of the panels' windows
};

const CutCase kCutCases[] = {
    {"offset-windows", {3000, 100, 3600}, {3000, 100, 0}, {1000, 800}},
    {"arc-windows", {4491.00f, 3978.81f, 3600}, {4491.00f, 3978.81f, 0}, {1500, 1650}},
    {"triangle-windows", {1800, 0, 2520}, {1800, 0, 0}, {600, 600}},
};

class SplitWallCutTest : public kvqtest::FeaTest, public ::testing::WithParamInterface<CutCase> {};

TEST_P(SplitWallCutTest, OffsetArcAndTriangularWallsAreCutAcrossTheirPanels) {
  const CutCase& c = GetParam();
  ASSERT_TRUE(GenerateFixture(project.path(), c.fixture));
  const CPDataSS& store = GetAnalysisData();
  std::vector<const CPWA*> panels;
  for (const auto& [id, wall] : store.walls)
    if (wall.numberOnFloor == 1) panels.push_back(&wall);
  ASSERT_EQ(panels.size(), 2u);
  // The panel at the wall's first end first: its top j is the other's top i.
  if (panels[1]->corners[2] == panels[0]->corners[3]) std::swap(panels[0], panels[1]);
  ASSERT_EQ(panels[0]->corners[2], panels[1]->corners[3]);
  ASSERT_EQ(panels[0]->corners[1], panels[1]->corners[0]);
  for (const auto& [node, expected] : {std::pair{panels[0]->corners[2], c.top}, {panels[0]->corners[1], c.bottom}}) {
    const Point3f at = store.GetNodeCoord(node);
    EXPECT_NEAR(at.x, expected.x, 0.01) << node;
    EXPECT_NEAR(at.y, expected.y, 0.01) << node;
    EXPECT_NEAR(at.z, expected.z, 0.01) << node;
  }
  EXPECT_EQ(panels[0]->openingStart, c.starts[0]);
  EXPECT_EQ(panels[1]->openingStart, c.starts[1]);
}

INSTANTIATE_TEST_SUITE_P(Walls, SplitWallCutTest, ::testing::ValuesIn(kCutCases), [](const auto& info) {
  std::string name = info.param.fixture;
  std::erase(name, '-');
  return name;
});

}  // namespace

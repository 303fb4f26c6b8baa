// A wall of two windows split into panels between them, in the generated model: the beam on the
// wall is cut at the cut, each panel has its window, and the piers beside the windows at the wall's
// two ends are found on the panels at those ends.
#include "FeaTestSupport.h"

#include "generation/Generation.h"
#include "host/CommandFunc.h"
#include "model/Beam.h"
#include "model/Wall.h"
#include "model/WallBeamRecords.h"

#include <algorithm>
#include <filesystem>
#include <map>

namespace fs = std::filesystem;

namespace {

class SplitWallTest : public kvqtest::FeaTest {};

// two-windows: windows of 1200 at 1000 and 3800 in the 6000 mm wall under the beam of grid 1, cut
// at 3000; the second window lies 800 into its panel.
TEST_F(SplitWallTest, ThePanelsCarryTheWindowsTheBeamAndThePiersAtTheWallsEnds) {
  const std::string name = "two-windows";
  fs::copy_file(fs::path(KVQ_FIXTURES_DIR) / "building" / "lost-input" / name / (name + ".building.json"),
                project / (name + ".building.json"));
  std::string error;
  ASSERT_TRUE(kvqhost::OpenBuildingModel(project.path(), error)) << error;
  OnCmdGenData();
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

  // The pier before the first window is on the first panel, the pier after the second window on
  // the second.
  std::map<int, int32_t> pierWall;  // part → wall id
  for (const auto& [key, pier] : store.wallColumns)
    for (const auto& piece : pier.wallPieces) pierWall[piece.pieceCode] = piece.wallId;
  ASSERT_TRUE(pierWall.contains(1) && pierWall.contains(2));
  EXPECT_EQ(pierWall.at(1), first.id);
  EXPECT_EQ(pierWall.at(2), second.id);
}

}  // namespace

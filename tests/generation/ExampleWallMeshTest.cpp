// The in-house wall mesher on the walls of the bundled examples: every meshed wall is covered by
// sound quadrilaterals, and walls that share a grid line share their nodes on it.
#include "GenerationFixture.h"

#include "model/PlateMesh.h"
#include "model/Wall.h"

#include <filesystem>

namespace {

class ExampleWallMesh : public GenerationTest {
 protected:
  void Open(const char* name) {
    const std::filesystem::path example = std::filesystem::path(KVQ_SOURCE_DIR) / "examples" / name;
    const std::string file = std::string(name) + ".building.json";
    for (const auto& entry : std::filesystem::directory_iterator(project.path()))
      if (entry.path().string().ends_with(".building.json")) std::filesystem::remove(entry.path());
    std::filesystem::copy_file(example / file, project / file);
    std::string error;
    ASSERT_TRUE(kvqhost::OpenBuildingModel(project.path(), error)) << error;
  }
};

// The signed area of a face in the wall's plane.
double PlaneArea(const CPSup& mesh, const kvq::model::MeshFace& face) {
  double twice = 0.0;
  for (int k = 0; k < face.pointCount; ++k) {
    const auto& a = mesh.points[static_cast<std::size_t>(face.points[static_cast<std::size_t>(k)] - 1)];
    const auto& b =
        mesh.points[static_cast<std::size_t>(face.points[static_cast<std::size_t>((k + 1) % face.pointCount)] - 1)];
    twice += double(a.x) * b.y - double(b.x) * a.y;
  }
  return twice / 2.0;
}

TEST_F(ExampleWallMesh, EveryWallIsCoveredBySoundQuadrilaterals) {
  for (const char* name : {"frame-2storey", "frame-shear-wall"}) {
    Open(name);
    OnCmdGenData();
    const CPDataSS& store = GetAnalysisData();
    for (const auto& [id, wall] : store.walls) {
      ASSERT_TRUE(wall.mesh) << name << " wall " << id;
      double total = 0.0;
      for (const kvq::model::MeshFace& face : wall.mesh->faces) {
        EXPECT_EQ(face.pointCount, 4) << name << " wall " << id;
        const double area = PlaneArea(*wall.mesh, face);
        EXPECT_GT(area, 0.0) << name << " wall " << id;
        total += area;
        double u = 0.0, v = 0.0;
        for (int k = 0; k < 4; ++k) {
          u += wall.mesh->points[static_cast<std::size_t>(face.points[static_cast<std::size_t>(k)] - 1)].x / 4.0;
          v += wall.mesh->points[static_cast<std::size_t>(face.points[static_cast<std::size_t>(k)] - 1)].y / 4.0;
        }
        EXPECT_FALSE(wall.HasOpening() && u > wall.openingStart && u < wall.openingStart + wall.openingWidth &&
                     v > wall.openingSill && v < wall.openingSill + wall.openingHeight)
            << name << " wall " << id;
      }
      const double opening = wall.HasOpening() ? double(wall.openingWidth) * wall.openingHeight : 0.0;
      const double expected = double(wall.PlanLength()) * WallHeightSpan(wall) - opening;
      EXPECT_LE(total, expected + 1.0) << name << " wall " << id;
      EXPECT_GE(total, expected * 0.999) << name << " wall " << id;
    }
  }
}

// Walls stacked on one grid line (the top of the lower, the bottom of the upper) use the same model
// nodes along it.
TEST_F(ExampleWallMesh, WallsSharingAGridLineShareTheirNodesOnIt) {
  Open("frame-shear-wall");
  OnCmdGenData();
  const CPDataSS& store = GetAnalysisData();
  std::map<int32_t, std::vector<int32_t>> wallsOnLine;
  for (const auto& [id, wall] : store.walls)
    for (int32_t line : wall.boundary) wallsOnLine[line].push_back(id);
  int shared = 0;
  for (const auto& [lineId, walls] : wallsOnLine) {
    if (walls.size() < 2) continue;
    const CPWG* line = store.FindGridLine(lineId);
    ASSERT_NE(line, nullptr);
    std::vector<std::set<int32_t>> onLine;
    for (int32_t id : walls) {
      std::set<int32_t> nodes;
      for (const auto& point : store.walls.Find(id)->mesh->points)
        if (point.nodeId != 0 &&
            (point.nodeId == line->nodeI || point.nodeId == line->nodeJ || store.IsNodeOnGridLine(point.nodeId, *line)))
          nodes.insert(point.nodeId);
      onLine.push_back(nodes);
    }
    for (std::size_t k = 1; k < onLine.size(); ++k) {
      for (int32_t node : onLine[k]) {
        const CPJD* model = store.FindNode(node);
        const bool linked = model != nullptr && model->replacementNode != 0;
        EXPECT_TRUE(onLine[0].count(node) != 0 || linked) << "line " << lineId << " node " << node;
      }
    }
    ++shared;
  }
  EXPECT_GT(shared, 0);
}

}  // namespace

namespace {

// With the outside mesher asked for, the run hands every wall to it through the exchange file; with
// no answer from it the walls stay unmeshed and the run still ends with its data file.
TEST_F(ExampleWallMesh, TheOutsideMesherGetsTheWallsThroughTheExchangeFile) {
  Open("frame-shear-wall");
  kvqSetPvel(628, 1);
  GenerateAnalysisModel(0);
  const std::string input = kvqtest::ReadBytes(project / "KVQMESH.txt");
  const CPDataSS& store = GetAnalysisData();
  EXPECT_NE(input.find("*WALL\r\n1\r\n4\r\n"), std::string::npos) << input.substr(0, 200);
  for (const auto& [id, wall] : store.walls) EXPECT_FALSE(wall.mesh) << id;
  EXPECT_TRUE(std::filesystem::exists(project / "fea.dat"));
}

}  // namespace

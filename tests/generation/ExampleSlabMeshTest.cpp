// The slab mesher on the elastic slabs of the bundled examples: each is covered by sound triangles
// and quadrilaterals, and along a grid line it shares with walls or beams it has exactly the nodes
// the wall meshes have there, and hands its nodes on to the beams.
#include "GenerationFixture.h"

#include "model/Beam.h"
#include "model/PlateMesh.h"
#include "model/Slab.h"
#include "model/Wall.h"

#include <cmath>
#include <filesystem>
#include <set>

namespace {

class ExampleSlabMesh : public GenerationTest {
 protected:
  void OpenExample(const char* name) {
    const std::filesystem::path example = std::filesystem::path(KVQ_SOURCE_DIR) / "examples" / name;
    const std::string file = std::string(name) + ".building.json";
    // The test opens two examples in one project folder, and OpenBuildingModel is given the
    // folder, not a file. Removing the earlier building files leaves the new example as the one
    // model there.
    for (const auto& entry : std::filesystem::directory_iterator(project.path()))
      if (entry.path().string().ends_with(".building.json")) std::filesystem::remove(entry.path());
    std::filesystem::copy_file(example / file, project / file);
    std::string error;
    ASSERT_TRUE(kvqhost::OpenBuildingModel(project.path(), error)) << error;
  }
};

// Shoelace sum over a closed loop of 1-based positions in points: twice the signed area, positive
// when the loop runs counter-clockwise. The unit square (0,0), (1,0), (1,1), (0,1) gives 0 + 1 + 1
// + 0 = 2.
double TwiceArea(const std::vector<kvq::model::MeshPoint>& points, const std::vector<int>& loop) {
  double twice = 0.0;
  for (std::size_t k = 0; k < loop.size(); ++k) {
    const auto& a = points[static_cast<std::size_t>(loop[k] - 1)];
    // The modulo joins the last corner back to the first, which closes the loop.
    const auto& b = points[static_cast<std::size_t>(loop[(k + 1) % loop.size()] - 1)];
    twice += double(a.x) * b.y - double(b.x) * a.y;
  }
  return twice;
}

TEST_F(ExampleSlabMesh, ElasticSlabsAreSoundAndMeetWallsAndBeamsNodeForNode) {
  struct Example {
    const char* name;
    bool beamsTakeSlabNodes;  // parameter 646
  };
  for (const Example& example : {Example{"frame-2storey", false}, Example{"frame-shear-wall", true}}) {
    SCOPED_TRACE(example.name);
    OpenExample(example.name);
    const auto run = GenerateAnalysisModel(kvq::gen::RunOptions{});
    const CPDataSS& store = run->Store();
    // The nodes of the wall meshes on each grid line, gathered over all meshed walls before the
    // slabs are looked at, since a slab's edge is compared with the union of the walls on it.
    std::map<int32_t, std::set<int32_t>> wallNodesOnLine;
    for (const auto& [id, wall] : store.walls) {
      if (!wall.mesh) continue;
      for (int32_t lineId : wall.boundary)
        for (const auto& point : wall.mesh->points)
          if (point.nodeId != 0 && store.IsNodeOnGridLine(point.nodeId, *store.FindGridLine(lineId)))
            wallNodesOnLine[lineId].insert(point.nodeId);
    }
    // Slabs without a mesh and lines without a neighbour are passed over, so these counters show
    // at the end that the checks really ran.
    int meshed = 0, sharedWithWalls = 0, sharedWithBeams = 0;
    for (const auto& [id, slab] : store.slabs) {
      if (!slab.mesh || slab.mesh->faces.empty()) continue;
      ++meshed;
      const auto& points = slab.mesh->points;
      std::vector<int> boundary;
      // The outline is read from the leading points that have a model node, up to the first with
      // nodeId 0. Node ids 7, 8, 9, 0 give the positions 1, 2, 3, counted from 1 as TwiceArea
      // expects.
      for (std::size_t k = 0; k < points.size() && points[k].nodeId != 0; ++k)
        boundary.push_back(static_cast<int>(k) + 1);
      double faces = 0.0;
      for (const auto& face : slab.mesh->faces) {
        // Must stop the test on failure, because the next line copies pointCount entries out of
        // the face.
        ASSERT_TRUE(face.pointCount == 3 || face.pointCount == 4) << "slab " << id;
        const std::vector<int> loop(face.points.begin(), face.points.begin() + face.pointCount);
        EXPECT_GT(TwiceArea(points, loop), 0.0) << "slab " << id;
        faces += TwiceArea(points, loop);
      }
      // The outline may run either way round, hence the absolute value; the faces have to be
      // counter-clockwise.
      const double outline = std::fabs(TwiceArea(points, boundary));
      // A gap between faces lowers their sum and an overlap raises it. Both sides are doubled
      // areas, so the factor 2 cancels, and the tolerance is a millionth of the outline.
      EXPECT_NEAR(faces, outline, outline * 1e-6) << "slab " << id;
      for (int32_t lineId : slab.boundary) {
        const CPWG& line = *store.FindGridLine(lineId);
        std::set<int32_t> onLine;
        for (int k : boundary) {
          const int32_t node = points[static_cast<std::size_t>(k - 1)].nodeId;
          if (store.IsNodeOnGridLine(node, line)) onLine.insert(node);
        }
        if (auto walls = wallNodesOnLine.find(lineId); walls != wallNodesOnLine.end()) {
          // Set equality works both ways: a slab node the walls lack fails, and so does a wall
          // node the slab lacks.
          EXPECT_EQ(onLine, walls->second) << "slab " << id << " line " << lineId;
          ++sharedWithWalls;
        }
        // The stair slabs' pass hands its nodes only to the beams the generation made.
        const CPBE* beam = store.beams.Find(lineId);
        // The one pairing left out is a slab without a host entity on a beam that has one.
        if (example.beamsTakeSlabNodes && beam != nullptr && (!slab.HasNoHostEntity() || beam->HasNoHostEntity())) {
          const auto handed = run->Handoff().memberDivisionNodes.find(lineId);
          ASSERT_NE(handed, run->Handoff().memberDivisionNodes.end()) << "slab " << id << " line " << lineId;
          // Compared as sets, so the order in which the nodes were handed over and any repeats do
          // not matter.
          EXPECT_EQ(std::set<int32_t>(handed->second.begin(), handed->second.end()), onLine)
              << "slab " << id << " line " << lineId;
          ++sharedWithBeams;
        }
      }
    }
    EXPECT_GT(meshed, 0);
    // The first example need only have meshed slabs; shared lines are demanded of the one whose
    // beams take slab nodes.
    if (example.beamsTakeSlabNodes) {
      EXPECT_GT(sharedWithWalls, 0);
      EXPECT_GT(sharedWithBeams, 0);
    }
  }
}

}  // namespace

// The slab mesher: division nodes of the boundary lines (the stretch rule, nodes that wall meshing
// left, a stair slab's own size), the boundary polygon of the mesh, the inner mesh (only triangles
// and quadrilaterals, none inverted, the slab's area) and the slabs it refuses.
#include "TempFolder.h"
#include "WallStepsFixture.h"
#include "building/Parameters.h"
#include "core/Utf8.h"
#include "generation/meshing/MeshingSteps.h"
#include "generation/meshing/SlabMesher.h"
#include "model/Slab.h"
#include "win/CodePage.h"

#include <cmath>
#include <string>

using namespace calcinfotest;

namespace {

// Builds slabs by hand in the fixture's store, meshes them and checks the points, faces and
// warnings that result. A test sets the mesh size, adds slabs with Slab, may seed a line's node
// list, then runs MeshElasticSlabs and, for stairs, MeshStairSlabs. Results are read back from the
// slab itself, so the references Slab returns must stay valid across the meshing call. A mesh
// holds its boundary points first, each with a store node id, and then inner points with id 0;
// several checks index the first 40 points on the strength of that order.
class SlabMesherTest : public WallStepsTest {
 protected:
  void SetUp() override {
    Install(1);
    // Parameter 637 is the floor slabs' mesh size in metres: 0.5 gives the 500 mm stretches
    // counted in the tests. It has to be set before the meshing call; a test may overwrite it.
    kvqSetPvel(637, 0.5f);
  }
  // A horizontal slab at height 3000 over the corners (x, y), its boundary lines numbered from
  // firstLine; the host room behind it makes it a floor slab (a stair slab has none).
  CPSB& Slab(int32_t id, const std::vector<std::pair<float, float>>& corners, int32_t firstNode, int32_t firstLine,
             bool hostRoom = true) {
    CPSB& slab = store.slabs.FindOrInsert(id);
    slab.id = id;
    slab.floor = 1;
    // Every hosted slab gets number 1 whatever its id, which is why the refusal warning calls slab
    // 1000002 number 1.
    slab.numberOnFloor = hostRoom ? 1 : -1;
    slab.hostEntityId = hostRoom ? 77 : 0;
    slab.slabKind = 2;
    slab.thickness = 120;
    for (std::size_t k = 0; k < corners.size(); ++k)
      Node(firstNode + static_cast<int32_t>(k), corners[k].first, corners[k].second, 3000);
    // The modulo closes the outline: with four corners the last line runs from firstNode + 3 back
    // to firstNode. A slab uses up as many node and line numbers as it has corners, so a second
    // four-cornered slab starts at 5 and a third at 9.
    for (std::size_t k = 0; k < corners.size(); ++k)
      slab.boundary.push_back(Line(firstLine + static_cast<int32_t>(k), firstNode + static_cast<int32_t>(k),
                                   firstNode + static_cast<int32_t>((k + 1) % corners.size())));
    return slab;
  }
  void SetKey(const wchar_t* key, const wchar_t* value) {
    const std::wstring text = std::wstring(L"[Vorn]\r\n") + key + L"=" + value + L"\r\n";
    kvqtest::WriteBytes(project.path() / "dsnctrl.ini", kvq::WideToAnsi(text));
  }
  // Shoelace sum over the corners, halved: positive for a counter-clockwise face, negative for a
  // clockwise one. It uses x and y alone, so it gives the plan area. Corners are numbered from 1,
  // hence the subtraction.
  double FaceArea(const CPSup& mesh, const kvq::model::MeshFace& face) const {
    double sum = 0;
    for (int k = 0; k < face.pointCount; ++k) {
      const auto& a = mesh.points[static_cast<std::size_t>(face.points[static_cast<std::size_t>(k)] - 1)];
      const auto& b =
          mesh.points[static_cast<std::size_t>(face.points[static_cast<std::size_t>((k + 1) % face.pointCount)] - 1)];
      // The cast comes before the multiplication: a product such as 25500 × 55000 is about 1.4e9,
      // more than a float's 24-bit mantissa holds exactly.
      sum += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return sum / 2;
  }
  // Only triangles and quadrilaterals, all counter-clockwise (none inverted), covering area.
  void ExpectSoundFaces(const CPSup& mesh, double area) const {
    // A failed ASSERT leaves this helper only; the calling test carries on.
    ASSERT_FALSE(mesh.faces.empty());
    double total = 0;
    for (const auto& face : mesh.faces) {
      ASSERT_TRUE(face.pointCount == 3 || face.pointCount == 4);
      for (int k = 0; k < face.pointCount; ++k) {
        // The range is checked before FaceArea, which would index outside the points on a 0 or on
        // a number past the end.
        ASSERT_GE(face.points[static_cast<std::size_t>(k)], 1);
        ASSERT_LE(face.points[static_cast<std::size_t>(k)], static_cast<int>(mesh.points.size()));
      }
      const double a = FaceArea(mesh, face);
      EXPECT_GT(a, 0.0) << "a face runs clockwise: inverted";
      total += a;
    }
    // The tolerance is relative: an area of 24e6 may be off by 240. The total catches a gap or an
    // overlap that no single face shows.
    EXPECT_NEAR(total, area, area * 1e-5);
  }
  // The node ids of the mesh points that carry one, in mesh order.
  static std::vector<int32_t> BoundaryNodes(const CPSup& mesh) {
    std::vector<int32_t> nodes;
    for (const auto& point : mesh.points)
      if (point.nodeId != 0) nodes.push_back(point.nodeId);
    return nodes;
  }
};

TEST_F(SlabMesherTest, AnElasticSlabIsBoundedByItsDivisionNodesAndFilledWithSoundFaces) {
  const CPSB& slab = Slab(FloorId(1, 1), {{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}}, FloorId(1, 1), FloorId(1, 1));
  kvq::gen::GridLineNodeLists lists;
  MeshElasticSlabs(store, lists, false);
  ASSERT_TRUE(slab.mesh);
  const CPSup& mesh = *slab.mesh;
  // 6000 / 500 gives 12 stretches, 4000 / 500 gives 8: 11 + 7 + 11 + 7 division nodes and 4 corners.
  const std::vector<int32_t> boundary = BoundaryNodes(mesh);
  ASSERT_EQ(boundary.size(), 40u);
  int onEdges = 0;
  // BoundaryNodes skips points without a node, so index k fits mesh.points[k] only if the boundary
  // points come first; the check below that points from 40 on have id 0 settles that.
  for (std::size_t k = 0; k < boundary.size(); ++k) {
    const Point3f p = store.GetNodeCoord(boundary[k]);
    const auto& point = mesh.points[k];
    EXPECT_EQ(point.x, p.x);  // a horizontal slab along x keeps its plan coordinates
    EXPECT_EQ(point.y, p.y);
    EXPECT_NEAR(p.x, 500.0f * std::round(p.x / 500.0f), 0.01f) << "node " << boundary[k];
    EXPECT_NEAR(p.y, 500.0f * std::round(p.y / 500.0f), 0.01f) << "node " << boundary[k];
    // The whole || chain is evaluated before +=, so a corner, which lies on two edges, still
    // counts once.
    onEdges += p.x == 0 || p.x == 6000 || p.y == 0 || p.y == 4000;
  }
  EXPECT_EQ(onEdges, 40);
  for (std::size_t k = 40; k < mesh.points.size(); ++k) EXPECT_EQ(mesh.points[k].nodeId, 0);
  ExpectSoundFaces(mesh, 24e6);
  EXPECT_EQ(store.nodes.size(), 40u) << "the division nodes joined the store";
  // 0 goes with points in plan coordinates; the warped slab, whose points lie in space, gets 1.
  EXPECT_EQ(slab.globalPoints, 0);
}

TEST_F(SlabMesherTest, StretchCountsRoundUpFromSixTenths) {
  // Sides of 1200 (2.4 + 0.6001 → 3 stretches) and 1199 (2.398 + 0.6001 → 2).
  const CPSB& slab = Slab(FloorId(1, 1), {{0, 0}, {1200, 0}, {1200, 1199}, {0, 1199}}, FloorId(1, 1), FloorId(1, 1));
  kvq::gen::GridLineNodeLists lists;
  MeshElasticSlabs(store, lists, false);
  ASSERT_TRUE(slab.mesh);
  // A side of n stretches adds n - 1 nodes between its corners: 2 for three stretches and 1 for
  // two, so 10 with the corners.
  EXPECT_EQ(BoundaryNodes(*slab.mesh).size(), 4u + 2 + 1 + 2 + 1);
  ExpectSoundFaces(*slab.mesh, 1200.0 * 1199);
}

TEST_F(SlabMesherTest, NodesThatWallMeshingLeftOnALineAreItsDivisions) {
  const CPSB& slab = Slab(FloorId(1, 1), {{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}}, FloorId(1, 1), FloorId(1, 1));
  kvq::gen::GridLineNodeLists lists;
  // The nodes are listed against the line's direction, 4000 before 1500, so the mesher has to
  // order them along the line; taken as listed, the boundary would double back.
  lists[FloorId(1, 1)] = {Node(FloorId(1, 20), 4000, 0, 3000), Node(FloorId(1, 21), 1500, 0, 3000)};
  MeshElasticSlabs(store, lists, false);
  ASSERT_TRUE(slab.mesh);
  // Divided at 500, this side would have 13 nodes. The listed nodes replace that division and are
  // not added to it.
  int onBottom = 0;
  for (int32_t node : BoundaryNodes(*slab.mesh)) onBottom += store.GetNodeCoord(node).y == 0.0f;
  EXPECT_EQ(onBottom, 4) << "the two corners and the wall's two nodes, nothing else";
  ExpectSoundFaces(*slab.mesh, 24e6);
}

TEST_F(SlabMesherTest, TooManyBoundaryPointsLeaveTheSlabUnmeshedWithAWarning) {
  // 25000 square: 4 × 50 = 200 points are meshed; 25500 × 25000: 51 + 50 + 51 + 50 = 202 are not.
  const CPSB& meshed =
      Slab(FloorId(1, 1), {{0, 0}, {25000, 0}, {25000, 25000}, {0, 25000}}, FloorId(1, 1), FloorId(1, 1));
  const CPSB& refused =
      Slab(FloorId(1, 2), {{0, 30000}, {25500, 30000}, {25500, 55000}, {0, 55000}}, FloorId(1, 5), FloorId(1, 5));
  kvq::gen::GridLineNodeLists lists;
  MeshElasticSlabs(store, lists, false);
  ASSERT_TRUE(meshed.mesh);
  EXPECT_EQ(BoundaryNodes(*meshed.mesh).size(), 200u);
  ExpectSoundFaces(*meshed.mesh, 625e6);
  EXPECT_FALSE(refused.mesh);
  // One warning in all: the slab with exactly 200 points gives none, and refusing its neighbour
  // does not cost it its mesh.
  ASSERT_EQ(log.warnings.size(), 1u);
  EXPECT_NE(log.warnings[0].find(L"弹性板出口节点过多忽略(1000002:1层1号"), std::wstring::npos) << log.warnings[0];
}

TEST_F(SlabMesherTest, AStairSlabTakesItsOwnSizeFromTheKeyAndItsOwnNodes) {
  // The key is in metres, like parameter 637, which stays at 0.5 for the floor slab.
  SetKey(L"楼梯板网格细分尺度(m)", L"1");
  const CPSB& floorSlab =
      Slab(FloorId(1, 1), {{0, 0}, {4000, 0}, {4000, 3000}, {0, 3000}}, FloorId(1, 1), FloorId(1, 1));
  const CPSB& stair =
      Slab(FloorId(1, 2), {{0, 3000}, {4000, 3000}, {4000, 6000}, {0, 6000}}, FloorId(1, 5), FloorId(1, 5), false);
  kvq::gen::GridLineNodeLists lists;
  MeshElasticSlabs(store, lists, false);
  ASSERT_TRUE(floorSlab.mesh);
  EXPECT_FALSE(stair.mesh) << "the floor pass leaves stair slabs alone";
  // 4000 / 500 and 3000 / 500 give 8 + 6 + 8 + 6 stretches, and a closed boundary has as many
  // nodes as stretches. The stair key has no effect here.
  EXPECT_EQ(BoundaryNodes(*floorSlab.mesh).size(), 28u);
  MeshStairSlabs(store, lists);
  ASSERT_TRUE(stair.mesh);
  // At 1000: 4 + 3 + 4 + 3 stretches.
  EXPECT_EQ(BoundaryNodes(*stair.mesh).size(), 14u);
  ExpectSoundFaces(*stair.mesh, 12e6);
  EXPECT_TRUE(lists.empty()) << "divisions join the pipeline's lists only on request";
}

TEST_F(SlabMesherTest, ACounterClockwiseBoundaryIsReversedAndATinyTriangleGetsNoFaces) {
  const CPSB& slab = Slab(FloorId(1, 1), {{0, 0}, {0, 4000}, {6000, 4000}, {6000, 0}}, FloorId(1, 1), FloorId(1, 1));
  const CPSB& tiny = Slab(FloorId(1, 2), {{10000, 0}, {10100, 0}, {10000, 100}}, FloorId(1, 5), FloorId(1, 5));
  kvq::gen::GridLineNodeLists lists;
  MeshElasticSlabs(store, lists, false);
  ASSERT_TRUE(slab.mesh);
  double area = 0;
  const auto& points = slab.mesh->points;
  // Wrapping at 40 closes the boundary without drawing in the inner points behind it. The sum is
  // twice the signed area, of which only the sign matters.
  for (std::size_t k = 0; k < 40; ++k) {
    const auto& a = points[k];
    const auto& b = points[(k + 1) % 40];
    area += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
  }
  EXPECT_LT(area, 0.0) << "the boundary runs clockwise";
  ExpectSoundFaces(*slab.mesh, 24e6);
  ASSERT_TRUE(tiny.mesh);
  // A leg gives 100 / 500 + 0.6001 = 0.8001, less than one stretch, so no division node is added.
  // The mesh exists but has no faces, which readers of a mesh must allow for.
  EXPECT_EQ(tiny.mesh->points.size(), 3u);
  EXPECT_TRUE(tiny.mesh->faces.empty());
}

TEST_F(SlabMesherTest, AWarpedSlabIsMeshedInSpace) {
  CPSB& slab = Slab(FloorId(1, 1), {{0, 0}, {4000, 0}, {4000, 4000}, {0, 4000}}, FloorId(1, 1), FloorId(1, 1));
  slab.slabKind = 1;
  store.nodes.at(FloorId(1, 3)).z = 3000 + 1000;  // one corner 1000 up: 250 out of any corner plane
  kvq::gen::GridLineNodeLists lists;
  MeshElasticSlabs(store, lists, false);
  ASSERT_TRUE(slab.mesh);
  // The mesher writes to the slab as well as to its mesh: the kind goes from 1 to 4.
  EXPECT_EQ(slab.slabKind, 4);
  EXPECT_EQ(slab.globalPoints, 1);
  // Boundary points carry the height of their store node, which shows that they are global
  // coordinates and not plan ones.
  for (const auto& point : slab.mesh->points) {
    if (point.nodeId != 0) {
      EXPECT_EQ(point.z, store.GetNodeCoord(point.nodeId).z);
    }
  }
  for (const auto& face : slab.mesh->faces) EXPECT_TRUE(face.pointCount == 3 || face.pointCount == 4);
  EXPECT_GT(slab.mesh->points.size(), 16u);
}

TEST_F(SlabMesherTest, ANonPositiveMeshSizeIsReportedAndMeshesNothing) {
  // Overrides the 0.5 from SetUp; the warning quotes both this value and the parameter number.
  kvqSetPvel(637, 0.0f);
  const CPSB& slab = Slab(FloorId(1, 1), {{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}}, FloorId(1, 1), FloorId(1, 1));
  kvq::gen::GridLineNodeLists lists;
  MeshElasticSlabs(store, lists, false);
  EXPECT_FALSE(slab.mesh);
  ASSERT_EQ(log.warnings.size(), 1u);
  EXPECT_NE(log.warnings[0].find(L"弹性板网格尺寸无效(0，分析参数637),弹性板未剖分"), std::wstring::npos)
      << kvq::WideToUtf8(log.warnings[0]);
}

}  // namespace

TEST_F(SlabMesherTest, ASlabOfAnOutlineMeshedBeforeTakesThatMeshAndAMovedOutlineGetsItsOwn) {
  const std::vector<std::pair<float, float>> outline{{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}};
  const CPSB& first = Slab(FloorId(1, 1), outline, FloorId(1, 1), FloorId(1, 1));
  // The same outline one storey up (its plan points are those of the first), and moved along x.
  const CPSB& above = Slab(FloorId(1, 2), outline, FloorId(1, 5), FloorId(1, 5));
  // The bound is exclusive: nodes 5 to 8, the four corners of the second slab, are raised.
  for (int32_t node = FloorId(1, 5); node < FloorId(1, 9); ++node) store.nodes.at(node).z = 6000;
  const CPSB& moved = Slab(FloorId(1, 3), {{20000, 0}, {26000, 0}, {26000, 4000}, {20000, 4000}}, FloorId(1, 9),
                           FloorId(1, 9));
  kvq::gen::GridLineNodeLists lists;
  MeshElasticSlabs(store, lists, false);
  ASSERT_TRUE(first.mesh && above.mesh && moved.mesh);
  const CPSup& a = *first.mesh;
  const CPSup& b = *above.mesh;
  ASSERT_EQ(a.points.size(), b.points.size());
  // Also guards the loops to 40 below, which index the points directly.
  ASSERT_GT(a.points.size(), 40u) << "inner points after the 40 boundary points";
  for (std::size_t k = 0; k < a.points.size(); ++k) {
    EXPECT_EQ(a.points[k].x, b.points[k].x) << k;
    EXPECT_EQ(a.points[k].y, b.points[k].y) << k;
    EXPECT_EQ(b.points[k].nodeId == 0, k >= 40) << "boundary points keep their own nodes, inner ones none: " << k;
  }
  // Height 6000 tells the second slab's own nodes from those of the first at 3000, which the equal
  // plan coordinates could not.
  for (std::size_t k = 0; k < 40; ++k) EXPECT_EQ(store.GetNodeCoord(b.points[k].nodeId).z, 6000.0f) << k;
  ASSERT_EQ(a.faces.size(), b.faces.size());
  for (std::size_t k = 0; k < a.faces.size(); ++k) {
    EXPECT_EQ(a.faces[k].pointCount, b.faces[k].pointCount) << k;
    EXPECT_EQ(a.faces[k].points, b.faces[k].points) << k;
  }
  // Inner points copied from the first slab without a shift would lie between 0 and 6000 and fail
  // here.
  for (std::size_t k = 40; k < moved.mesh->points.size(); ++k) {
    EXPECT_GT(moved.mesh->points[k].x, 20000.0f) << k;
    EXPECT_LT(moved.mesh->points[k].x, 26000.0f) << k;
  }
  ExpectSoundFaces(*moved.mesh, 24e6);
}

// Wall panels meshed as plane polygons: an inclined panel's edge nodes (its own divisions, or a
// neighbour's nodes on a shared grid line), the clockwise boundary, and panels with a door or a
// window whose faces leave the opening empty and whose opening corners are recorded.
#include "WallStepsFixture.h"
#include "building/Parameters.h"
#include "generation/meshing/VornMesh.h"
#include "model/Wall.h"

#include <algorithm>
#include <cmath>

using namespace calcinfotest;

namespace {

class PolygonWallsTest : public WallStepsTest {
 protected:
  void SetUp() override {
    Install(1);
    kvqSetPvel(605, 1.0f);  // mesh size 1000
  }
  // A 3000 long, 3000 high panel whose top leans 500 off its bottom (lines: bottom, end side, top,
  // start side); drift 0 makes it an upright panel.
  CPWA& Panel(int32_t id, float drift, float length = 3000) {
    Node(FloorId(1, 1), 0, 0, 0);
    Node(FloorId(1, 2), length, 0, 0);
    Node(FloorId(1, 3), length, drift, 3000);
    Node(FloorId(1, 4), 0, drift, 3000);
    CPWA& wall =
        Wall(id, {FloorId(1, 1), FloorId(1, 2), FloorId(1, 3), FloorId(1, 4)},
             {Line(FloorId(1, 11), FloorId(1, 1), FloorId(1, 2)), Line(FloorId(1, 12), FloorId(1, 2), FloorId(1, 3)),
              Line(FloorId(1, 13), FloorId(1, 4), FloorId(1, 3)), Line(FloorId(1, 14), FloorId(1, 1), FloorId(1, 4))});
    wall.offset = static_cast<int32_t>(drift);
    return wall;
  }
  static double FaceArea(const CPSup& mesh, const kvq::model::MeshFace& face) {
    double sum = 0;
    for (int k = 0; k < face.pointCount; ++k) {
      const auto& a = mesh.points[static_cast<std::size_t>(face.points[static_cast<std::size_t>(k)] - 1)];
      const auto& b =
          mesh.points[static_cast<std::size_t>(face.points[static_cast<std::size_t>((k + 1) % face.pointCount)] - 1)];
      sum += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return sum / 2;
  }
  // Triangles and quadrilaterals, counter-clockwise as the level-topped walls' faces, covering area.
  static void ExpectSoundFaces(const CPSup& mesh, double area) {
    ASSERT_FALSE(mesh.faces.empty());
    double total = 0;
    for (const auto& face : mesh.faces) {
      ASSERT_TRUE(face.pointCount == 3 || face.pointCount == 4);
      const double a = FaceArea(mesh, face);
      EXPECT_GT(a, 0.0) << "a face runs clockwise: inverted";
      total += a;
    }
    EXPECT_NEAR(total, area, area * 1e-5);
  }
};

TEST_F(PolygonWallsTest, AnInclinedPanelDividesItsOwnLinesWhenNoNeighbourGivesNodes) {
  CPWA& wall = Panel(FloorId(1, 1), 500);
  CPVornMesh mesher(&store);
  mesher.MeshInclinedWall(wall);
  ASSERT_TRUE(wall.mesh);
  // Sides of √(3000² + 500²) = 3041: ⌊3.04 + 0.7001⌋ + 1 = 4 stretches; top and bottom of 3000: 3.
  EXPECT_EQ(mesher.m_mapWGMeshJD.at(FloorId(1, 12)).nodes.size(), 5u);
  EXPECT_EQ(mesher.m_mapWGMeshJD.at(FloorId(1, 14)).nodes.size(), 5u);
  EXPECT_EQ(mesher.m_mapWGMeshJD.at(FloorId(1, 13)).nodes.size(), 4u);
  EXPECT_EQ(mesher.m_mapWGMeshJD.at(FloorId(1, 11)).nodes.size(), 4u);
  EXPECT_EQ(mesher.m_mapWallJD.at(wall.id).size(), 4u);
  std::size_t boundary = 0;
  double area = 0;
  const auto& points = wall.mesh->points;
  while (boundary < points.size() && points[boundary].nodeId != 0) ++boundary;
  ASSERT_EQ(boundary, 14u);
  for (std::size_t k = 0; k < boundary; ++k)
    area += static_cast<double>(points[k].x) * points[(k + 1) % boundary].y -
            static_cast<double>(points[(k + 1) % boundary].x) * points[k].y;
  EXPECT_LT(area, 0.0) << "the boundary runs clockwise";
  ExpectSoundFaces(*wall.mesh, 3000.0 * std::hypot(3000.0, 500.0));
  EXPECT_TRUE(log.warnings.empty());
}

TEST_F(PolygonWallsTest, ANeighboursNodesAreTakenUnlessItsOpeningTouchesTheSharedEdge) {
  struct Case {
    const char* name;
    int16_t neighbourOpeningStart;  // the neighbour's start side lies on the shared line
    std::size_t sideNodes;
  };
  for (const Case& c : {Case{"plain neighbour", 500, 3u}, Case{"door at the shared edge", 0, 5u}}) {
    SCOPED_TRACE(c.name);
    CPWA& wall = Panel(FloorId(1, 1), 500);
    CPWA& neighbour = Wall(FloorId(1, 2), {FloorId(1, 1), FloorId(1, 1), FloorId(1, 4), FloorId(1, 4)}, {});
    neighbour.openingStart = c.neighbourOpeningStart;
    neighbour.openingSill = 0;
    neighbour.openingWidth = 900;
    neighbour.openingHeight = 2100;
    CPVornMesh mesher(&store);
    // The neighbour left three nodes on the shared start side: its two ends and one halfway.
    for (const Point3f& p : {Point3f{0, 0, 0}, Point3f{0, 250, 1500}, Point3f{0, 500, 3000}}) {
      CPVornMesh::SMeshOutJD candidate;
      candidate.x = p.x;
      candidate.y = p.y;
      candidate.z = p.z;
      const int32_t number = mesher.AddMeshJD(candidate);
      (*mesher.m_mapMeshJD.at(number).spWallType)[neighbour.id] = CPVornMesh::JD_EDGE;
      mesher.m_mapWGMeshJD[FloorId(1, 14)].walls.insert({neighbour.id, CPVornMesh::kStartSide});
      mesher.m_mapWGMeshJD[FloorId(1, 14)].nodes.insert(number);
    }
    mesher.MeshInclinedWall(wall);
    ASSERT_TRUE(wall.mesh);
    EXPECT_EQ(mesher.m_mapWallJD.at(wall.id).at(CPVornMesh::kStartSide).vJD.size(), c.sideNodes);
    ExpectSoundFaces(*wall.mesh, 3000.0 * std::hypot(3000.0, 500.0));
  }
}

TEST_F(PolygonWallsTest, AnOpeningIsLeftEmptyAndItsCornersAreRecorded) {
  struct Case {
    const char* name;
    int16_t sill;
    int16_t height;
  };
  for (const Case& c : {Case{"door: one notched loop", 0, 2100}, Case{"window: two loops", 900, 1200}}) {
    SCOPED_TRACE(c.name);
    CPWA& wall = Panel(FloorId(1, 1), 0, 6000);
    wall.openingStart = 2000;
    wall.openingSill = c.sill;
    wall.openingWidth = 1000;
    wall.openingHeight = c.height;
    CPVornMesh mesher(&store);
    mesher.MeshWallPolygon(wall);
    ASSERT_TRUE(wall.mesh);
    const CPSup& mesh = *wall.mesh;
    ExpectSoundFaces(mesh, 18e6 - 1000.0 * c.height);
    for (const auto& face : mesh.faces) {
      double u = 0, v = 0;
      for (int k = 0; k < face.pointCount; ++k) {
        u += mesh.points[static_cast<std::size_t>(face.points[static_cast<std::size_t>(k)] - 1)].x / face.pointCount;
        v += mesh.points[static_cast<std::size_t>(face.points[static_cast<std::size_t>(k)] - 1)].y / face.pointCount;
      }
      EXPECT_FALSE(u > 2000 && u < 3000 && v > c.sill && v < c.sill + c.height) << "a face in the opening";
    }
    // Bottom-left, bottom-right, top-left, top-right.
    const float corners[4][2] = {{2000, float(c.sill)},
                                 {3000, float(c.sill)},
                                 {2000, float(c.sill + c.height)},
                                 {3000, float(c.sill + c.height)}};
    for (int k = 0; k < 4; ++k) {
      const int32_t at = mesh.openingCorners[static_cast<std::size_t>(k)];
      ASSERT_GE(at, 1);
      EXPECT_NEAR(mesh.points[static_cast<std::size_t>(at - 1)].x, corners[k][0], 50.0f);
      EXPECT_NEAR(mesh.points[static_cast<std::size_t>(at - 1)].y, corners[k][1], 50.0f);
    }
    // Points on the panel's outline are edge nodes; the others are not.
    for (const auto& point : mesh.points) {
      const bool onOutline = point.x < 1 || point.x > 5999 || point.y < 1 || point.y > 2999;
      if (onOutline) {
        EXPECT_NE(point.nodeId, 0) << point.x << ", " << point.y;
      }
    }
    EXPECT_EQ(mesher.m_mapWallJD.at(wall.id).size(), 4u);
  }
}

}  // namespace

namespace {

class TopSlopedWallTest : public PolygonWallsTest {
 protected:
  // An upright wall 6000 long whose start side is 3000 high and whose end side is endHeight.
  CPWA& SlopedWall(float endHeight) {
    Node(FloorId(1, 1), 0, 0, 0);
    Node(FloorId(1, 2), 6000, 0, 0);
    Node(FloorId(1, 3), 6000, 0, endHeight);
    Node(FloorId(1, 4), 0, 0, 3000);
    return Wall(
        FloorId(1, 1), {FloorId(1, 1), FloorId(1, 2), FloorId(1, 3), FloorId(1, 4)},
        {Line(FloorId(1, 11), FloorId(1, 1), FloorId(1, 2)), Line(FloorId(1, 12), FloorId(1, 2), FloorId(1, 3)),
         Line(FloorId(1, 13), FloorId(1, 4), FloorId(1, 3)), Line(FloorId(1, 14), FloorId(1, 1), FloorId(1, 4))});
  }
  std::vector<float> EdgeHeights(const CPVornMesh& mesher, int32_t wallId, int32_t code) const {
    std::vector<float> heights;
    for (int32_t number : mesher.m_mapWallJD.at(wallId).at(code).vJD)
      heights.push_back(mesher.m_mapMeshJD.at(number).z);
    return heights;
  }
};

TEST_F(TopSlopedWallTest, RowsAndColumnsOfAStronglySlopedTopMakeItsElements) {
  CPWA& wall = SlopedWall(4500);
  CPVornMesh mesher(&store);
  mesher.MeshTopSlopedWall(wall);
  ASSERT_TRUE(wall.mesh);
  // The top: 6 stretches; the bottom no more; the lower side 3; the taller side rows at 1000, 2000
  // and the knee 3000, then one at the top node nearest to 3750.
  EXPECT_EQ(EdgeHeights(mesher, wall.id, CPVornMesh::kTopEdge),
            (std::vector<float>{3000, 3250, 3500, 3750, 4000, 4250, 4500}));
  EXPECT_EQ(EdgeHeights(mesher, wall.id, CPVornMesh::kBottomEdge).size(), 7u);
  EXPECT_EQ(EdgeHeights(mesher, wall.id, CPVornMesh::kStartSide), (std::vector<float>{0, 1000, 2000, 3000}));
  EXPECT_EQ(EdgeHeights(mesher, wall.id, CPVornMesh::kEndSide), (std::vector<float>{0, 1000, 2000, 3000, 3750, 4500}));
  int triangles = 0;
  for (const auto& face : wall.mesh->faces) triangles += face.pointCount == 3;
  EXPECT_EQ(wall.mesh->faces.size(), 27u);
  EXPECT_EQ(triangles, 2);  // beside top-i, and under the top beside the row at 3750
  ExpectSoundFaces(*wall.mesh, 6000.0 * 3000 + 6000.0 * 1500 / 2);
}

TEST_F(TopSlopedWallTest, ATopDifferenceUpToTheKeyGoesToThePolygonMesher) {
  for (const auto& [endHeight, polygon] : {std::pair{3300.0f, true}, std::pair{3301.0f, false}}) {
    SCOPED_TRACE(endHeight);
    CPWA& wall = SlopedWall(endHeight);
    CPVornMesh mesher(&store);
    mesher.MeshTopSlopedWall(wall);
    ASSERT_TRUE(wall.mesh);
    ASSERT_FALSE(wall.mesh->points.empty());
    // The polygon mesher's points start at bottom-i, the sloped-top mesher's at top-i.
    EXPECT_EQ(wall.mesh->points.front().y, polygon ? 0.0f : 3000.0f);
    ExpectSoundFaces(*wall.mesh, 6000.0 * 3000 + 6000.0 * (endHeight - 3000) / 2);
  }
}

TEST_F(TopSlopedWallTest, AnOpeningIsCutOutOfTheGridAndTheRestIsCovered) {
  struct Case {
    const char* name;
    int16_t sill;
    int16_t height;
  };
  for (const Case& c : {Case{"door", 0, 2100}, Case{"window", 900, 1200}}) {
    SCOPED_TRACE(c.name);
    CPWA& wall = SlopedWall(4500);
    wall.openingStart = 2000;
    wall.openingSill = c.sill;
    wall.openingWidth = 1000;
    wall.openingHeight = c.height;
    CPVornMesh mesher(&store);
    mesher.MeshTopSlopedWall(wall);
    ASSERT_TRUE(wall.mesh);
    const CPSup& mesh = *wall.mesh;
    double total = 0;
    for (const auto& face : mesh.faces) {
      ASSERT_TRUE(face.pointCount == 3 || face.pointCount == 4);
      const double a = FaceArea(mesh, face);
      EXPECT_GT(a, 0.0);
      total += a;
      double u = 0, v = 0;
      for (int k = 0; k < face.pointCount; ++k) {
        u += mesh.points[static_cast<std::size_t>(face.points[static_cast<std::size_t>(k)] - 1)].x / face.pointCount;
        v += mesh.points[static_cast<std::size_t>(face.points[static_cast<std::size_t>(k)] - 1)].y / face.pointCount;
      }
      EXPECT_FALSE(u > 2000 && u < 3000 && v > c.sill && v < c.sill + c.height) << "a face in the opening";
    }
    for (const auto& point : mesh.points)
      EXPECT_FALSE(point.x > 2080 && point.x < 2920 && point.y > c.sill + 80 && point.y < c.sill + c.height - 80);
    EXPECT_NEAR(total, 22.5e6 - 1000.0 * c.height, 1.0) << "the faces cover the wall less the opening";
    // The bottom keeps its nodes beside a door: the corners, the door's jambs and one under each
    // top node that stands clear of them.
    std::vector<float> bottom;
    for (const auto& point : mesh.points)
      if (point.y == 0.0f) bottom.push_back(point.x);
    std::sort(bottom.begin(), bottom.end());
    EXPECT_EQ(bottom, (std::vector<float>{0, 1000, 2000, 3000, 4000, 5000, 6000}));
  }
}

}  // namespace

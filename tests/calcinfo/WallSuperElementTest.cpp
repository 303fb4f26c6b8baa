// The wall super-element: the quadrilaterals inside the exit nodes of plain and opened walls (only
// four-node faces, none inverted, none in the opening, areas adding up to the wall less its opening),
// the exit-node limit, and the seam lines it records.
#include "WallStepsFixture.h"
#include "building/ModelCheck.h"
#include "building/Parameters.h"
#include "generation/meshing/VornMesh.h"
#include "model/PlateMesh.h"

#include <array>
#include <cmath>
#include <set>
#include <tuple>
#include <vector>

using namespace calcinfotest;

namespace {

struct OpeningCase {
  int16_t start, width, sill, height;
  const char* why;
};

class SuperElementTest : public WallStepsTest {
 protected:
  void SetUp() override {
    Install(2);
    kvqSetPvel(605, 1.0f);
  }
  CPWA& Panel(float length, float height) {
    Node(1000001, 0, 0, 0);
    Node(1000002, length, 0, 0);
    Node(1000003, length, 0, height);
    Node(1000004, 0, 0, height);
    Line(1000011, 1000001, 1000002);
    Line(1000012, 1000002, 1000003);
    Line(1000013, 1000003, 1000004);
    Line(1000014, 1000004, 1000001);
    return Wall(1000001, {1000001, 1000002, 1000003, 1000004}, {1000011, 1000012, 1000013, 1000014});
  }
  // The signed area of a face in the wall's plane.
  static double FaceArea(const CPSup& mesh, const kvq::model::MeshFace& face) {
    double twice = 0.0;
    for (int k = 0; k < face.pointCount; ++k) {
      const auto& a = mesh.points[static_cast<std::size_t>(face.points[k] - 1)];
      const auto& b = mesh.points[static_cast<std::size_t>(face.points[(k + 1) % face.pointCount] - 1)];
      twice += double(a.x) * b.y - double(b.x) * a.y;
    }
    return twice / 2.0;
  }
  // The mesh's faces are quadrilaterals, none inverted, none inside the opening, and cover the wall
  // less its opening.
  void ExpectSoundMesh(const CPWA& wall, float length, float height, const char* why) {
    ASSERT_TRUE(wall.mesh) << why;
    const CPSup& mesh = *wall.mesh;
    ASSERT_FALSE(mesh.faces.empty()) << why;
    double total = 0.0;
    for (const kvq::model::MeshFace& face : mesh.faces) {
      EXPECT_EQ(face.pointCount, 4) << why;
      const double area = FaceArea(mesh, face);
      EXPECT_GT(area, 0.0) << why;
      total += area;
      double u = 0.0, v = 0.0;
      for (int k = 0; k < 4; ++k) {
        u += mesh.points[static_cast<std::size_t>(face.points[k] - 1)].x / 4.0;
        v += mesh.points[static_cast<std::size_t>(face.points[k] - 1)].y / 4.0;
      }
      const bool inOpening = wall.HasOpening() && u > wall.openingStart && u < wall.openingStart + wall.openingWidth &&
                             v > wall.openingSill && v < wall.openingSill + wall.openingHeight;
      EXPECT_FALSE(inOpening) << why << " face at " << u << ", " << v;
    }
    // The ends of refinement lines are moved 3 mm off the lines they end on, and the thin triangles
    // beside them are no faces: they may take up to a thousandth of the area.
    const double opening = wall.HasOpening() ? double(wall.openingWidth) * wall.openingHeight : 0.0;
    const double expected = double(length) * height - opening;
    EXPECT_LE(total, expected + 1.0) << why;
    EXPECT_GE(total, expected * 0.999) << why;
  }
};

TEST_F(SuperElementTest, PlainWallOfSixByThreeMetresGivesEighteenQuadrilaterals) {
  CPWA& wall = Panel(6000, 3000);
  CPVornMesh mesher(&store);
  mesher.RunWallMesher();
  ASSERT_TRUE(wall.mesh);
  EXPECT_EQ(wall.mesh->faces.size(), 18u);
  // 7 + 7 + 4 + 4 exit nodes less the four shared corners, and 5 × 2 crossings inside.
  EXPECT_EQ(wall.mesh->points.size(), 28u);
  ExpectSoundMesh(wall, 6000, 3000, "plain");
  // Exit nodes carry model nodes; inner points none.
  int exits = 0;
  for (const auto& point : wall.mesh->points) exits += point.nodeId != 0 ? 1 : 0;
  EXPECT_EQ(exits, 18);
  EXPECT_TRUE(log.errors.empty());
}

TEST_F(SuperElementTest, OpenedWallsAreCoveredByQuadrilateralsAroundTheOpening) {
  const OpeningCase cases[] = {
      {2000, 1000, 900, 1500, "window in the middle"},
      {0, 1000, 0, 2100, "door at the start"},
      {4500, 1500, 0, 2400, "door at the end"},
      {1500, 2500, 600, 1200, "wide window"},
      {2500, 800, 1200, 1800, "window up to the top"},
      {200, 600, 300, 400, "small window near the start"},
      {1000, 4000, 1000, 2000, "wide opening up to the top"},
      {5500, 400, 2000, 700, "window near the end below the top"},
  };
  for (const OpeningCase& c : cases) {
    store.walls.Erase(1000001);
    CPWA& wall = Panel(6000, 3000);
    wall.openingStart = c.start;
    wall.openingWidth = c.width;
    wall.openingSill = c.sill;
    wall.openingHeight = c.height;
    CPVornMesh mesher(&store);
    mesher.RunWallMesher();
    ExpectSoundMesh(wall, 6000, 3000, c.why);
    EXPECT_TRUE(log.errors.empty()) << c.why;
  }
}

TEST_F(SuperElementTest, PanelsNarrowWideAndTallAreCoveredToo) {
  const std::pair<float, float> sizes[] = {{600, 3000}, {1500, 3000}, {9000, 4500}, {6100, 2000}, {2400, 5400}};
  for (const auto& [length, height] : sizes) {
    store.walls.Erase(1000001);
    CPWA& wall = Panel(length, height);
    CPVornMesh mesher(&store);
    mesher.RunWallMesher();
    ExpectSoundMesh(wall, length, height, "panel");
  }
  EXPECT_TRUE(log.errors.empty());
}

TEST_F(SuperElementTest, ExitNodeLimitIsReportedAndTheElementStillBuilt) {
  for (int extra : {0, 1}) {
    CPWA& wall = Panel(6000, 3000);
    CPVornMesh mesher(&store);
    // 42 + 42 + 43 + 42 exit nodes, and one more on the end side for the limit.
    const int counts[4] = {42, 42, 43, 42 + extra};
    for (int32_t code = 0; code < 4; ++code) {
      for (int k = 0; k < counts[code]; ++k) {
        const float t = float(k) / float(counts[code] - 1);
        CPVornMesh::SMeshOutJD node;
        node.x = code == 0 || code == 1 ? 6000 * t : (code == 2 ? 0 : 6000);
        node.z = code == 0 ? 3000 : code == 1 ? 0 : 3000 * t;
        node.eType = k == 0 || k == counts[code] - 1 ? CPVornMesh::JD_CORNER : CPVornMesh::JD_EDGE;
        const int32_t number = mesher.AddMeshJD(node);
        (*mesher.m_mapMeshJD.at(number).spWallType)[wall.id] = node.eType;
        mesher.m_mapWallJD[wall.id][code].vJD.push_back(number);
      }
    }
    mesher.BuildWallSuperElement(wall);
    EXPECT_TRUE(wall.mesh) << extra;
    EXPECT_EQ(log.errors.size(), std::size_t(extra)) << extra;
    EXPECT_EQ(kvqhost::ModelCheckEntries().size(), std::size_t(extra)) << extra;
  }
  EXPECT_NE(log.errors.back().find(L"墙元出口节点超限"), std::wstring::npos);
  EXPECT_EQ(kvqhost::ModelCheckEntries().back().errorCode, 1019);
}

TEST_F(SuperElementTest, SeamLinesCrossTheBandAboveTheOpening) {
  CPWA& wall = Panel(6000, 3000);
  wall.openingStart = 2000;
  wall.openingWidth = 1000;
  wall.openingSill = 900;
  wall.openingHeight = 1500;
  wall.seamCount = 1;
  wall.wallBeamKeys1[0] = wall.id;
  store.wallBeams[wall.id].height = 600;
  CPVornMesh mesher(&store);
  mesher.RunWallMesher();
  ExpectSoundMesh(wall, 6000, 3000, "seamed");
  const CPVornMesh::SWallSeam& seam = mesher.m_mapWallSeam.at(wall.id);
  // The seam at 2700 crosses the band at the opening's two sides and the line between them.
  ASSERT_EQ(seam.nUpSeamLine[0].size(), 3u);
  for (int32_t position : seam.nUpSeamLine[0])
    EXPECT_EQ(wall.mesh->points[static_cast<std::size_t>(position - 1)].y, 2700.0f);
  EXPECT_TRUE(seam.nUpSeamLine[1].empty());
  for (int32_t corner : seam.nHoleCorner) EXPECT_NE(corner, 0);
  EXPECT_EQ(wall.mesh->openingCorners, seam.nHoleCorner);
  const auto& topLeft = wall.mesh->points[static_cast<std::size_t>(seam.nHoleCorner[2] - 1)];
  EXPECT_EQ(topLeft.x, 2000.0f);
  EXPECT_EQ(topLeft.y, 2400.0f);
}

// The element step builds every panel in the same working lists: each panel of a sequence (one with
// an opening, refinement lines and a seam, a small plain one, one with a door) gets the mesh it gets
// when the mesher builds it alone.
class PanelSequenceTest : public SuperElementTest {
 protected:
  struct Shape {
    float y, length, height;
    OpeningCase opening;
    bool seam;
  };
  // What a panel's mesh is apart from the model's node numbers: its points in the panel's plane,
  // whether each is a model node, and its faces.
  struct PanelMesh {
    std::vector<std::tuple<float, float, bool>> points;
    std::vector<std::array<int16_t, 4>> faces;
    bool operator==(const PanelMesh&) const = default;
  };

  // Wall number on floor 1, standing in the plane y with its own nodes and grid lines.
  CPWA& PanelAt(int32_t number, const Shape& shape) {
    const auto node = [number](int k) { return FloorId(1, 10 * number + k); };
    const auto line = [number](int k) { return FloorId(1, 100 + 10 * number + k); };
    Node(node(1), 0, shape.y, 0);
    Node(node(2), shape.length, shape.y, 0);
    Node(node(3), shape.length, shape.y, shape.height);
    Node(node(4), 0, shape.y, shape.height);
    Line(line(1), node(1), node(2));
    Line(line(2), node(2), node(3));
    Line(line(3), node(3), node(4));
    Line(line(4), node(4), node(1));
    CPWA& wall = Wall(FloorId(1, number), {node(1), node(2), node(3), node(4)}, {line(1), line(2), line(3), line(4)});
    wall.openingStart = shape.opening.start;
    wall.openingWidth = shape.opening.width;
    wall.openingSill = shape.opening.sill;
    wall.openingHeight = shape.opening.height;
    if (shape.seam) {
      wall.seamCount = 1;
      wall.wallBeamKeys1[0] = wall.id;
      store.wallBeams[wall.id].height = 600;
    }
    return wall;
  }
  static PanelMesh MeshOf(const CPWA& wall) {
    PanelMesh mesh;
    if (!wall.mesh) return mesh;
    for (const auto& point : wall.mesh->points) mesh.points.emplace_back(point.x, point.y, point.nodeId != 0);
    for (const auto& face : wall.mesh->faces) mesh.faces.push_back(face.points);
    return mesh;
  }
};

TEST_F(PanelSequenceTest, EachPanelOfASequenceIsMeshedAsWhenItIsAlone) {
  const Shape shapes[] = {
      {0, 9000, 4500, {3000, 1500, 900, 1800, "wide window with a seam"}, true},
      {20000, 1500, 3000, {0, 0, 0, 0, "narrow plain panel"}, false},
      {40000, 6000, 3000, {4500, 1000, 0, 2100, "door at the end"}, false},
  };
  for (int32_t k = 0; k < 3; ++k) PanelAt(k + 1, shapes[k]);
  CPVornMesh together(&store);
  together.RunWallMesher();
  std::vector<PanelMesh> inSequence;
  for (int32_t k = 0; k < 3; ++k) {
    inSequence.push_back(MeshOf(*store.walls.Find(FloorId(1, k + 1))));
    ASSERT_FALSE(inSequence.back().faces.empty()) << shapes[k].opening.why;
  }
  for (int32_t k = 0; k < 3; ++k) {
    for (int32_t number = 1; number <= 3; ++number) store.walls.Erase(FloorId(1, number));
    const CPWA& wall = PanelAt(k + 1, shapes[k]);
    CPVornMesh alone(&store);
    alone.RunWallMesher();
    EXPECT_TRUE(MeshOf(wall) == inSequence[static_cast<std::size_t>(k)]) << shapes[k].opening.why;
  }
  EXPECT_TRUE(log.errors.empty());
}

}  // namespace

namespace {

// Two walls stacked on grid line 1000013: the top of the lower (floor 1) is the bottom of the upper
// (floor 2); their openings differ.
class StackedWallsTest : public SuperElementTest {
 protected:
  void Stack(OpeningCase lower, OpeningCase upper) {
    CPWA& below = Panel(6000, 3000);
    Node(2000005, 6000, 0, 6000);
    Node(2000006, 0, 0, 6000);
    Line(2000012, 1000003, 2000005);
    Line(2000013, 2000005, 2000006);
    Line(2000014, 2000006, 1000004);
    CPWA& above = Wall(2000001, {1000004, 1000003, 2000005, 2000006}, {1000013, 2000012, 2000013, 2000014});
    for (auto [wall, c] : {std::pair{&below, lower}, std::pair{&above, upper}}) {
      wall->openingStart = c.start;
      wall->openingWidth = c.width;
      wall->openingSill = c.sill;
      wall->openingHeight = c.height;
    }
  }
  std::set<int32_t> NodesOnShared(const CPWA& wall) const {
    const CPWG& line = store.gridLines.at(1000013);
    std::set<int32_t> nodes;
    for (const auto& point : wall.mesh->points)
      if (point.nodeId != 0 &&
          (point.nodeId == line.nodeI || point.nodeId == line.nodeJ || store.IsNodeOnGridLine(point.nodeId, line)))
        nodes.insert(point.nodeId);
    return nodes;
  }
};

// Where the openings divide the line differently, the nodes one wall has alone on it are tied to the
// other's mesh by the wall-link step, not here.
TEST_F(StackedWallsTest, StackedWallsShareTheirNodesOnTheLineBetweenThem) {
  const OpeningCase cases[][2] = {
      {{0, 0, 0, 0, "plain"}, {4500, 1000, 0, 2100, "door"}},
      {{2000, 1000, 900, 1500, "window"}, {2000, 1000, 900, 1500, "same window"}},
      {{0, 0, 0, 0, "plain"}, {0, 0, 0, 0, "plain"}},
  };
  for (const auto& c : cases) {
    store.walls.Erase(1000001);
    store.walls.Erase(2000001);
    Stack(c[0], c[1]);
    CPVornMesh mesher(&store);
    mesher.RunWallMesher();
    const CPWA& below = *store.walls.Find(1000001);
    const CPWA& above = *store.walls.Find(2000001);
    ExpectSoundMesh(below, 6000, 3000, c[0].why);
    ExpectSoundMesh(above, 6000, 3000, c[1].why);
    EXPECT_EQ(NodesOnShared(below), NodesOnShared(above)) << c[0].why << " under " << c[1].why;
  }
}

}  // namespace

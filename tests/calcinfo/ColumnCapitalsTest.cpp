// Slab shells thickened at column capitals, on column feet and along slab-edge haunches. The slabs
// carry regular meshes of 1000 mm squares made here (points in global coordinates); a probe is a
// face whose three points all stand at one plan point, so that its thickness is that point's value.
#include "CalcInfoFixture.h"

#include "generation/calcinfo/ColumnHeadShapes.h"
#include "generation/calcinfo/SlabThickening.h"
#include "geometry/GeShape.h"
#include "model/CPSect.h"
#include "model/GridLine.h"

#include <array>
#include <optional>
#include <utility>

using namespace kvq::gen;

namespace {

constexpr int32_t kTop = 1000001;     // the column's top node at (0, 0, 3000)
constexpr int32_t kBottom = 1000009;  // its bottom node at (0, 0, 0)
constexpr int32_t kColumnId = 1000101;

// A host floor of one 3000 mm storey with a joint at the origin and one column on it.
kvqhost::StandardFloor ColumnFloor(kvqhost::ColumnExtra extra) {
  kvqhost::StandardFloor floor;
  floor.height = 3000;
  kvqhost::HostJoint joint;
  joint.id = 1001;
  floor.joints.push_back(joint);
  floor.jointInfo.push_back({});
  kvqhost::HostColumn column;
  column.sect = 1;
  column.joint = 1;
  column.id = 1201;
  floor.columns.push_back(column);
  floor.columnExtras.push_back(std::move(extra));
  return floor;
}

std::vector<kvqhost::Point3> CentredSquare(double half) {
  return {{-half, -half, 0}, {half, -half, 0}, {half, half, 0}, {-half, half, 0}};
}

class ColumnCapitalsTest : public calcinfotest::CalcInfoTest {
 protected:
  // Installs host floors, natural floor n on standard floor n.
  void InstallFloors(std::vector<kvqhost::StandardFloor> floors) {
    kvqhost::BuildingModel model;
    for (std::size_t n = 0; n < floors.size(); ++n) {
      const int32_t number = static_cast<int32_t>(n + 1);
      model.naturalFloors.push_back({number, 3000, 3.0 * static_cast<double>(n), number, number, number});
    }
    model.standardFloors = std::move(floors);
    Install(std::move(model));
  }

  // A 400 × 400 column of host column 1 (entity 1201) from top down to bottom.
  CPCL& Column(int32_t id, int32_t top, int32_t bottom) {
    CPCL& column = AddColumn(id, top, bottom);
    column.numberOnFloor = 1;
    column.hostEntityId = 1201;
    CPSect& record = Store().sections[1];
    record = CPSect(CPSect::kColumn, 1);
    record.id = 1;
    auto shape = std::make_shared<geSect>();
    shape->SetShapeValue(kShapeRect, 400, 400, 0, 0);
    record.override = shape;
    column.section = &record;
    return column;
  }

  // A slab of host room 1 bounded by the square of side `side` with its corner `corner` at (0, 0)
  // and level z, meshed into 1000 mm squares. Its faces run row by row from y = 0.
  CPSB& MeshedSlab(int32_t id, int32_t corner, float z, int side = 2000) {
    AddNode(corner, 0, 0, z);
    const int32_t c = id + 10;
    AddNode(c + 1, static_cast<float>(side), 0, z);
    AddNode(c + 2, static_cast<float>(side), static_cast<float>(side), z);
    AddNode(c + 3, 0, static_cast<float>(side), z);
    const std::vector<int32_t> corners{corner, c + 1, c + 2, c + 3};
    std::vector<int32_t> boundary;
    for (int k = 0; k < 4; ++k) boundary.push_back(AddLine(c + 5 + k, corners[k], corners[(k + 1) % 4]).id);
    CPSB& slab = AddSlab(id, 2, 0, boundary);
    slab.numberOnFloor = 1;
    slab.globalPoints = 1;
    slab.mesh = std::make_shared<CPSup>();
    const int n = side / 1000 + 1;
    for (int row = 0; row < n; ++row)
      for (int col = 0; col < n; ++col) slab.mesh->points.push_back({0, 0, col * 1000.0f, row * 1000.0f, z, 0});
    for (int row = 0; row + 1 < n; ++row)
      for (int col = 0; col + 1 < n; ++col) {
        const int16_t p = static_cast<int16_t>(row * n + col + 1);
        kvq::model::MeshFace face;
        face.pointCount = 4;
        face.points = {p, static_cast<int16_t>(p + 1), static_cast<int16_t>(p + 1 + n), static_cast<int16_t>(p + n)};
        slab.mesh->faces.push_back(face);
      }
    return slab;
  }

  // A face of three points at (x, y): its thickness becomes what the step gives that point.
  static void AddProbe(CPSB& slab, float x, float y) {
    slab.mesh->points.push_back({0, 0, x, y, slab.mesh->points.front().z, 0});
    const int16_t p = static_cast<int16_t>(slab.mesh->points.size());
    kvq::model::MeshFace face;
    face.pointCount = 3;
    face.points = {p, p, p, 0};
    slab.mesh->faces.push_back(face);
  }

  static std::vector<int> Thicknesses(const CPSB& slab) {
    std::vector<int> values;
    for (const kvq::model::MeshFace& face : slab.mesh->faces) values.push_back(face.faceValue);
    return values;
  }
};

// ---- The shapes, point by point ----

TEST(ColumnHeadShapesTest, SlopedLayersRunFromTheColumnFaceToTheLayerEdge) {
  // A 1200 × 1200 layer of 300 around a 400 × 400 section: 300 over the 400 between face and edge.
  struct Case {
    double x, y, sizeX, depth;
  };
  const Case cases[] = {
      {200, 0, 1200, 300},    // at the column face: the full depth
      {400, 0, 1200, 150},    // halfway out
      {600, 0, 1200, 0},      // at the layer's edge: nothing
      {400, 100, 1200, 150},  // in the x sector off the axis
      {300, 300, 1200, 225},  // on the diagonal: the x sector
      {100, 0, 1200, 300},    // inside the section: never more than the depth
      {150, 0, 400, 300},     // a layer as wide as the section slopes nowhere
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(SlopedLayerDepth({c.x, c.y}, c.sizeX, c.sizeX, 400, 400, 300), c.depth) << c.x << "," << c.y;
  // A 2000 × 1000 layer: (600, 400) lies in the y sector (600 / 400 < 2), (500 − 400) × 300 / 300.
  EXPECT_DOUBLE_EQ(SlopedLayerDepth({600, 400}, 2000, 1000, 400, 400, 300), 100);
}

TEST(ColumnHeadShapesTest, PointsTurnIntoTheColumnsAxes) {
  const ColumnAxesPoint turned = ToColumnAxes(100, 600, {100, 100, 3000}, 90);
  EXPECT_NEAR(turned.x, 500, 1e-3);
  EXPECT_NEAR(turned.y, 0, 1e-3);
}

TEST(ColumnHeadShapesTest, CapitalKindsSlopeOrFlattenTheirLayers) {
  ColumnCapital capital;
  capital.layer1.x = {-600, 600, 600, -600};
  capital.layer1.y = {-600, -600, 600, 600};
  capital.layer2.x = {-1200, 1200, 1200, -1200};
  capital.layer2.y = {-1200, -1200, 1200, 1200};
  struct Case {
    int32_t kind;
    double x, expected;
  };
  // Layer 1: 1200 × 1200 of 300; layer 2: 2400 × 2400 of 100.
  const Case cases[] = {
      {1, 400, 150 + 100},  // sloped first layer, flat second layer
      {4, 400, 150 + 80},   // both sloped: (1200 − 400) × 100 / 1000
      {5, 400, 300 + 100},  // both flat
      {1, 1000, 100},       // beyond the first layer
      {1, 1210, 100},       // within 10 of the second layer's edge
      {1, 1211, 0},
  };
  for (const Case& c : cases) {
    capital.values = {c.kind, 1200, 1200, 300, 2400, 2400, 100};
    const int32_t in1 = capital.layer1.Relation(c.x, 0), in2 = c.x <= 1211 ? 1 : 0;
    EXPECT_NEAR(CapitalDepthAt(capital, {c.x, 0}, in1, in2, 400, 400), c.expected, 1e-9) << c.kind << " " << c.x;
  }
  // Outside the outline the rectangle alone gives nothing.
  capital.values = {5, 1200, 1200, 300, 2400, 2400, 100};
  EXPECT_EQ(CapitalDepthAt(capital, {0, 0}, 0, 0, 400, 400), 0.0);
}

TEST(ColumnHeadShapesTest, FeetSlopeOutwardsAndMarkTheirCore) {
  struct Case {
    ColumnFoot foot;
    double x, y, depth;
    bool core;
  };
  const Case cases[] = {
      // 2400 × 2400, 300 over the section, 600 at the section's edge down to 300 at the foot's.
      {{0, 2400, 2400, 300, 600}, 0, 0, 300, true},
      {{0, 2400, 2400, 300, 600}, 210, 0, 300, true},  // within 10 of the section's face
      {{0, 2400, 2400, 300, 600}, 1000, 0, 360, true},
      {{0, 2400, 2400, 300, 600}, 1000, 1000, 360, true},
      {{0, 2400, 2400, 300, 600}, 1195, 0, 301.5, false},  // within 10 of the edge: no core
      {{0, 2400, 2400, 300, 600}, 1300, 0, 0, false},
      // 1500 × 1000: the point (600, 450) lies in the y sector (600 / 450 < 1.5), not the x sector.
      {{0, 1500, 1000, 300, 600}, 600, 450, 350, true},
      // A cone of 1000 × 1000, 400 thick at 45 degrees: 400 over its plan, running out 400 beyond.
      {{1, 1000, 1000, 400, 45}, 0, 0, 400, true},
      {{1, 1000, 1000, 400, 45}, 700, 0, 200, false},
      {{1, 1000, 1000, 400, 45}, 900, 0, 0, false},
      // A cone of no slope has nothing beyond its plan.
      {{1, 1000, 1000, 400, 0}, 600, 0, 0, false},
  };
  for (const Case& c : cases) {
    const FootPoint at = FootDepthAt(c.foot, {c.x, c.y}, 400, 400);
    EXPECT_NEAR(at.depth, c.depth, 1e-3) << c.foot.kind << " " << c.x << "," << c.y;
    EXPECT_EQ(at.core, c.core) << c.foot.kind << " " << c.x << "," << c.y;
  }
}

TEST(SlabFaceThicknessTest, MeansSkipBrokenFacesAndThicknessesStayWithinSixteenBits) {
  const std::vector<float> values{30, 60, 90};
  auto face = [](int16_t count, std::array<int16_t, 4> points) {
    kvq::model::MeshFace f;
    f.pointCount = count;
    f.points = points;
    return f;
  };
  EXPECT_EQ(MeanOverFace(face(3, {1, 2, 3, 0}), values), std::optional<double>(60));
  EXPECT_EQ(MeanOverFace(face(4, {1, 2, 3, 4}), values), std::nullopt);  // no point 4
  EXPECT_EQ(MeanOverFace(face(2, {1, 2, 0, 0}), values), std::nullopt);
  EXPECT_EQ(WholeThickness(150.9), 150);
  EXPECT_EQ(WholeThickness(-0.7), 0);
  EXPECT_EQ(WholeThickness(40000), 32767);
}

// ---- The step on meshed slabs ----

TEST_F(ColumnCapitalsTest, ACapitalThickensTheFacesWithinItsOutline) {
  // Kind 5: a flat 1200 × 1200 layer of 200 over a flat 2000 × 2000 layer of 100. The second
  // outline runs through the mesh points at 1000.
  kvqhost::ColumnExtra extra;
  extra.capital = {5, 1200, 1200, 200, 2000, 2000, 100};
  std::vector<kvqhost::Point3> first = CentredSquare(9000);  // the host's first half, not the outline
  for (const kvqhost::Point3& p : CentredSquare(600)) first.push_back(p);
  extra.capitalCut = {first, CentredSquare(1000)};
  InstallFloors({ColumnFloor(extra)});
  for (const int preset : {100, 170}) {
    Fresh();
    AddNode(kBottom, 0, 0, 0);
    CPSB& slab = MeshedSlab(1000301, kTop, 3000);
    Column(kColumnId, kTop, kBottom);
    slab.mesh->faces[0].faceValue = static_cast<int16_t>(preset);
    pipeline.GenColumnCapitals();
    // The corner face: (300 + 100 + 100 + 100) / 4 = 150, or its own thickness when more. The faces
    // that only touch the outline keep theirs although their points on it carry 100.
    EXPECT_EQ(Thicknesses(slab), (std::vector<int>{std::max(preset, 150), 0, 0, 0})) << preset;
  }
}

TEST_F(ColumnCapitalsTest, ACapitalOfKindNoneOrOfAColumnWithoutHostNumberChangesNothing) {
  for (const auto& [kind, number] : std::vector<std::pair<int32_t, int32_t>>{{0, 1}, {5, 0}}) {
    kvqhost::ColumnExtra extra;
    extra.capital = {kind, 1200, 1200, 200, 2000, 2000, 100};
    extra.capitalCut = {CentredSquare(600), CentredSquare(1000)};
    InstallFloors({ColumnFloor(extra)});
    Fresh();
    AddNode(kBottom, 0, 0, 0);
    CPSB& slab = MeshedSlab(1000301, kTop, 3000);
    Column(kColumnId, kTop, kBottom).numberOnFloor = number;
    pipeline.GenColumnCapitals();
    EXPECT_EQ(Thicknesses(slab), (std::vector<int>{0, 0, 0, 0})) << kind << " " << number;
  }
}

TEST_F(ColumnCapitalsTest, AFootAddsItsMeanDepthToTheFacesWithACorePoint) {
  // 2400 × 2400: 300 over the section, 600 at its edge running down to 300 at the foot's edge.
  kvqhost::ColumnExtra extra;
  extra.foot = {0, 0, 2400, 2400, 300, 600};
  InstallFloors({ColumnFloor(extra)});
  AddNode(kTop, 0, 0, 3000);
  CPSB& slab = MeshedSlab(1000301, kBottom, 0);
  Column(kColumnId, kTop, kBottom);
  slab.mesh->faces[0].faceValue = 20;
  pipeline.GenColumnCapitals();
  // Points: (0, 0) 300; (1000, 0), (0, 1000) and (1000, 1000) 360, all core; the rest 0.
  // Faces: 20 + (300 + 3 × 360) / 4 = 365; (360 + 360) / 4 = 180 twice; 360 / 4 = 90.
  EXPECT_EQ(Thicknesses(slab), (std::vector<int>{365, 180, 180, 90}));
}

TEST_F(ColumnCapitalsTest, AColumnsFootIsReadOnItsOwnFloor) {
  // Host column 1 has a foot on standard floor 2 only; the column of floor 1 comes first in id order
  // and leaves floor 1 current.
  kvqhost::ColumnExtra capital;
  capital.capital = {5, 1200, 1200, 200, 2000, 2000, 100};
  kvqhost::ColumnExtra foot;
  foot.foot = {0, 0, 2400, 2400, 300, 600};
  InstallFloors({ColumnFloor(capital), ColumnFloor(foot)});
  AddNode(1000002, 0, 0, 0);
  AddNode(2000001, 0, 0, 6000);
  Column(kColumnId, kTop, 1000002);
  Column(2000101, 2000001, kTop);
  CPSB& slab = MeshedSlab(1000301, kTop, 3000);
  pipeline.GenColumnCapitals();
  // The foot of the column of floor 2 stands on the slab at its bottom node, which it takes over
  // from the capital of the column below.
  EXPECT_EQ(Thicknesses(slab), (std::vector<int>{345, 180, 180, 90}));
}

// ---- Slab-edge haunches ----

TEST_F(ColumnCapitalsTest, AStoredEdgeHaunchRunsOutOverItsWidthAndPastTheEnds) {
  CPSB& slab = MeshedSlab(1000301, 1000001, 3000);
  Store().wallOffsets[slab.id] = {{slab.boundary[0], 400.0f, 300.0f}, {99, 900.0f, 900.0f}};  // 99: not an edge
  for (const auto& [x, y] : std::vector<std::pair<float, float>>{{500, 0},
                                                                 {500, 100},
                                                                 {500, 399},
                                                                 {500, 400},
                                                                 {-150, 0},  // 150 past the start
                                                                 {-200, 0},  // half the reach past it
                                                                 {2150, 50}})
    AddProbe(slab, x, y);
  pipeline.GenColumnCapitals();
  // Faces along the edge: (300 + 300) / 4 = 150; probes 300, 225, 0.75 → 0, 0, 300, 0, 262.5 → 262.
  EXPECT_EQ(Thicknesses(slab), (std::vector<int>{150, 150, 0, 0, 300, 225, 0, 0, 300, 0, 262}));
}

TEST_F(ColumnCapitalsTest, AnArcEdgeMeasuresFromItsCircle) {
  CPSB& slab = MeshedSlab(1000301, 1000001, 3000);
  AddNode(1000050, 1000, 0, 3000);
  AddNode(1000051, 0, 1000, 3000);
  CPWG& arc = AddLine(1000052, 1000050, 1000051);
  arc.arcCentre = 1000001;
  slab.boundary.push_back(arc.id);
  Store().wallOffsets[slab.id] = {{arc.id, 400.0f, 300.0f}};
  AddProbe(slab, 720, 960);  // 1200 from the centre: 200 outside the circle
  pipeline.GenColumnCapitals();
  EXPECT_EQ(Thicknesses(slab).back(), 150);
}

TEST_F(ColumnCapitalsTest, RoomHaunchesStartAtTheFaceOfTheBeamUnderTheEdge) {
  // Room 1's edge on host grid 1 carries a 300 wide beam (entity 1301); its haunch is 400 wide and
  // 300 high. A second record on the same member that is only 50 high comes first and is ignored.
  kvqhost::StandardFloor floor = ColumnFloor({});
  kvqhost::HostJoint far;
  far.x = 2000;
  far.id = 1002;
  floor.joints.push_back(far);
  floor.jointInfo.push_back({});
  floor.grids.push_back({1, 1, 2, 1101});
  floor.axes.push_back({1, 2, 1});
  kvqhost::HostBeam beam;
  beam.sect = 1;
  beam.grid = 1;
  beam.id = 1301;
  floor.beams.push_back(beam);
  kvqhost::Room room;
  room.id = 1501;
  room.haunches = {{1301, 400, 50}, {1301, 400, 300}};
  floor.rooms.push_back(room);
  kvqhost::BuildingModel model;
  model.naturalFloors.push_back({1, 3000, 0.0, 1, 1, 1});
  kvqhost::HostSection section;
  section.type = 1;
  section.b = 300;
  section.h = 600;
  model.beamSections.push_back(section);
  model.standardFloors.push_back(floor);
  Install(std::move(model));

  CPSB& slab = MeshedSlab(1000301, 1000001, 3000);
  CPWG& edge = Store().gridLines[slab.boundary[0]];
  edge.hostEntityId = 1301;
  edge.numberOnFloor = 1;
  for (const float y : {100.0f, 350.0f, 550.0f}) AddProbe(slab, 1000, y);
  pipeline.GenColumnCapitals();
  // Within 150 of the line the full 300; 350 out: 300 × (400 − 200) / 400; 550 out: nothing.
  const std::vector<int> thicknesses = Thicknesses(slab);
  EXPECT_EQ(std::vector<int>(thicknesses.end() - 3, thicknesses.end()), (std::vector<int>{300, 150, 0}));
}

}  // namespace

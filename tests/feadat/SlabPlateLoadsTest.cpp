// The loads that slabs carry themselves: the host's point, line and infill-wall loads spread over a
// slab's mesh elements, the slab's self-weight per plan area, and the "*PLATELOAD" records of the
// slabs written as planar elements.
#include "FeaTestSupport.h"

#include "building/Parameters.h"
#include "generation/SlabLoads.h"
#include "geometry/GeSect.h"
#include "model/Beam.h"
#include "model/CPSect.h"
#include "model/PlateMesh.h"
#include "model/Slab.h"

#include <cmath>
#include <memory>

namespace {

using kvq::model::MeshFace;
using kvq::model::MeshPoint;
using kvqtest::Crlf;

constexpr int kPlateSlab = 1000090;

kvqhost::Point3 At(double x, double y, double z = 0) { return {x, y, z}; }

std::vector<kvqhost::Point3> Square(double cx, double cy, double half) {
  return {At(cx - half, cy - half), At(cx + half, cy - half), At(cx + half, cy + half), At(cx - half, cy + half)};
}

// One natural floor (standard floor 1, floor table 7) with one room whose outline is given.
kvqhost::BuildingModel OneRoomFloor(std::vector<kvqhost::Point3> outline) {
  kvqhost::BuildingModel model;
  model.naturalFloors.push_back({1, 3000, 0.0, 1, 1, 7});
  kvqhost::StandardFloor floor;
  floor.height = 3000;
  kvqhost::Room room;
  room.id = 501;
  room.thickness = 120;
  room.dead = 5;
  room.live = 2;
  room.outline = std::move(outline);
  floor.rooms.push_back(room);
  model.standardFloors.push_back(std::move(floor));
  return model;
}

// A store with a 2 m × 1 m slab of room 1 on floor 1, meshed into two 1 m squares: element 1 over
// x 0 … 1000, element 2 over x 1000 … 2000. Its boundary runs over the corner nodes.
class SlabLoadsTest : public kvqtest::FeaTest {
 protected:
  SlabLoadsTest() { CurrentAnalysisData = &store; }
  ~SlabLoadsTest() override { CurrentAnalysisData = nullptr; }

  kvqhost::StandardFloor& Floor() { return building.standardFloors[0]; }
  kvqhost::Room& Room() { return Floor().rooms[0]; }
  // Opens the building model as the test has made it.
  void Install() {
    kvqhost::BuildingModel model = building;
    model.projectName = L"demo";
    kvqhost::InstallBuildingModel(std::move(model), project.path());
  }

  CPSB& MeshedSlab(float specialValue) {
    const float xs[] = {0, 1000, 2000, 2000, 1000, 0};
    const float ys[] = {0, 0, 0, 1000, 1000, 1000};
    auto mesh = std::make_shared<CPSup>();
    for (int k = 0; k < 6; ++k) {
      AddNode(1000001 + k, xs[k], ys[k], 3000);
      MeshPoint point{1000001 + k};
      point.x = xs[k];
      point.y = ys[k];
      mesh->points.push_back(point);
    }
    for (const auto& points : {std::array<int16_t, 4>{1, 2, 5, 6}, std::array<int16_t, 4>{2, 3, 4, 5}}) {
      MeshFace face;
      face.pointCount = 4;
      face.points = points;
      mesh->faces.push_back(face);
    }
    AddLine(1000011, 1000001, 1000003);
    AddLine(1000012, 1000003, 1000004);
    AddLine(1000013, 1000004, 1000006);
    AddLine(1000014, 1000006, 1000001);
    CPSB slab;
    slab.id = kPlateSlab;
    slab.floor = 1;
    slab.numberOnFloor = 1;
    slab.hostEntityId = 501;
    slab.constructionStage = 3;
    slab.thickness = 120;
    slab.specialValue = specialValue;
    slab.slabKind = 2;
    slab.boundary = {1000011, 1000012, 1000013, 1000014};
    slab.mesh = mesh;
    store.AddSlab(slab);
    return *store.slabs.Find(kPlateSlab);
  }

  std::map<int, std::vector<float>> Spread(const CPSB& slab) {
    std::map<int, std::vector<float>> loads{{99, {1.0f}}};  // emptied first
    CollectSlabLineAndPointLoads(store, slab, loads);
    return loads;
  }

  // The room 2 m × 2 m: twice the slab's area.
  kvqhost::BuildingModel building = OneRoomFloor({At(0, 0), At(2000, 0), At(2000, 2000), At(0, 2000)});
  kvqtest::LogRecorder log;
};

TEST_F(SlabLoadsTest, PointAndLineLoadsGoToTheElementsTheyCoverOnceACase) {
  // Case 1 is listed twice by the host; both of its point loads count, the second one too.
  for (int loadCase : {1, 1, 2}) building.memberLoads.push_back({65, 1, 1, loadCase, 0, 0});
  Floor().slabPointLoads.push_back({1, 1, Square(500, 500, 250), 10});   // inside element 1
  Floor().slabPointLoads.push_back({1, 1, Square(1500, 500, 250), 20});  // inside element 2
  // 3 kN/m along a 1 m first edge over a strip 200 mm wide, half on each element.
  Floor().slabLineLoads.push_back({1, 2, {At(500, 400), At(1500, 400), At(1500, 600), At(500, 600)}, 3});
  Install();
  const auto loads = Spread(MeshedSlab(1.0f));
  EXPECT_EQ(loads, (std::map<int, std::vector<float>>{{1, {10.0f, 20.0f}}, {2, {1.5f, 1.5f}}}));
}

TEST_F(SlabLoadsTest, InfillWallsLoadTheDeadCaseAndBadFootprintsAreReported) {
  building.memberLoads.push_back({65, 1, 1, 4, 0, 0});
  Floor().slabPointLoads.push_back({1, 4, {At(0, 0), At(1000, 0)}, 10});  // no area: left out
  // A wall strip over x 800 … 1200 at 6 kN/m² in the dead-load case, though the host lists no case 1.
  building.libraries.infillSlabLoads.push_back({7, 501, 6, {800, 0, 1200, 0, 1200, 1000, 800, 1000}});
  building.libraries.infillSlabLoads.push_back({7, 502, 9, {0, 0, 2000, 0, 2000, 1000, 0, 1000}});
  Install();
  const CPSB& slab = MeshedSlab(1.0f);
  const std::size_t warnings = log.warnings.size();
  const auto loads = Spread(slab);
  EXPECT_EQ(loads, (std::map<int, std::vector<float>>{{1, {1.2f, 1.2f}}, {4, {0.0f, 0.0f}}}));
  EXPECT_EQ(log.warnings.size(), warnings + 1);
  CPSB unmeshed = slab;
  unmeshed.mesh.reset();
  EXPECT_TRUE(Spread(unmeshed).empty());
}

TEST_F(SlabLoadsTest, ASlabWeighsItsThicknessLessItsOverlapWithSupportsAndNothingWithoutARoomOrValue) {
  Install();
  kvqSetPvel(801, 25.0f);
  CPSB& slab = MeshedSlab(0.0f);
  EXPECT_FLOAT_EQ(CalcSlabSelfWeight(store, slab), 3.0f);  // 120 mm × 25 kN/m³

  // With parameter 659, a 300 × 600 beam along the 2 m edge takes half of its 300 mm strip of the
  // slab: 0.5 × 2 × 0.3 × 0.12 × 25 = 0.9 kN over the room's 4 m².
  kvqSetPvel(659, 1);
  CPSect& section = store.sections[1];
  section.id = 1;
  section.kind = CPSect::kBeam;
  section.override = std::make_shared<geSect>(geShape(kShapeRect, {300.0, 600.0}));
  CPBE beam;
  beam.id = 1000011;
  beam.floor = 1;
  beam.section = &section;
  store.AddBeam(beam);
  EXPECT_FLOAT_EQ(CalcSlabSelfWeight(store, slab), 3.0f - 0.225f);
  kvqSetPvel(659, 0);

  slab.numberOnFloor = 0;  // no host room: only a slab with a special value weighs
  EXPECT_EQ(CalcSlabSelfWeight(store, slab), 0.0f);
  slab.specialValue = 1.0f;
  EXPECT_FLOAT_EQ(CalcSlabSelfWeight(store, slab), 3.0f);
}

TEST_F(SlabLoadsTest, APrecastRoomWeighsOnlyWithASpecialValue) {
  Room().precast = true;
  Install();
  kvqSetPvel(801, 25.0f);
  CPSB& slab = MeshedSlab(0.0f);
  EXPECT_EQ(CalcSlabSelfWeight(store, slab), 0.0f);
  slab.specialValue = 2.0f;
  EXPECT_FLOAT_EQ(CalcSlabSelfWeight(store, slab), 3.0f);
}

TEST_F(SlabLoadsTest, ASlopingRoomWeighsMorePerPlanArea) {
  const double rise = 2000 * std::tan(30.0 * 3.14159265358979 / 180.0);
  Room().outline = {At(0, 0), At(2000, 0), At(2000, 2000, rise), At(0, 2000, rise)};
  Install();
  kvqSetPvel(801, 25.0f);
  EXPECT_NEAR(CalcSlabSelfWeight(store, MeshedSlab(0.0f)), 3.0 / std::cos(30.0 * 3.14159265358979 / 180.0), 1e-4);
}

TEST_F(SlabLoadsTest, AHollowSlabLosesItsVoids) {
  kvqhost::HollowSlabDef boxes;
  boxes.record[0] = 1;   // box voids
  boxes.record[3] = 80;  // box height
  boxes.record[6] = 20;  // flanges
  boxes.record[7] = 20;
  building.hollowSlabDefs.push_back(boxes);
  Room().hollowSlab = 1;
  Room().boxes = Square(1000, 1000, 500);  // one 1 m² void: 1 × 0.08 × 25 = 2 kN over 4 m²
  Install();
  kvqSetPvel(801, 25.0f);
  EXPECT_FLOAT_EQ(CalcSlabSelfWeight(store, MeshedSlab(0.0f)), 3.0f - 0.5f);
}

TEST_F(SlabLoadsTest, RibsAddTheirWeightLessTheWedgeTheyShareAtACorner) {
  const double corners[4][2] = {{0, 0}, {2000, 0}, {2000, 2000}, {0, 2000}};
  for (int k = 0; k < 4; ++k) {
    kvqhost::HostJoint joint;
    joint.x = corners[k][0];
    joint.y = corners[k][1];
    joint.id = 2001 + k;
    Floor().joints.push_back(joint);
    Floor().jointInfo.push_back({});
    Floor().axes.push_back({k + 1, (k + 1) % 4 + 1, 3001 + k});
    Floor().grids.push_back({k + 1, k + 1, (k + 1) % 4 + 1, 4001 + k});
  }
  Room().edges = {1, 2, 3, 4};
  // A 200 × 300 rib along grid 1: 2 × 0.5 × 0.2 × 0.3 × 25 = 1.5 kN over 4 m².
  Room().haunches = {{1, 200, 300}};
  Install();
  kvqSetPvel(801, 25.0f);
  CPSB& slab = MeshedSlab(0.0f);
  EXPECT_FLOAT_EQ(CalcSlabSelfWeight(store, slab), 3.0f + 0.375f);

  // A second rib on the square corner: each loses the wedge 0.2 × 0.2 × 0.3 / 6 m³ (no supporting
  // member to shorten them).
  Room().haunches.push_back({2, 200, 300});
  Install();
  kvqSetPvel(801, 25.0f);
  EXPECT_NEAR(CalcSlabSelfWeight(store, slab), 3.0 + 2 * (0.06 - 0.002) * 25 / 4, 1e-5);
}

TEST_F(SlabLoadsTest, APlanarSlabCarriesItsRoomAndSpreadLoadsInEachCase) {
  Room().customLoads.push_back({13, 1.5});  // the host's own case: not scaled by the load area
  for (int loadCase : {1, 1, 2}) building.memberLoads.push_back({65, 1, 1, loadCase, 0, 0});
  Floor().slabPointLoads.push_back({1, 1, Square(500, 500, 250), 10});
  Floor().slabPointLoads.push_back({1, 1, Square(1500, 500, 250), 20});
  Floor().slabLineLoads.push_back({1, 2, {At(500, 400), At(1500, 400), At(1500, 600), At(500, 600)}, 3});
  Install();
  MeshedSlab(1.0f);
  numbering.SlabElementMap[kPlateSlab] = {7, 8};
  store.loads.usedCases = {1, 2, 12, 13};
  // The room's 4 m² over the slab's 2 m² doubles its dead (5) and live (2) loads.
  EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaLoads), Crlf("\n*USE-STLD LCID=1\n*PLATELOAD\n"
                                                    "7\tT=2 F=20,20,20,20 D=0,0,-1 G=3\n"
                                                    "8\tT=2 F=30,30,30,30 D=0,0,-1 G=3\n"
                                                    "\n*USE-STLD LCID=2\n*PLATELOAD\n"
                                                    "7\tT=2 F=5.5,5.5,5.5,5.5 D=0,0,-1 G=3\n"
                                                    "8\tT=2 F=5.5,5.5,5.5,5.5 D=0,0,-1 G=3\n"
                                                    "\n*USE-STLD LCID=12\n"
                                                    "\n*USE-STLD LCID=13\n*PLATELOAD\n"
                                                    "7\tT=2 F=1.5,1.5,1.5,1.5 D=0,0,-1 G=3\n"
                                                    "8\tT=2 F=1.5,1.5,1.5,1.5 D=0,0,-1 G=3\n"));
}

TEST_F(SlabLoadsTest, APlanarSlabWithoutARoomCarriesItsOwnLoads) {
  Install();
  CPSB& slab = MeshedSlab(1.0f);
  slab.numberOnFloor = 0;
  slab.hostEntityId = 0;
  slab.deadPressure = 1.5f;
  CPLoadPn water;
  water.values[0] = 2.0f;
  const int id = store.loads.AddLoad(13, water);
  slab.loads = std::make_shared<std::vector<kvq::model::CaseLoad<CPLoadPn>>>();
  slab.loads->push_back({13, &store.loads.PanelLoadAt(id)});
  numbering.SlabElementMap[kPlateSlab] = {1, 2};
  store.loads.usedCases = {1, 2, 13};
  // No live load and nothing spread in case 2: no records there.
  EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaLoads), Crlf("\n*USE-STLD LCID=1\n*PLATELOAD\n"
                                                    "1\tT=2 F=1.5,1.5,1.5,1.5 D=0,0,-1 G=3\n"
                                                    "2\tT=2 F=1.5,1.5,1.5,1.5 D=0,0,-1 G=3\n"
                                                    "\n*USE-STLD LCID=2\n"
                                                    "\n*USE-STLD LCID=13\n*PLATELOAD\n"
                                                    "1\tT=2 F=2,2,2,2 D=0,0,-1 G=3\n"
                                                    "2\tT=2 F=2,2,2,2 D=0,0,-1 G=3\n"));
}

}  // namespace

namespace {

// The floor loader copies a mid slab's record loads into the slab's own pressures: the record's 3 and
// 4 kN/m² are carried once, as with the pressures left 0, not twice.
TEST_F(SlabLoadsTest, AMidSlabCarriesItsHostLoadsWholeWithoutALoadArea) {
  kvqhost::MidSlab mid;
  mid.dead = 3;
  mid.live = 4;
  Floor().midSlabs.push_back(mid);
  Install();
  CPSB& slab = MeshedSlab(1.0f);
  slab.numberOnFloor = 2;  // the floor's first mid slab, after its one room
  numbering.SlabElementMap[kPlateSlab] = {1, 2};
  store.loads.usedCases = {1, 2};
  for (const float copied : {0.0f, 1.0f}) {
    SCOPED_TRACE(copied);
    slab.deadPressure = copied * static_cast<float>(mid.dead);
    slab.livePressure = copied * static_cast<float>(mid.live);
    EXPECT_EQ(Section(&kvq::output::FeaWriter::WriteFeaLoads), Crlf("\n*USE-STLD LCID=1\n*PLATELOAD\n"
                                                                    "1\tT=2 F=3,3,3,3 D=0,0,-1 G=3\n"
                                                                    "2\tT=2 F=3,3,3,3 D=0,0,-1 G=3\n"
                                                                    "\n*USE-STLD LCID=2\n*PLATELOAD\n"
                                                                    "1\tT=2 F=4,4,4,4 D=0,0,-1 G=3\n"
                                                                    "2\tT=2 F=4,4,4,4 D=0,0,-1 G=3\n"));
  }
}

}  // namespace

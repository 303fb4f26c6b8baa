// The floor step of the MIDAS build: rigid beams to link partners, rigid floors, and slabs as
// plates by their outline or their mesh, with their materials, thickness names and room loads.
#include "AnalysisStoreBuilder.h"
#include "TempFolder.h"
#include "building/BuildingModel.h"
#include "building/HostModel.h"
#include "building/Parameters.h"
#include "export/midas/MidasBuild.h"
#include "model/CPLoad.h"
#include "model/Slab.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using kvq::midas::MidasBuildContext;
using kvq::midas::MidasModel;
using kvq::midas::MidasPlate;
using kvq::midas::MidasPlateKind;
using kvqtest::StoreId;

const int kSlab = StoreId(1, 51);
constexpr int kConcrete = 1;

// A slab of floor 1 (kind 2, number 3, 120 mm, C30) whose outline runs through the plan points at
// 3000 mm; its nodes are StoreId(1, 1) on, its grid lines StoreId(1, 101) on.
CPSB& OutlineSlab(kvqtest::AnalysisStoreBuilder& builder, const std::vector<std::array<float, 2>>& outline) {
  CPMat& concrete = builder.Material(kConcrete, CPMat::kConcrete, 30);
  concrete.properties = {2.5, 25, 30000, 0.2, 1e-5};
  CPSB slab;
  slab.id = kSlab;
  slab.floor = 1;
  slab.numberOnFloor = 3;
  slab.slabKind = 2;
  slab.thickness = 120;
  slab.material = &concrete;
  const int count = static_cast<int>(outline.size());
  for (int k = 0; k < count; ++k) builder.Node(StoreId(1, k + 1), outline[k][0], outline[k][1], 3000);
  for (int k = 0; k < count; ++k)
    slab.boundary.push_back(
        builder.GridLine(StoreId(1, 101 + k), StoreId(1, k + 1), StoreId(1, (k + 1) % count + 1)).id);
  builder.Store().AddSlab(slab);
  return *builder.Store().slabs.Find(kSlab);
}

// Plan area (mm²) of a plate from its nodes' positions in the model.
double PlateArea(const MidasModel& model, const MidasPlate& plate) {
  double twice = 0;
  for (std::size_t k = 0; k < plate.nodes.size(); ++k) {
    const auto& a = model.nodes.at(plate.nodes[k]);
    const auto& b = model.nodes.at(plate.nodes[(k + 1) % plate.nodes.size()]);
    twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
  }
  return std::fabs(twice) / 2;
}

// A building of one floor 3000 mm high whose room 501 carries the given dead and live loads.
void InstallOneRoomFloor(const std::filesystem::path& folder, double dead, double live) {
  kvqhost::BuildingModel building;
  building.projectName = L"demo";
  building.naturalFloors.push_back({1, 3000, 0.0, 1, 1, 1});
  kvqhost::StandardFloor floor;
  floor.height = 3000;
  kvqhost::Room room;
  room.id = 501;
  room.dead = dead;
  room.live = live;
  floor.rooms.push_back(room);
  building.standardFloors.push_back(floor);
  kvqhost::InstallBuildingModel(std::move(building), folder);
}

MidasModel Build(kvqtest::AnalysisStoreBuilder& builder, kvq::midas::MidasOptions options, MidasBuildContext& context) {
  MidasModel model;
  model.options = options;
  kvq::midas::AddStoreNodes(context, model, builder.Store());
  kvq::midas::AddFloorPlates(context, model, builder.Store());
  return model;
}

TEST(MidasFloorPlates, OutlinesSplitIntoPiecesOfTheirOwnNodesThatCoverThem) {
  struct Case {
    const char* what;
    std::vector<std::array<float, 2>> outline;
    double area;  // mm², by hand
  };
  const Case cases[] = {
      {"convex hexagon: a 4 m square and two 4 m × 2 m triangles",
       {{0, 0}, {4000, 0}, {6000, 2000}, {4000, 4000}, {0, 4000}, {-2000, 2000}},
       16e6 + 4e6 + 4e6},
      {"notched octagon: 6 m × 4 m less a 2 m square",
       {{0, 0}, {6000, 0}, {6000, 4000}, {4000, 4000}, {4000, 2000}, {2000, 2000}, {2000, 4000}, {0, 4000}},
       24e6 - 4e6},
      {"a 3 m square whose corners lie 0.9999 mm past whole millimetres",
       {{0.9999f, 0.9999f}, {3000.9999f, 0.9999f}, {3000.9999f, 3000.9999f}, {0.9999f, 3000.9999f}},
       9e6},
  };
  for (const Case& c : cases) {
    kvqtest::AnalysisStoreBuilder builder;
    OutlineSlab(builder, c.outline);
    MidasBuildContext context;
    const MidasModel model = Build(builder, {.slabMeshMode = 0}, context);
    ASSERT_FALSE(model.plates.empty()) << c.what;
    double area = 0;
    std::set<int> used;
    for (const MidasPlate& plate : model.plates) {
      EXPECT_TRUE(plate.nodes.size() == 3 || plate.nodes.size() == 4) << c.what;
      for (int node : plate.nodes) {
        EXPECT_GE(node, StoreId(1, 1)) << c.what;  // a boundary node, never 0
        EXPECT_LE(node, StoreId(1, static_cast<int>(c.outline.size()))) << c.what;
        used.insert(node);
      }
      EXPECT_EQ(plate.kind, MidasPlateKind::kTriangle) << c.what;
      area += PlateArea(model, plate);
    }
    EXPECT_NEAR(area, c.area, 2.0) << c.what;  // float corners: within 2 mm²
    EXPECT_EQ(used.size(), c.outline.size()) << c.what;
    EXPECT_EQ(model.thicknesses.at(L"P120T3").thickness, 120) << c.what;
  }
}

TEST(MidasFloorPlates, SlabKindAndHostNumberChooseThicknessNameMaterialAndWhetherPlatesAreMade) {
  kvqSetPvel(801, 25.0f);
  struct Case {
    const char* what;
    int kind;
    int number;
    int floorLoadMode;
    const wchar_t* thickness;  // nullptr: no plate
    MidasPlateKind plateKind;
    const wchar_t* material;
    float unitWeight;
  };
  const Case cases[] = {
      {"rigid, floor loads on slabs", 1, 3, 1, L"P120RIG", MidasPlateKind::kRigid, L"C30F", 25},
      {"rigid, floor loads on beams: no plate", 1, 3, 0, nullptr, MidasPlateKind::kRigid, L"C30F", 25},
      {"kind 3", 3, 3, 0, L"P120T6", MidasPlateKind::kQuad, L"C30F", 25},
      {"kind 4", 4, 3, 0, L"P120TM", MidasPlateKind::kMesh, L"C30F", 25},
      {"no host number: kind 5 on the weightless concrete", 2, 0, 0, L"P120T6", MidasPlateKind::kSpecialQuad, L"C30S",
       0},
  };
  for (const Case& c : cases) {
    kvqtest::AnalysisStoreBuilder builder;
    CPSB& slab = OutlineSlab(builder, {{0, 0}, {3000, 0}, {3000, 3000}, {0, 3000}});
    slab.slabKind = c.kind;
    slab.numberOnFloor = c.number;
    slab.constructionStage = 4;
    MidasBuildContext context;
    context.materialCounter = 7;
    const MidasModel model = Build(builder, {.floorLoadMode = c.floorLoadMode, .slabMeshMode = 0}, context);
    EXPECT_EQ(context.materialCounter, 8) << c.what;  // one number, taken by the material record
    const auto& table = c.number == 0 ? model.specialMaterials : model.slabMaterials;
    ASSERT_EQ(table.count(kConcrete), 1u) << c.what;
    EXPECT_EQ(table.at(kConcrete).number, 7) << c.what;
    EXPECT_EQ(table.at(kConcrete).name, c.material) << c.what;
    EXPECT_EQ(table.at(kConcrete).first.unitWeight, c.unitWeight) << c.what;
    EXPECT_EQ(model.stages.count(4), 1u) << c.what;  // the stage stands also without a plate
    if (c.thickness == nullptr) {
      EXPECT_TRUE(model.plates.empty()) << c.what;
      EXPECT_TRUE(model.thicknesses.empty()) << c.what;
      continue;
    }
    ASSERT_FALSE(model.plates.empty()) << c.what;
    EXPECT_EQ(model.plates[0].kind, c.plateKind) << c.what;
    EXPECT_EQ(model.plates[0].stage, 4) << c.what;
    EXPECT_EQ(model.thicknesses.count(c.thickness), 1u) << c.what;
  }
}

TEST(MidasFloorPlates, ASlabOfKind0IsSkippedAndTakesNoMaterialNumber) {
  kvqtest::AnalysisStoreBuilder builder;
  OutlineSlab(builder, {{0, 0}, {3000, 0}, {3000, 3000}, {0, 3000}}).slabKind = 0;
  MidasBuildContext context;
  const MidasModel model = Build(builder, {.slabMeshMode = 0}, context);
  EXPECT_TRUE(model.plates.empty());
  EXPECT_EQ(context.materialCounter, 1);
}

// A 2 × 2 mesh over a 4 m square: 9 points, the 4 corners are nodes, 5 are mesh-only points.
struct MeshedSquare {
  kvqtest::AnalysisStoreBuilder builder;
  CPSB* slab = nullptr;
  MeshedSquare() {
    for (int k = 0; k < 4; ++k) {
      constexpr std::array<std::array<float, 2>, 4> plan{{{0, 0}, {4000, 0}, {4000, 4000}, {0, 4000}}};
      builder.Node(StoreId(1, k + 1), plan[k][0], plan[k][1], 3000);
    }
    CPMat& concrete = builder.Material(kConcrete, CPMat::kConcrete, 30);
    slab = &builder.MeshedSlab(kSlab, {StoreId(1, 1), StoreId(1, 2), StoreId(1, 3), StoreId(1, 4)}, StoreId(1, 61), 2,
                               &concrete);
    slab->numberOnFloor = 3;
  }
  kvq::model::MeshPoint& Point(int number) { return slab->mesh->points[static_cast<std::size_t>(number - 1)]; }
};

TEST(MidasFloorPlates, MeshFacesBecomePlatesSharingTheMeshOnlyPoints) {
  MeshedSquare square;
  square.slab->mesh->faces[3].faceValue = 30;
  MidasBuildContext context;
  const MidasModel model = Build(square.builder, {.slabMeshMode = 1}, context);
  ASSERT_EQ(model.plates.size(), 4u);
  EXPECT_EQ(model.addedNodes.size(), 5u);  // each mesh-only point once
  // Face 1 runs over points 1, 2, 5, 4: the corner node, then added nodes.
  EXPECT_EQ(model.plates[0].nodes[0], StoreId(1, 1));
  EXPECT_EQ(model.plates[0].nodes[1], -1);
  EXPECT_EQ(model.plates[0].nodes[2], -2);
  EXPECT_EQ(model.plates[1].nodes[0], -1);  // face 2 starts on the shared point 2
  EXPECT_EQ(model.plates[3].thickness, 150);
  EXPECT_EQ(model.thicknesses.count(L"P120T3"), 1u);
  EXPECT_EQ(model.thicknesses.count(L"P150T3"), 1u);
}

TEST(MidasFloorPlates, AWarpedQuadrilateralBecomesTwoTrianglesAndCloseCornersAreOne) {
  MeshedSquare square;
  square.slab->globalPoints = 1;
  square.Point(5).z = 3050;  // the middle point, 50 mm up: every face warped
  MidasBuildContext context;
  MidasModel model = Build(square.builder, {.slabMeshMode = 1}, context);
  ASSERT_EQ(model.plates.size(), 8u);
  // Face 1 (points 1, 2, 5, 4): corners 1-2-3, then 3-4-1.
  EXPECT_EQ(model.plates[0].nodes, (std::vector<int>{StoreId(1, 1), -1, -2}));
  EXPECT_EQ(model.plates[1].nodes, (std::vector<int>{-2, -3, StoreId(1, 1)}));

  MeshedSquare close;
  close.Point(2).x = 4;  // within 10 mm of the corner before it on face 1
  MidasBuildContext second;
  model = Build(close.builder, {.slabMeshMode = 1}, second);
  ASSERT_EQ(model.plates.size(), 4u);
  EXPECT_EQ(model.plates[0].nodes.size(), 3u);
}

TEST(MidasFloorPlates, LinkPartnersGiveRigidBeamsAndRigidFloorsGroupTheirSlaves) {
  kvqSetPvel(606, 0);
  kvqSetPvel(638, 0);
  kvqtest::AnalysisStoreBuilder builder;
  builder.Node(1, 0, 0, 0);
  builder.Node(2, 0, 0, 0).replacementNode = 1;
  CPJD& high = builder.Node(StoreId(5, 3), 0, 0, 0);
  high.replacementNode = 1;  // floor 5, no stage: the last stage, 3
  builder.Node(StoreId(1, 4), 0, 0, 0).rigidFloor = 9;
  CPJD& forced = builder.Node(StoreId(1, 5), 0, 0, 0);
  forced.rigidFloor = 9;
  forced.masterCode = 1;  // forced: in no floor
  builder.Node(StoreId(1, 6), 0, 0, 0).masterCode = 12;
  MidasBuildContext context;
  context.sectionCounter = 10;
  MidasModel model;
  model.stageCount = 3;
  kvq::midas::AddStoreNodes(context, model, builder.Store());
  kvq::midas::AddFloorPlates(context, model, builder.Store());
  ASSERT_EQ(model.rigidBeams.size(), 2u);
  EXPECT_EQ(model.rigidBarSection, 11);  // the second number
  EXPECT_EQ(model.rigidBeams[0].nodeI, 2);
  EXPECT_EQ(model.rigidBeams[0].nodeJ, 1);
  EXPECT_EQ(model.rigidBeams[1].stage, 3);
  EXPECT_EQ(model.diaphragms, (std::map<int, std::set<int>>{{9, {StoreId(1, 4), StoreId(1, 5)}}}));

  kvqSetPvel(606, 1);
  MidasBuildContext forcedContext;
  MidasModel forcedModel;
  kvq::midas::AddStoreNodes(forcedContext, forcedModel, builder.Store());
  kvq::midas::AddFloorPlates(forcedContext, forcedModel, builder.Store());
  EXPECT_EQ(forcedModel.diaphragms, (std::map<int, std::set<int>>{{12, {StoreId(1, 6)}}}));
  kvqSetPvel(606, 0);
}

// A plate carries what its slab carries: the slab numbered first on its floor its room's loads, a
// slab without a room (a stair's flight) its own.
TEST(MidasFloorPlates, PlatesCarryTheirRoomsLoadsOrTheSlabsOwn) {
  kvqtest::TempFolder project;
  InstallOneRoomFloor(project.path(), 5.5, 2);

  for (const auto& [number, dead, live] : {std::tuple{1, -5.5f, -2.0f}, std::tuple{0, -6.0f, -3.5f}}) {
    kvqtest::AnalysisStoreBuilder builder;
    CPSB& slab = OutlineSlab(builder, {{0, 0}, {3000, 0}, {3000, 3000}, {0, 3000}});
    slab.hostEntityId = number == 1 ? 501 : 0;
    slab.numberOnFloor = number;
    slab.deadPressure = 6.0f;
    slab.livePressure = 3.5f;
    MidasBuildContext context;
    const MidasModel model = Build(builder, {.slabMeshMode = 0}, context);
    ASSERT_FALSE(model.plates.empty());
    EXPECT_EQ(model.plates[0].deadLoad, dead) << number;
    EXPECT_EQ(model.plates[0].liveLoad, live) << number;
  }
  std::string error;
  kvqhost::CloseBuildingModel(error);
}

// A room's slab modelled as a solid carries its room's loads on the solid's nodes (origin 1, here
// all 5.5 kN/m2 x 9 m2 = 49.5 kN at one corner). With the floor loads on the plates the plates carry
// them as pressures, so the nodal loads stay out; with the floor loads handed on no plate carries a
// pressure, and the nodal loads are the slab's. Either way the file counts the room's 49.5 kN once.
TEST(MidasFloorPlates, ASlabsLoadsOnItsSolidsNodesCountOnceInEitherFloorLoadMode) {
  kvqtest::TempFolder project;
  InstallOneRoomFloor(project.path(), 5.5, 0);

  for (const int mode : {0, 1}) {
    kvqtest::AnalysisStoreBuilder builder;
    CPSB& slab = OutlineSlab(builder, {{0, 0}, {3000, 0}, {3000, 3000}, {0, 3000}});
    slab.hostEntityId = 501;
    slab.numberOnFloor = 1;
    builder.NodalLoad(*builder.Store().FindNode(StoreId(1, 1)), 1, {0, 0, -49.5f, 0, 0, 0},
                      kvq::model::kLoadSlabOnSolidNodes);
    MidasBuildContext context;
    const MidasModel model = Build(builder, {.floorLoadMode = mode, .slabMeshMode = 0}, context);
    double dead = 0;  // kN, downward positive
    for (const auto& load : model.nodalLoads)
      if (load.loadCase == 1) dead -= load.values[2];
    if (mode == 1)
      for (const MidasPlate& plate : model.plates) dead -= plate.deadLoad * PlateArea(model, plate) / 1e6;
    EXPECT_NEAR(dead, 49.5, 1e-3) << "floor-load mode " << mode;
  }
  std::string error;
  kvqhost::CloseBuildingModel(error);
}

}  // namespace

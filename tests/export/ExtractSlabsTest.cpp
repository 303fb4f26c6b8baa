// The slab step of the extraction: the thinnest exported slab, the floor loads the slabs carry (a
// room's, or a stair slab's own), and the pieces of a meshed slab.
#include "ExportFixture.h"
#include "building/HostModel.h"
#include "building/ModelReader.h"
#include "export/common/ExportExtraction.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace kvq::exporter;
using namespace exportfixture;

// Standard floor 1 holds room 7 and a hole numbered 9; standard floor 2 holds room 8.
void InstallRooms() {
  // Every room on the same square outline.
  kvqhost::BuildingModel building = kvqhost::ReadBuildingModelText(R"%({"format": "kvq-building-model", "version": 1,
      "naturalFloors": [{"std": 1, "height": 3000, "base": 0}, {"std": 2, "height": 3000, "base": 3}],
      "standardFloors": [
        {"hostId": 1, "height": 3000, "rooms": [{"id": 7, "dead": 5.0, "live": 2.0, "outline": [[0, 0], [6000, 0], [6000, 6000], [0, 6000]]},
                                                {"id": 9, "hole": true, "dead": 4.0, "live": 4.0,
                                                 "outline": [[0, 0], [6000, 0], [6000, 6000], [0, 6000]]}]},
        {"hostId": 2, "height": 3000, "rooms": [{"id": 8, "dead": 1.5, "live": 0.5,
                                                "outline": [[0, 0], [6000, 0], [6000, 6000], [0, 6000]]}]}]})%");
  kvqhost::InstallBuildingModel(std::move(building), std::filesystem::current_path());
}

constexpr int kStairSlab = kFloorIds + 55;

// The fixture's 50 mm slab in room 7, its 120 mm slab in room 8 on floor 2, and a stair's flight
// without a room, with 6 and 3.5 kN/m² of its own.
void PutSlabsInRoomsAndAddAStair(ExportFixture& fixture) {
  InstallRooms();
  fixture.Store().slabs.Find(kSlab50)->numberOnFloor = 1;
  CPSB& upper = *fixture.Store().slabs.Find(kSlab120);
  upper.floor = 2;
  upper.numberOnFloor = 1;
  CPSB stair = *fixture.Store().slabs.Find(kSlab50);
  stair.id = kStairSlab;
  stair.hostEntityId = 0;
  stair.numberOnFloor = 0;
  stair.mesh = nullptr;
  stair.deadPressure = 6.0f;
  stair.livePressure = 3.5f;
  fixture.Store().AddSlab(stair);
}

// Slabs carry what the calculation data give them, by their number on their floor: a room's loads
// (room 7 is the first of standard floor 1, room 8 the first of standard floor 2) over the room's
// load area, and a slab without a room, a stair's flight, its own loads, marked as such. The 50 mm
// slab's mesh has nodes on three of its four corners: its area is half the room's 36 m², so the
// room's 5 and 2 kN/m² act on it doubled, their totals kept.
TEST(ExtractSlabLoadsTest, ThicknessFloorLoadsAndHostState) {
  ExportFixture fixture;
  PutSlabsInRoomsAndAddAStair(fixture);
  ExportModel model;
  ExtractSlabLoads(fixture.Store(), model);
  const struct {
    int id;
    float dead, live;
    int isGenerated, own;
  } cases[] = {
      {kSlab50, 10.0f, 4.0f, 0, 0},        // 50 mm is thick enough; see below
      {kSlab120, 1.5f, 0.5f, 0, 0},        // the first room of the second standard floor
      {kStairSlab, 6.0f, 3.5f, 1, 1},      // without a host room: its own loads
  };
  EXPECT_EQ(model.slabs.count(kThinSlab), 0u);  // 49 mm
  ASSERT_EQ(model.slabs.size(), 3u);
  for (const auto& c : cases) {
    const ExportArea& slab = model.slabs.at(c.id);
    EXPECT_EQ(slab.areaKind, 1);
    EXPECT_EQ(slab.id, c.id);
    EXPECT_FLOAT_EQ(slab.deadLoad, c.dead) << c.id;
    EXPECT_FLOAT_EQ(slab.liveLoad, c.live) << c.id;
    EXPECT_EQ(slab.generated, c.isGenerated) << c.id;
    EXPECT_EQ(slab.ownLoads, c.own) << c.id;
    EXPECT_EQ(slab.slabValue, 1);
    EXPECT_EQ(slab.materialId, kConcreteC30);
    EXPECT_EQ(slab.nodeIds, (std::vector<int>{kFloorIds + 1, kFloorIds + 2, kFloorIds + 3, kFloorIds + 4})) << c.id;
  }
  EXPECT_EQ(model.slabs.at(kSlab120).thickness, 120);
  EXPECT_TRUE(model.slabs.at(kSlab120).pieces.empty());
  EXPECT_EQ(model.unheldSlabCount, 0);
}

// A writer that holds no slabs asks only for those with loads of their own: the stair's record is
// the one the whole step makes; the two slabs of rooms are counted, not held; the 49 mm slab is
// neither.
TEST(ExtractSlabLoadsTest, WithoutTheSlabsOfRoomsOnlyTheStairIsHeldAndTheRoomsCounted) {
  ExportFixture fixture;
  PutSlabsInRoomsAndAddAStair(fixture);
  ExportModel whole;
  ExtractSlabLoads(fixture.Store(), whole);
  ExportModel model;
  model.extent.slabsWithoutOwnLoads = false;
  ExtractSlabLoads(fixture.Store(), model);
  ASSERT_EQ(model.slabs.size(), 1u);
  EXPECT_TRUE(model.slabs.at(kStairSlab) == whole.slabs.at(kStairSlab));
  EXPECT_EQ(model.unheldSlabCount, 2);
}

// The flat 50 mm slab's two mesh triangles take the height of its first boundary node (3000); a
// vertex without a node keeps id 0; the second face carries its thickness addition.
TEST(ExtractSlabLoadsTest, PiecesOfAMeshedSlab) {
  ExportFixture fixture;
  ExportModel model;
  ExtractSlabLoads(fixture.Store(), model);
  const ExportArea& slab = model.slabs.at(kSlab50);
  ASSERT_EQ(slab.pieces.size(), 2u);
  const struct {
    std::vector<int> nodeIds;
    std::vector<SpacePoint> points;
    int extraThickness;
  } cases[] = {
      {{kFloorIds + 1, kFloorIds + 2, kFloorIds + 3}, {{0, 0, 3000}, {6000, 0, 3000}, {6000, 6000, 3000}}, 0},
      {{kFloorIds + 1, kFloorIds + 3, 0}, {{0, 0, 3000}, {6000, 6000, 3000}, {0, 6000, 3000}}, 20},
  };
  for (std::size_t k = 0; k < 2; ++k) {
    const ExportAreaPiece& piece = slab.pieces[k];
    EXPECT_EQ(piece.floor, 1);
    EXPECT_EQ(piece.nodeIds, cases[k].nodeIds) << k;
    EXPECT_EQ(piece.points, cases[k].points) << k;
    EXPECT_EQ(piece.extraThickness, cases[k].extraThickness) << k;
    EXPECT_EQ(piece.stiffnessFactor, 1.0f);
    EXPECT_EQ(piece.memberKind, 0);
  }
}

}  // namespace

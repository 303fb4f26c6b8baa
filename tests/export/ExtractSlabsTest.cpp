// The slab step of the extraction: the thinnest exported slab, the loads of the host rooms (holes
// and slabs without a room left at 0), and the pieces of a meshed slab.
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

TEST(ExtractSlabLoadsTest, ThicknessRoomLoadsAndHostState) {
  InstallRooms();
  ExportFixture fixture;
  CPSB hole = *fixture.Store().slabs.Find(kSlab120);
  hole.id = kFloorIds + 54;
  hole.hostEntityId = 9;
  fixture.Store().AddSlab(hole);
  CPSB generated = hole;
  generated.id = kFloorIds + 55;
  generated.hostEntityId = 0;
  fixture.Store().AddSlab(generated);
  ExportModel model;
  ExtractSlabLoads(fixture.Store(), model);
  const struct {
    int id;
    float dead, live;
    int isGenerated;
  } cases[] = {
      {kSlab50, 5.0f, 2.0f, 0},         // 50 mm is thick enough
      {kSlab120, 1.5f, 0.5f, 0},        // a room of the second standard floor
      {kFloorIds + 54, 0.0f, 0.0f, 0},  // in a hole
      {kFloorIds + 55, 0.0f, 0.0f, 1},  // without a host room
  };
  EXPECT_EQ(model.slabs.count(kThinSlab), 0u);  // 49 mm
  ASSERT_EQ(model.slabs.size(), 4u);
  for (const auto& c : cases) {
    const ExportArea& slab = model.slabs.at(c.id);
    EXPECT_EQ(slab.areaKind, 1);
    EXPECT_EQ(slab.id, c.id);
    EXPECT_FLOAT_EQ(slab.deadLoad, c.dead) << c.id;
    EXPECT_FLOAT_EQ(slab.liveLoad, c.live) << c.id;
    EXPECT_EQ(slab.generated, c.isGenerated) << c.id;
    EXPECT_EQ(slab.slabValue, 1);
    EXPECT_EQ(slab.materialId, kConcreteC30);
    EXPECT_EQ(slab.nodeIds, (std::vector<int>{kFloorIds + 1, kFloorIds + 2, kFloorIds + 3, kFloorIds + 4})) << c.id;
  }
  EXPECT_EQ(model.slabs.at(kSlab120).thickness, 120);
  EXPECT_TRUE(model.slabs.at(kSlab120).pieces.empty());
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

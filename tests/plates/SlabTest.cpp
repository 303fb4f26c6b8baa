#include "PlateTestModel.h"

using namespace kvq::model;

using namespace platetest;

namespace {

TEST(Slab, HostEntityAndSpecialValue) {
  struct Case {
    int32_t hostEntity;
    float specialValue;
    bool noHost;
  };
  const Case cases[] = {{12, 0.0f, false}, {12, 5.0f, false}, {0, 0.0f, true}, {0, 0.0005f, true}, {0, 0.001f, false}};
  for (const Case& c : cases) {
    CPSB slab;
    slab.hostEntityId = c.hostEntity;
    slab.specialValue = c.specialValue;
    EXPECT_EQ(slab.HasNoHostEntity(), c.noHost) << c.hostEntity << " / " << c.specialValue;
  }
}

// A 4000 × 5000 room slab on floor 1 at z 3000, thickness 100, dead 1.5 and live 2.0 kN/m²; its
// corner mesh points lie where its corner nodes are (plane coordinates from corner 1).
class SlabLumping : public ::testing::Test {
 protected:
  void SetUp() override {
    host.parameters[801] = 25.0f;
    host.parameters[309] = 0.5f;
    slab = MakeSlab(model);
  }
  static CPSB MakeSlab(PlateModel& model) {
    CPSB slab;
    slab.id = 1000001;
    slab.floor = 1;
    slab.numberOnFloor = 0;
    slab.thickness = 100;
    slab.deadPressure = 1.5f;
    slab.livePressure = 2.0f;
    slab.boundary = model.Loop(1, 21, {{0, 0, 3000}, {4000, 0, 3000}, {4000, 5000, 3000}, {0, 5000, 3000}});
    slab.mesh = std::make_shared<CPSup>();
    slab.mesh->points = {{1, 0, 0, 0}, {2, 0, 4000, 0}, {3, 0, 4000, 5000}, {4, 0, 0, 5000}, {0, 0, 2000, 2500}};
    return slab;
  }
  void ExpectCorners(PlateModel& at, float dead, float live, float liveMass) {
    for (int32_t node = 1; node <= 4; ++node) {
      EXPECT_NEAR(at.NodeAt(node).deadTotal, dead, 1e-4) << "node " << node;
      EXPECT_NEAR(at.NodeAt(node).liveTotal, live, 1e-4) << "node " << node;
      EXPECT_NEAR(at.NodeAt(node).liveMassTotal, liveMass, 1e-4) << "node " << node;
    }
  }
  modeltest::FakeHost host;
  PlateModel model;
  CPSB slab;
};

TEST_F(SlabLumping, SelfWeightAndPressuresToTheCorners) {
  model.Store().adjustedCoords[3] = {8000, 9000, 3000};  // the outline is the nodes' own
  slab.AddGravityLoadsToNodes();
  // D = 25 × 20 × 100 × 0.001 + 20 × 1.5 = 80 kN; L = 40 kN.
  ExpectCorners(model, 20.0f, 10.0f, 5.0f);
  EXPECT_NEAR(slab.deadPressure, 4.0f, 1e-5);
  EXPECT_NEAR(slab.livePressure, 2.0f, 1e-5);
}

TEST_F(SlabLumping, ASecondRunAddsNoSelfWeightAgain) {
  slab.AddGravityLoadsToNodes();
  // A sub-model's copy of the slab, over nodes of its own.
  PlateModel subModel;
  CPSB copy = MakeSlab(subModel);
  copy = slab;
  copy.AddGravityLoadsToNodes();
  ExpectCorners(subModel, 20.0f, 10.0f, 5.0f);
  EXPECT_NEAR(copy.deadPressure, 4.0f, 1e-5);
  EXPECT_NEAR(copy.livePressure, 2.0f, 1e-5);

  // Pressures given anew after a run are taken as given.
  PlateModel reloaded;
  CPSB again = MakeSlab(reloaded);
  again = slab;
  again.deadPressure = 0.5f;
  again.livePressure = 1.0f;
  again.AddGravityLoadsToNodes();
  ExpectCorners(reloaded, 15.0f, 5.0f, 2.5f);  // (50 + 10) / 4, 20 / 4
  EXPECT_NEAR(again.deadPressure, 3.0f, 1e-5);
}

TEST_F(SlabLumping, MeshOutlineAndNodeOutlineDiffer) {
  // The corner mesh points enclose half the nodes' area: pressures grow so that the totals hold.
  slab.mesh->points = {{1, 0, 0, 0}, {2, 0, 2000, 0}, {3, 0, 2000, 5000}, {4, 0, 0, 5000}};
  slab.AddGravityLoadsToNodes();
  // D = 25 × 10 × 0.1 + 20 × 1.5 = 55; L = 40.
  ExpectCorners(model, 55.0f / 4, 10.0f, 5.0f);
  EXPECT_NEAR(slab.deadPressure, 2.5f + 3.0f, 1e-5);
  EXPECT_NEAR(slab.livePressure, 4.0f, 1e-5);
}

TEST_F(SlabLumping, CornerMeshPointsWithoutAreaUseTheNodeOutline) {
  modeltest::LogRecorder log;
  slab.mesh->points = {{1, 0, 0, 0}, {2, 0, 0, 0}, {3, 0, 0, 0}};  // node 4 carried by no point
  slab.AddGravityLoadsToNodes();
  ExpectCorners(model, 20.0f, 10.0f, 5.0f);
  EXPECT_NEAR(slab.deadPressure, 4.0f, 1e-5);
  EXPECT_NEAR(slab.livePressure, 2.0f, 1e-5);
  EXPECT_EQ(log.records.size(), 1u);
}

TEST_F(SlabLumping, ASlabEnclosingNoAreaAtAllKeepsFinitePressures) {
  modeltest::LogRecorder log;
  for (int32_t node = 1; node <= 4; ++node) model.Node(node, 1000, 1000, 3000);
  slab.mesh->points = {{1, 0, 0, 0}, {2, 0, 0, 0}, {3, 0, 0, 0}, {4, 0, 0, 0}};
  slab.AddGravityLoadsToNodes();
  ExpectCorners(model, 0.0f, 0.0f, 0.0f);
  EXPECT_NEAR(slab.deadPressure, 2.5f + 1.5f, 1e-5);  // self-weight and the pressure as given
  EXPECT_NEAR(slab.livePressure, 2.0f, 1e-5);
}

TEST_F(SlabLumping, OnlyRoomSlabsOnAFloorMeshedAndNotFromTheSkin) {
  struct Case {
    const char* what;
    int32_t number, floor, skin;
    bool meshed;
  };
  const Case cases[] = {
      {"numbered slab", 3, 1, 0, true},
      {"floor 0", 0, 0, 0, true},
      {"skin plate", 0, 1, 1, true},
      {"unmeshed", 0, 1, 0, false},
  };
  for (const Case& c : cases) {
    CPSB other = slab;
    other.numberOnFloor = c.number;
    other.floor = c.floor;
    other.skinFlag = c.skin;
    if (!c.meshed) other.mesh.reset();
    other.AddGravityLoadsToNodes();
    ExpectCorners(model, 0.0f, 0.0f, 0.0f);
    EXPECT_EQ(other.deadPressure, 1.5f) << c.what;
  }
}

TEST_F(SlabLumping, MeshPointPositions) {
  std::vector<Point3f> points{{1, 2, 3}};
  CPSB unmeshed;
  unmeshed.MeshPointCoords(points);
  EXPECT_EQ(points.size(), 1u);  // left as it was

  model.Store().adjustedCoords[3] = {4010, 5010, 3000};
  slab.MeshPointCoords(points);
  ASSERT_EQ(points.size(), 5u);
  EXPECT_TRUE(Near(points[2], {4010, 5010, 3000}, 1e-3f));  // a node's adjusted position
  EXPECT_TRUE(Near(points[4], {2000, 2500, 3000}, 1e-3f));  // horizontal along X: (u, v, z of corner 1)

  slab.globalPoints = 1;
  slab.mesh->points[4].z = 3100;
  slab.MeshPointCoords(points);
  EXPECT_TRUE(Near(points[4], {2000, 2500, 3100}, 1e-3f));
  EXPECT_TRUE(Near(points[2], {4000, 5000, 0}, 1e-3f));

  // A horizontal slab along X takes the plane coordinates as they are, wherever its first corner.
  slab.globalPoints = 0;
  model.Loop(1, 21, {{1000, 500, 3200}, {5000, 500, 3200}, {5000, 5500, 3200}, {1000, 5500, 3200}});
  slab.MeshPointCoords(points);
  EXPECT_TRUE(Near(points[4], {2000, 2500, 3200}, 1e-3f));
}

TEST_F(SlabLumping, MeshPointsOfASlopingSlabFollowItsAxes) {
  model.Node(3, 4000, 5000, 6000);
  model.Node(4, 0, 5000, 6000);
  slab.mesh->points = {{0, 0, 1000, 2500}};
  std::vector<Point3f> points;
  slab.MeshPointCoords(points);
  ASSERT_EQ(points.size(), 1u);
  // The y axis climbs 3000 over 5000 in plan: v = 2500 along it lies 2500 × (0.857, 0.514) away.
  EXPECT_TRUE(Near(points[0], {1000, 2500 * 5000 / std::sqrt(34e6f), 3000 + 2500 * 3000 / std::sqrt(34e6f)}, 0.01f));
}

TEST(PlateKinds, WallsAndSlabsAnswerTheirKindCodes) {
  EXPECT_EQ(KindCodeOf(CPWA()), CPWA::WallTypeCode());
  EXPECT_EQ(KindCodeOf(CPSB()), CPSB::SlabTypeCode());
  EXPECT_EQ(CPWA::WallTypeCode(), 1);
  EXPECT_EQ(CPSB::SlabTypeCode(), 65);
}

}  // namespace

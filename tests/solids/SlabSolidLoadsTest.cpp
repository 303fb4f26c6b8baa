// Slab loads on the top faces of the slab's solid: area loads by face area (thirds on triangles,
// quarters on quadrilaterals), custom loads unscaled, point loads by footprint overlap.
#include "SolidTestModel.h"

#include "model/Slab.h"

using namespace kvq::model;

using namespace solidtest;

namespace {

class FakeSlabHost : public modeltest::FakeHost {
 public:
  int RoomCount(int) const override { return 1; }
  double SlabLoadArea(int, int) const override { return area; }
  bool RoomLoads(int, int, RoomLoadSet& set) const override {
    set = loads;
    return true;
  }
  double SlabSelfWeight(const CPSB&) const override { return 0; }
  std::vector<int32_t> SlabLoadCases(int, int) const override { return cases; }
  std::vector<FootprintLoad> SlabPointLoads(int, int, int32_t) const override { return points; }
  std::vector<FootprintLoad> SlabLineLoads(int, int, int32_t) const override { return {}; }

  double area = 2e6;
  RoomLoadSet loads;
  std::vector<int32_t> cases;
  std::vector<FootprintLoad> points;
};

FootprintLoad Square(double cx, double cy, double half, double value) {
  return {{{cx - half, cy - half}, {cx + half, cy - half}, {cx + half, cy + half}, {cx - half, cy + half}}, value};
}

class SlabSolidLoadsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A quadrilateral face from x = 0 to 1000 and two triangles from 1000 to 2000.
    model.AddNode(1, 0, 0, 3000);
    model.AddNode(2, 1000, 0, 3000);
    model.AddNode(3, 2000, 0, 3000);
    model.AddNode(4, 0, 1000, 3000);
    model.AddNode(5, 1000, 1000, 3000);
    model.AddNode(6, 2000, 1000, 3000);
    slab.id = 1000001;
    slab.floor = 1;
    slab.numberOnFloor = 1;
    slab.solid = std::make_shared<CPSupSolid>();
    slab.solid->faces.emplace(kSolidStartFace, std::vector<SolidFace>{{1, 2, 5, 4}, {2, 3, 6, 0}, {2, 6, 5, 0}});
  }
  float Force(int32_t node, int32_t loadCase) {
    float sum = 0;
    for (const auto& pair : model.Store().nodes.at(node).loads)
      if (pair.loadCase == loadCase) sum += pair.load->components[2];
    return sum;
  }

  SolidModel model;
  FakeSlabHost host;
  CPSB slab;
};

TEST_F(SlabSolidLoadsTest, AreaLoadsGiveQuartersAndThirds) {
  host.loads.dead = 6;
  host.loads.custom = {{10001, 1.5}};
  slab.DistributeLoadsToSolid();
  // Node 1 is only on the quadrilateral: a quarter of 1 m² × 6; node 3 only on a triangle.
  EXPECT_FLOAT_EQ(Force(1, -1), -1.5f);
  EXPECT_FLOAT_EQ(Force(3, -1), -1.0f);
  EXPECT_NEAR(model.LoadTotal(-1)[2], -12, 1e-5);
  EXPECT_EQ(model.LoadTotal(1)[2], 0);  // stored under the negated case only
  EXPECT_NEAR(model.LoadTotal(-10001)[2], -3, 1e-5);
  EXPECT_FALSE(slab.solid->nodeChains.empty());
}

TEST_F(SlabSolidLoadsTest, RoomLoadsFollowTheAreaRatioButCustomLoadsDoNot) {
  host.area = 4e6;
  host.loads.dead = 6;
  host.loads.live = 2;
  host.loads.custom = {{10001, 1.5}};
  slab.DistributeLoadsToSolid();
  EXPECT_NEAR(model.LoadTotal(-1)[2], -24, 1e-5);
  EXPECT_NEAR(model.LoadTotal(-2)[2], -8, 1e-5);
  EXPECT_NEAR(model.LoadTotal(-10001)[2], -3, 1e-5);
}

TEST_F(SlabSolidLoadsTest, PointLoadsFollowTheirFootprintOnce) {
  host.cases = {3, 3};
  host.points = {Square(500, 500, 50, 10), Square(5000, 5000, 50, 7)};
  const std::size_t before = model.log.records.size();
  slab.DistributeLoadsToSolid();
  // Only the quadrilateral is covered; the case listed twice counts once; the far load is dropped
  // with a warning.
  EXPECT_NEAR(model.LoadTotal(-3)[2], -10, 1e-4);
  EXPECT_FLOAT_EQ(Force(1, -3), -2.5f);
  EXPECT_EQ(Force(3, -3), 0);
  EXPECT_GT(model.log.records.size(), before);
}

TEST_F(SlabSolidLoadsTest, AFootprintWithoutAreaIsReportedAndCarriesNothing) {
  host.cases = {3};
  host.points = {Square(500, 500, 0, 10), {{{400, 500}, {600, 500}}, 10}};
  const std::size_t before = model.log.records.size();
  slab.DistributeLoadsToSolid();
  EXPECT_EQ(model.LoadTotal(-3)[2], 0);
  EXPECT_EQ(model.log.records.size(), before + 2);
}

TEST_F(SlabSolidLoadsTest, WithoutTopFacesNothingIsLoaded) {
  host.loads.dead = 6;
  slab.solid->faces.clear();
  slab.DistributeLoadsToSolid();
  EXPECT_EQ(model.LoadTotal(-1)[2], 0);
  slab.solid.reset();
  slab.DistributeLoadsToSolid();
  EXPECT_EQ(model.LoadTotal(-1)[2], 0);
}

}  // namespace

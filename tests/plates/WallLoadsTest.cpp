#include "PlateTestModel.h"
#include "model/CPLoad.h"
#include "model/CPMat.h"
#include "model/MemberCoefficients.h"

#include <numbers>

using namespace kvq::model;

using namespace platetest;

namespace {

// The 6000 × 3000 × 200 concrete wall with a 1000 wide, 2000 high opening; unit weights 25 and 78.5.
class WallWeight : public ::testing::Test {
 protected:
  void SetUp() override {
    host.parameters[801] = 25.0f;
    host.parameters[803] = 78.5f;
    wall = StraightWall(model);
    wall.openingStart = 2000;
    wall.openingWidth = 1000;
    wall.openingHeight = 2000;
  }
  modeltest::FakeHost host;
  PlateModel model;
  CPWA wall;
};

TEST_F(WallWeight, ConcreteAndSteelPlates) {
  struct Case {
    int32_t steelPlate;
    float weight;  // kN
  };
  const Case cases[] = {
      {0, 80.0f},                      // 16,000,000 × 200 × 25e-9
      {20, 97.12f},                    // 16e6 × 180 × 25e-9 + 16e6 × 20 × 78.5e-9
      {-15, 68.0f + 37.68f},           // two 15 mm face plates
      {-150, 16e6f * 300 * 78.5e-9f},  // plates thicker than the wall leave no concrete
  };
  for (const Case& c : cases) {
    wall.steelPlate = c.steelPlate;
    EXPECT_NEAR(wall.SelfWeight(), c.weight, 1e-3) << "steel plate " << c.steelPlate;
  }
}

TEST_F(WallWeight, MaterialsShiftedWallsAndExceptions) {
  host.parameters[804] = 20.0f;
  CPMat fixedModulus;
  fixedModulus.kind = CPMat::kFixedModulus;
  wall.material = &fixedModulus;
  EXPECT_NEAR(wall.SelfWeight(), 64.0f, 1e-3);
  CPMat userDefined;
  userDefined.kind = CPMat::kUserDefined;
  userDefined.properties = {2.5, 10.0, 30000.0, 0.2, 1e-5};
  wall.material = &userDefined;
  EXPECT_NEAR(wall.SelfWeight(), 32.0f, 1e-3);
  CPMat steel;
  steel.steelGrade = 345;
  wall.material = &steel;
  EXPECT_NEAR(wall.SelfWeight(), 16e6f * 200 * 78.5e-9f, 1e-3);
  wall.material = nullptr;

  // Shifted: the area of the corners in the wall's plane, less the opening.
  wall.shifted = 1;
  EXPECT_NEAR(wall.SelfWeight(), 80.0f, 1e-3);
  wall.shifted = 0;

  // Clear lengths at the ends come off the area when parameter 651 asks for it.
  host.clearI = 500;
  host.clearJ = 500;
  EXPECT_NEAR(wall.SelfWeight(), 80.0f, 1e-3);
  host.parameters[651] = 1.0f;
  EXPECT_NEAR(wall.SelfWeight(), 65.0f, 1e-3);
  host.clearI = host.clearJ = 4000;
  EXPECT_EQ(wall.SelfWeight(), 0.0f);
  host.parameters[651] = 0.0f;

  EXPECT_NEAR(wall.PanelWeight(3000), 35.0f, 1e-3);  // (9e6 - 2e6) × 200 × 25e-9
  wall.hostEntityId = 55;
  host.deviceEntity = 55;
  EXPECT_EQ(wall.SelfWeight(), 0.0f);
  host.deviceEntity = -1;
  wall.numberOnFloor = -3;
  EXPECT_EQ(wall.SelfWeight(), 0.0f);
}

// Line loads on the wall's top grid line; the test keeps the loads.
class WallGravity : public ::testing::Test {
 protected:
  void SetUp() override {
    host.parameters[309] = 0.5f;
    wall = StraightWall(model);
  }
  void Load(int32_t loadCase, const CPLoadLn& load) {
    loads.push_back(std::make_unique<CPLoadLn>(load));
    wall.lineLoads[kTopLine].push_back({loadCase, loads.back().get()});
  }
  // A line load through (position, value) points.
  static CPLoadLn LineLoad(int32_t distribution, std::vector<std::array<float, 2>> points, int32_t direction = 2) {
    CPLoadLn load;
    load.distribution = distribution;
    load.direction = direction;
    load.pointCount = static_cast<int32_t>(points.size());
    for (size_t k = 0; k < points.size(); ++k) {
      load.points[k][CPLoadLn::kPosition] = points[k][0];
      load.points[k][CPLoadLn::kValue] = points[k][1];
    }
    return load;
  }
  modeltest::FakeHost host;
  PlateModel model;
  CPWA wall;
  std::vector<std::unique_ptr<CPLoadLn>> loads;
};

TEST_F(WallGravity, UniformDeadLoadOverTheWholeTopSplitsEvenly) {
  Load(1, LineLoad(kDistributedForce, {{0.0f, -10.0f}, {-1.0f, -10.0f}}));
  Load(1, LineLoad(kDistributedForce, {{0.0f, -10.0f}, {-1.0f, -10.0f}}, 1));  // not vertical: ignored
  wall.AddGravityLoadsToNodes();
  EXPECT_NEAR(model.NodeAt(kTI).deadTotal, 30.0f, 1e-4);
  EXPECT_NEAR(model.NodeAt(kTJ).deadTotal, 30.0f, 1e-4);
  EXPECT_EQ(model.NodeAt(kTI).liveTotal, 0.0f);
  EXPECT_EQ(model.NodeAt(kBI).deadTotal, 0.0f);
}

TEST_F(WallGravity, ConcentratedLiveLoadByTheLeverRule) {
  host.parameters[kLiveMassCoefficientParameter] = 0.5f;  // the wall has no coefficient of its own
  Load(2, LineLoad(kConcentratedForce, {{2.0f, -12.0f}}));
  Load(2, LineLoad(kConcentratedForce, {{9.0f, -6.0f}}));  // beyond the wall's end: all to top-j
  wall.AddGravityLoadsToNodes();
  EXPECT_NEAR(model.NodeAt(kTI).liveTotal, 8.0f, 1e-4);
  EXPECT_NEAR(model.NodeAt(kTI).liveMassTotal, 4.0f, 1e-4);
  EXPECT_NEAR(model.NodeAt(kTJ).liveTotal, 4.0f + 6.0f, 1e-4);
  EXPECT_NEAR(model.NodeAt(kTJ).liveMassTotal, 2.0f + 3.0f, 1e-4);
}

TEST_F(WallGravity, TheWallsOwnLiveGravityCoefficientWins) {
  // The engineer's coefficient of the wall (kind 1), kept negated: its absolute value counts.
  struct OwnCoefficient : kvq::model::MemberCoefficientSource {
    const kvq::model::MemberCoefficientSource* store = nullptr;
    int32_t LiveGravCoef(int32_t, int32_t kindCode, int32_t hostEntityId, float& coefficient) const override {
      if (kindCode != 1 || hostEntityId != 42) return store->LiveGravCoef(1, kindCode, 0, coefficient);
      coefficient = -0.25f;
      return 1;
    }
  } own;
  own.store = kvq::model::InstallMemberCoefficients(&own);
  host.parameters[kLiveMassCoefficientParameter] = 0.5f;
  wall.hostEntityId = 42;
  Load(2, LineLoad(kConcentratedForce, {{3.0f, -12.0f}}));
  wall.AddGravityLoadsToNodes();
  kvq::model::InstallMemberCoefficients(own.store);
  EXPECT_NEAR(model.NodeAt(kTI).liveTotal, 6.0f, 1e-4);
  EXPECT_NEAR(model.NodeAt(kTI).liveMassTotal, 1.5f, 1e-4);
  EXPECT_NEAR(model.NodeAt(kTJ).liveMassTotal, 1.5f, 1e-4);
}

TEST_F(WallGravity, HostLoadCasesByTheirClass) {
  host.loadTypes[10001] = HostLoadType{L"live", 0.0005f, 1};
  host.loadTypes[10002] = HostLoadType{L"dead", 1.2f, 0};
  host.loadTypes[10003] = HostLoadType{L"other", 1.0f, 5};
  host.loadTypes[10005] = HostLoadType{L"slight dead", 0.0005f, 0};
  for (int32_t loadCase : {10001, 10002, 10003, 10004, 10005, 7}) {
    Load(loadCase, LineLoad(kDistributedForce, {{0.0f, -10.0f}, {-1.0f, -10.0f}}));
  }
  wall.AddGravityLoadsToNodes();
  const CPJD& top = model.NodeAt(kTI);
  EXPECT_EQ(top.liveTotal, 0.0f);
  EXPECT_NEAR(top.liveMassTotal, 0.0005f * 30.0f, 1e-6);
  EXPECT_NEAR(top.deadTotal, 30.0f, 1e-4);
}

TEST_F(WallGravity, LoadOnAShorterGridLineIsPlacedAlongTheWall) {
  // The top is split at x = 4000; the load acts on the piece from 4000 to top-j.
  model.Node(5, 4000, 0, 3000);
  model.Line(15, kTJ, 5);
  model.Line(16, 5, kTI);
  wall.boundary = {kBottomLine, kSideJLine, 15, 16, kSideILine};
  wall.lineLoads[15].push_back({1, nullptr});  // a missing load is skipped
  loads.push_back(std::make_unique<CPLoadLn>(LineLoad(kConcentratedForce, {{1.0f, -12.0f}})));
  wall.lineLoads[15].push_back({1, loads.back().get()});
  wall.AddGravityLoadsToNodes();
  // 1 m from the piece's start at 4 m from top-i: 5 m along the 6 m wall.
  EXPECT_NEAR(model.NodeAt(kTI).deadTotal, 2.0f, 1e-4);
  EXPECT_NEAR(model.NodeAt(kTJ).deadTotal, 10.0f, 1e-4);
}

TEST_F(WallGravity, ArcWallPlacesLoadsAlongItsArc) {
  // A quarter arc of radius 5000 whose top is split halfway; the piece from top-j to the middle
  // starts 1/4 of the circle from top-i the long way round, 1/8 the short way.
  model.Node(kCentre, 0, 0, 0);
  wall =
      FourSidedWall(model, Polar(0, 5000, 0), Polar(90, 5000, 0), Polar(90, 5000, 3000), Polar(0, 5000, 3000), kCentre);
  const Point3f middle = Polar(45, 5000, 3000);
  model.Node(5, middle.x, middle.y, middle.z);
  model.Line(15, kTJ, 5, kCentre);
  model.Line(16, 5, kTI, kCentre);
  wall.boundary = {kBottomLine, kSideJLine, 15, 16, kSideILine};
  loads.push_back(std::make_unique<CPLoadLn>(LineLoad(kConcentratedForce, {{1.0f, -12.0f}})));
  wall.lineLoads[15].push_back({1, loads.back().get()});
  wall.AddGravityLoadsToNodes();
  const float quarter = 5.0f * std::numbers::pi_v<float> / 2;
  const float shareJ = (1.0f + quarter / 2) / quarter;
  EXPECT_NEAR(model.NodeAt(kTI).deadTotal, 12.0f * (1 - shareJ), 1e-3);
  EXPECT_NEAR(model.NodeAt(kTJ).deadTotal, 12.0f * shareJ, 1e-3);
}

TEST_F(WallGravity, WallOfNoLengthSplitsEvenly) {
  model.Node(kTJ, 0, 0, 3000);
  Load(1, LineLoad(kConcentratedForce, {{1.0f, -12.0f}}));
  Load(1, LineLoad(kDistributedForce, {{0.0f, -2.0f}, {1.0f, -2.0f}}));
  wall.AddGravityLoadsToNodes();
  EXPECT_NEAR(model.NodeAt(kTI).deadTotal, 7.0f, 1e-4);
  EXPECT_NEAR(model.NodeAt(kTJ).deadTotal, 7.0f, 1e-4);
}

TEST_F(WallGravity, TheLowEndOfAWallWhoseTopFallsToItsBottomPassesItsShareToTheOtherTopCorner) {
  // Top-j is bottom-j: the end panel of a wall whose top falls to the floor below. A uniform 10 kN/m
  // over the 6 m top weighs 60, all on top-i; in either sense of the wall.
  for (const bool lowAtJ : {true, false}) {
    SetUp();
    loads.clear();
    if (lowAtJ)
      wall.corners[kvq::model::kTopJ] = wall.corners[kvq::model::kBottomJ];
    else
      wall.corners[kvq::model::kTopI] = wall.corners[kvq::model::kBottomI];
    Load(1, LineLoad(kDistributedForce, {{0.0f, -10.0f}, {-1.0f, -10.0f}}));
    wall.AddGravityLoadsToNodes();
    const int32_t high = lowAtJ ? kTI : kTJ, low = lowAtJ ? kBJ : kBI;
    EXPECT_NEAR(model.NodeAt(high).deadTotal, 60.0f, 1e-3) << lowAtJ;
    EXPECT_EQ(model.NodeAt(low).deadTotal, 0.0f) << lowAtJ;
  }
}

}  // namespace

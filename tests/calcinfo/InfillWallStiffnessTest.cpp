// Infill-wall stiffness: a chain of infill panels between its bounding members becomes two shear
// stiffnesses, split by the ends that are present; openings, the beam above and the design key
// scale them, and panels without clear height or chains without length add none.
#include "CalcInfoFixture.h"

#include "model/CPMat.h"
#include "model/Wall.h"

#include <memory>

using namespace calcinfotest;

namespace {

constexpr int kInfillParameter = 680;
constexpr int32_t kPanelId = 1000901;
constexpr int32_t kTopLineId = 1000103;

// Floor 1 of a 3000 mm storey: columns 1 and 2 (host numbers) at x = 0 and 6000, and infill wall
// number 1 between them, 200 thick, of a material with E = 3000 N/mm², under a beam 600 deep.
class InfillStiffnessTest : public CalcInfoTest {
 public:
  InfillStiffnessTest() {
    Store().floorCount = 1;
    kvqSetPvel(kInfillParameter, 1);
    AddNode(1000001, 0, 0, 0);
    AddNode(1000002, 6000, 0, 0);
    AddNode(1000003, 6000, 0, 3000);
    AddNode(1000004, 0, 0, 3000);
    AddColumnNumbered(1000201, 1000004, 1000001, 1);
    AddColumnNumbered(1000202, 1000003, 1000002, 2);
    AddLine(1000101, 1000001, 1000002);
    AddLine(1000102, 1000002, 1000003);
    AddLine(1000104, 1000004, 1000001);
    CPBE& beam = AddBeam(kTopLineId, 1000003, 1000004);
    CPSect& section = Store().sections[kTopLineId];
    section.id = kTopLineId;
    section.kind = CPSect::kBeam;
    section.override = std::make_shared<geSect>(geShape(kShapeRect, {250, 600}));
    beam.section = &section;

    CPMat& material = Store().materials[1];
    material.id = 1;
    material.kind = CPMat::kUserDefined;
    material.properties = {0, 0, 3000, 0.2, 0};
    CPWA wall;
    wall.id = kPanelId;
    wall.floor = 1;
    wall.numberOnFloor = -1;
    wall.thickness = 200;
    wall.corners = {1000001, 1000002, 1000003, 1000004};
    wall.boundary = {1000101, 1000102, kTopLineId, 1000104};
    wall.material = &material;
    Store().AddWall(wall);
  }

  void AddColumnNumbered(int32_t id, int32_t top, int32_t bottom, int32_t number) {
    CPCL& column = AddColumn(id, top, bottom);
    column.numberOnFloor = number;
  }
  CPWA& Panel() { return *Store().walls.Find(kPanelId); }
  kvq::model::InfillSpring& Chain(kvq::model::MemberEnd a, kvq::model::MemberEnd b) {
    kvq::model::InfillSpring chain;
    chain.floor = 1;
    chain.endA = a;
    chain.endB = b;
    chain.infillWalls = {1};
    Store().infillSprings.push_back(chain);
    return Store().infillSprings.back();
  }

  kvqtest::LogRecorder log;
};

// Clear height 3 - 0.6 = 2.4 m, length 6 m: K = 3000e3 × 0.2 × 2.4 / 6 = 240000 (kN/m).
TEST_F(InfillStiffnessTest, AChainBetweenTwoColumnsSharesItsStiffnessAndNamesTheMembersById) {
  Chain({1, 0}, {2, 0});
  pipeline.ApplyInfillWallStiffness();
  const kvq::model::InfillSpring& chain = Store().infillSprings[0];
  EXPECT_EQ(chain.endA.member, 1000201);
  EXPECT_EQ(chain.endB.member, 1000202);
  EXPECT_EQ(chain.infillWalls, std::vector<int32_t>{kPanelId});
  EXPECT_FLOAT_EQ(chain.stiffnessA, 120000.0f);
  EXPECT_FLOAT_EQ(chain.stiffnessB, 120000.0f);
}

TEST_F(InfillStiffnessTest, AChainBoundedOnOneSideOnlyPutsTheWholeStiffnessOnThatSide) {
  Chain({1, 0}, {});
  Chain({}, {2, 0});
  pipeline.ApplyInfillWallStiffness();
  EXPECT_FLOAT_EQ(Store().infillSprings[0].stiffnessA, 240000.0f);
  EXPECT_FLOAT_EQ(Store().infillSprings[0].stiffnessB, 0.0f);
  EXPECT_FLOAT_EQ(Store().infillSprings[1].stiffnessA, 0.0f);
  EXPECT_FLOAT_EQ(Store().infillSprings[1].stiffnessB, 240000.0f);
}

// A second panel of 3 m under no beam (clear height 3 m) continues the chain to x = 9000: ΣL = 9 m.
// K = 600000 × 2.4 / 9 = 160000 and 600000 × 3 / 9 = 200000; between two members each end takes
// half of each panel's K by the panel's share of the length, 80000 × 6 / 9 + 100000 × 3 / 9.
TEST_F(InfillStiffnessTest, AChainOfTwoPanelsSharesEachPanelByItsLength) {
  AddNode(1000005, 9000, 0, 0);
  AddNode(1000006, 9000, 0, 3000);
  CPWA second;
  second.id = kPanelId + 1;
  second.floor = 1;
  second.numberOnFloor = -2;
  second.thickness = 200;
  second.corners = {1000002, 1000005, 1000006, 1000003};
  second.material = Panel().material;
  Store().AddWall(second);
  Chain({1, 0}, {2, 0}).infillWalls = {1, 2};
  Chain({1, 0}, {}).infillWalls = {1, 2};

  pipeline.ApplyInfillWallStiffness();
  const kvq::model::InfillSpring& between = Store().infillSprings[0];
  EXPECT_EQ(between.infillWalls, (std::vector<int32_t>{kPanelId, kPanelId + 1}));
  EXPECT_NEAR(between.stiffnessA, 86666.67f, 0.01f);
  EXPECT_NEAR(between.stiffnessB, 86666.67f, 0.01f);
  EXPECT_NEAR(Store().infillSprings[1].stiffnessA, 360000.0f, 0.01f);
  EXPECT_EQ(Store().infillSprings[1].stiffnessB, 0.0f);
}

TEST_F(InfillStiffnessTest, OpeningsReduceTheStiffnessByTheShareOfThePanelTheyTake) {
  struct Case {
    int16_t width, height;
    float expected;  // on each of the two ends
  };
  const Case cases[] = {
      {1000, 1200, 110000.0f},  // ω = 1 - 1.2 / (2.4 × 6) = 11/12
      {1, 2000, 120000.0f},     // narrower than 2 mm: no opening
      {3000, 1, 120000.0f},
      {7000, 3000, 0.0f},  // larger than the panel: nothing is left, never a negative stiffness
  };
  for (const Case& c : cases) {
    Store().infillSprings.clear();
    Panel().openingWidth = c.width;
    Panel().openingHeight = c.height;
    Chain({1, 0}, {2, 0});
    pipeline.ApplyInfillWallStiffness();
    EXPECT_NEAR(Store().infillSprings[0].stiffnessA, c.expected, 0.05) << c.width << " x " << c.height;
    EXPECT_NEAR(Store().infillSprings[0].stiffnessB, c.expected, 0.05) << c.width << " x " << c.height;
  }
}

TEST_F(InfillStiffnessTest, TheDesignKeyScalesEveryStiffness) {
  SetKeys({L"填充墙刚度系数=0.5"});
  Chain({1, 0}, {2, 0});
  pipeline.ApplyInfillWallStiffness();
  EXPECT_FLOAT_EQ(Store().infillSprings[0].stiffnessA, 60000.0f);
}

TEST_F(InfillStiffnessTest, ChainsTheStepCannotUseAreLeftAsTheyStand) {
  // Without infill walls in the analysis, and for a chain with no bounding member, the host numbers
  // stay.
  Chain({1, 0}, {2, 0});
  Chain({}, {});
  kvqSetPvel(kInfillParameter, 0);
  pipeline.ApplyInfillWallStiffness();
  EXPECT_EQ(Store().infillSprings[0].endA.member, 1);
  kvqSetPvel(kInfillParameter, 1);
  Store().infillSprings.erase(Store().infillSprings.begin());
  pipeline.ApplyInfillWallStiffness();
  EXPECT_EQ(Store().infillSprings[0].infillWalls, std::vector<int32_t>{1});
  EXPECT_TRUE(log.warnings.empty());
}

TEST_F(InfillStiffnessTest, APanelWithoutClearHeightOrAChainWithoutLengthAddsNoStiffnessAndIsReported) {
  // A beam deeper than the storey leaves no clear height.
  Store().sections[kTopLineId].override = std::make_shared<geSect>(geShape(kShapeRect, {250, 3200}));
  Chain({1, 0}, {2, 0});
  pipeline.ApplyInfillWallStiffness();
  EXPECT_EQ(Store().infillSprings[0].stiffnessA, 0.0f);
  EXPECT_EQ(Store().infillSprings[0].stiffnessB, 0.0f);
  ASSERT_EQ(log.warnings.size(), 1u);

  // Both top corners at one plan point: the chain has no length and nothing is divided by it.
  Fresh();
  Store().floorCount = 1;
  AddNode(1000001, 0, 0, 0);
  AddNode(1000002, 0, 0, 0);
  AddNode(1000003, 0, 0, 3000);
  AddNode(1000004, 0, 0, 3000);
  CPWA wall;
  wall.id = kPanelId;
  wall.floor = 1;
  wall.numberOnFloor = -1;
  wall.corners = {1000001, 1000002, 1000003, 1000004};
  Store().AddWall(wall);
  Chain({1, 1}, {});
  pipeline.ApplyInfillWallStiffness();
  EXPECT_EQ(Store().infillSprings[0].stiffnessA, 0.0f);
  EXPECT_EQ(log.warnings.size(), 2u);
}

}  // namespace

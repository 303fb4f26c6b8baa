// The node step of the extraction on the export fixture: supports, springs, prescribed
// displacements, masses, loads, support axes, spring links and link definitions; and the
// construction stages that every record takes.
#include "ExportFixture.h"
#include "building/Parameters.h"
#include "export/common/ExportExtraction.h"

#include <gtest/gtest.h>

namespace {

using namespace kvq::exporter;
using namespace exportfixture;

class ExtractNodesTest : public ::testing::Test {
 protected:
  const ExportNode& Extracted(int id) { return model.nodes.at(id); }
  void Extract() { ExtractNodes(fixture.Store(), model); }

  ExportFixture fixture;
  ExportModel model;
};

TEST_F(ExtractNodesTest, SupportsFollowTheirKindRecordSpringsAndDisplacements) {
  Extract();
  const struct {
    int node;
    int hasSupport;
    std::array<int, 6> restraints;
  } cases[] = {
      {kFixedWithRecord, 1, {1, 1, 0, 1, 1, 1}},     // the spring of 1000 frees UZ
      {kPlanar, 1, {1, 1, 0, 0, 0, 1}},              // kind 4: UX, UY and RZ
      {kFixedWithoutRecord, 1, {1, 1, 1, 1, 1, 1}},  // no record: all six, springs or not
      {kFixedDisplaced, 1, {1, 1, 0, 0, 1, 1}},      // displaced UZ and RX are free; RY is unset
      {kSpringLinked, 1, {1, 0, 0, 0, 0, 0}},
      {kPartner, 0, {0, 0, 0, 0, 0, 0}},
      {kLoaded, 0, {0, 0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Extracted(c.node).hasSupport, c.hasSupport) << "node " << c.node;
    EXPECT_EQ(Extracted(c.node).restraints, c.restraints) << "node " << c.node;
  }
}

TEST_F(ExtractNodesTest, SpringsDisplacementsAndSpringLinksInExportUnits) {
  Extract();
  EXPECT_EQ(Extracted(kFixedWithRecord).springs, (std::vector<double>{0, 0, 1000, 0, 0, 0}));
  EXPECT_EQ(Extracted(kFixedWithoutRecord).springs, (std::vector<double>{500, 0, 0, 0, 0, 2000000}));
  // A node whose support record names a partner has a spring link and no springs to ground.
  EXPECT_TRUE(Extracted(kSpringLinked).springs.empty());
  EXPECT_EQ(Extracted(kSpringLinked).springSupport, (std::vector<double>{kPartner, -1, 300, 400, 0, 0, 0}));
  EXPECT_TRUE(Extracted(kFixedWithRecord).springSupport.empty());
  const std::vector<double>& displaced = Extracted(kFixedDisplaced).forcedDisplacements;
  ASSERT_EQ(displaced.size(), 6u);
  const double expected[] = {0, 0, 10, 28.64789, 0, 0};  // m to mm, radians to degrees
  for (std::size_t d = 0; d < 6; ++d) EXPECT_NEAR(displaced[d], expected[d], 1e-9) << "dof " << d;
  EXPECT_TRUE(Extracted(kFixedWithRecord).forcedDisplacements.empty());
}

TEST_F(ExtractNodesTest, PositionsMassesAndRigidFloors) {
  kvqSetPvel(309, 0.5f);
  ExtractParameters(model);
  Extract();
  const ExportNode& master = Extracted(kMaster1);
  EXPECT_EQ(master.x, 3000.7f);  // to the nearest tenth of a millimetre
  EXPECT_EQ(master.y, 3000.2f);
  EXPECT_EQ(master.storedX, 3000.7f);
  EXPECT_EQ(master.master, -1);
  EXPECT_EQ(master.masses, (std::array<float, 3>{0, 0, 0}));  // a master carries no mass of its own
  const ExportNode& loaded = Extracted(kLoaded);
  EXPECT_EQ(loaded.master, kMaster1);
  EXPECT_EQ(loaded.floor, 1);
  EXPECT_EQ(loaded.z, 3000.0f);
  EXPECT_FLOAT_EQ(loaded.extraMass, 0.5f);
  for (float m : loaded.masses) EXPECT_FLOAT_EQ(m, 3.0f);  // (20 + 0.5 × 10) × 0.1 + 0.5
  fixture.Node(kPartner).deadTotal = -40;
  fixture.Node(kPartner).masterCode = -9999;
  ExportModel again;
  ExtractNodes(fixture.Store(), again);
  EXPECT_EQ(again.nodes.at(kPartner).masses, (std::array<float, 3>{0, 0, 0}));
  EXPECT_EQ(again.nodes.at(kPartner).forcedMaster, 0);
  EXPECT_EQ(model.maxNodeNoPerFloor[0], 6);
  EXPECT_EQ(model.maxNodeNoPerFloor[1], 9);
  EXPECT_EQ(model.maxNodeNoPerFloor[2], 10);  // the arc centre
  EXPECT_EQ(model.nodes.size(), fixture.Store().nodes.size());
}

TEST_F(ExtractNodesTest, LoadsOfExportedKindsInNewtonsAndNewtonMillimetres) {
  Extract();
  const std::vector<ExportNodalLoad>& loads = Extracted(kLoaded).loads;
  ASSERT_EQ(loads.size(), 4u);  // kind 14 is not exported
  const int codes[] = {0, 1, 6, 10001};
  for (std::size_t k = 0; k < loads.size(); ++k) {
    EXPECT_EQ(loads[k].caseCode, codes[k]);
    EXPECT_EQ(loads[k].loadType, 1);
    EXPECT_EQ(loads[k].values, (std::array<float, 6>{0, 0, -10000, 0, 0, 2000000}));
  }
}

TEST_F(ExtractNodesTest, SupportAxesAndLinkDefinitions) {
  Extract();
  const ExportNode& node = Extracted(kLinkNode);
  EXPECT_EQ(node.hasSupportAxes, 1);
  const std::vector<float> axes{0.6f, 0.8f, 0, 0, 0, 0};  // a zero vector stays as it is
  ASSERT_EQ(node.supportAxes.size(), 6u);
  for (std::size_t k = 0; k < 6; ++k) EXPECT_FLOAT_EQ(node.supportAxes[k], axes[k]);
  EXPECT_EQ(node.hasLink, 1);
  EXPECT_EQ(node.linkKind, 1);
  EXPECT_EQ(node.linkNodeI, kLinkNode);
  EXPECT_EQ(node.linkNodeJ, kLinkNode);
  EXPECT_EQ(node.linkProps[0][0], 100);
  EXPECT_EQ(node.linkProps[1][0], 7);
  EXPECT_EQ(node.linkProps[3][0], 3);
  EXPECT_EQ(node.linkProps[6][0], 1);
  EXPECT_EQ(node.linkProps[0][1], 0);  // U2 is not used by the link
  EXPECT_EQ(node.linkProps[6][1], 0);
  EXPECT_EQ(Extracted(kLoaded).hasLink, 0);
}

TEST_F(ExtractNodesTest, ALinkDefinitionTakesTheSupportPartnerAndStopsTheSpringLink) {
  SpecialDefine::SNLProp link;
  link.linkType = 1;
  fixture.Store().nodeLinks.Put(kSpringLinked, link);
  Extract();
  EXPECT_EQ(Extracted(kSpringLinked).linkNodeJ, kPartner);
  EXPECT_TRUE(Extracted(kSpringLinked).springSupport.empty());
}

TEST_F(ExtractNodesTest, TooManyFloorsReadsNothing) {
  fixture.Store().floorCount = kMaxExportFloors + 1;
  Extract();
  EXPECT_TRUE(model.nodes.empty());
}

TEST(ExportStageTest, OwnStageOrFloorNeverAboveTheCount) {
  const struct {
    int stage, floor, count, expected;
  } cases[] = {{7, 2, 5, 5}, {0, 3, 5, 3}, {2, 4, 5, 2}, {0, 6, 5, 5}, {0, 0, 1, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(ExportStage(c.stage, c.floor, c.count), c.expected) << c.stage << " on floor " << c.floor;
}

TEST(CountConstructionStagesTest, DistinctStagesAboveFloorZero) {
  ExportFixture fixture;
  ExportModel model;
  fixture.Store().braces.Find(kBrace)->constructionStage = 0;
  fixture.Store().walls.Find(kWall)->constructionStage = 0;
  fixture.AddColumn(kFloorIds + 1, 0);
  fixture.AddColumn(2 * kFloorIds + 1, 0);
  fixture.AddWall(kFloorIds + 2, 0);
  fixture.AddColumn(7, 3);  // floor 0 does not count
  CountConstructionStages(fixture.Store(), model);
  EXPECT_EQ(model.stageCount, 1);  // stage 0 everywhere is one stage
  fixture.AddWall(2 * kFloorIds + 2, 4);
  fixture.AddColumn(2 * kFloorIds + 3, 2);
  CountConstructionStages(fixture.Store(), model);
  EXPECT_EQ(model.stageCount, 3);
}

}  // namespace

// The first steps of the MIDAS build: story levels, the stage count, the store's nodes with their
// masses, and the materials.
#include "AnalysisStoreBuilder.h"
#include "ExportStoreFactory.h"
#include "TempFolder.h"
#include "building/Parameters.h"
#include "export/midas/MidasBuild.h"
#include "model/Wall.h"

#include <gtest/gtest.h>

namespace {

using kvq::midas::HostStorey;
using kvq::midas::MidasBuildContext;
using kvq::midas::MidasModel;
using kvqtest::StoreId;

TEST(MidasStoryLevels, LevelsRiseFloorByFloorSkippingSpatialFloorsAndStopAtTheFirstThatGoesDown) {
  struct Case {
    const char* what;
    int floorCount;
    std::vector<HostStorey> storeys;
    std::vector<float> levels;
  };
  const Case cases[] = {
      {"base, then each floor's top", 2, {{-1.5, 3600}, {2.1, 3300}}, {-1.5f, 2.1f, 5.4f}},
      {"a spatial floor adds none", 3, {{0, 3000}, {3, 3000, true}, {6, 3000}}, {0, 3, 9}},
      {"a lower floor ends the list, a higher one after it too",
       4,
       {{0, 3000}, {3, 3000}, {1, 1000}, {6, 3000}},
       {0, 3, 6}},
      {"an equal level is kept", 2, {{0, 3000}, {3, 0}}, {0, 3, 3}},
      {"floors the host does not hold give none", 3, {{0, 3000}}, {0, 3}},
      {"a store without floors: the base alone", 0, {{0.45, 3000}}, {0.45f}},
      {"no host floors: no levels", 2, {}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(kvq::midas::StoryLevels(c.floorCount, c.storeys), c.levels) << c.what;
}

TEST(MidasStages, TheStageCountIsTheNumberOfDistinctStagesOfMembersAboveFloor0) {
  kvqtest::AnalysisStoreBuilder builder;
  for (int n = 1; n <= 4; ++n) builder.Node(StoreId(0, n), 1000.0f * n, 0, 0, kSupportNode);
  for (int n = 1; n <= 4; ++n) builder.Node(StoreId(1, n), 1000.0f * n, 0, 3000);
  builder.SegmentedBeam(StoreId(1, 11), {StoreId(1, 1), StoreId(1, 2)}, StoreId(1, 101));  // stage 0: its floor
  builder.SegmentedColumn(StoreId(1, 21), {StoreId(0, 1), StoreId(1, 1)}, StoreId(1, 201)).constructionStage = 3;
  builder.SegmentedBrace(StoreId(1, 31), {StoreId(0, 2), StoreId(1, 3)}, StoreId(1, 301)).constructionStage = 5;
  builder.SegmentedBeam(StoreId(0, 12), {StoreId(0, 3), StoreId(0, 4)}, StoreId(0, 102)).constructionStage = 7;
  CPWA wall;
  wall.id = StoreId(1, 41);
  wall.floor = 1;
  wall.constructionStage = 3;
  builder.Store().AddWall(wall);

  MidasBuildContext context;
  MidasModel model;
  kvq::midas::CountStages(context, model, builder.Store());
  EXPECT_EQ(model.stageCount, 3);  // 0, 3 and 5; floor 0 does not count
}

TEST(MidasMaterials, EveryStoreMaterialTakesANumberAndConcreteSteelAndSteelConcreteAreAdded) {
  kvqSetPvel(801, 25.0f);
  kvqSetPvel(803, 78.5f);
  kvqtest::AnalysisStoreBuilder builder;
  builder.Material(1, CPMat::kConcrete, 30);
  builder.Material(2, CPMat::kFixedModulus, 0);
  builder.Material(3, CPMat::kSteel, 0, 345);
  builder.Material(4, CPMat::kSteelConcrete, 40, 80203);
  builder.Material(5, CPMat::kUserDefined, 0).properties = {2.5, 25, 32500, 0.2, 1e-5};
  builder.Material(6, CPMat::kSteel, 0, 80299);

  MidasBuildContext context;
  MidasModel model;
  model.rigidBarMaterial = 7;
  model.rigidBarSection = 8;
  kvq::midas::AddStoreMaterials(context, model, builder.Store());
  EXPECT_EQ(model.rigidBarMaterial, 0);
  EXPECT_EQ(model.rigidBarSection, 0);
  EXPECT_EQ(context.materialCounter, 7);

  struct Expected {
    int key, number;
    kvq::midas::MidasMaterialKind kind;
    std::wstring name, secondName;
    float unitWeight;
  };
  const Expected expected[] = {
      {1, 1, kvq::midas::MidasMaterialKind::kConcrete, L"C30", L"", 25},
      {3, 3, kvq::midas::MidasMaterialKind::kSteel, L"Q345", L"", 78.5f},
      {4, 4, kvq::midas::MidasMaterialKind::kSteelConcrete, L"C40", L"Q390", 25},
      {6, 6, kvq::midas::MidasMaterialKind::kSteel, L"Q0", L"", 78.5f},
  };
  ASSERT_EQ(model.frameMaterials.size(), std::size(expected));
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.key);
    const kvq::midas::MidasMaterial& material = model.frameMaterials.at(e.key);
    EXPECT_EQ(material.number, e.number);
    EXPECT_EQ(material.kind, e.kind);
    EXPECT_EQ(material.name, e.name);
    EXPECT_EQ(material.secondName, e.secondName);
    EXPECT_EQ(material.first.unitWeight, e.unitWeight);
  }
  const kvq::midas::MidasMaterial& concrete = model.frameMaterials.at(1);
  // The store material's own answers under the Chinese codes: C30 30000 N/mm², Poisson's ratio 0.25.
  EXPECT_EQ(concrete.first.modulus, 30000.0f);
  EXPECT_EQ(concrete.first.poisson, 0.25f);
  EXPECT_EQ(model.frameMaterials.at(3).first.modulus, 206000.0f);
  EXPECT_EQ(model.frameMaterials.at(3).first.poisson, 0.3f);
  // The steel of a steel-concrete material is the second set.
  const kvq::midas::MidasMaterial& composite = model.frameMaterials.at(4);
  EXPECT_EQ(composite.second.modulus, 206000.0f);
  EXPECT_EQ(composite.second.poisson, 0.3f);
  EXPECT_EQ(composite.second.thermal, 1.0e-5f);
  EXPECT_EQ(composite.second.unitWeight, 78.5f);
}

TEST(MidasMaterials, SteelNumbersAreYieldsBelow450AndGradeCodesAbove) {
  const std::pair<float, int> cases[] = {
      {345, 345},   {345.9f, 345}, {235, 235},   {449.5f, 449}, {80201, 235}, {80202, 345},
      {80203, 390}, {80204, 420},  {80205, 460}, {80253, 355},  {80299, 0},   {450, 0},
  };
  for (const auto& [grade, number] : cases) EXPECT_EQ(kvq::midas::MidasSteelNumber(grade), number) << grade;
}

// The two-storey frame built by the first four steps through FillMidasModel.
class MidasFrameBuildTest : public ::testing::Test {
 protected:
  MidasFrameBuildTest() {
    kvqtest::InstallHostStoreys(kvqtest::TwoStoreyFrame::HostStoreys(), project.path());
    kvqSetPvel(309, 0.5f);
    kvqSetPvel(604, 60401);
    job.model = &model;
  }
  kvqtest::TempFolder project{true};
  kvqtest::AnalysisStoreBuilder builder;
  kvqtest::TwoStoreyFrame frame{builder};
  MidasModel model;
  kvq::midas::MidasExportJob job;
};

TEST_F(MidasFrameBuildTest, TheFramesNodesMassesLevelsAndLoadsAreTheStoresAsWorkedOutByHand) {
  kvq::midas::FillMidasModel(job, builder.Store());

  EXPECT_EQ(model.storyLevels, (std::vector<float>{-1.5f, 2.1f, 5.4f}));
  EXPECT_EQ(model.stageCount, 1);  // every member's floor is its stage
  // Numbers in ascending id: the supports 1-4, floor 1's corners 5-8 and master 9, floor 2's 10-14.
  ASSERT_EQ(model.nodes.size(), 14u);
  EXPECT_EQ(model.nodes.at(StoreId(1, 2)).number, 6);
  EXPECT_EQ(model.nodes.at(StoreId(2, kvqtest::TwoStoreyFrame::kMasterNumber)).number, 14);
  EXPECT_EQ(model.fixedNodes, (std::set<int>{1, 2, 3, 4}));
  EXPECT_EQ(job.build.nodeCounter, 15);

  // Masses: (dead + 0.5 × live) × 0.1 at the eight corners, none at the masters:
  // 4 × (120.5 + 15) × 0.1 + 4 × (80 + 10) × 0.1 = 54.2 + 36 = 90.2 t.
  double total = 0;
  for (const kvq::midas::MidasNode& node : model.massNodes) total += node.masses[0];
  EXPECT_EQ(model.massNodes.size(), 8u);
  EXPECT_NEAR(total, 90.2, 1e-4);
  EXPECT_NEAR(model.nodes.at(StoreId(1, 1)).masses[0], 13.55, 1e-5);

  // The dead nodal load; its self-weight twin is left to the self-weight case.
  ASSERT_EQ(model.nodalLoads.size(), 1u);
  EXPECT_EQ(model.nodalLoads[0].nodeNumber, 6);
  EXPECT_EQ(model.nodalLoads[0].values[2], -10);
  ASSERT_EQ(model.localAxisNodes.size(), 1u);
  EXPECT_EQ(model.localAxisNodes[0].number, 1);
  EXPECT_EQ(model.frameMaterials.size(), 3u);
}

}  // namespace

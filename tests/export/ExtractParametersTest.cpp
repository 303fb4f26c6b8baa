// The export model's parameter block: coded parameters less their base, 16-bit reads, damping
// ratios in both modes and the response spectrum's pairs; nothing else of the model is touched.
#include "building/Parameters.h"
#include "export/common/Export.h"
#include "export/common/ExportExtraction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using namespace kvq::exporter;

TEST(ExtractParametersTest, CopiesCodedAndShortParameters) {
  kvqSetPvel(604, 60403);
  kvqSetPvel(302, 30204);
  kvqSetPvel(347, 34701);
  kvqSetPvel(113, 70000);  // only its low 16 bits count: 70000 - 65536
  kvqSetPvel(307, -3);
  kvqSetPvel(309, 0.5f);
  kvqSetPvel(339, 1.25f);
  kvqSetPvel(212, 2);
  kvqSetPvel(605, 0.85f);
  kvqSetPvelTable(213, std::vector<std::int32_t>{2, 5, 12});
  ExportModel model;
  ExtractParameters(model);
  const ExportParameters& p = model.parameters;
  EXPECT_EQ(p.seismicMode, 2);
  EXPECT_EQ(p.param302, 3);
  EXPECT_EQ(p.param347, 0);
  EXPECT_EQ(p.param113, 4464);
  EXPECT_EQ(p.param307, -3);
  EXPECT_FLOAT_EQ(p.liveMassFactor, 0.5f);
  EXPECT_FLOAT_EQ(p.param339, 1.25f);
  EXPECT_EQ(p.param212.Int(), 2);
  EXPECT_FLOAT_EQ(p.param637, 0.0f);
  EXPECT_FLOAT_EQ(p.param605, 0.85f);
  EXPECT_EQ(p.param213.ints, (std::vector<std::int32_t>{2, 5, 12}));
  EXPECT_TRUE(p.param214.ints.empty());
  // A parameter the project does not hold reads as 0, less its base where it has one.
  EXPECT_EQ(p.param601, -60101);
}

TEST(ExtractParametersTest, DampingRatiosFollowTheDampingMode) {
  kvqSetPvel(311, 5.0f);
  kvqSetPvelTable(330, std::vector<float>{0, 4, 2, 7, 9});
  kvqSetPvel(325, 32501);
  ExportModel single;
  ExtractParameters(single);
  EXPECT_EQ(single.parameters.dampingMode, 0);
  EXPECT_FLOAT_EQ(single.parameters.dampingRatios[0], 0.05f);
  EXPECT_FLOAT_EQ(single.parameters.dampingRatios[1], 0.0f);

  kvqSetPvel(325, 32502);
  ExportModel perKind;
  ExtractParameters(perKind);
  EXPECT_EQ(perKind.parameters.dampingMode, 1);
  EXPECT_FLOAT_EQ(perKind.parameters.dampingRatios[0], 0.04f);
  EXPECT_FLOAT_EQ(perKind.parameters.dampingRatios[1], 0.02f);
  EXPECT_FLOAT_EQ(perKind.parameters.dampingRatios[2], 0.07f);

  kvqSetPvelTable(330, std::vector<float>{0, 3});  // shorter than three ratios
  ExportModel shortList;
  ExtractParameters(shortList);
  EXPECT_FLOAT_EQ(shortList.parameters.dampingRatios[0], 0.03f);
  EXPECT_FLOAT_EQ(shortList.parameters.dampingRatios[2], 0.0f);
}

TEST(ExtractParametersTest, SpectrumTakesThePairsTheCountCovers) {
  const struct {
    std::vector<float> list;
    std::vector<float> periods, values;
  } cases[] = {
      {{4, 0.1f, 0.2f, 0.3f, 0.4f}, {0.1f, 0.3f}, {0.2f, 0.4f}},
      {{5, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f}, {0.1f, 0.3f}, {0.2f, 0.4f}},  // an odd last value has no pair
      {{2, 1.5f, 0.08f, 9, 9}, {1.5f}, {0.08f}},                        // values beyond the count
      {{6, 0.1f, 0.2f, 0.3f}, {0.1f}, {0.2f}},                          // a list shorter than it says
      {{3.5f, 0.1f, 0.2f, 0.3f, 0.4f}, {0.1f, 0.3f}, {0.2f, 0.4f}},     // 3.5 is above position 3
      {{std::nanf(""), 0.1f, 0.2f}, {}, {}},                            // a count that is no number
      {{}, {}, {}},
  };
  for (const auto& c : cases) {
    kvqSetPvelTable(334, c.list);
    ExportModel model;
    ExtractParameters(model);
    EXPECT_EQ(model.parameters.spectrumPeriods, c.periods) << "list of " << c.list.size();
    EXPECT_EQ(model.parameters.spectrumValues, c.values) << "list of " << c.list.size();
  }
}

TEST(ExtractParametersTest, TheParameterStepLeavesEveryTableEmpty) {
  kvqSetPvel(309, 0.5f);
  ExportContext context;
  context.model = std::make_unique<ExportModel>();
  ExtractExportParameters(context);
  const ExportModel& model = *context.model;
  EXPECT_FLOAT_EQ(model.parameters.liveMassFactor, 0.5f);
  EXPECT_TRUE(model.floors.empty() && model.nodes.empty() && model.materials.empty() && model.sections.empty());
  EXPECT_TRUE(model.beams.empty() && model.columns.empty() && model.braces.empty());
  EXPECT_TRUE(model.beamSegments.empty() && model.columnSegments.empty() && model.braceSegments.empty());
  EXPECT_TRUE(model.walls.empty() && model.slabs.empty() && model.loadCases.empty() && model.floorMaterials.empty());
  EXPECT_TRUE(model.wallEdgeMembers.empty() && model.wallEdgeMembers2.empty());
  EXPECT_EQ(model.stageCount, 0);
  EXPECT_EQ(model.maxNodeNoPerFloor[0], 0);
}

}  // namespace

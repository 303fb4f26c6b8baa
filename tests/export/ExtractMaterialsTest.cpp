// The material step of the extraction on the export fixture: kinds, grades and prefixes, the
// properties the materials answer, and the damping ratio of both damping modes.
#include "ExportFixture.h"
#include "building/Parameters.h"
#include "export/common/ExportExtraction.h"

#include <gtest/gtest.h>

namespace {

using namespace kvq::exporter;
using namespace exportfixture;

// Starts from an empty model on each call, so parameters changed between two calls show in the
// second result. The parameter step runs before the material step, and the damping test below
// relies on both.
ExportModel MaterialsWithDamping(ExportFixture& fixture) {
  ExportModel model;
  ExtractParameters(model);
  ExtractMaterials(fixture.Store(), model);
  return model;
}

TEST(ExtractMaterialsTest, KindsGradesAndPrefixes) {
  ExportFixture fixture;
  const ExportModel model = MaterialsWithDamping(fixture);
  // A grade that does not apply is 0: concrete has no steel strength and steel no concrete grade,
  // while the composite has both, 40 and 53. Materials without a steel strength still carry the
  // prefix Q.
  const struct {
    int id, kind, concreteGrade, steelStrength;
    const wchar_t* prefix;
  } cases[] = {
      {kConcreteC30, 0, 30, 0, L"Q"}, {kSteelS355, 1, 0, 355, L"S"},          {kCompositeA53, 2, 40, 53, L"A"},
      {kUserMaterial, 4, 0, 0, L"Q"}, {kFixedModulusMaterial, 3, 0, 0, L"Q"},
  };
  ASSERT_EQ(model.materials.size(), 5u);
  for (const auto& c : cases) {
    const ExportMaterial& material = model.materials.at(c.id);
    EXPECT_EQ(material.id, c.id);
    EXPECT_EQ(material.kind, c.kind) << "material " << c.id;
    EXPECT_EQ(material.concreteGrade, c.concreteGrade) << "material " << c.id;
    EXPECT_EQ(material.steelStrength, c.steelStrength) << "material " << c.id;
    EXPECT_EQ(material.gradePrefix, c.prefix) << "material " << c.id;
  }
  const ExportMaterial& user = model.materials.at(kUserMaterial);
  EXPECT_FLOAT_EQ(user.massDensity, 2.5f);
  EXPECT_FLOAT_EQ(user.unitWeight, 25.0f);
  EXPECT_FLOAT_EQ(user.elasticModulus, 30000.0f);
  EXPECT_FLOAT_EQ(user.poissonRatio, 0.2f);
  EXPECT_FLOAT_EQ(user.thermalExpansion, 1e-5f);
  EXPECT_FLOAT_EQ(model.materials.at(kFixedModulusMaterial).elasticModulus, 2400.0f);
}

TEST(ExtractMaterialsTest, DampingRatioByModeAndKind) {
  ExportFixture fixture;
  // Ratios are set in percent and come out as fractions: 5.0 becomes 0.05.
  kvqSetPvel(311, 5.0f);
  kvqSetPvel(328, 3);
  // Entry 0 of both lists is skipped, so a count of 3 covers entries 1 to 3. Kind 6 is named
  // twice, with 4 and then 5, and concrete takes the later one, 0.05; steel matches kind 5 and
  // takes 2, giving 0.02.
  kvqSetPvelTable(329, std::vector<std::int32_t>{0, 6, 5, 6});
  kvqSetPvelTable(330, std::vector<float>{0, 4, 2, 5});
  const struct {
    int mode;  // P 325 less 32501
    float concrete, steel, composite, fixedModulus;
  } cases[] = {
      {0, 0.05f, 0.05f, 0.05f, 0.05f},  // one ratio for every material
      {1, 0.05f, 0.02f, 0.0f, 0.0f},    // the last entry naming the kind; none for 56 and 1
      {2, 0.0f, 0.0f, 0.0f, 0.0f},
  };
  // The lists and the single ratio stay set in all modes, so only P 325 decides which is used;
  // mode 2 uses neither and gives 0.
  for (const auto& c : cases) {
    kvqSetPvel(325, 32501 + c.mode);
    const ExportModel model = MaterialsWithDamping(fixture);
    EXPECT_FLOAT_EQ(model.materials.at(kConcreteC30).dampingRatio, c.concrete) << "mode " << c.mode;
    EXPECT_FLOAT_EQ(model.materials.at(kSteelS355).dampingRatio, c.steel) << "mode " << c.mode;
    EXPECT_FLOAT_EQ(model.materials.at(kCompositeA53).dampingRatio, c.composite) << "mode " << c.mode;
    EXPECT_FLOAT_EQ(model.materials.at(kFixedModulusMaterial).dampingRatio, c.fixedModulus) << "mode " << c.mode;
  }
  // A count beyond the lists reads as far as they go.
  kvqSetPvel(325, 32502);
  kvqSetPvel(328, 9);
  const ExportModel model = MaterialsWithDamping(fixture);
  // Mode 1 is set again because the loop ended in mode 2. The count of 9 exceeds the four entries,
  // yet the last one, kind 6 with 5, is still found.
  EXPECT_FLOAT_EQ(model.materials.at(kConcreteC30).dampingRatio, 0.05f);
}

}  // namespace

// SAP2000 materials by use, their weights by mass source, the steel part of a composite, and the
// rebar materials by grade code.
#include "building/RebarGrades.h"
#include "export/sap2000/SapSections.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace kvq::sap2000;

ExportMaterial Concrete(int grade) {
  ExportMaterial m;
  m.id = 1;
  m.kind = 0;
  m.concreteGrade = grade;
  m.elasticModulus = 30000;
  m.poissonRatio = 0.2f;
  m.unitWeight = 25;
  m.massDensity = 2.5f;
  m.thermalExpansion = 1e-5f;
  return m;
}

kvq::exporter::ParameterWord FloatWord(float value) {
  kvq::exporter::ParameterWord word;
  std::memcpy(&word.bits, &value, sizeof value);
  return word;
}

class SapMaterialsTest : public ::testing::Test {
 protected:
  void SetUp() override { model.rebarGradeCodes = {3, 3, 3, 3, 3, 1, 1, 1}; }
  ExportModel exportModel;
  SapModel model;
};

TEST_F(SapMaterialsTest, OneConcreteNamedByItsUse) {
  model.settings.massSource = 1;
  EXPECT_EQ(AddMaterials(exportModel, model, Concrete(30), 0), (std::vector<std::wstring>{L"C30B"}));
  EXPECT_EQ(AddMaterials(exportModel, model, Concrete(30), 1), (std::vector<std::wstring>{L"C30W"}));
  const SapMaterial& beam = model.materials.at(L"C30B");
  EXPECT_EQ(beam.type, L"Concrete");
  EXPECT_EQ(beam.fc, 30);
  EXPECT_EQ(beam.colour, L"Yellow");
  EXPECT_EQ(model.materials.at(L"C30W").colour, L"Red");
  EXPECT_FLOAT_EQ(beam.unitWeight, 2.5e-5f);
  EXPECT_FLOAT_EQ(beam.unitMass, 2.5e-9f);
  EXPECT_FLOAT_EQ(beam.shearModulus, 12500);  // 30000 / (2 × 1.2)
  // The model's rebar codes come along: HRB400 and HPB300.
  EXPECT_EQ(model.materials.count(L"HRB400"), 1u);
  EXPECT_EQ(model.materials.count(L"HPB300"), 1u);
}

TEST_F(SapMaterialsTest, WeightsByMassSourceAndSlabLoads) {
  struct Case {
    int massSource, slabSelfWeight, floorLoadMode, usage;
    bool weighs;
  };
  const Case cases[] = {
      {0, 1, 1, 0, false}, {0, 1, 1, 2, false}, {1, 0, 1, 0, true},  {1, 1, 1, 2, true},
      {1, 0, 1, 2, false}, {1, 1, 0, 2, false},
  };
  for (const Case& c : cases) {
    model = SapModel{};
    model.settings.massSource = c.massSource;
    model.settings.slabSelfWeight = c.slabSelfWeight;
    model.settings.floorLoadMode = c.floorLoadMode;
    const std::wstring name = AddMaterials(exportModel, model, Concrete(30), c.usage).front();
    const SapMaterial& m = model.materials.at(name);
    EXPECT_EQ(m.unitWeight > 0, c.weighs) << c.massSource << c.slabSelfWeight << c.floorLoadMode << c.usage;
    EXPECT_EQ(m.unitMass > 0, c.weighs);
  }
}

TEST_F(SapMaterialsTest, ACompositeGivesAConcreteAndASteelWhenItHasSteel) {
  model.settings.massSource = 1;
  exportModel.parameters.param803 = FloatWord(78.5f);
  ExportMaterial composite = Concrete(40);
  composite.kind = 2;
  composite.steelStrength = 0;
  EXPECT_EQ(AddMaterials(exportModel, model, composite, 0), (std::vector<std::wstring>{L"C40B"}));
  composite.steelStrength = 345;
  EXPECT_EQ(AddMaterials(exportModel, model, composite, 3), (std::vector<std::wstring>{L"C40S", L"Q345S"}));
  const SapMaterial& steel = model.materials.at(L"Q345S");
  EXPECT_EQ(steel.kind, 1);
  EXPECT_EQ(steel.type, L"Steel");
  EXPECT_EQ(steel.fy, 345);
  EXPECT_FLOAT_EQ(steel.elasticModulus, 206000);
  EXPECT_FLOAT_EQ(steel.unitWeight, 7.85e-5f);
  EXPECT_FLOAT_EQ(steel.unitMass, 7.85e-9f);
  EXPECT_EQ(model.materials.at(L"C40S").kind, 0);
  EXPECT_EQ(model.materials.at(L"C40S").colour, L"White");
}

TEST_F(SapMaterialsTest, RigidBarsAndOtherKinds) {
  ExportMaterial rigid;
  rigid.kind = 4;
  EXPECT_EQ(AddMaterials(exportModel, model, rigid, 4), (std::vector<std::wstring>{L"RIGIDBAR"}));
  EXPECT_FLOAT_EQ(model.materials.at(L"RIGIDBAR").elasticModulus, 2.8e13f);
  EXPECT_EQ(model.materials.at(L"RIGIDBAR").type, L"Other");
  ExportMaterial masonry;
  masonry.kind = 3;
  EXPECT_EQ(AddMaterials(exportModel, model, masonry, 1), (std::vector<std::wstring>{L"MASONRYW"}));
  ExportMaterial unknown;
  unknown.kind = 9;
  EXPECT_TRUE(AddMaterials(exportModel, model, unknown, 0).empty());
}

TEST_F(SapMaterialsTest, RebarNamesWithAndWithoutTheEurocode) {
  struct Case {
    int code;
    const wchar_t *chinese, *eurocode;
  };
  const Case cases[] = {{0, L"UNKNOW", L"B400"}, {1, L"HPB300", L"B400"},  {2, L"HRB335", L"B400"},
                        {3, L"HRB400", L"B400"}, {4, L"HRB500", L"B500"},  {5, L"CRB550", L"B400"},
                        {6, L"HPB235", L"B400"}, {7, L"HTRB600", L"B600"}, {8, L"HTRB630", L"B400"}};
  SapModel eurocode;
  eurocode.settings.eurocode = 1;
  for (const Case& c : cases) {
    EXPECT_EQ(SapRebarGradeName(model, c.code), c.chinese);
    EXPECT_EQ(SapRebarGradeName(eurocode, c.code), c.eurocode);
  }
}

TEST_F(SapMaterialsTest, RebarMaterialsTakeTheSourcedStrengths) {
  EXPECT_EQ(AddRebarMaterial(model, 3), L"HRB400");
  const SapMaterial& hrb400 = model.materials.at(L"HRB400");
  EXPECT_EQ(hrb400.kind, 5);
  EXPECT_EQ(hrb400.symType, L"Uniaxial");
  EXPECT_EQ(hrb400.fy, 400);
  EXPECT_EQ(hrb400.fu, 540);
  EXPECT_EQ(hrb400.effFy, 360);
  EXPECT_EQ(hrb400.effFu, 400);
  EXPECT_TRUE(model.messages.empty());
  // A grade without sourced strengths refuses the export rather than guess them.
  EXPECT_EQ(AddRebarMaterial(model, 7), L"HTRB600");
  EXPECT_FALSE(model.materials.contains(L"HTRB600"));
  EXPECT_EQ(model.messages.size(), 1u);
  EXPECT_FALSE(wepRebarGrade(8, 0, 0).Known());
  EXPECT_FLOAT_EQ(wepRebarGrade(4, 0, 0).Fd1(), 435);
}

}  // namespace

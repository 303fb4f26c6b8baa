// The materials of the ABAQUS model converter: plain names per material record, element-kind names
// per member, steels by thickness group, and the rebar materials.
#include "AnalysisStoreBuilder.h"
#include "building/Parameters.h"
#include "export/abaqus/model/FeaInfoReader.h"
#include "model/Beam.h"
#include "model/CPMat.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace kvq::abaqus;
using kvqtest::OneBayStorey;

constexpr float kSteelUnitWeight = 78.5f;

std::vector<CString> NamesOf(const DataModel& model) {
  std::vector<CString> names;
  for (const auto& [name, record] : model.m_mapMaterial) names.push_back(name);
  return names;
}

const DmMaterial& At(const DataModel& model, const wchar_t* name) { return model.m_mapMaterial.at(CString(name)); }

CPMat MaterialOf(int kind, float concreteGrade, float steelCode) {
  CPMat material;
  material.kind = kind;
  material.concreteGrade = concreteGrade;
  material.steelGrade = steelCode;
  return material;
}

TEST(AbaqusConverterMaterials, PlainNamesPerMaterialRecord) {
  kvqSetPvel(803, kSteelUnitWeight);
  kvqtest::AnalysisStoreBuilder builder;
  builder.Material(1, CPMat::kConcrete, 30);
  builder.Material(2, CPMat::kConcrete, 30);
  builder.Material(3, CPMat::kSteelConcrete, 40, 80202);
  builder.Material(4, CPMat::kSteel, 0, 80211);
  builder.Material(5, CPMat::kSteel, 0, 80210);
  builder.Material(6, CPMat::kConcrete, 32.5f);
  builder.Material(7, CPMat::kFixedModulus, 0);
  builder.Material(8, 0, 0);  // no grade at all
  DataModel model;
  FeaInfoReader().ReadMaterials(model, builder.Store());

  EXPECT_EQ(NamesOf(model), (std::vector<CString>{L"C105", L"C30", L"C33", L"C40", L"Q235", L"Q345GJ", L"Q345_CONSTL"}));
  EXPECT_EQ(At(model, L"C30").id, 1);  // the first of two equal names
  const DmMaterial& c33 = At(model, L"C33");
  EXPECT_EQ(c33.concreteGrade, 32);
  EXPECT_EQ(c33.kind, 1);
  const DmMaterial& composite = At(model, L"C40");
  EXPECT_EQ(composite.kind, 1);
  EXPECT_EQ(composite.id, 3);
  EXPECT_EQ(composite.elasticModulus, builder.Store().materials.at(3).ElasticModulus());
  const DmMaterial& steelPart = At(model, L"Q345_CONSTL");
  EXPECT_EQ(steelPart.kind, 2);
  EXPECT_EQ(steelPart.steelStrength, 345);
  EXPECT_EQ(steelPart.elasticModulus, 206000.0f);
  EXPECT_EQ(steelPart.poissonRatio, 0.3f);
  EXPECT_EQ(steelPart.unitWeight, kSteelUnitWeight);
  EXPECT_EQ(steelPart.massDensity, 0.1f * kSteelUnitWeight);
  EXPECT_EQ(At(model, L"Q345GJ").steelStrength, 355);
  EXPECT_EQ(At(model, L"Q235").steelStrength, 0);
  EXPECT_EQ(At(model, L"C105").kind, 4);  // named as its elements name it
}

TEST(AbaqusConverterMaterials, ElementKindNamesInBothModes) {
  kvqSetPvel(803, kSteelUnitWeight);
  kvqtest::AnalysisStoreBuilder builder;
  const OneBayStorey storey(builder);
  CPMat& composite = builder.Material(2, CPMat::kSteelConcrete, 30, 80202);
  builder.Store().beams.Find(OneBayStorey::kBeam)->material = &composite;
  CPMat& steel = builder.Material(3, CPMat::kSteel, 0, 80202);
  builder.Store().walls.Find(OneBayStorey::kWall)->material = &steel;

  struct Case {
    int mode;
    std::vector<CString> names;
  };
  const Case cases[] = {
      // beam (C30 + Q345), columns (C30), wall of steel 200 thick, slab (C30)
      {0, {L"C30-1DElem", L"C30-2DElem_Plate", L"Q345 - 2DElem", L"Q345_CONSTL"}},
      {1, {L"C30", L"Q345", L"Q345_CONSTL", L"UC30"}},
  };
  for (const Case& c : cases) {
    DataModel model;
    model.m_nAnalysisKind = 1;
    model.m_nBeamLoadMode = c.mode;
    FeaInfoReader().ReadMaterialsEP(model, builder.Store());
    EXPECT_EQ(NamesOf(model), c.names) << c.mode;
    const DmMaterial& wallSteel = c.mode == 0 ? At(model, L"Q345 - 2DElem") : At(model, L"Q345");
    EXPECT_EQ(wallSteel.thicknessGroup, 5);  // 200 mm of a 345 steel
    EXPECT_EQ(wallSteel.steelStrength, 345);
  }
}

TEST(AbaqusConverterMaterials, SteelsByThicknessGroupAndRebars) {
  kvqSetPvel(803, kSteelUnitWeight);
  const CPMat steel = MaterialOf(CPMat::kSteel, 0, 80203);
  const CPMat composite = MaterialOf(CPMat::kSteelConcrete, 40, 80202);
  DataModel model;
  FeaInfoReader reader;
  reader.MakeSteelMaterial(model, steel, 2, true);     // "_CONSTL" only for a steel-concrete
  reader.MakeSteelMaterial(model, composite, 3, true);
  reader.MakeSteelMaterial(model, composite, 0, false);
  EXPECT_EQ(reader.MakeWallSteelMaterial(model, composite, 45), CString(L"Q345_CONSTL_3"));
  model.m_nAnalysisKind = 1;
  EXPECT_EQ(reader.MakeWallSteelMaterial(model, composite, 45), CString(L"Q345_CONSTL_3-2DElem"));
  reader.AddRebarMaterial(model, 0);
  reader.AddRebarMaterial(model, 3);
  EXPECT_EQ(NamesOf(model),
            (std::vector<CString>{L"HRB400", L"Q345", L"Q345_CONSTL_3", L"Q345_CONSTL_3-2DElem", L"Q390_2"}));
  const DmMaterial& grouped = At(model, L"Q390_2");
  EXPECT_EQ(grouped.kind, 2);
  EXPECT_EQ(grouped.steelStrength, 390);
  EXPECT_EQ(grouped.thicknessGroup, 2);
  EXPECT_EQ(grouped.massDensity, 0.1f * kSteelUnitWeight);
  EXPECT_EQ(At(model, L"HRB400").kind, 3);
  EXPECT_EQ(At(model, L"HRB400").steelStrength, 3);
}

TEST(AbaqusConverterMaterials, SteelGradeSuffixReplacesTheOldGroup) {
  kvqSetPvel(803, kSteelUnitWeight);
  const CPMat steel = MaterialOf(CPMat::kSteel, 0, 80202);
  DmSection box;
  box.sectionType = kSectionBox;
  box.dimensions = {400, 300, 50, 12, 25, 10};  // 50 mm flanges: group 3 of a 345 steel
  struct Case {
    int analysisKind;
    const wchar_t* before;
    const wchar_t* after;
  };
  const Case cases[] = {
      {1, L"Q345_2", L"Q345_3"}, {1, L"Q345", L"Q345_3"}, {0, L"Q345_2", L"Q345_2"}, {1, L"", L""},
  };
  for (const Case& c : cases) {
    DataModel model;
    model.m_nAnalysisKind = c.analysisKind;
    DmSection section = box;
    section.steelMaterial = c.before;
    FeaInfoReader().ApplySteelGradeSuffix(model, steel, section, false);
    EXPECT_EQ(section.steelMaterial, CString(c.after)) << c.before;
    EXPECT_EQ(model.m_mapMaterial.contains(CString(L"Q345_3")), c.analysisKind == 1 && *c.before != 0);
  }
}

}  // namespace

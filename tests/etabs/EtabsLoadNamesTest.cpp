// Load-case names, the components of nodal and wall loads, user load cases, materials and the steel
// grades, and the export model's own operations.
#include "TempFolder.h"
#include "building/HostModel.h"
#include "building/ModelReader.h"
#include "building/Parameters.h"
#include "export/etabs/EtabsLoadNames.h"
#include "export/etabs/EtabsReading.h"
#include "model/DataStore.h"
#include "model/Slab.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace etabs_load_names {

using kvq::etabs::ComponentLoads;

class EtabsHostCasesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kvqhost::InstallBuildingModel(kvqhost::ReadBuildingModelText(R"({"format": "kvq-building-model", "version": 1,
        "naturalFloors": [{"std": 1, "height": 3000, "base": 0}], "standardFloors": [{"hostId": 1, "height": 3000}],
        "loadCases": [{"code": 10001, "name": "吊车", "coefficient": 1, "kind": 1},
                      {"code": 10002, "name": "人防", "coefficient": 1, "kind": 9},
                      {"code": 10003, "name": "竖向地震", "coefficient": 1, "kind": 10}]})"),
                                  folder.path());
  }
  kvqtest::TempFolder folder{true};
};

TEST_F(EtabsHostCasesTest, EachCaseCodeHasItsEtabsName) {
  const std::pair<int, std::wstring> cases[] = {
      {1, L"DEAD"},      {2, L"LIVE"},      {3, L""},          {8, L"TEMPU"},     {9, L"TEMPD"},
      {101, L"WIND+X"},  {102, L"WIND-X"},  {103, L"WIND+Y"},  {104, L"WIND-Y"},  {105, L""},
      {111, L""},        {400, L""},        {411, L"WIND+X"},  {421, L"WIND-X"},  {431, L"WIND+Y"},
      {441, L"WIND-Y"},  {451, L""},        {412, L""},        {10000, L""},      {10001, L"吊车"},
      {10009, L""},
  };
  for (const auto& [code, name] : cases) EXPECT_EQ(kvq::etabs::LoadCaseName(code), name) << code;
}

TEST_F(EtabsHostCasesTest, UserCasesAboveTenThousandTakeTheHostsNameAndTypeWord) {
  CPDataSS store;
  store.loads.usedCases = {1, 2, 10000, 10001, 10002, 10003, 10004};
  kvq::etabs::EtabsModel model;
  kvq::etabs::ReadUserLoadCases(model, store);
  ASSERT_EQ(model.userLoadCases.size(), 4u);
  const struct {
    int code;
    const wchar_t* type;
    const wchar_t* name;
  } expected[] = {{10001, L"LIVE", L"吊车"}, {10002, L"AIRD", L"人防"}, {10003, L"SZ", L"竖向地震"}, {10004, L"", L""}};
  for (const auto& e : expected) {
    EXPECT_EQ(model.userLoadCases.at(e.code).type, e.type) << e.code;
    EXPECT_EQ(model.userLoadCases.at(e.code).name, e.name) << e.code;
  }
}

TEST(LoadComponents, NodalAndWallLoadsGiveTheirNonZeroComponents) {
  using kvq::etabs::NodalLoadComponents;
  using kvq::etabs::WallLoadComponents;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(NodalLoadComponents(1, {0, 0, -10, 0, 0, 0}), (ComponentLoads{{L"FZ", -10}}));
  EXPECT_EQ(NodalLoadComponents(8, {25, 3, 0, 0, 0, 0}), (ComponentLoads{{L"T", 25}}));
  EXPECT_EQ(NodalLoadComponents(9, {0, 3, 0, 0, 0, 0}), (ComponentLoads{{L"T", 0}}));
  EXPECT_EQ(NodalLoadComponents(2, {1.5f, 0, 0, 0, -2, 0.25f}),
            (ComponentLoads{{L"FX", 1.5f}, {L"MY", -2000}, {L"MZ", 250}}));
  const ComponentLoads withNan = NodalLoadComponents(1, {nan, 0, 0, 0, 0, 0});
  ASSERT_EQ(withNan.size(), 1u) << "a NaN is not 0";
  EXPECT_TRUE(std::isnan(withNan.at(L"FX")));
  EXPECT_TRUE(NodalLoadComponents(1, {0, 0, 0, 0, 0, 0}).empty());
  EXPECT_EQ(WallLoadComponents(1, {1000, 0, -3000, 5, 0, 0}), (ComponentLoads{{L"FX", 1}, {L"FZ", -3}, {L"MX", 5}}));
  EXPECT_EQ(WallLoadComponents(9, {2500, 0, 0, 0, 0, 0}), (ComponentLoads{{L"T", 2.5f}}));
}

TEST(LoadComponents, AddingToACaseSumsItsComponents) {
  kvq::etabs::CaseLoads loads;
  kvq::etabs::AddCaseLoads(loads, L"DEAD", {{L"FZ", -3}});
  kvq::etabs::AddCaseLoads(loads, L"DEAD", {{L"FZ", -3}});
  EXPECT_EQ(loads, (kvq::etabs::CaseLoads{{L"DEAD", {{L"FZ", -6}}}}));
  kvq::etabs::AddCaseLoads(loads, L"DEAD", {{L"MX", 4}});
  kvq::etabs::AddCaseLoads(loads, L"LIVE", {{L"FX", 1}});
  EXPECT_EQ(loads, (kvq::etabs::CaseLoads{{L"DEAD", {{L"FZ", -6}, {L"MX", 4}}}, {L"LIVE", {{L"FX", 1}}}}));
}

TEST(SteelGrades, NamesAndStrengthsOfTheGradeCodes) {
  const struct {
    int code;
    const wchar_t* name;
    int yield;
    float fy, fu;
  } cases[] = {
      {80201, L"Q235", 235, 235, 376},      {80207, L"Q550", 550, 550, 880},  {80215, L"Q355", 355, 355, 568},
      {80214, L"Q460GJ", 460, 460, 736},    {80253, L"S355", 355, 355, 568},  {80271, L"A36", 0, 248.22f, 399.91f},
      {80278, L"A992", 0, 344.75f, 448.18f}, {80299, L"UNKNOWN", 0, 0, 0},   {345, L"Q345", 345, 345, 552},
      {300, L"Q300", 300, 300, 480},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(kvq::etabs::SteelGradeName(c.code), c.name) << c.code;
    EXPECT_EQ(kvq::etabs::SteelYield(c.code), c.yield) << c.code;
    EXPECT_FLOAT_EQ(kvq::etabs::SteelStrengths(c.code).fy, c.fy) << c.code;
    EXPECT_FLOAT_EQ(kvq::etabs::SteelStrengths(c.code).fu, c.fu) << c.code;
  }
}

TEST(EtabsMaterials, PlaceholdersMaterialsInOrderAndSlabMaterialsNamedWithF) {
  kvqSetPvel(803, 78.5f);
  CPDataSS store;
  CPMat& steel = store.materials[2];
  steel.kind = CPMat::kSteel;
  steel.steelGrade = 80207;
  CPMat& concrete = store.materials[1];
  concrete.kind = CPMat::kConcrete;
  concrete.concreteGrade = 30;
  CPMat& composite = store.materials[3];
  composite.kind = CPMat::kSteelConcrete;
  composite.concreteGrade = 40;
  composite.steelGrade = 80202;
  CPSB& slab = store.slabs.Put(1000001, CPSB());
  slab.material = &store.materials[1];
  kvq::etabs::EtabsModel model;
  kvq::etabs::ReadMaterials(model, store);
  std::vector<std::wstring> names;
  for (const kvq::etabs::EtabsMaterial& m : model.materials) names.push_back(m.name);
  EXPECT_EQ(names, (std::vector<std::wstring>{L"VBEAM", L"RIGID", L"C30", L"Q550", L"C40", L"Q345", L"C30F"}));
  const kvq::etabs::EtabsMaterial& encased = model.materials[5];
  EXPECT_EQ(encased.e, 206000.0f);
  EXPECT_EQ(encased.nu, 0.3f);
  EXPECT_EQ(encased.unitWeight, 78.5f);
  EXPECT_DOUBLE_EQ(encased.density, static_cast<double>(78.5f * 0.1f));
  EXPECT_EQ(encased.strength, 345.0f);
  EXPECT_FLOAT_EQ(encased.fu, 552.0f);
  EXPECT_EQ(model.materials[3].strength, 550.0f);
  EXPECT_EQ(model.materials[2].strength, 30.0f);
  // Masses of the model: the slab material weighs nothing in the file, its own record keeps them.
  EXPECT_EQ(model.materials[6].unitWeight, 0.0f);
  EXPECT_EQ(model.materials[6].density, 0.0);
  EXPECT_EQ(model.materialByName.at(L"C30F").unitWeight, store.materials[1].UnitWeight());
}

TEST(EtabsModelOperations, ResetEmptiesWhatAReadingFillsAndSegmentLoadsMergeByName) {
  kvq::etabs::EtabsModel model;
  model.options.version = 1;
  model.pointCount = 4;
  model.floorTable[3] = 7;
  model.points[{1, 2, 3}] = 1;
  model.userLoadCases[10001] = {L"LIVE", L"吊车"};
  model.addedNodes.emplace_back();
  model.Reset();
  EXPECT_EQ(model.pointCount, 0);
  EXPECT_TRUE(model.points.empty());
  EXPECT_TRUE(model.floorTable.empty());
  EXPECT_EQ(model.options.version, 1);
  EXPECT_EQ(model.userLoadCases.size(), 1u);
  EXPECT_EQ(model.addedNodes.size(), 1u);

  kvq::etabs::EtabsArea area;
  area.segmentIndex = 2;
  area.topLoads[L"DEAD"] = {{0.5f, -1}};
  const std::map<int, kvq::etabs::CaseLoadPoints> bySegment = {
      {1, {{L"LIVE", {{0, -9}}}}}, {2, {{L"DEAD", {{0, -2}, {1, -2}}}, {L"LIVE", {{0, -3}, {1, -3}}}}}};
  kvq::etabs::EtabsModel::MergeSegmentLoads(bySegment, area);
  EXPECT_EQ(area.topLoads, (kvq::etabs::CaseLoadPoints{{L"DEAD", {{0.5f, -1}}}, {L"LIVE", {{0, -3}, {1, -3}}}}));
}

}  // namespace etabs_load_names

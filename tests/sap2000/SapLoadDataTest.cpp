// The load side of the SAP2000 model: wind groups and their patterns, seismic data, load patterns
// by case kind, and the loads, temperatures and modifiers of single areas.
#include "LogRecorder.h"
#include "export/sap2000/SapAreas.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

namespace {

using namespace kvq::sap2000;
using kvq::exporter::ParameterWord;

ParameterWord FloatParameter(float value) { return ParameterWord{std::bit_cast<std::int32_t>(value)}; }

class SapLoadDataTest : public ::testing::Test {
 protected:
  // Floors 1 to 12 of 3000 each; two wind groups topped by floors 5 and 12.
  void TwoWindGroups() {
    for (int f = 1; f <= 12; ++f) exportModel.floors[f] = {f, 3000, (f - 1) * 3000};
    kvq::exporter::ExportParameters& p = exportModel.parameters;
    p.param212.bits = 2;
    p.param213.ints = {2, 5, 12};
    p.param214.floats = {0, 0, 0.8f, -0.5f, 0, 0, 1.3f, -0.5f};
    p.param201.bits = 20103;
    p.param202 = FloatParameter(0.45f);
    p.param205 = FloatParameter(5);
    model.planExtent = {30000, 150, 0, 0};
  }
  ExportMemberLoad Load(int caseCode, float value, int pointCount = 1, int loadType = 1) {
    ExportMemberLoad load;
    load.caseCode = caseCode;
    load.loadType = loadType;
    load.pointCount = pointCount;
    load.points[0].value = value;
    return load;
  }
  ExportModel exportModel;
  SapModel model;
};

TEST_F(SapLoadDataTest, TwoWindGroupsGiveEightPatternsOverTheirFloors) {
  TwoWindGroups();
  BuildWindPatterns(exportModel, model);
  ASSERT_EQ(model.windPatterns.size(), 8u);
  std::vector<std::wstring> names;
  for (const SapWindPattern& w : model.windPatterns) names.push_back(w.name);
  EXPECT_EQ(names, (std::vector<std::wstring>{L"WIND+X1", L"WIND-X1", L"WIND+Y1", L"WIND-Y1", L"WIND+X2", L"WIND-X2",
                                              L"WIND+Y2", L"WIND-Y2"}));
  const SapWindPattern& first = model.windPatterns[0];
  EXPECT_FLOAT_EQ(first.shapeCoefficient, 1.3f);
  EXPECT_EQ(first.terrainCategory, L"C");
  EXPECT_FLOAT_EQ(first.dampingRatio, 0.05f);
  // Floors 1 to 5: 0 to 15000; the second group floors 6 to 12: 15000 to 36000.
  EXPECT_EQ(first.minZ, 0);
  EXPECT_EQ(first.maxZ, 15000);
  const SapWindPattern& last = model.windPatterns[7];
  EXPECT_EQ(last.minZ, 15000);
  EXPECT_EQ(last.maxZ, 36000);
  EXPECT_FLOAT_EQ(last.shapeCoefficient, 1.8f);
  EXPECT_EQ(last.angle, 270);
  // 150 across Y for the X patterns is taken as 200; the Y patterns face the 30000 of X.
  EXPECT_EQ(model.windPatterns[1].buildingWidth, 200);
  EXPECT_EQ(model.windPatterns[2].buildingWidth, 30000);
}

TEST_F(SapLoadDataTest, WindGroupsBeyondTheParameterListsAreReportedNotRead) {
  TwoWindGroups();
  exportModel.parameters.param212.bits = 3;
  kvqtest::LogRecorder log;
  BuildWindPatterns(exportModel, model);
  EXPECT_EQ(model.windPatterns.size(), 8u);
  ASSERT_EQ(log.warnings.size(), 1u);
  EXPECT_NE(log.warnings[0].find(L"3"), std::wstring::npos);

  SapModel none;
  exportModel.parameters.param212.bits = 0;
  BuildWindPatterns(exportModel, none);
  EXPECT_TRUE(none.windPatterns.empty());
}

TEST_F(SapLoadDataTest, CodedParametersReadThroughTheirTables) {
  for (int code = -1; code <= 7; ++code) {
    static const wchar_t* const kTexts[] = {L"",          L"6 (0.05g)", L"7 (0.10g)", L"7 (0.15g)", L"8 (0.20g)",
                                            L"8 (0.30g)", L"9 (0.40g)", L"",          L""};
    EXPECT_EQ(IntensityText(code), kTexts[code + 1]) << code;
  }
  EXPECT_EQ(TerrainCategoryLetter(20101), L"A");
  EXPECT_EQ(TerrainCategoryLetter(20104), L"D");
  EXPECT_EQ(TerrainCategoryLetter(20105), L"B");

  kvq::exporter::ExportParameters& p = exportModel.parameters;
  p.param302 = 6;  // parameter 302 above 30206
  p.param338.bits = 3;
  p.param339 = 2.7f;
  p.dampingRatios = {0.05f, 0.02f, 0.04f};
  BuildSeismicData(exportModel, model);
  EXPECT_EQ(model.seismic.intensity, L"");
  EXPECT_EQ(model.seismic.euroGroundType, L"C");
  EXPECT_EQ(model.seismic.euroSpectrumType, 2);
  EXPECT_EQ(model.seismic.dampingRatios, (std::vector<float>{0.05f}));
  p.dampingMode = 1;
  BuildSeismicData(exportModel, model);
  EXPECT_EQ(model.seismic.dampingRatios, (std::vector<float>{0.05f, 0.02f, 0.04f}));
}

TEST_F(SapLoadDataTest, LoadPatternsTakeTheirDesignTypeFromTheCaseKind) {
  const std::pair<int, const wchar_t*> kinds[] = {{0, L"DEAD"},  {1, L"LIVE"},  {2, L"LIVE"},  {3, L"WIND"},
                                                  {6, L"WIND"},  {7, L"QUAKE"}, {8, L"QUAKE"}, {9, L"OTHER"},
                                                  {10, L"QUAKE"}, {11, L"DEAD"}};
  for (int caseNo = 0; caseNo < static_cast<int>(std::size(kinds)); ++caseNo)
    exportModel.loadCases[caseNo] = {L"case", caseNo, 0, kinds[caseNo].first};
  BuildLoadData(exportModel, model);
  for (int caseNo = 0; caseNo < static_cast<int>(std::size(kinds)); ++caseNo)
    EXPECT_EQ(model.loadPatterns.at(caseNo), (SapLoadPattern{kinds[caseNo].second, L"case"})) << kinds[caseNo].first;
}

TEST_F(SapLoadDataTest, SlabLoadsGoToTheFramesOnlyAsUniformSlabLoads) {
  ExportArea slab;
  slab.thickness = 120;
  slab.deadLoad = 5.0f;
  slab.liveLoad = 2.0f;
  model.settings.massSource = 0;
  model.settings.slabSelfWeight = 1;
  model.slabUnitWeight = 26;  // kN/m³, the analysis parameters' concrete
  AddSlabLoadsToFrames(model, slab, 9);
  EXPECT_TRUE(model.areaLoadsToFrames.empty());
  model.settings.floorLoadMode = 1;
  AddSlabLoadsToFrames(model, slab, 9);
  ASSERT_EQ(model.areaLoadsToFrames.size(), 2u);
  // 5.0 × 0.001 + 120 × 26e-6 = 0.00812.
  EXPECT_EQ(model.areaLoadsToFrames[0].pattern, L"DEAD");
  EXPECT_FLOAT_EQ(model.areaLoadsToFrames[0].value, 0.00812f);
  EXPECT_FLOAT_EQ(model.areaLoadsToFrames[1].value, 0.002f);
  model.areaLoadsToFrames.clear();
  model.settings.massSource = 1;
  AddSlabLoadsToFrames(model, slab, 9);
  EXPECT_FLOAT_EQ(model.areaLoadsToFrames[0].value, 0.005f);
}

TEST_F(SapLoadDataTest, WallLoadsSpreadOverTheNetArea) {
  ExportArea wall;
  wall.planLength = 6000;
  wall.netArea = 5000000;
  wall.memberLoads = {Load(0, 10),        // 10 × −1000 ÷ 5e6 = −0.002
                      Load(1, 3, 2),      // −(6000 × 3 ÷ 5e6) = −0.0036
                      Load(6, 10),        // wind without pattern: not an area load
                      Load(7, 10),        // not taken
                      Load(9, 10),        // TEMPD
                      Load(0, 10, 1, 0),  // dropped while slab loads stay on the slabs
                      Load(0, 10, 1, 2)};  // dropped under masses from loads
  model.settings.floorLoadMode = 1;
  model.settings.massSource = 1;
  AddAreaGravityLoads(model, wall, 4);
  ASSERT_EQ(model.areaLoads.size(), 3u);
  EXPECT_EQ(model.areaLoads[0], (SapAreaLoad{4, L"DEAD", -0.002f}));
  EXPECT_EQ(model.areaLoads[1].pattern, L"LIVE");
  EXPECT_FLOAT_EQ(model.areaLoads[1].value, -0.0036f);
  EXPECT_EQ(model.areaLoads[2].pattern, L"TEMPD");

  // An opening that fills the panel leaves no net area: reported once, no load.
  wall.netArea = 0;
  model.areaLoads.clear();
  kvqtest::LogRecorder log;
  AddAreaGravityLoads(model, wall, 4);
  EXPECT_TRUE(model.areaLoads.empty());
  EXPECT_EQ(log.warnings.size(), 1u);
}

TEST_F(SapLoadDataTest, AreaTemperaturesComeFromTheLastJointThatHasOne) {
  ExportArea wall;
  wall.cornerNodes = {1, 2, 3, 4};
  AddAreaTemperature(model, wall, 7);
  EXPECT_TRUE(model.areaTemperatures.empty());
  model.jointTemperatures[2] = {20, -5};
  model.jointTemperatures[3] = {25, -15};
  AddAreaTemperature(model, wall, 7);
  EXPECT_EQ(model.areaTemperatures.at(7), (std::array<float, 2>{25, -15}));

  ExportArea slab;
  slab.areaKind = 1;
  slab.nodeIds = {3, 2};
  AddAreaTemperature(model, slab, 8);
  EXPECT_EQ(model.areaTemperatures.at(8), (std::array<float, 2>{20, -5}));
  slab.areaKind = 2;
  AddAreaTemperature(model, slab, 9);
  EXPECT_FALSE(model.areaTemperatures.contains(9));

  AddAreaModifier(model, 1.0000005f, 7);
  AddAreaModifier(model, 0.6f, 8);
  AddAreaModifier(model, 0.7f, 8);
  EXPECT_EQ(model.areaModifiers, (std::map<int, float>{{8, 0.6f}}));
}

}  // namespace

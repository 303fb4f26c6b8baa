// The joints of the SAP2000 model: numbering from the export model's counters, masses, nodal
// loads and temperatures, rigid bars, diaphragms and the supports of the joints elements use.
#include "building/BuildingModel.h"
#include "building/HostModel.h"
#include "export/sap2000/SapSteps.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace kvq::sap2000;
using kvq::exporter::ExportNodalLoad;

constexpr int kFloor1 = 1000000;

ExportNode Node(int id, float x = 0, float y = 0, float z = 0) {
  ExportNode node;
  node.id = id;
  node.floor = id / kFloor1;
  node.x = x;
  node.y = y;
  node.z = z;
  return node;
}

ExportNodalLoad Load(int caseCode, float first, int loadType = 1) {
  ExportNodalLoad load;
  load.caseCode = caseCode;
  load.loadType = loadType;
  load.values = {first, 0, 0, 0, 0, 0};
  return load;
}

class SapJointsTest : public ::testing::Test {
 protected:
  ExportNode& Add(ExportNode node) { return exportModel.nodes.emplace(node.id, node).first->second; }
  void Build() {
    PrepareSapModel(exportModel, model);
    BuildJointData(exportModel, model);
  }
  ExportModel exportModel;
  SapModel model;
};

TEST_F(SapJointsTest, PreparationTakesTheCountersCodesAndStoreyLevels) {
  exportModel.maxNodeNoPerFloor[1] = 12;
  exportModel.maxBeamSegmentNoPerFloor[1] = 30;
  exportModel.maxColumnSegmentNoPerFloor[1] = 45;
  exportModel.maxBraceNoPerFloor[1] = 7;
  exportModel.maxBraceNoPerFloor[2] = 9;
  exportModel.floorMaterials[1].columnRebar = 3;
  exportModel.floorMaterials[1].braceStirrupRebar = 6;
  exportModel.parameters.liveMassFactor = 0.5f;
  exportModel.floors[1] = {1, 3000, 0};
  exportModel.floors[2] = {2, 3600, 3000};
  model.designerSectionCounter = 9;
  PrepareSapModel(exportModel, model);
  EXPECT_EQ(model.jointCounters[1], 12);
  EXPECT_EQ(model.frameCounters[1], 45);  // the greatest of the three tables
  EXPECT_EQ(model.frameCounters[2], 9);
  EXPECT_EQ(model.designerSectionCounter, 1);
  EXPECT_EQ(model.rebarGradeCodes, (std::array<int, 8>{3, 0, 0, 0, 0, 0, 0, 6}));
  EXPECT_FLOAT_EQ(model.liveLoadMassFactor, 0.5f);
  EXPECT_EQ(model.storyLevels, (std::vector<int>{0, 3000, 3000, 6600}));
}

TEST_F(SapJointsTest, AMasterHasNoForcesOrTemperaturesAndItsJointIsSpecial) {
  ExportNode& master = Add(Node(kFloor1 + 1, 1000.9f, -2000.9f, 3000));
  master.master = -1;
  master.loads = {Load(0, 5), Load(8, 20000), Load(9, -10000)};
  model.settings.temperatureLoads = 1;
  Build();
  EXPECT_TRUE(model.jointForces.empty());
  EXPECT_TRUE(model.jointTemperatures.empty());
  AddSapJoint(model, master);
  // Coordinates to the nearest tenth of a millimetre.
  EXPECT_EQ(model.joints.at(kFloor1 + 1), (SapJoint{kFloor1 + 1, 1000.9f, -2000.9f, 3000, L"Yes"}));
}

TEST_F(SapJointsTest, OnlyTwoTemperaturesMakeAJointTemperature) {
  model.settings.temperatureLoads = 1;
  Add(Node(kFloor1 + 1)).loads = {Load(8, 25000)};
  Add(Node(kFloor1 + 2)).loads = {Load(8, 25000), Load(9, -15000)};
  Add(Node(kFloor1 + 3)).loads = {Load(8, 25000), Load(9, -15000), Load(8, 1000)};
  Build();
  ASSERT_EQ(model.jointTemperatures.size(), 1u);
  const std::vector<float>& temperatures = model.jointTemperatures.at(kFloor1 + 2);
  ASSERT_EQ(temperatures.size(), 2u);
  EXPECT_FLOAT_EQ(temperatures[0], 25);  // TEMPU, then TEMPD, × 0.001
  EXPECT_FLOAT_EQ(temperatures[1], -15);
  EXPECT_TRUE(model.jointForces.empty());  // temperatures are no forces
}

TEST_F(SapJointsTest, MassesByMassSourceAndVerticalSeismicAction) {
  struct Case {
    int massSource, seismic;
    float extraMass;
    std::array<float, 3> masses;
    std::optional<std::array<float, 3>> expected;
  };
  const Case cases[] = {
      {1, 1, 0.0005f, {}, std::nullopt},
      {1, 1, 2.0f, {}, std::array<float, 3>{2, 2, 0}},
      {1, 3, 2.0f, {}, std::array<float, 3>{2, 2, 2}},
      {0, 1, 0, {0, 0, 5}, std::nullopt},  // only a vertical mass, dropped without vertical action
      {0, 2, 0, {1.5f, 1.5f, 5}, std::array<float, 3>{1.5f, 1.5f, 5}},
      {0, 1, 0, {1.5f, 1.5f, 5}, std::array<float, 3>{1.5f, 1.5f, 0}},
  };
  for (const Case& c : cases) {
    exportModel.nodes.clear();
    model = SapModel{};
    model.settings.massSource = c.massSource;
    model.settings.seismicCalculation = c.seismic;
    ExportNode& node = Add(Node(kFloor1 + 1));
    node.extraMass = c.extraMass;
    if (!c.masses.empty()) node.masses = c.masses;
    Build();
    if (c.expected) {
      ASSERT_EQ(model.jointMasses.count(kFloor1 + 1), 1u) << c.massSource << " " << c.seismic;
      EXPECT_EQ(model.jointMasses.at(kFloor1 + 1), *c.expected);
    } else {
      EXPECT_TRUE(model.jointMasses.empty()) << c.massSource << " " << c.seismic << " " << c.extraMass;
    }
  }
}

TEST_F(SapJointsTest, NodalLoadsTakeThePatternOfTheirCase) {
  struct Case {
    int windMode, massSource, caseCode, loadType;
    const wchar_t* pattern;  // none: not written
  };
  const Case cases[] = {
      {1, 0, 3, 1, nullptr},  // wind from the automatic wind patterns
      {0, 0, 3, 1, L"WIND-X"},
      {0, 0, 5, 1, L"WIND-Y"},
      {0, 0, 6, 1, nullptr},  // the wind case without a pattern of its own is not DEAD
      {0, 0, 1, 1, L"LIVE"},
      {0, 0, 11, 1, L"DEAD"},
      {0, 1, 0, 0, nullptr},  // with mass from loads, loads of types 0 and 2 stay out
      {0, 1, 0, 2, nullptr},
      {0, 1, 0, 1, L"DEAD"},
  };
  for (const Case& c : cases) {
    exportModel.nodes.clear();
    model = SapModel{};
    model.settings.windMode = c.windMode;
    model.settings.massSource = c.massSource;
    Add(Node(kFloor1 + 1)).loads = {Load(c.caseCode, 7.5f, c.loadType)};
    Build();
    if (!c.pattern) {
      EXPECT_TRUE(model.jointForces.empty()) << c.caseCode;
      continue;
    }
    ASSERT_EQ(model.jointForces.size(), 1u) << c.caseCode;
    EXPECT_EQ(model.jointForces[0], (SapJointForce{kFloor1 + 1, c.pattern, {7.5f, 0, 0, 0, 0, 0}}));
  }
}

TEST_F(SapJointsTest, AUserCaseTakesTheHostsNameUnderItsOwnCode) {
  kvqhost::BuildingModel building;
  building.loadCases.push_back({10001, L"吊车", 1.0, 9});
  building.loadCases.push_back({10002, L"Snow", 0.5, 1});
  kvqhost::InstallBuildingModel(std::move(building), std::filesystem::current_path());
  EXPECT_EQ(LoadPatternName(10001), L"吊车");
  EXPECT_EQ(LoadPatternName(10002), L"Snow");
  EXPECT_EQ(LoadPatternName(10007), std::nullopt);
}

TEST_F(SapJointsTest, TwoNodesOnOneMasterMakeTwoRigidBarsNumberedInTurn) {
  exportModel.maxNodeNoPerFloor[1] = 3;
  exportModel.maxColumnSegmentNoPerFloor[1] = 40;
  Add(Node(kFloor1 + 1)).master = -1;
  Add(Node(kFloor1 + 2, 500)).linkedNode = kFloor1 + 1;
  Add(Node(kFloor1 + 3, 900)).linkedNode = kFloor1 + 1;
  Build();
  ASSERT_EQ(model.frames.size(), 2u);
  EXPECT_EQ(model.frames.at(kFloor1 + 41), (SapFrame{kFloor1 + 41, kFloor1 + 2, kFloor1 + 1}));
  EXPECT_EQ(model.frames.at(kFloor1 + 42), (SapFrame{kFloor1 + 42, kFloor1 + 3, kFloor1 + 1}));
  EXPECT_EQ(model.frameSectionAssignments.at(kFloor1 + 42), L"RIGIDBAR");
  EXPECT_EQ(model.joints.size(), 3u);
}

TEST_F(SapJointsTest, ARigidBarToANodeTheModelLacksIsLeftOut) {
  Add(Node(kFloor1 + 2)).linkedNode = kFloor1 + 77;
  Build();
  EXPECT_TRUE(model.frames.empty());
  EXPECT_TRUE(model.joints.empty());
}

TEST_F(SapJointsTest, TheFrameCountersHoldFloorsUpTo299) {
  FloorCounters counters{};
  counters[299] = 4;
  EXPECT_EQ(NextFloorNumber(counters, 299), 299 * kFloor1 + 5);
  EXPECT_EQ(NextFloorNumber(counters, 0), 1);
  EXPECT_EQ(NextFloorNumber(counters, 300), std::nullopt);
  EXPECT_EQ(NextFloorNumber(counters, -1), std::nullopt);
}

TEST_F(SapJointsTest, PlanExtentGrowsOverEveryNode) {
  Add(Node(kFloor1 + 1, -500, 200));
  Add(Node(kFloor1 + 2, 8000, -300));
  Build();
  EXPECT_EQ(model.planExtent, (std::array<float, 4>{8000, 200, -500, -300}));
}

TEST_F(SapJointsTest, SupportsGoOnlyToJointsThatSomethingUses) {
  ExportNode& used = Add(Node(1));
  used.hasSupport = 1;
  used.restraints = {1, 1, 1, 0, 0, 0};
  used.springs = {0, 0, 500, 0, 0, 0};
  used.forcedDisplacements = {0, 0, -2, 0, 0, 0};
  used.supportAxes = {1, 0, 0, 0, 1, 0};
  ExportNode& unused = Add(Node(2, 6000));
  unused.hasSupport = 1;
  unused.restraints = {1, 1, 1, 1, 1, 1};
  ExportNode& free = Add(Node(3, 0, 6000));
  free.hasSupport = 1;  // supported, but nothing restrained
  ExportNode& linked = Add(Node(4, 6000, 6000));
  linked.hasSupport = 1;
  linked.hasLink = 1;  // a link's node takes no restraint
  linked.restraints = {1, 1, 1, 1, 1, 1};
  for (const ExportNode& node : {used, free, linked}) AddSapJoint(model, node);
  BuildSupportData(exportModel, model);
  ASSERT_EQ(model.restraints.size(), 1u);
  EXPECT_EQ(model.restraints.at(1), (SapRestraint{L"YES", L"YES", L"YES", L"NO", L"NO", L"NO"}));
  EXPECT_EQ(model.jointSprings.at(1), used.springs);
  EXPECT_EQ(model.groundDisplacements.at(1), used.forcedDisplacements);
  EXPECT_EQ(model.jointLocalAxes.at(1), used.supportAxes);
  EXPECT_FALSE(model.joints.contains(2));
}

TEST_F(SapJointsTest, DiaphragmsGatherTheirJointsAndMakeTheMasterJointSpecial) {
  Add(Node(kFloor1 + 9)).master = -1;  // no element uses the master
  ExportNode& a = Add(Node(kFloor1 + 1));
  a.master = kFloor1 + 9;
  a.forcedMaster = kFloor1 + 9;
  ExportNode& b = Add(Node(kFloor1 + 2, 100));
  b.master = kFloor1 + 9;
  b.forcedMaster = kFloor1 + 9;
  ExportNode& forcedOnly = Add(Node(kFloor1 + 3, 200));
  forcedOnly.forcedMaster = kFloor1 + 9;  // in the forced rigid-floor model only
  for (const ExportNode& node : {a, b, forcedOnly}) AddSapJoint(model, node);

  SapModel basic = model;
  BuildSupportData(exportModel, basic);
  EXPECT_EQ(basic.diaphragms.at(kFloor1 + 9), (std::vector<int>{kFloor1 + 1, kFloor1 + 2}));
  EXPECT_EQ(basic.joints.at(kFloor1 + 9).specialJoint, L"Yes");

  model.settings.modelType = 2;
  BuildSupportData(exportModel, model);
  EXPECT_EQ(model.diaphragms.at(kFloor1 + 9), (std::vector<int>{kFloor1 + 1, kFloor1 + 2, kFloor1 + 3}));
}

}  // namespace

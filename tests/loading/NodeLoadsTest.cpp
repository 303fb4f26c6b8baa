// Loads of host joints on their nodes: the engineer's joint loads with their cases, the
// structural-load library in place of special wind, storey shears shared among a tower's joints,
// and node temperatures.
#include "LoadsFixture.h"

#include "building/Parameters.h"
#include "coefficients/Coefficients.h"
#include "generation/loading/LoadingSteps.h"
#include "wind/Wind.h"

using namespace loadingtest;
using namespace loadstest;

namespace {

// The nodal loads of a node as (case, Fx, Fy, Fz, Mx, My, Mz, origin).
std::vector<std::array<float, 8>> LoadsOf(const CPJD& node) {
  std::vector<std::array<float, 8>> loads;
  for (const auto& entry : node.loads) {
    const auto& c = entry.load->components;
    loads.push_back({static_cast<float>(entry.loadCase), c[0], c[1], c[2], c[3], c[4], c[5],
                     static_cast<float>(entry.load->origin)});
  }
  return loads;
}

void ExpectLoads(const CPJD& node, const std::vector<std::array<float, 8>>& expected) {
  const auto loads = LoadsOf(node);
  ASSERT_EQ(loads.size(), expected.size());
  for (std::size_t k = 0; k < loads.size(); ++k)
    for (std::size_t v = 0; v < 8; ++v)
      EXPECT_NEAR(loads[k][v], expected[k][v], 1e-5) << "load " << k << " value " << v;
}

json StructuralLibraryFrame(const json& structural) {
  json document = FrameDocument(1);
  document["parameters"] = {{"101", {{"int", 10112}}}, {"1110", {{"int", 1}}}};
  document["libraries"] = {{"structural", structural}};
  return document;
}

}  // namespace

TEST_F(LoadingTest, JointLoadsReachTheirNodeUnderTheirCasesTurnedByTheirAngle) {
  json document = FrameDocument(1);
  // P, Mx, My, Fx, Fy, Mz, angle.
  AddLoad(document, -1, 1, 1, AddDefinition(document, 10, {2, 0, 1, 0, 3, 90}));
  AddLoad(document, -1, 1, 6, AddDefinition(document, 99, {}));  // a wind case the model does not take
  AddLoad(document, -1, 1, 3, AddDefinition(document, 4, {}));
  AddLoad(document, -1, 1, 10001, AddDefinition(document, 7, {}));
  AddLoad(document, -1, 1, 2, AddDefinition(document, 5, {}), 9001);
  document["properties"] = {{{"entity", 9001}, {"name", "skinload"}, {"type", 3}, {"values", {1}}}};
  Load(document);
  ExpectLoads(Node(FloorId(1, 1)), {{1, 0, 1, -10, 0, 2, 3, 0},
                                    {0, 0, 0, -4, 0, 0, 0, 0},
                                    {10001, 0, 0, -7, 0, 0, 0, 0},
                                    {2, 0, 0, -5, 0, 0, 0, 4}});
  EXPECT_TRUE(Node(FloorId(1, 2)).loads.empty());
}

TEST_F(LoadingTest, NodeTemperaturesGiveOneLoadPerCaseHoweverOftenTheyAreAdded) {
  Load(FrameDocument(2));
  TemperatureLoad::GetTemperatureStore()->memberTemps[{1, 1001}] = {0, 5, 0};
  CPProcSS pipeline(&store);
  const int32_t node = FloorId(1, 1);
  pipeline.AddNodeTemperatureLoads(1, 1001, node);
  pipeline.AddNodeTemperatureLoads(1, 1001, node);
  ExpectLoads(Node(node), {{9, 5, 0, 0, 0, 0, 0, 5}});
  // A node of another floor takes no temperature of this one.
  pipeline.AddNodeTemperatureLoads(1, 1001, FloorId(2, 1));
  EXPECT_TRUE(Node(FloorId(2, 1)).loads.empty());
}

TEST_F(LoadingTest, TheStructuralLoadLibraryTakesThePlaceOfSpecialWindAtJoints) {
  Load(StructuralLibraryFrame({{"joints",
                                {{{"floor", 1}, {"joint", 1001}, {"kind", 1}, {"records", {{6, 0, 0, 1, 2, 0}}}},
                                 {{"floor", 1}, {"joint", 1001}, {"kind", 5}, {"records", {{0, 0, 0, 3, 0, 0}}}}}}}));
  // The library's dead load, and its wind load in both directions.
  const std::vector<std::array<float, 8>> library = {
      {1, 1, 2, -6, 0, 0, 0, 0}, {101, 3, 0, 0, 0, 0, 0, 0}, {102, -3, 0, 0, 0, 0, 0, 0}};
  ExpectLoads(Node(FloorId(1, 1)), library);
  // With special wind loads for the joint, the library still decides.
  GetSpecialWind()->NodeLoads[101] = {{{1001, {9, 8, 7}}}};
  CPProcSS pipeline(&store);
  ReadStructLoads(pipeline, 1);
  CPJD& node = store.nodes.at(FloorId(1, 1));
  node.loads.clear();
  CollectNodeLoads(pipeline, 1, 1001, node.id);
  ExpectLoads(node, library);
  // Another kind of structure takes the special wind loads.
  kvqSetPvel(101, 10101);
  node.loads.clear();
  CollectNodeLoads(pipeline, 1, 1001, node.id);
  ExpectLoads(node, {{101, 9, 8, 0, 0, 0, 7, 0}});
}

TEST_F(LoadingTest, AStoreyShearIsSharedAmongTheJointsOfItsTower) {
  // Seismic 12 and 16, wind 8 and 4 on the four joints of the frame's one tower (tower 1: the tower
  // analysis of the generation makes the floor one tower).
  auto shears = [](int shearFloor) {
    return json{{"storeyShears",
                 {{{"floor", 1},
                   {"shearFloor", shearFloor},
                   {"towers", {{{"tower", 1}, {"wind", {8, 4, 80, 40}}, {"seismic", {12, 16, 120, 160}}}}}}}}};
  };
  // A quarter of each at every joint: seismic x and y, wind x and y in both senses.
  auto shares = [](float scale) {
    return std::vector<std::array<float, 8>>{{10, 3 * scale, 0, 0, 0, 0, 0, 0},  {11, 0, 4 * scale, 0, 0, 0, 0, 0},
                                             {101, 2 * scale, 0, 0, 0, 0, 0, 0}, {102, -2 * scale, 0, 0, 0, 0, 0, 0},
                                             {103, 0, 1 * scale, 0, 0, 0, 0, 0}, {104, 0, -1 * scale, 0, 0, 0, 0, 0}};
  };
  Load(StructuralLibraryFrame(shears(1)));
  for (int joint = 1; joint <= 4; ++joint) ExpectLoads(Node(FloorId(1, joint)), shares(1));
  // The shears of the floor above take the library's third and fourth values.
  CPDataSS above;
  Load(StructuralLibraryFrame(shears(2)), above);
  ExpectLoads(NodeIn(above, FloorId(1, 1)), shares(10));
  // Shears of any other floor are none of this floor's.
  CPDataSS other;
  Load(StructuralLibraryFrame(shears(3)), other);
  EXPECT_TRUE(NodeIn(other, FloorId(1, 1)).loads.empty());
}

// The default pass over the building: floors from the top down with progress, unused standard
// floors skipped, every definition written back; stale node constraints cleared; the example
// building's definitions as the pass leaves them, and unchanged by a second pass.
#include "PlanBuilder.h"
#include "SpecDefTestSupport.h"
#include "LogRecorder.h"
#include "TempFolder.h"

#include "building/HostModel.h"
#include "host/VornProgress.h"
#include "specdef/DefaultRules.h"
#include "specdef/SpecDef.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace SpecialDefine;
using specdeftest::PlanBuilder;

namespace {

// Four standard floors of one joint each; no natural floor uses standard floor 2.
PlanBuilder FloorTwoUnused() {
  PlanBuilder plan(4);
  for (int s = 1; s <= 4; ++s) plan.Joint(0, 0, s);
  plan.document["naturalFloors"].erase(1);
  return plan;
}

// A bay of four beams around one room: each beam has the slab on one side.
PlanBuilder BayOfEdgeBeams() {
  PlanBuilder plan(1);
  const int a = plan.Joint(0, 0), b = plan.Joint(6000, 0), c = plan.Joint(6000, 6000), d = plan.Joint(0, 6000);
  const std::vector<int> grids{plan.Grid(a, b), plan.Grid(b, c), plan.Grid(c, d), plan.Grid(d, a)};
  for (int grid : grids) plan.Beam(grid);
  plan.Room(grids, {{0, 0, 0}, {6000, 0, 0}, {6000, 6000, 0}, {0, 6000, 0}});
  return plan;
}

// An edge beam's default stiffness factor comes from parameters 611 and 663: one the project
// does not give amplifies nothing (1.0), and a warning names it with the beams that took it.
TEST(DefaultPass, AStiffnessParameterTheProjectLacksCountsAsNoAmplificationWithAWarning) {
  for (const bool given : {false, true}) {
    PlanBuilder plan = BayOfEdgeBeams();
    if (given) {
      plan.document["parameters"]["611"] = {{"float", 2.0}};
      plan.document["parameters"]["663"] = {{"float", 1.3}};
    }
    specdeftest::OpenProject project(plan.document);
    kvqtest::LogRecorder log;
    RefreshDefaultDefs();
    const std::vector<std::wstring> expected =
        given ? std::vector<std::wstring>{}
              : std::vector<std::wstring>{L"分析参数611未给出，4根梁的刚度放大系数按1.0取值（不放大）",
                                          L"分析参数663未给出，4根梁的刚度放大系数按1.0取值（不放大）"};
    EXPECT_EQ(log.warnings, expected) << given;
    EXPECT_TRUE(log.errors.empty()) << given;
    // An edge beam: -(611 + 1) / 2, limited by 663 -- (2 + 1) / 2 = 1.5 stops at 1.3; without
    // them (1 + 1) / 2 = 1.0.
    const SpecDefStore& store = *GetSpecDefStore();
    ASSERT_EQ(store.beams.size(), 4u);
    for (const SBeam& beam : store.beams) EXPECT_FLOAT_EQ(beam.stiffnessFactor, given ? -1.3f : -1.0f) << given;
  }
}

TEST(DefaultPass, RunsFromTheTopFloorDownSkippingUnusedStandardFloors) {
  specdeftest::OpenProject project(FloorTwoUnused().document);
  kvqhost::ClearProgressCalls();
  RefreshDefaultDefs();
  std::vector<std::pair<std::wstring, int>> shown;  // texts and positions, in order
  for (const kvqhost::ProgressCall& call : kvqhost::ProgressCalls()) {
    if (call.operation == std::wstring_view(L"SetText")) shown.emplace_back(call.text, -1);
    if (call.operation == std::wstring_view(L"SetPos")) shown.emplace_back(L"", call.first);
    if (call.operation == std::wstring_view(L"SetRange")) shown.emplace_back(L"range to", call.second);
  }
  // The pass brings the tower data up to date first: the project has none, so the tower analysis runs.
  EXPECT_EQ(shown, (std::vector<std::pair<std::wstring, int>>{{L"刷新特殊构件定义信息默认值...", -1},
                                                              {L"模型塔信息分析...", -1},
                                                              {L"range to", 3},
                                                              {L"    形成塔号及多塔连接关系...", -1},
                                                              {L"", 2},
                                                              {L"    形成各塔属性默认值...", -1},
                                                              {L"模型塔信息分析完毕!", -1},
                                                              {L"range to", 4},
                                                              {L"    生成第4标准层特殊构件定义信息默认值...", -1},
                                                              {L"", 1},
                                                              {L"    生成第3标准层特殊构件定义信息默认值...", -1},
                                                              {L"", 2},
                                                              {L"    生成第1标准层特殊构件定义信息默认值...", -1},
                                                              {L"", 4},
                                                              {L"刷新特殊构件定义信息完毕!", -1},
                                                              {L"", 4}}));
  const auto& calls = kvqhost::RecordedHostCalls();
  EXPECT_NE(std::find(calls.begin(), calls.end(), L"kvqJzbzc(3,0)"), calls.end());
  // Every used floor's joint is indexed; the unused floor's is not.
  SpecDefStore& store = *GetSpecDefStore();
  for (int s : {1, 3, 4}) EXPECT_TRUE(store.memberIndex.Find(100000 * s + s).has_value()) << s;
  EXPECT_FALSE(store.memberIndex.Find(200002).has_value());
}

TEST(DefaultPass, ANodeConstrainedToWhatIsNoNodeLosesTheConstraint) {
  PlanBuilder plan;
  const int a = plan.Joint(0, 0), b = plan.Joint(6000, 0), c = plan.Joint(0, 6000), d = plan.Joint(6000, 6000);
  plan.Beam(plan.Grid(a, b));
  const std::int32_t beam = plan.Id("beams", 1);
  const std::int32_t nodeB = plan.Id("joints", b), nodeC = plan.Id("joints", c), nodeD = plan.Id("joints", d);
  // SpNode: 0 legacy mass, 1 local frame, 2 constraint partner, 3..8 axes, 9..14 flags, 15..20 values.
  auto node = [](double partner) {
    std::vector<double> values(27, 0.0);
    values[2] = partner;
    for (int k = 9; k < 15; ++k) values[static_cast<std::size_t>(k)] = 1;
    return values;
  };
  plan.Property(plan.Id("joints", a), "SpNode", node(beam));  // a beam: cleared
  plan.Property(nodeB, "SpNode", node(nodeC));                // a node: kept
  plan.Property(nodeC, "SpNode", node(-nodeB));               // minus its slave, a node: kept
  plan.Property(nodeD, "SpNode", node(999999));               // nothing at all: cleared
  specdeftest::OpenProject project(plan.document);
  RefreshDefaultDefs();
  auto partnerAndFlags = [](std::int32_t joint) {
    SNode record;
    GetSNode(joint, record);
    return std::make_pair(record.constraintPartner, record.dofFlags[0] + record.dofFlags[5]);
  };
  EXPECT_EQ(partnerAndFlags(plan.Id("joints", a)), std::make_pair(0, 0));
  EXPECT_EQ(partnerAndFlags(nodeB), std::make_pair(nodeC, 2));
  EXPECT_EQ(partnerAndFlags(nodeC), std::make_pair(-nodeB, 2));
  EXPECT_EQ(partnerAndFlags(nodeD), std::make_pair(0, 0));
}

TEST(DefaultPass, TheRulesTakeTheHighestNaturalFloorOfTheStandardFloor) {
  // Basement and embedding floor 4, grades lowered below the embedding floor (345): a column's
  // default grade 2 (70102) becomes grade 4 (70105) only when the floor number lies below floor 4.
  struct Case {
    std::vector<int> naturals;  // of standard floor 1, among natural floors 1 to 5
    std::int32_t grade;
  };
  for (const Case& c : {Case{{3, 5}, -70102}, Case{{3}, -70105}, Case{{5}, -70102}}) {
    SCOPED_TRACE(testing::Message() << "natural floors " << c.naturals.front() << " to " << c.naturals.back());
    PlanBuilder plan(2);
    plan.document["columnSections"] = {{{"id", 1}, {"type", 1}, {"material", 6}, {"b", 500}, {"h", 500}}};
    plan.Column(plan.Joint(0, 0, 1), 1);
    plan.Joint(0, 0, 2);
    nlohmann::json& naturals = plan.document["naturalFloors"];
    naturals = nlohmann::json::array();
    for (int n = 1; n <= 5; ++n) {
      const bool first = std::find(c.naturals.begin(), c.naturals.end(), n) != c.naturals.end();
      naturals.push_back({{"std", first ? 1 : 2}, {"height", 3300}, {"base", 3.3 * (n - 1)}});
    }
    for (const auto& [number, value] : {std::pair{701, 70102}, {106, 4}, {108, 4}, {345, 1}})
      plan.Parameter(number, value);
    specdeftest::OpenProject project(plan.document);
    SpecDefStore store;
    GenFloorDefaults(&store, 1);
    ASSERT_EQ(store.columns.size(), 1u);
    EXPECT_EQ(store.columns[0].seismicGrade, c.grade);
  }
}

TEST(DefaultPass, ACompositeBeamTakesTheComputedFactorUnlessTheEngineerSetOne) {
  // Beam 10 of the classification fixture: a steel beam with a composite record, whose slab makes
  // its section 2.7887743 times as stiff (see the beam classification's tests); without the
  // record, as an edge beam, its default would be -(2.0 + 1) / 2.
  constexpr std::int32_t kCompositeBeam = 2310;
  struct Case {
    std::string what;
    std::optional<double> stored;  // the engineer's factor (SpBeam entry 7)
    float factor;
  };
  for (const Case& c : {Case{"a default factor", std::nullopt, -2.7887743f}, Case{"the engineer's 1.5", 1.5, 1.5f}}) {
    SCOPED_TRACE(c.what);
    specdeftest::OpenProject project(
        "specdef/beam-classification/beam-classification.building.json", [&](nlohmann::json& d) {
          d["parameters"]["611"] = {{"float", 2.0}};
          d["parameters"]["663"] = {{"float", 2.0}};
          if (!c.stored) return;
          std::vector<double> values(31, 0.0);
          values[7] = *c.stored;
          d["properties"].push_back({{"entity", kCompositeBeam}, {"name", "SpBeam"}, {"type", 27}, {"values", values}});
        });
    SpecDefStore store;
    GenFloorDefaults(&store, 1);
    ASSERT_GE(store.beams.size(), 10u);
    EXPECT_NEAR(store.beams[9].stiffnessFactor, c.factor, 1e-5);
  }
}

TEST(DefaultPass, AWallOfSectionCode37IsNeitherReadNorIndexed) {
  PlanBuilder plan;
  plan.document["wallSections"].push_back({{"id", 5}, {"type", 1}, {"thickness", 200}, {"material", 6}, {"code", 37}});
  const int corner = plan.Joint(0, 0);
  plan.Wall(plan.GridTowards(corner, 3000, 0));
  plan.Wall(plan.GridTowards(corner, 3000, 90), 5);
  const std::int32_t plain = plan.Id("walls", 1), skipped = plan.Id("walls", 2);
  // The engineer's grade on the skipped wall: SpWall entry 0 kind, entry 1 seismic grade.
  plan.Property(skipped, "SpWall", {2, 70102});
  specdeftest::OpenProject project(plan.document);
  const std::vector<double> stored = specdeftest::Stored(skipped, L"SpWall");
  RefreshDefaultDefs();
  SpecDefStore& store = *GetSpecDefStore();
  EXPECT_TRUE(store.memberIndex.Find(plain).has_value());
  EXPECT_FALSE(store.memberIndex.Find(skipped).has_value());
  EXPECT_EQ(store.walls.at(1).seismicGrade, SWall{}.seismicGrade) << "not read";
  int floor = 0, number = 0;
  store.LocateMember(skipped, &floor, &number);
  EXPECT_EQ(std::make_pair(floor, number), std::make_pair(1, 2)) << "as the host answers";
  EXPECT_EQ(specdeftest::Stored(skipped, L"SpWall"), stored) << "not written";
  EXPECT_FALSE(specdeftest::Stored(plain, L"SpWall").empty());
}

// The example building copied into the test's folder and opened.
class ExampleBuilding : public ::testing::Test {
 protected:
  // The example's model document only: what a run of the example saved beside it is not its own.
  static void Open(const std::string& name) {
    std::string error;
    ASSERT_TRUE(kvqhost::OpenBuildingModel(kvqtest::CopyExample(name), error)) << error;
  }
  static void Close() {
    std::string error;
    ASSERT_TRUE(kvqhost::CloseBuildingModel(error)) << error;
  }
};

TEST_F(ExampleBuilding, TheFrameShearWallBuildingsDefinitionsAsThePassLeavesThem) {
  Open("frame-shear-wall");
  RefreshDefaultDefs();
  Close();
  const std::string saved = kvqtest::ReadBytes("frame-shear-wall.properties.json");
  const auto golden =
      std::filesystem::path(KVQ_FIXTURES_DIR) / "specdef/default-pass/frame-shear-wall.properties.golden.json";
  // KVQ_UPDATE_GOLDEN=1 rewrites the golden file from this run (check the difference by hand).
  if (std::getenv("KVQ_UPDATE_GOLDEN")) kvqtest::WriteBytes(golden, saved);
  const nlohmann::json got = nlohmann::json::parse(saved)["properties"];
  const nlohmann::json want = nlohmann::json::parse(kvqtest::ReadBytes(golden))["properties"];
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t k = 0; k < got.size(); ++k) EXPECT_EQ(got[k], want[k]) << k;

  // A second pass over what the first left changes nothing.
  std::filesystem::remove("dsnctrl.ini");
  ASSERT_TRUE(std::filesystem::exists("frame-shear-wall.properties.json"));
  Open("frame-shear-wall");
  FreeSpecDefStore();
  RefreshDefaultDefs();
  Close();
  EXPECT_EQ(kvqtest::ReadBytes("frame-shear-wall.properties.json"), saved);
}

}  // namespace

// Member load symbols of the 3D line diagram: ordinates of distributed loads, arrows with their
// barbs, the values written at the tips, wall loads along the top edge, and the members and
// loads that cannot be drawn.
#include "LineFixture.h"
#include "LogRecorder.h"
#include "diagrams/DiagramLayers.h"
#include "diagrams/LineSymbols.h"
#include "diagrams/LoadSymbols.h"
#include "model/CPLoad.h"

#include <deque>

using namespace kvq::diagrams;
using linetest::json;

namespace {

constexpr int kDead = 1;
constexpr int kLive = 2;

// Floor 1 at 3000: node 1 at the origin, node 2 8000 mm along x, node 3 5000 mm along x; node 4
// lies on node 1. Wall 7 stands on the 8000 mm line from node 1 to node 2, its top 3000 higher.
class MemberLoadsTest : public linetest::LineDiagramTest {
 protected:
  void SetUp() override {
    LineDiagramTest::SetUp();
    Node(1, 1, 0, 0, 3000);
    Node(2, 1, 8000, 0, 3000);
    Node(3, 1, 5000, 0, 3000);
    Node(4, 1, 0, 0, 3000);
    Node(5, 1, 0, 0, 6000);
    Node(6, 1, 8000, 0, 6000);
    Settings().loadCaseFilter = {{kFilterMemberLoads, {kDead}}};
  }

  // A line load of the distribution along the direction with its (position, value) points.
  CPLoadLn* Load(int32_t distribution, std::vector<std::array<float, 2>> points, int32_t direction = 2) {
    CPLoadLn& load = loads_.emplace_back();
    load.distribution = distribution;
    load.direction = direction;
    load.pointCount = static_cast<int32_t>(points.size());
    for (std::size_t k = 0; k < points.size(); ++k) {
      load.points[k][CPLoadLn::kPosition] = points[k][0];
      load.points[k][CPLoadLn::kValue] = points[k][1];
    }
    return &load;
  }

  // The loads drawn on beam 101 from node 1 to node j, on the beam layer, alone in the drawing.
  json BeamLoadsDrawn(int32_t j, kvq::model::LineLoadList loads) {
    CurrentDrawing().ClearEntities();
    CPBE& beam = Beam(101, 1, {{1, j}});
    beam.lineLoads = std::move(loads);
    DrawBarLoads(Scene(kBeamLayer), beam);
    return diagramtest::DrawnEntities();
  }

  std::deque<CPLoadLn> loads_;
};

std::vector<json> OfType(const json& entities, const std::string& type) {
  std::vector<json> found;
  for (const json& e : entities)
    if (e["type"] == type) found.push_back(e);
  return found;
}

std::vector<std::string> TextsOf(const json& entities) {
  std::vector<std::string> texts;
  for (const json& e : OfType(entities, "mtext")) texts.push_back(e["text"]);
  return texts;
}

TEST_F(MemberLoadsTest, AHorizontalBeamsSecondAxisPointsUp) {
  // The numbers below stand on this: loads along axis 2 rise in z.
  CPBE& beam = Beam(101, 1, {{1, 2}});
  kvq::model::Axis3f a1{}, a2{}, a3{};
  beam.GetLocalAxes(a1, a2, a3);
  EXPECT_EQ(a1, (kvq::model::Axis3f{1, 0, 0}));
  EXPECT_EQ(a2, (kvq::model::Axis3f{0, 0, 1}));
}

// 10 kN/m over 8 m: an ordinate every 400 mm, 21 of them, each 35 · 10 = 350 long, tips joined by
// 20 lines, "10" at both end tips, everything on the bar-load layer.
TEST_F(MemberLoadsTest, AUniformLoadOnAnEightMetreBeamGivesTwentyOneOrdinatesOf350) {
  const json drawn = BeamLoadsDrawn(2, {{kDead, Load(kvq::model::kDistributedForce, {{0, 10}, {-1, 10}})}});
  const std::vector<json> lines = OfType(drawn, "line");
  ASSERT_EQ(lines.size(), 41u);
  for (int k = 0; k < 21; ++k) {
    SCOPED_TRACE(k);
    const int ordinate = k == 0 ? 0 : 2 * k - 1;  // then each further ordinate follows its join
    EXPECT_EQ(lines[ordinate]["coords"], json::array({400.0 * k, 0, 3000, 400.0 * k, 0, 3350}));
    if (k > 0) {
      EXPECT_EQ(lines[ordinate + 1]["coords"], json::array({400.0 * (k - 1), 0, 3350, 400.0 * k, 0, 3350}));
    }
  }
  EXPECT_EQ(TextsOf(drawn), (std::vector<std::string>{"10", "10"}));
  for (const json& e : drawn) EXPECT_EQ(e["layer"], "VORNMODEL_BARLOAD");
  const std::vector<json> texts = OfType(drawn, "mtext");
  EXPECT_EQ(texts[1]["coords"], json::array({8000, 0, 3350}));
  EXPECT_EQ(texts[1]["alignment"], 17);
  EXPECT_EQ(texts[1]["secondCode"], 2);
  EXPECT_EQ(texts[1]["height"], 50);
}

// Positions in metres: 0 to 2.5 m of a 5 m beam ends at mid-span; trunc(2500 / 400 + 0.5) + 1 = 7
// ordinates rising from 4 to 16 (tips 140 to 560); positions as fractions end where they say.
TEST_F(MemberLoadsTest, PiecesRunBetweenTheirPositionsInMetresOrFractions) {
  struct Case {
    const char* name;
    std::array<float, 2> first, second;
    double endX;
    int ordinates;
    double firstTip, lastTip;
  };
  const Case cases[] = {
      {"metres", {0, 4}, {2.5f, 16}, 2500, 7, 140, 560},
      {"fractions", {-0.2f, 4}, {-0.6f, 16}, 3000, 6, 140, 560},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const json drawn = BeamLoadsDrawn(3, {{kDead, Load(kvq::model::kDistributedForce, {c.first, c.second})}});
    const std::vector<json> lines = OfType(drawn, "line");
    ASSERT_EQ(lines.size(), 2u * c.ordinates - 1);
    const double startX = c.endX == 2500 ? 0 : 1000;
    EXPECT_EQ(lines.front()["coords"], json::array({startX, 0, 3000, startX, 0, 3000 + c.firstTip}));
    // Each ordinate after the first is followed by the join from the tip before.
    EXPECT_EQ(lines[lines.size() - 2]["coords"], json::array({c.endX, 0, 3000, c.endX, 0, 3000 + c.lastTip}));
    EXPECT_EQ(TextsOf(drawn), (std::vector<std::string>{"4", "16"}));
  }
}

// Three points make two pieces; a negative value stands on the positive side too; values of at
// most 0.001 are not written; a moment or a load of one point draws nothing.
TEST_F(MemberLoadsTest, PiecewiseLoadsWriteOnlyValuesAboveAThousandth) {
  const json drawn =
      BeamLoadsDrawn(3, {{kDead, Load(kvq::model::kDistributedForce, {{0, 0.0005f}, {-0.5f, -2}, {-1, 0.0005f}})},
                         {kDead, Load(kvq::model::kDistributedMoment, {{0, 5}, {-1, 5}})},
                         {kDead, Load(kvq::model::kDistributedForce, {{0, 5}})}});
  // Each half is 2500 long: 7 ordinates and 6 joins.
  const std::vector<json> lines = OfType(drawn, "line");
  ASSERT_EQ(lines.size(), 26u);
  EXPECT_EQ(lines[11]["coords"], json::array({2500, 0, 3000, 2500, 0, 3070}));
  EXPECT_EQ(TextsOf(drawn), (std::vector<std::string>{"-2", "-2"}));
}

// A concentrated load of -20 at mid-span of the 8 m beam: the shaft 700 up from the member, the
// barb 50 long at the member (the shaft turned 30° about axis 3: (-25, 0, 43.301) back from the
// head), and "-20" at the tip; +10 at 2 m puts its barb at the tip.
TEST_F(MemberLoadsTest, ArrowsStandOnThePositiveSideWithTheBarbAtTheHead) {
  const json drawn = BeamLoadsDrawn(2, {{kDead, Load(kvq::model::kConcentratedForce, {{-0.5f, -20}})},
                                        {kDead, Load(kvq::model::kConcentratedForce, {{2, 10}})}});
  const std::vector<json> lines = OfType(drawn, "line");
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0]["coords"], json::array({4000, 0, 3000, 4000, 0, 3700}));
  EXPECT_EQ(lines[1]["coords"], json::array({3975, 0, 3043.301, 4000, 0, 3000}));
  EXPECT_EQ(lines[2]["coords"], json::array({2000, 0, 3000, 2000, 0, 3350}));
  EXPECT_EQ(lines[3]["coords"], json::array({2025, 0, 3306.699, 2000, 0, 3350}));
  const std::vector<json> texts = OfType(drawn, "mtext");
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0]["text"], "-20");
  EXPECT_EQ(texts[0]["coords"], json::array({4000, 0, 3700}));
  EXPECT_EQ(texts[0]["vectors"], json::array({json::array({0, -1, 0}), json::array({1, 0, 0})}));
}

// Direction code 3 draws along axis 3, barb turned about axis 2: (0, -1, 0) for this beam.
TEST_F(MemberLoadsTest, DirectionThreeDrawsAlongTheThirdAxis) {
  const json drawn = BeamLoadsDrawn(2, {{kDead, Load(kvq::model::kConcentratedForce, {{-0.5f, 2}}, 3)}});
  const std::vector<json> lines = OfType(drawn, "line");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["coords"], json::array({4000, 0, 3000, 4000, -70, 3000}));
  const std::vector<json> texts = OfType(drawn, "mtext");
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0]["text"], "2");
  EXPECT_EQ(texts[0]["vectors"], json::array({json::array({0, 0, 1}), json::array({1, 0, 0})}));
}

// Without the member-load entry nothing is drawn and the layer stays; with it, only ticked cases
// are drawn and the layer current on entry is current again.
TEST_F(MemberLoadsTest, OnlyTickedCasesAreDrawnAndTheLayerComesBack) {
  const kvq::model::LineLoadList loads{{kLive, Load(kvq::model::kConcentratedForce, {{-0.5f, 3}})},
                                       {kDead, Load(kvq::model::kConcentratedForce, {{-0.5f, 5}})}};
  Settings().loadCaseFilter = {{kFilterMemberLoads + 1, {kDead, kLive}}};
  EXPECT_TRUE(BeamLoadsDrawn(2, loads).empty());
  EXPECT_EQ(CurrentLayer(), "VORNMODEL_BEAM");
  Settings().loadCaseFilter = {{kFilterMemberLoads, {kLive}}};
  EXPECT_EQ(TextsOf(BeamLoadsDrawn(2, loads)), (std::vector<std::string>{"3"}));
  EXPECT_EQ(CurrentLayer(), "VORNMODEL_BEAM");
}

// A bar of zero length and an arrow of value 0 have no direction to draw: they are logged and
// nothing of them is drawn, while the other loads of the bar still are.
TEST_F(MemberLoadsTest, ZeroLengthBarsAndZeroArrowsAreLoggedNotDrawn) {
  kvqtest::LogRecorder log;
  EXPECT_TRUE(BeamLoadsDrawn(4, {{kDead, Load(kvq::model::kDistributedForce, {{0, 10}, {3, 10}})}}).empty());
  ASSERT_EQ(log.warnings.size(), 1u);
  EXPECT_NE(log.warnings[0].find(L"101"), std::wstring::npos);
  const json drawn = BeamLoadsDrawn(2, {{kDead, Load(kvq::model::kConcentratedForce, {{-0.5f, 0}})},
                                        {kDead, Load(kvq::model::kConcentratedForce, {{-0.5f, 1}})}});
  EXPECT_EQ(OfType(drawn, "line").size(), 2u);
  EXPECT_EQ(log.warnings.size(), 2u);
  for (const json& e : drawn)
    for (const json& c : e["coords"]) EXPECT_TRUE(c.is_number()) << e.dump();
}

// A beam on the quarter arc of radius 4000 about node 9 (length 6283.185): trunc(6283.185 / 400 +
// 0.5) + 1 = 17 ordinates on the arc, the middle one at 45°. Level tips are joined by plan arcs;
// tips rising by 35 · 10 / 16 = 21.875 from one to the next are joined by lines.
TEST_F(MemberLoadsTest, LoadsOnAnArcBeamFollowTheArc) {
  Node(9, 1, 0, 0, 3000);
  Node(10, 1, 4000, 0, 3000);
  Node(11, 1, 0, 4000, 3000);
  struct Case {
    const char* name;
    float startValue;
    std::size_t joinArcs;
    double middleTip;
  };
  const Case cases[] = {{"uniform", 10, 16, 350}, {"rising", 0, 0, 175}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CurrentDrawing().ClearEntities();
    CPBE& beam = Beam(101, 1, {{10, 11}});
    Line(101, 10, 11, 9);
    beam.lineLoads = {{kDead, Load(kvq::model::kDistributedForce, {{0, c.startValue}, {-1, 10}})}};
    DrawBarLoads(Scene(kBeamLayer), beam);
    const json drawn = diagramtest::DrawnEntities();
    const std::vector<json> lines = OfType(drawn, "line");
    EXPECT_EQ(OfType(drawn, "arc").size(), c.joinArcs);
    ASSERT_EQ(lines.size(), 33u - c.joinArcs);
    const std::size_t middle = c.joinArcs ? 8 : 15;  // ordinates only, or ordinates and joins
    EXPECT_EQ(lines[middle]["coords"], json::array({2828.427, 2828.427, 3000, 2828.427, 2828.427, 3000 + c.middleTip}));
  }
}

// Wall 7's line loads lie on its top grid line 73 from node 5 to node 6, where the generation puts
// them: along the wall's y (up) for code 2, along its normal ((1, 0, 0) × (0, 0, 1) = (0, -1, 0))
// for code 3; loads kept under other grid lines are not drawn.
TEST_F(MemberLoadsTest, WallLoadsRunAlongTheTopGridLines) {
  CPWA& wall = Wall(7, 1, {1, 2, 6, 5});
  wall.lineLoads[73] = {{kDead, Load(kvq::model::kConcentratedForce, {{-0.25f, 4}})},
                        {kDead, Load(kvq::model::kConcentratedForce, {{6, 2}}, 3)}};
  wall.lineLoads[71] = {{kDead, Load(kvq::model::kConcentratedForce, {{-0.5f, 9}})}};
  DrawWallLineLoads(Scene(kWallLayer), wall);
  const json drawn = diagramtest::DrawnEntities();
  const std::vector<json> lines = OfType(drawn, "line");
  ASSERT_EQ(lines.size(), 4u) << drawn.dump();
  EXPECT_EQ(lines[0]["coords"], json::array({2000, 0, 6000, 2000, 0, 6140}));
  EXPECT_EQ(lines[2]["coords"], json::array({6000, 0, 6000, 6000, -70, 6000}));
  EXPECT_EQ(TextsOf(drawn), (std::vector<std::string>{"4", "2"}));
  EXPECT_EQ(CurrentLayer(), "VORNMODEL_WALL");
}

}  // namespace

namespace {

// Loads with nothing to draw leave the drawing empty and say why, naming the member.
TEST_F(MemberLoadsTest, LoadsWithNothingToDrawAreLoggedWithTheirMember) {
  struct Case {
    int32_t distribution;
    std::vector<std::array<float, 2>> points;
    const wchar_t* said;
  };
  const Case cases[] = {
      {kvq::model::kDistributedMoment, {{0, 5}, {8, 5}}, L"分布类型4"},
      {kvq::model::kDistributedForce, {{0, 5}}, L"只有1个点"},
      {kvq::model::kConcentratedForce, {}, L"只有0个点"},
  };
  for (const Case& c : cases) {
    kvqtest::LogRecorder log;
    EXPECT_TRUE(BeamLoadsDrawn(2, {{kDead, Load(c.distribution, c.points)}}).empty());
    ASSERT_EQ(log.warnings.size(), 1u);
    EXPECT_NE(log.warnings[0].find(L"构件101"), std::wstring::npos);
    EXPECT_NE(log.warnings[0].find(c.said), std::wstring::npos) << kvq::WideToUtf8(log.warnings[0]);
  }
}

}  // namespace

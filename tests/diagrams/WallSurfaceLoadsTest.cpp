// Surface-load profiles of walls in the 3D line diagram: the values summed at the i-end nodes, the
// ordinates, texts, outline and base line of each direction group, and the walls that have no
// centre line or no plane to draw on.
#include "WallLoadsFixture.h"
#include "LogRecorder.h"
#include "diagrams/LineSymbols.h"
#include "model/CPLoad.h"

#include <set>

using namespace kvq::diagrams;
using linetest::json;

namespace {

constexpr int kDeadLoad = 1;

// Wall 7 (WallLoadsFixture.h): its centre line runs from (3000, 0, 3000) down to (3000, 0, 0);
// d1 = (1, 0, 0), n = d1 × (0, 0, 1) = (0, -1, 0) = nh, u = n × d1 = (0, 0, 1).
class WallSurfaceLoadsTest : public walltest::WallLoadsFixture {
 protected:
  void SetUp() override {
    WallLoadsFixture::SetUp();
    Settings().loadCaseFilter = {{kFilterWallSurfaceLoads, {kDeadLoad}}};
  }

  static json Drawn() {
    CurrentDrawing().ClearEntities();
    DrawWallSurfaceLoads(Scene(kWallLayer), TheWall());
    return diagramtest::DrawnEntities();
  }
};

std::vector<std::string> ProfileTexts(const json& entities) {
  std::vector<std::string> texts;
  for (const json& e : entities)
    if (e["type"] == "mtext") texts.push_back(e["text"]);
  return texts;
}

// Point 3 (node 3) takes 4 from the first cell carrying case 1 there, not 7 from the second; node 5
// takes 20. Ordinates run from Q = P + (-18 · v) · nh to P on the centre line: 180, 72 and 360 long.
TEST_F(WallSurfaceLoadsTest, APlaneProfileJoinsItsTipsAndBasesOnThePressureLayer) {
  Cell({1, 2, 4, 3}, {{kDeadLoad, Load({10, 1, 1, 4})}});
  Cell({3, 4, 6, 5}, {{kDeadLoad, Load({7, 1, 1, 20})}});
  const json drawn = Drawn();
  for (const json& e : drawn) EXPECT_EQ(e["layer"], "VORNMODEL_BASEWALLPRESS");
  EXPECT_EQ(linetest::CoordsOf(linetest::OnLayer(drawn, "VORNMODEL_BASEWALLPRESS", "line")),
            (std::vector<json>{json::array({3000, 180, 0, 3000, 0, 0}),           // node 1
                               json::array({3000, 72, 1500, 3000, 0, 1500}),       // node 3
                               json::array({3000, 72, 1500, 3000, 180, 0}),        // outline
                               json::array({3000, 0, 1500, 3000, 0, 0}),           // base line
                               json::array({3000, 360, 3000, 3000, 0, 3000}),      // node 5
                               json::array({3000, 360, 3000, 3000, 72, 1500}),
                               json::array({3000, 0, 3000, 3000, 0, 1500})}));
  EXPECT_EQ(ProfileTexts(drawn), (std::vector<std::string>{"10.00kN/m", "4.00kN/m", "20.00kN/m"}));
  const std::vector<json> texts = linetest::OnLayer(drawn, "VORNMODEL_BASEWALLPRESS", "mtext");
  EXPECT_EQ(texts[0]["coords"], json::array({3000, 180, 0}));
  EXPECT_EQ(texts[0]["height"], 150);
  EXPECT_EQ(texts[0]["alignment"], 16);
  EXPECT_EQ(texts[0]["vectors"], json::array({json::array({-1, 0, 0}), json::array({0, -1, 0})}));
  EXPECT_EQ(CurrentLayer(), "VORNMODEL_WALL");
}

// What each setting and load gives at the i-end nodes, read from the texts in node order.
TEST_F(WallSurfaceLoadsTest, TheTickedCasesAreSummedOncePerPointAndCase) {
  struct Case {
    const char* what;
    bool switchOn;
    std::set<int> ticked;
    std::vector<std::pair<int, std::vector<float>>> loadsOnCell123;  // the cell on points 1, 2, 3
    std::vector<std::string> texts;
  };
  const Case cases[] = {
      {"switch on, no case ticked", true, {}, {{kDeadLoad, {10, 0, 10}}}, {}},
      {"ticked with the switch off", false, {kDeadLoad}, {{kDeadLoad, {10, 0, 10}}}, {"10.00kN/m", "10.00kN/m"}},
      {"cases 12 and 13 add", false, {12, 13}, {{12, {10, 0, 1}}, {13, {2.5f, 0, 1}}}, {"12.50kN/m", "2.00kN/m"}},
      {"an unticked case stays out", false, {12}, {{12, {10, 0, 1}}, {13, {2.5f, 0, 1}}}, {"10.00kN/m", "1.00kN/m"}},
      {"one case twice on a cell counts twice", false, {kDeadLoad}, {{kDeadLoad, {1, 0, 1}}, {kDeadLoad, {2, 0, 2}}},
       {"3.00kN/m", "3.00kN/m"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TheWall().mesh->faces.clear();
    std::vector<std::pair<int, CPLoadPn*>> loads;
    for (const auto& [loadCase, values] : c.loadsOnCell123) loads.emplace_back(loadCase, Load(values));
    Cell({1, 2, 3}, loads);
    Settings().switches[kShowWallSurfaceLoads] = c.switchOn ? 1 : 0;
    Settings().loadCaseFilter = {{kFilterWallSurfaceLoads, c.ticked}};
    const json drawn = Drawn();
    EXPECT_EQ(ProfileTexts(drawn), c.texts);
    if (c.texts.empty()) {
      EXPECT_TRUE(drawn.empty());
    }
    EXPECT_EQ(CurrentLayer(), "VORNMODEL_WALL");
  }
}

// Node 3 has no value: the outline and base line go from node 1 straight to node 5. A mesh point
// without a node adds nothing.
TEST_F(WallSurfaceLoadsTest, ANodeWithoutAValueKeepsTheOutlineJoined) {
  TheWall().mesh->points.push_back({});  // point 7, no node
  Cell({1, 2, 5, 7}, {{kDeadLoad, Load({10, 0, 20, 99})}});
  const json drawn = Drawn();
  EXPECT_EQ(linetest::CoordsOf(linetest::OnLayer(drawn, "VORNMODEL_BASEWALLPRESS", "line")),
            (std::vector<json>{json::array({3000, 180, 0, 3000, 0, 0}), json::array({3000, 360, 3000, 3000, 0, 3000}),
                               json::array({3000, 360, 3000, 3000, 180, 0}),
                               json::array({3000, 0, 3000, 3000, 0, 0})}));
  EXPECT_EQ(ProfileTexts(drawn), (std::vector<std::string>{"10.00kN/m", "20.00kN/m"}));
}

// Code 2 draws against n = (0, -1, 0): a positive value away from n, a negative one towards it.
TEST_F(WallSurfaceLoadsTest, DirectionCodeTwoOffsetsAlongTheNormal) {
  Cell({1, 2, 5}, {{kDeadLoad, Load({10, 0, -5}, 2)}});
  const json drawn = Drawn();
  EXPECT_EQ(linetest::CoordsOf(linetest::OnLayer(drawn, "VORNMODEL_BASEWALLPRESS", "line")),
            (std::vector<json>{json::array({3000, 180, 0, 3000, 0, 0}), json::array({3000, -90, 3000, 3000, 0, 3000}),
                               json::array({3000, -90, 3000, 3000, 180, 0}),
                               json::array({3000, 0, 3000, 3000, 0, 0})}));
  EXPECT_EQ(ProfileTexts(drawn), (std::vector<std::string>{"10.00kN/m", "-5.00kN/m"}));
}

// Code 3: P moves 200 along n to (3000, -200, 0); the next node 3 has its foot at (3000, 0, 1500),
// L = √(200² + 1500²) = 1513.2746, Q = P − 0.8 · L · u = (3000, -200, -1210.620). No outline. The
// last node of the side (node 5) draws nothing, so a value there alone draws no ordinate.
TEST_F(WallSurfaceLoadsTest, DirectionCodeThreeReachesTowardsTheNextNodeAndSkipsTheLast) {
  Cell({1, 2, 5}, {{kDeadLoad, Load({10, 0, 20}, 3)}});
  const json drawn = Drawn();
  EXPECT_EQ(linetest::CoordsOf(linetest::OnLayer(drawn, "VORNMODEL_BASEWALLPRESS", "line")),
            std::vector<json>{json::array({3000, -200, -1210.62, 3000, -200, 0})});
  EXPECT_EQ(ProfileTexts(drawn), std::vector<std::string>{"10.00kN/m"});

  TheWall().mesh->faces.clear();
  Cell({5, 6, 2}, {{kDeadLoad, Load({20, 0, 0}, 3)}});
  EXPECT_TRUE(Drawn().empty());
  EXPECT_EQ(CurrentLayer(), "VORNMODEL_WALL");
}

// Wall 8 runs a quarter arc of radius 5000 about the origin from (5000, 0) to (0, 5000): the centre
// line stands at the arc's middle (5000/√2, 5000/√2) = (3535.534, 3535.534), not at the chord's;
// n = nh = (1/√2, 1/√2, 0), so 10 at node 11 reaches 180/√2 = 127.279 back in x and y.
TEST_F(WallSurfaceLoadsTest, AnArcWallsCentreLineStandsAtTheArcsMiddle) {
  Node(11, 1, 5000, 0, 0);
  Node(12, 1, 0, 5000, 0);
  Node(13, 1, 0, 5000, 3000);
  Node(14, 1, 5000, 0, 3000);
  Node(15, 1, 0, 0, 0);
  CPWA& wall = Wall(8, 1, {11, 12, 13, 14}, 15);
  wall.mesh = Mesh({{0, 0}, {7854, 0}, {7854, 3000}, {0, 3000}}, {});
  for (int32_t k = 0; k < 4; ++k) wall.mesh->points[k].nodeId = 11 + k;
  Cell({1, 2, 3, 4}, {{kDeadLoad, Load({10, 0, 0, 20})}}, wall);
  CurrentDrawing().ClearEntities();
  DrawWallSurfaceLoads(Scene(kWallLayer), wall);
  const json drawn = diagramtest::DrawnEntities();
  EXPECT_EQ(linetest::CoordsOf(linetest::OnLayer(drawn, "VORNMODEL_BASEWALLPRESS", "line")),
            (std::vector<json>{json::array({3408.255, 3408.255, 0, 3535.534, 3535.534, 0}),
                               json::array({3280.975, 3280.975, 3000, 3535.534, 3535.534, 3000}),
                               json::array({3280.975, 3280.975, 3000, 3408.255, 3408.255, 0}),
                               json::array({3535.534, 3535.534, 3000, 3535.534, 3535.534, 0})}));
  EXPECT_EQ(ProfileTexts(drawn), (std::vector<std::string>{"10.00kN/m", "20.00kN/m"}));
}

// A wall whose top and bottom midpoints are level has no centre line, and one whose bottom ends
// share a plan point has no plane normal: each is logged once and draws nothing (no NaN).
TEST_F(WallSurfaceLoadsTest, WallsWithoutACentreLineOrNormalAreLoggedAndSkipped) {
  struct Case {
    const char* what;
    std::array<int32_t, 4> corners;
  };
  Node(8, 1, 0, 3000, 0);
  Node(9, 1, 6000, 3000, 0);
  Node(10, 1, 0, 0, 3000);  // above node 1
  const Case cases[] = {{"level midpoints", {1, 2, 9, 8}}, {"no plan direction", {1, 10, 5, 5}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TheWall().corners = c.corners;
    TheWall().mesh->faces.clear();
    Cell({1, 2, 5}, {{kDeadLoad, Load({10, 0, 20})}});
    kvqtest::LogRecorder log;
    EXPECT_TRUE(Drawn().empty());
    ASSERT_EQ(log.warnings.size(), 1u);
    EXPECT_NE(log.warnings[0].find(L"7"), std::wstring::npos);
    EXPECT_EQ(CurrentLayer(), "VORNMODEL_WALL");
  }
}

}  // namespace

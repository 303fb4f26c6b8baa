// The node symbols of the 3D line diagram: restraint cubes with the list of restrained degrees of
// freedom, vertical base springs, soil springs, and the pair symbols of tied nodes.
#include "LineFixture.h"
#include "LogRecorder.h"
#include "diagrams/LineSymbols.h"
#include "model/Node.h"

#include <initializer_list>

using namespace kvq::diagrams;
using linetest::json;

namespace {

constexpr int kSupportLayerNo = 28;
constexpr int kPairLayerNo = 16;

// Node 1 at (1000, 2000, 0) on the ground level; more nodes by test.
class NodeSymbolsTest : public linetest::LineDiagramTest {
 protected:
  void SetUp() override {
    LineDiagramTest::SetUp();
    Node(1, 0, 1000, 2000, 0);
  }

  // Each entity drawn as [type, layer, coords], with its text or point style when it has one.
  static json Drawn() {
    json list = json::array();
    for (const json& e : diagramtest::DrawnEntities()) {
      json item = json::array({e["type"], e["layer"], e["coords"]});
      if (e.contains("text")) item.push_back(e["text"]);
      if (e.contains("pointStyle")) item.push_back(e["pointStyle"]);
      list.push_back(item);
    }
    return list;
  }

  static json Texts() {
    json texts = json::array();
    for (const json& e : diagramtest::DrawnEntities())
      if (e["type"] == "mtext") texts.push_back(e);
    return texts;
  }
};

// A 160 mm cube (profile about the node, extruded from z - 80 to z + 80, style 30) and the names of
// the degrees of freedom restrained or sprung above 0.001, rotations after a break.
TEST_F(NodeSymbolsTest, ASupportedNodeGetsTheCubeAndItsRestrainedDegreesOfFreedom) {
  struct Case {
    const char* what;
    int32_t kind;
    std::array<uint8_t, 6> restraints;
    std::optional<kvq::model::DofValues> springs;
    const char* text;  // null: no cube
  };
  const Case cases[] = {
      {"UX, UY, UZ", kSupportNode, {1, 1, 1, 0, 0, 0}, {}, "UX UY UZ "},
      {"all six: the break stands before RX", kSupportNode, {1, 1, 1, 1, 1, 1}, {}, "UX UY UZ \\PRX RY RZ "},
      {"RY alone: no break", kSupportNode, {0, 0, 0, 0, 1, 0}, {}, "RY "},
      {"springs above 0.001 join with their values; 0.001 itself does not", kWallBottomSupportNode,
       {1, 0, 0, 0, 0, 0}, kvq::model::DofValues{0, 0.001, -250, 2000, 0, 0},
       "UX UZ(-250.00) \\PRX(2000.00) "},
      {"a free node has no cube", kFreeNode, {1, 1, 1, 0, 0, 0}, {}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GraphicFunc::ClearCurrentMdl();
    CPJD& node = Store().nodes[1];
    node.kind = c.kind;
    node.restraints = c.restraints;
    Store().nodeSprings.clear();
    if (c.springs) Store().nodeSprings[1] = *c.springs;
    DrawNodeSupport(Scene(kSupportLayerNo), node);
    const json entities = diagramtest::DrawnEntities();
    if (!c.text) {
      EXPECT_TRUE(entities.empty());
      continue;
    }
    ASSERT_EQ(entities.size(), 2u);
    EXPECT_EQ(entities[0]["type"], "extrude");
    EXPECT_EQ(entities[0]["layer"], "VORNMODEL_NODESUP");
    EXPECT_EQ(entities[0]["coords"], json::array({0, 0, -80, 0, 0, 80}));
    EXPECT_EQ(entities[0]["extrude"]["profile"], json::array({{920, 1920}, {1080, 1920}, {1080, 2080}, {920, 2080}}));
    EXPECT_EQ(entities[0]["extrude"]["style"], 30);
    EXPECT_EQ(entities[1]["text"], c.text);
    EXPECT_EQ(entities[1]["coords"], json::array({1000, 2000, 0}));
    EXPECT_EQ(entities[1]["alignment"], 16);
    EXPECT_EQ(entities[1]["height"], 60);
    EXPECT_EQ(entities[1]["vectors"], json::array({json::array({0, 0, 1}), json::array({1, 0, 0})}));
    EXPECT_EQ(CurrentLayer(), "VORNMODEL_NODESUP");
  }
}

// A node on the ground (restraint record without partner) with a vertical spring above 0.001: a
// 400 mm spring line down, its 60 x 200 box, the 100 mm ground line and the stiffness at the foot.
TEST_F(NodeSymbolsTest, AVerticalSpringHangsUnderAGroundedNode) {
  struct Case {
    const char* what;
    int32_t partner;
    double stiffness;
    bool drawn;
  };
  const Case cases[] = {
      {"spring 5000", 0, 5000, true},
      {"a tied node (partner 7) has none", 7, 5000, false},
      {"0.001 is no spring", 0, 0.001, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GraphicFunc::ClearCurrentMdl();
    Store().nodeConstraints[1] = {c.partner, 0, 0, 0, 0, 0, 0, 0};
    Store().nodeSprings[1] = {0, 0, c.stiffness, 0, 0, 0};
    DrawNodeSupport(Scene(kSupportLayerNo), Store().nodes[1]);
    if (!c.drawn) {
      EXPECT_EQ(Drawn(), json::array());
      continue;
    }
    const std::string layer = "VORNMODEL_NODESUP";
    EXPECT_EQ(Drawn(), json::array({
                           json::array({"line", layer, {1000, 2000, 0, 1000, 2000, -400}}),
                           json::array({"polyline", layer,
                                        {970, 2000, -100, 1030, 2000, -100, 1030, 2000, -300, 970, 2000, -300}}),
                           json::array({"line", layer, {950, 2000, -400, 1050, 2000, -400}}),
                           json::array({"mtext", layer, {1000, 2000, -400}, "5000.00"}),
                       }));
    EXPECT_EQ(Texts()[0]["vectors"], json::array({json::array({0, 0, 1}), json::array({1, 0, 0})}));
  }
}

// Soil springs of basement walls along their directions, from at least 0.001: the spring line
// 400 mm out, a box from 100 to 300 mm at the node's height ±30, an upright line at the end and the
// stiffness there, standing upright through the direction (a vertical spring: like one along x).
TEST_F(NodeSymbolsTest, SoilSpringsPointAlongTheirDirections) {
  struct Case {
    const char* what;
    std::array<float, 4> spring;  // stiffness, direction
    json drawn;
    json vectors;
  };
  const std::string layer = "VORNMODEL_NODESUP";
  const Case cases[] = {
      {"along x",
       {2500, 1, 0, 0},
       json::array({json::array({"line", layer, {1000, 2000, 0, 1400, 2000, 0}}),
                    json::array({"polyline", layer, {1100, 2000, 30, 1300, 2000, 30, 1300, 2000, -30, 1100, 2000, -30}}),
                    json::array({"line", layer, {1400, 2000, -50, 1400, 2000, 50}}),
                    json::array({"mtext", layer, {1400, 2000, 0}, "2500.00"})}),
       json::array({json::array({0, -1, 0}), json::array({1, 0, 0})})},
      {"along -y",
       {0.001f, 0, -1, 0},
       json::array({json::array({"line", layer, {1000, 2000, 0, 1000, 1600, 0}}),
                    json::array({"polyline", layer, {1000, 1900, 30, 1000, 1700, 30, 1000, 1700, -30, 1000, 1900, -30}}),
                    json::array({"line", layer, {1000, 1600, -50, 1000, 1600, 50}}),
                    json::array({"mtext", layer, {1000, 1600, 0}, "0.00"})}),
       json::array({json::array({-1, 0, 0}), json::array({0, -1, 0})})},
      {"straight up",
       {800, 0, 0, 1},
       json::array({json::array({"line", layer, {1000, 2000, 0, 1000, 2000, 400}}),
                    json::array({"polyline", layer, {1000, 2000, 30, 1000, 2000, 30, 1000, 2000, -30, 1000, 2000, -30}}),
                    json::array({"line", layer, {1000, 2000, -50, 1000, 2000, 50}}),
                    json::array({"mtext", layer, {1000, 2000, 400}, "800.00"})}),
       json::array({json::array({0, -1, 0}), json::array({0, 0, 1})})},
      {"0.0005 is not drawn", {0.0005f, 1, 0, 0}, json::array(), nullptr},
  };
  Store().nodes[1].kind = kBasementNode;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GraphicFunc::ClearCurrentMdl();
    Store().walls.Erase(601);
    CPWA wall;
    wall.id = 601;
    wall.solid = Solid({});
    wall.solid->workMap = {{1, c.spring}};
    Store().walls.Put(601, wall);
    Drawer().CollectNodeSprings();
    DrawNodeSupport(Scene(kSupportLayerNo), Store().nodes[1]);
    EXPECT_EQ(Drawn(), c.drawn);
    if (!c.vectors.is_null()) {
      EXPECT_EQ(Texts()[0]["vectors"], c.vectors);
    }
  }
}

// A partner within 50 mm in every axis is one ring (style 600) on the pair-point layer; a farther
// one a point there, and its point and the line on the pair-line layer; a second partner (not 0
// or -1) adds its point and line. A missing partner is logged and drawn without.
TEST_F(NodeSymbolsTest, PairSymbolsJoinANodeToItsPartners) {
  Node(10, 1, 0, 0, 3000);
  Node(11, 1, 30, 30, 3030);
  Node(12, 1, 51, 0, 3000);
  Node(13, 1, 0, 500, 3000);
  const std::string points = "VORNMODEL_MPCNODE2", lines = "VORNMODEL_W2WALL";
  struct Case {
    const char* what;
    int32_t first;
    int32_t second;
    json drawn;
    const char* layerAfter;
    std::size_t warnings;
  };
  const Case cases[] = {
      {"partner 30 mm away in each axis", 11, 0, json::array({json::array({"point", points, {0, 0, 3000}, 600})}),
       "VORNMODEL_MPCNODE2", 0},
      {"partner 51 mm away in x", 12, -1,
       json::array({json::array({"point", points, {0, 0, 3000}}), json::array({"point", lines, {51, 0, 3000}}),
                    json::array({"line", lines, {0, 0, 3000, 51, 0, 3000}})}),
       "VORNMODEL_W2WALL", 0},
      {"no partner: a ring", 0, 0, json::array({json::array({"point", points, {0, 0, 3000}, 600})}),
       "VORNMODEL_MPCNODE2", 0},
      {"between partner 11 and node 13", 11, 13,
       json::array({json::array({"point", points, {0, 0, 3000}, 600}), json::array({"point", lines, {0, 500, 3000}}),
                    json::array({"line", lines, {0, 0, 3000, 0, 500, 3000}})}),
       "VORNMODEL_W2WALL", 0},
      {"missing partners", 998, 999, json::array(), "VORNMODEL_NODE", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GraphicFunc::ClearCurrentMdl();
    kvqtest::LogRecorder log;
    DrawNodePair(Scene(kNodeLayer), 10, c.first, c.second);
    EXPECT_EQ(Drawn(), c.drawn);
    EXPECT_EQ(CurrentLayer(), c.layerAfter);
    EXPECT_EQ(log.warnings.size(), c.warnings);
  }
  kvqtest::LogRecorder log;
  DrawNodePair(Scene(kPairLayerNo), 10, 998, 0);
  EXPECT_EQ(log.warnings, std::vector<std::wstring>{L"节点10的关联节点998不在计算模型中, 三维简图未画其连线"});
}

}  // namespace

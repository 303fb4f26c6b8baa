// Bar members of the 3D line diagram drawn one by one: tagged lines between offset ends, rigid
// ends beyond 1 mm, shells, solids, link braces, release circles, and bars naming missing nodes.
#include "LineFixture.h"
#include "LogRecorder.h"
#include "diagrams/BarMembers.h"
#include "diagrams/DiagramLayers.h"
#include "diagrams/EntityTags.h"
#include "model/CPLoad.h"
#include "specrecords/SpecialDefinitions.h"

using namespace kvq::diagrams;
using linetest::json;

namespace {

// Floor 1 at 3000: nodes 1 … 4 every 3000 mm along x; node 5 100 mm from node 1; column feet 21
// under node 1 and 22 under node 2 at the ground level.
class BarMembersTest : public linetest::LineDiagramTest {
 protected:
  void SetUp() override {
    LineDiagramTest::SetUp();
    for (int32_t k = 0; k < 4; ++k) Node(1 + k, 1, 3000.0f * k, 0, 3000);
    Node(5, 1, 100, 0, 3000);
    Node(21, 0, 0, 0, 0);
    Node(22, 0, 3000, 0, 0);
  }

  // Beam 101 from node 1 to node 2 made a one-cell shell hanging 1000 below it (number -101, kept
  // on the beam only, not in the store's walls).
  static CPBE& ShellBeam() {
    Node(31, 1, 0, 0, 2000);
    Node(32, 1, 3000, 0, 2000);
    CPBE& beam = Beam(101, 1, {{1, 2}});
    CPWA shell = Wall(-101, 1, {31, 32, 2, 1});
    Store().walls.Erase(-101);
    shell.mesh = Mesh({{0, 0}, {3000, 0}, {3000, 1000}, {0, 1000}}, {{{1, 2, 3, 4}, 0}});
    beam.shellWall = std::make_shared<CPWA>(shell);
    return beam;
  }
};

// The beam's one label stands at the middle of the whole beam, 4500 mm from node 1.
TEST_F(BarMembersTest, ABeamOfThreeSegmentsGivesThreeLinesTaggedWithTheBeamAndOneLabel) {
  Beam(101, 1, {{1, 2}, {2, 3}, {3, 4}}).numberOnFloor = 6;
  Settings().switches[kShowBeamIds] = 1;
  DrawBeam(Scene(kBeamLayer), *Store().beams.Find(101));
  const json entities = diagramtest::DrawnEntities();
  ASSERT_EQ(entities.size(), 4u);
  for (std::size_t k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(entities[k]["layer"], "VORNMODEL_BEAM");
    EXPECT_EQ(entities[k]["coords"], json::array({3000.0 * k, 0, 3000, 3000.0 * (k + 1), 0, 3000}));
    EXPECT_EQ(linetest::TagOf(entities[k]), json::array({12, 101}));
  }
  EXPECT_EQ(entities[3]["type"], "mtext");
  EXPECT_EQ(entities[3]["layer"], "VORNMODEL_BEAMT");
  EXPECT_EQ(entities[3]["text"], "101(6)");
  EXPECT_EQ(entities[3]["coords"], json::array({4500, 0, 3000}));
  EXPECT_EQ(DiagramEntityIndex().count({kTagBeam, 101}), 1u);
  EXPECT_EQ(CurrentLayer(), "VORNMODEL_BEAM");
}

// Rigid ends run from the node to the offset end, on the eccentricity layer, for components above
// 1 mm only; the member's layer is current again afterwards.
TEST_F(BarMembersTest, RigidEndsAppearOnlyForOffsetsAboveOneMillimetre) {
  struct Case {
    const char* what;
    std::array<float, 3> offsetI;
    std::array<float, 3> offsetJ;
    std::vector<json> rigidEnds;  // column from 21 (0, 0, 0) up to 1 (0, 0, 3000)
  };
  const Case cases[] = {
      {"1.5 up at i", {0, 0, 1.5f}, {0, 0, 0}, {json::array({0, 0, 0, 0, 0, 1.5})}},
      {"exactly 1 at i", {0, 0, 1.0f}, {0, 0, 0}, {}},
      {"-1.5 across at j", {0, 0, 0}, {-1.5f, 0, 0}, {json::array({0, 0, 3000, -1.5, 0, 3000})}},
      {"both ends", {0, 2, 0}, {0, 0, -3}, {json::array({0, 0, 0, 0, 2, 0}), json::array({0, 0, 3000, 0, 0, 2997})}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GraphicFunc::ClearCurrentMdl();
    CPCL& column = Column(201, 1, 21, 1);
    column.endOffsetI = c.offsetI;
    column.endOffsetJ = c.offsetJ;
    DrawColumn(Scene(kColumnLayer), column);
    const json entities = diagramtest::DrawnEntities();
    const std::vector<json> member = linetest::OnLayer(entities, "VORNMODEL_COLUMN");
    ASSERT_EQ(member.size(), 1u);
    EXPECT_EQ(member[0]["coords"], diagramtest::RoundedToThousandths(json::array(
                                       {c.offsetI[0], c.offsetI[1], c.offsetI[2], c.offsetJ[0], c.offsetJ[1],
                                        3000 + c.offsetJ[2]})));
    EXPECT_EQ(linetest::TagOf(member[0]), json::array({11, 201}));
    EXPECT_EQ(linetest::CoordsOf(linetest::OnLayer(entities, "VORNMODEL_ECC")),
              diagramtest::RoundedToThousandths(json(c.rigidEnds)).get<std::vector<json>>());
    EXPECT_EQ(CurrentLayer(), "VORNMODEL_COLUMN");
  }
}

TEST_F(BarMembersTest, ABeamSegmentWithAnOffsetDrawsItsRigidEndAndGoesBackToTheBeamLayer) {
  CPBE& beam = Beam(101, 1, {{1, 2}, {2, 3}});
  beam.segments[1]->offsetJ = {0, 0, -250};
  DrawBeam(Scene(kBeamLayer), beam);
  const json entities = diagramtest::DrawnEntities();
  EXPECT_EQ(linetest::CoordsOf(linetest::OnLayer(entities, "VORNMODEL_BEAM")),
            (std::vector<json>{json::array({0, 0, 3000, 3000, 0, 3000}), json::array({3000, 0, 3000, 6000, 0, 2750})}));
  EXPECT_EQ(linetest::CoordsOf(linetest::OnLayer(entities, "VORNMODEL_ECC")),
            std::vector<json>{json::array({6000, 0, 3000, 6000, 0, 2750})});
  EXPECT_EQ(CurrentLayer(), "VORNMODEL_BEAM");
}

// A transfer beam made a shell is drawn as that wall (number -101: tagged as beam 101) and its mesh,
// with the beam's label at the middle of the beam's nodes.
TEST_F(BarMembersTest, AShellBeamIsDrawnAsItsWallAndMeshWithTheBeamsLabel) {
  CPBE& beam = ShellBeam();
  Settings().switches[kShowBeamIds] = 1;
  DrawBeam(Scene(kBeamLayer), beam);
  const json entities = diagramtest::DrawnEntities();
  const std::vector<json> outline = linetest::OnLayer(entities, "VORNMODEL_BEAM");
  ASSERT_EQ(outline.size(), 4u);  // the shell's boundary, not the beam's segment
  for (const json& e : outline) EXPECT_EQ(linetest::TagOf(e), json::array({12, 101}));
  EXPECT_EQ(linetest::OnLayer(entities, "VORNMODEL_WMESH").size(), 4u);
  const std::vector<json> label = linetest::OnLayer(entities, "VORNMODEL_BEAMT");
  ASSERT_EQ(label.size(), 1u);
  EXPECT_EQ(label[0]["text"], "101(0)");
  EXPECT_EQ(label[0]["coords"], json::array({1500, 0, 3000}));
  EXPECT_TRUE(linetest::OnLayer(entities, "VORNMODEL_WALLT").empty());
}

// The shell stands in for the beam's drawing only: the beam's own loads still follow the beam's
// line. 10 kN/m over the 3000 mm beam: trunc(3000 / 400 + 0.5) + 1 = 9 ordinates, 375 mm apart,
// each 35 · 10 = 350 long, their tips joined by 8 lines, "10" at both end tips.
TEST_F(BarMembersTest, AShellBeamShowsTheBeamsLoadsAlongTheBeam) {
  CPBE& beam = ShellBeam();
  CPLoadLn uniform;
  uniform.distribution = kvq::model::kDistributedForce;
  uniform.direction = 2;
  uniform.pointCount = 2;
  uniform.points[0][CPLoadLn::kPosition] = 0;
  uniform.points[0][CPLoadLn::kValue] = 10;
  uniform.points[1][CPLoadLn::kPosition] = -1;
  uniform.points[1][CPLoadLn::kValue] = 10;
  beam.lineLoads = {{1, &uniform}};
  Settings().loadCaseFilter = {{kFilterMemberLoads, {1}}};
  DrawBeam(Scene(kBeamLayer), beam);
  const std::vector<json> loads = linetest::OnLayer(diagramtest::DrawnEntities(), "VORNMODEL_BARLOAD");
  ASSERT_EQ(loads.size(), 19u);
  std::vector<json> ordinates, texts;
  for (const json& e : loads) {
    if (e["type"] == "mtext") texts.push_back(e);
    else if (e["coords"][0] == e["coords"][3]) ordinates.push_back(e["coords"]);
  }
  ASSERT_EQ(ordinates.size(), 9u);
  for (int k = 0; k < 9; ++k) EXPECT_EQ(ordinates[k], json::array({375.0 * k, 0, 3000, 375.0 * k, 0, 3350})) << k;
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0]["text"], "10");
  EXPECT_EQ(texts[1]["coords"], json::array({3000, 0, 3350}));
  EXPECT_EQ(CurrentLayer(), "VORNMODEL_BEAM");
}

// Beam solids extrude the bottom face in the plane of the third (0, -1, 0) and second (0, 0, 1)
// axes of a level beam along x; an element running across the beam stands on the horizontal plane.
TEST_F(BarMembersTest, ASolidBeamGivesExtrusionsOnly) {
  CPBE& beam = Beam(101, 1, {{1, 2}});
  Node(41, 1, 0, -100, 2700);
  Node(42, 1, 0, 100, 2700);
  Node(43, 1, 0, 100, 3000);
  Node(44, 1, 0, -100, 3000);
  Node(45, 1, 1000, -100, 2700);
  Node(46, 1, 1000, 100, 2700);
  Node(47, 1, 1000, 100, 3000);
  Node(48, 1, 1000, -100, 3000);
  Node(49, 1, 0, -100, 3300);  // straight above node 41
  beam.solid = Solid({{41, 42, 43, 44, 45, 46, 47, 48}, {41, 42, 43, 49, 0, 0, 0, 0}});
  Settings().switches[kShowBeamIds] = 1;
  DrawBeam(Scene(kBeamLayer), beam);
  const json entities = diagramtest::DrawnEntities();
  ASSERT_EQ(entities.size(), 2u);
  EXPECT_EQ(entities[0]["type"], "extrude");
  EXPECT_EQ(entities[0]["coords"], json::array({0, -100, 2700, 1000, -100, 2700}));
  EXPECT_EQ(entities[0]["extrude"]["profile"], json::array({{0, 0}, {-200, 0}, {-200, 300}, {0, 300}}));
  EXPECT_EQ(entities[0]["extrude"]["style"], 30);
  EXPECT_EQ(entities[1]["coords"], json::array({0, -100, 2700, 0, -100, 3300}));
  EXPECT_EQ(entities[1]["extrude"]["profile"], json::array({{0, 0}, {0, 200}, {0, 200}}));
  EXPECT_FALSE(entities[0].contains("xdata"));
  EXPECT_TRUE(DiagramEntityIndex().empty());
}

// A column's elements stand upright with the top face as the end section, in plan coordinates.
TEST_F(BarMembersTest, ColumnSolidsAreUprightVariableExtrusions) {
  Node(51, 0, 0, 0, 0);
  Node(52, 0, 400, 0, 0);
  Node(53, 0, 400, 600, 0);
  Node(54, 0, 0, 600, 0);
  Node(55, 1, 0, 0, 3000);
  Node(56, 1, 300, 0, 3000);
  Node(57, 1, 300, 500, 3000);
  Node(58, 1, 0, 500, 3000);
  CPCL& column = Column(201, 1, 21, 1);
  column.solid = Solid({{51, 52, 53, 54, 55, 56, 57, 58}});
  DrawColumn(Scene(kColumnLayer), column);
  const json entities = diagramtest::DrawnEntities();
  ASSERT_EQ(entities.size(), 1u);
  EXPECT_EQ(entities[0]["layer"], "VORNMODEL_COLUMN");
  EXPECT_EQ(entities[0]["coords"], json::array({0, 0, 0, 0, 0, 3000}));
  EXPECT_EQ(entities[0]["extrude"]["profile"], json::array({{0, 0}, {400, 0}, {400, 600}, {0, 600}}));
  EXPECT_EQ(entities[0]["extrude"]["topProfile"], json::array({{0, 0}, {300, 0}, {300, 500}, {0, 500}}));
}

// A brace whose host member carries a link is a node pair (its ends 5 m apart: a point at each end
// and the line between on the pair layers) with its label: no member line, no tag, no tip.
TEST_F(BarMembersTest, ALinkBraceGetsItsPairSymbolAndLabelButNoLineAndNoTag) {
  CPBR& link = Brace(301, 1, 21, 2);
  link.hostEntityId = 7001;
  SpecialDefine::SNLProp property;
  property.dofActive[0] = 1;
  PutSNLProp(7001, property);
  ASSERT_EQ(IsLinkMember(7001), 1);
  CPBR& plain = Brace(302, 1, 22, 1);
  plain.hostEntityId = 7002;
  Settings().switches[kShowBraceIds] = 1;
  const LineScene scene = Scene(kBraceLayer);
  DrawBrace(scene, link);
  DrawBrace(scene, plain);
  const json entities = diagramtest::DrawnEntities();
  const std::vector<json> lines = linetest::OnLayer(entities, "VORNMODEL_BRACE");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["coords"], json::array({3000, 0, 0, 0, 0, 3000}));
  EXPECT_EQ(linetest::TagOf(lines[0]), json::array({13, 302}));
  EXPECT_EQ(linetest::CoordsOf(linetest::OnLayer(entities, "VORNMODEL_MPCNODE2")),
            std::vector<json>{json::array({0, 0, 0})});
  EXPECT_EQ(linetest::CoordsOf(linetest::OnLayer(entities, "VORNMODEL_W2WALL")),
            (std::vector<json>{json::array({3000, 0, 3000}), json::array({0, 0, 0, 3000, 0, 3000})}));
  std::vector<json> labels;
  for (const json& e : linetest::OnLayer(entities, "VORNMODEL_BRACET")) labels.push_back(e["text"]);
  EXPECT_EQ(labels, (std::vector<json>{"301(0)", "302(0)"}));
  for (const json& e : entities) {
    if (e["layer"] == "VORNMODEL_BRACE") continue;
    EXPECT_TRUE(linetest::TagOf(e).is_null()) << e.dump();
  }
  EXPECT_EQ(DiagramEntityIndex().count({kTagBrace, 301}), 0u);
  EXPECT_EQ(CurrentLayer(), "VORNMODEL_BRACE");
}

// Circles of radius 100 at t = 120 / L along the bar from each released end (flag 1). A beam's ends
// take its offsets, a column's and a brace's do not. Circle normal: the second local axis, upward.
TEST_F(BarMembersTest, ReleaseCirclesSit120MillimetresAlongTheBar) {
  struct Case {
    const char* what;
    int kind;
    int32_t codeI;
    int32_t codeJ;
    std::vector<json> centres;
    json normal;
  };
  const Case cases[] = {
      {"100 mm beam released at i: beyond j", kTagBeam, 1, 0, {json::array({120, 0, 3000})}, json::array({0, 0, 1})},
      {"released at j", kTagBeam, 0, 1, {json::array({-20, 0, 3000})}, json::array({0, 0, 1})},
      {"both ends", kTagBeam, 1, 1, {json::array({120, 0, 3000}), json::array({-20, 0, 3000})}, json::array({0, 0, 1})},
      {"flag 2 draws nothing", kTagBeam, 2, 0, {}, nullptr},
      {"column released at its foot", kTagColumn, 1, 0, {json::array({0, 0, 120})}, json::array({0, 1, 0})},
  };
  Settings().switches[kShowEndRestraints] = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GraphicFunc::ClearCurrentMdl();
    CPBar* bar = nullptr;
    if (c.kind == kTagBeam) {
      bar = &Beam(101, 1, {{1, 5}});
      bar->endOffsetI = {0.5f, 0, 0};  // below 1 mm, but a beam's ends still take it: shifts both circles
      bar->endOffsetJ = {0.5f, 0, 0};
    } else {
      bar = &Column(201, 1, 21, 1);
      bar->endOffsetI = {50, 0, 0};  // a column's circles ignore its offsets
    }
    bar->endCodeI = c.codeI;
    bar->endCodeJ = c.codeJ;
    DrawEndRestraints(Scene(kEndReleaseLayer), *bar);
    const json entities = diagramtest::DrawnEntities();
    ASSERT_EQ(entities.size(), c.centres.size());
    for (std::size_t k = 0; k < entities.size(); ++k) {
      json centre = c.centres[k];
      if (c.kind == kTagBeam) centre[0] = centre[0].get<double>() + 0.5;
      EXPECT_EQ(entities[k]["type"], "circle");
      EXPECT_EQ(entities[k]["layer"], "VORNMODEL_ELRES");
      EXPECT_EQ(entities[k]["centre"], centre);
      EXPECT_EQ(entities[k]["radius"], 100);
      EXPECT_EQ(entities[k]["normal"], c.normal);
    }
  }
}

TEST_F(BarMembersTest, ReleasesNeedTheSwitchAndANonZeroLength) {
  CPBE& beam = Beam(101, 1, {{1, 5}});
  beam.endCodeI = 1;
  DrawEndRestraints(Scene(kEndReleaseLayer), beam);  // switch off
  EXPECT_TRUE(diagramtest::DrawnEntities().empty());

  Settings().switches[kShowEndRestraints] = 1;
  Node(6, 1, 100, 0, 3000);
  CPBE& point = Beam(102, 1, {{5, 6}});
  point.endCodeI = 1;
  kvqtest::LogRecorder log;
  DrawEndRestraints(Scene(kEndReleaseLayer), point);
  EXPECT_TRUE(diagramtest::DrawnEntities().empty());
  EXPECT_EQ(log.warnings, std::vector<std::wstring>{L"杆件102长度为0, 三维简图未画其杆端释放"});
}

// A bar naming a node the store does not hold is left out whole and logged once.
TEST_F(BarMembersTest, BarsNamingAMissingNodeAreLeftOutAndLogged) {
  kvqtest::LogRecorder log;
  const LineScene scene = Scene(kBeamLayer);
  DrawBeam(scene, Beam(101, 1, {{1, 2}, {2, 999}}));
  DrawColumn(scene, Column(201, 1, 998, 1));
  DrawBrace(scene, Brace(301, 1, 21, 997));
  EXPECT_TRUE(diagramtest::DrawnEntities().empty());
  EXPECT_EQ(log.warnings, (std::vector<std::wstring>{L"梁101的节点999不在计算模型中, 三维简图未画该梁",
                                                     L"柱201的节点998不在计算模型中, 三维简图未画该柱",
                                                     L"斜杆301的节点997不在计算模型中, 三维简图未画该斜杆"}));
}

}  // namespace

// The labels of the 3D line diagram: which lines each switch set gives, where a bar's, wall's and
// node's label stands and in which plane, and that a label keeps the layer that was current.
#include "LineFixture.h"
#include "diagrams/DiagramLayers.h"
#include "diagrams/LineSymbols.h"
#include "geometry/GeSect.h"
#include "geometry/GeShape.h"
#include "model/CPSect.h"
#include "specrecords/SpecialDefinitions.h"

#include <initializer_list>
#include <optional>

using namespace kvq::diagrams;
using linetest::json;

namespace {

// Floor 1 at 3000: nodes 1 (0, 0) and 2 (6000, 0); node 21 under node 1 at the ground. Beam 101
// (number 7 on its floor) from 1 to 2, column 201 (3) from 21 to 1, braces 301 (4) and 302 (5) from
// 21 to 2, the second a link; all with a 300 x 600 rectangle.
class LabelsTest : public linetest::LineDiagramTest {
 protected:
  void SetUp() override {
    LineDiagramTest::SetUp();
    Node(1, 1, 0, 0, 3000);
    Node(2, 1, 6000, 0, 3000);
    Node(21, 0, 0, 0, 0);
    section_.override = std::make_shared<geSect>(geShape(kShapeRect, {300, 600}));
    CPBE& beam = Beam(101, 1, {{1, 2}});
    beam.numberOnFloor = 7;
    beam.section = &section_;
    CPCL& column = Column(201, 1, 21, 1);
    column.numberOnFloor = 3;
    column.section = &section_;
    column.muX = 1.25f;
    column.muY = 1.0f;
    column.muX2 = 0.75f;
    column.muY2 = 1.5f;
    for (int32_t id : {301, 302}) {
      CPBR& brace = Brace(id, 1, 21, 2);
      brace.numberOnFloor = id - 297;
      brace.section = &section_;
      brace.hostEntityId = 7000 + id;
    }
    PutSNLProp(7302, LinearLinkFixedIn(0));
  }

  // A linear link fixed in one degree of freedom: its summary reads "线性\P\PU<n> 固接\P".
  static SpecialDefine::SNLProp LinearLinkFixedIn(int dof) {
    SpecialDefine::SNLProp link;
    link.linkType = 1;
    link.dofActive[dof] = 1;
    return link;
  }

  static void SwitchOn(std::initializer_list<DiagramSwitch> switches) {
    Settings().switches = {};
    for (DiagramSwitch which : switches) Settings().switches[which] = 1;
  }

  // The only text drawn, on its layer; null when none was drawn.
  static json OnlyText() {
    json texts = json::array();
    for (const json& e : diagramtest::DrawnEntities())
      if (e["type"] == "mtext") texts.push_back(e);
    EXPECT_LE(texts.size(), 1u);
    return texts.empty() ? json(nullptr) : texts[0];
  }

  // The only text drawn, checked to read text on the layer; null (and none drawn) when text is null.
  static json ExpectOnlyText(const char* text, const char* layer) {
    const json drawn = OnlyText();
    if (!text) {
      EXPECT_TRUE(drawn.is_null());
      return drawn;
    }
    EXPECT_FALSE(drawn.is_null());
    if (drawn.is_null()) return drawn;
    EXPECT_EQ(drawn["text"], text);
    EXPECT_EQ(drawn["layer"], layer);
    return drawn;
  }

  CPSect section_{CPSect::kBeam, 1};
};

TEST_F(LabelsTest, BarLabelsHaveTheLinesTheirSwitchesAskFor) {
  enum Bar { kBeam, kColumn, kBrace, kLinkBrace };
  struct Case {
    const char* what;
    Bar bar;
    std::initializer_list<DiagramSwitch> switches;
    const char* layer;
    const char* text;  // null: no label
  };
  const Case cases[] = {
      {"beam ids alone: one line", kBeam, {kShowBeamIds}, "VORNMODEL_BEAMT", "101(7)"},
      {"beam ids and section", kBeam, {kShowBeamIds, kShowSections}, "VORNMODEL_BEAMT", "101(7)\\P矩形:300x600"},
      {"beam section alone", kBeam, {kShowSections}, "VORNMODEL_BEAMT", "矩形:300x600"},
      {"another kind's ids", kBeam, {kShowColumnIds, kShowBraceIds, kShowColumnLengthCoefs}, "", nullptr},
      {"column: ids, section, two coefficient lines", kColumn,
       {kShowColumnIds, kShowSections, kShowColumnLengthCoefs}, "VORNMODEL_COLUMNT",
       "201(3)\\P矩形:300x600\\P1.25,1.00\\P0.75,1.50"},
      {"column coefficients alone", kColumn, {kShowColumnLengthCoefs}, "VORNMODEL_COLUMNT", "1.25,1.00\\P0.75,1.50"},
      {"a brace that is no link has no link line", kBrace, {kShowBraceIds, kShowLinkProps}, "VORNMODEL_BRACET",
       "301(4)"},
      {"a link brace adds its link's summary", kLinkBrace, {kShowBraceIds, kShowLinkProps}, "VORNMODEL_BRACET",
       "302(5)\\P线性\\P\\PU1 固接\\P"},
      {"the link line needs its switch", kLinkBrace, {kShowBraceIds}, "VORNMODEL_BRACET", "302(5)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GraphicFunc::ClearCurrentMdl();
    SwitchOn(c.switches);
    const LineScene scene = Scene(kBeamLayer);
    switch (c.bar) {
      case kBeam: DrawBeamLabel(scene, *Store().beams.Find(101)); break;
      case kColumn: DrawColumnLabel(scene, *Store().columns.Find(201)); break;
      case kBrace: DrawBraceLabel(scene, *Store().braces.Find(301)); break;
      case kLinkBrace: DrawBraceLabel(scene, *Store().braces.Find(302)); break;
    }
    ExpectOnlyText(c.text, c.layer);
    EXPECT_EQ(CurrentLayer(), "VORNMODEL_BEAM");
  }
}

// Bars: the middle of the offset ends at adjusted positions; an arc bar half-way along the plan arc
// of its nodes' stored positions at the height of node i. The plane: the second local axis reversed
// (a column's horizontal (0, 1, 0) gives (0, -1, 0)), or the upward one when that points down (the
// level beam's (0, 0, 1); the brace's second axis (-1, 0, 2) / √5); the text runs along the first.
TEST_F(LabelsTest, BarLabelsStandAtTheMiddleInThePlaneOfTheSecondAxis) {
  Node(3, 1, 3000, 0, 3000);
  Node(4, 1, 0, 3000, 3000);
  Node(9, 1, 0, 0, 3000);
  Store().adjustedCoords[4] = {0, 3000, 3500};
  CPBE& arc = Beam(102, 1, {{3, 4}});
  arc.gridLine->arcCentre = 9;
  arc.endOffsetI = {0, 0, 500};
  CPBE& beam = *Store().beams.Find(101);
  beam.endOffsetI = {0, 0, -100};
  Store().adjustedCoords[2] = {6000, 0, 3200};
  Store().columns.Find(201)->endOffsetJ = {0, 0, -200};
  SwitchOn({kShowBeamIds, kShowColumnIds, kShowBraceIds});
  const LineScene scene = Scene(kBeamLayer);
  DrawBeamLabel(scene, beam);
  DrawBeamLabel(scene, arc);
  DrawColumnLabel(scene, *Store().columns.Find(201));
  DrawBraceLabel(scene, *Store().braces.Find(301));
  const std::vector<json> texts = linetest::OnLayer(diagramtest::DrawnEntities(), "VORNMODEL_BEAMT");
  const std::vector<json> column = linetest::OnLayer(diagramtest::DrawnEntities(), "VORNMODEL_COLUMNT");
  const std::vector<json> brace = linetest::OnLayer(diagramtest::DrawnEntities(), "VORNMODEL_BRACET");
  ASSERT_EQ(texts.size(), 2u);
  ASSERT_EQ(column.size(), 1u);
  ASSERT_EQ(brace.size(), 1u);
  const double half = diagramtest::RoundedToThousandths(3000 / std::sqrt(2.0));  // 2121.32
  const double brace2 = diagramtest::RoundedToThousandths(1 / std::sqrt(5.0));   // 0.447
  const double brace1 = diagramtest::RoundedToThousandths(2 / std::sqrt(5.0));   // 0.894
  EXPECT_EQ(texts[0]["coords"], json::array({3000, 0, 3050}));
  EXPECT_EQ(texts[0]["vectors"], json::array({json::array({0, 0, 1}), json::array({1, 0, 0})}));
  EXPECT_EQ(texts[1]["coords"], json::array({half, half, 3000}));
  EXPECT_EQ(column[0]["coords"], json::array({0, 0, 1400}));
  EXPECT_EQ(column[0]["vectors"], json::array({json::array({0, -1, 0}), json::array({0, 0, -1})}));
  EXPECT_EQ(brace[0]["coords"], json::array({3000, 0, 1600}));
  EXPECT_EQ(brace[0]["vectors"],
            json::array({json::array({-brace2, 0, brace1}), json::array({brace1, 0, brace2})}));
  for (const json& t : {texts[0], column[0], brace[0]}) {
    EXPECT_EQ(t["alignment"], 17);
    EXPECT_EQ(t["secondCode"], 0);
    EXPECT_EQ(t["height"], 200);
    EXPECT_EQ(t["boxWidth"], 0);
  }
}

// Node 1 (number 11 on its floor) with gravity totals, a restraint record, springs and a link record
// by case.
TEST_F(LabelsTest, NodeLabelsHaveTheLinesTheirSwitchesAskFor) {
  struct Case {
    const char* what;
    std::initializer_list<DiagramSwitch> switches;
    std::array<float, 3> totals;  // dead, live, live mass
    std::optional<kvq::model::NodeConstraint> restraint;
    std::optional<kvq::model::DofValues> springs;
    bool link;
    const char* text;  // null: no label
  };
  const kvq::model::NodeConstraint uxUy{0, 0, 1, 1, 0, 0, 0, 0};
  const Case cases[] = {
      {"ids", {kShowNodeIds}, {}, {}, {}, false, "1(11)"},
      {"totals", {kShowNodeMass}, {12.5f, 6.25f, 3}, {}, {}, false, "12.50,6.25"},
      {"live mass alone brings the line", {kShowNodeMass}, {0, 0, 0.5f}, {}, {}, false, "0.00,0.00"},
      {"totals all below 0.0001: no mass line", {kShowNodeMass}, {0.00005f, -0.00009f, 0.0001f}, {}, {}, false,
       nullptr},
      {"restraints UX, UY and a UZ spring", {kShowLinkProps}, {}, uxUy, kvq::model::DofValues{0, 0, 1500, 0, 0, 0},
       false, "UX UY UZ(1500.00) "},
      {"a spring of exactly 0.001 is listed without its value", {kShowLinkProps}, {},
       kvq::model::NodeConstraint{}, kvq::model::DofValues{0, 0, 0, 0.001, 0, 0}, false, "RX "},
      {"springs without a restraint record show nothing", {kShowLinkProps}, {}, {},
       kvq::model::DofValues{0, 0, 1500, 0, 0, 0}, false, nullptr},
      {"a link record comes before the restraints", {kShowLinkProps}, {}, uxUy, {}, true, "线性\\P\\PU3 固接\\P"},
      {"all three lines", {kShowNodeIds, kShowNodeMass, kShowLinkProps}, {12.5f, 6.25f, 0}, uxUy,
       kvq::model::DofValues{0, 0, 1500, 0, 0, 0}, false, "1(11)\\P12.50,6.25\\PUX UY UZ(1500.00) "},
      {"all switches off", {}, {12.5f, 6.25f, 0}, uxUy, {}, true, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GraphicFunc::ClearCurrentMdl();
    SwitchOn(c.switches);
    CPJD& node = Store().nodes[1];
    node.numberOnFloor = 11;
    node.deadTotal = c.totals[0];
    node.liveTotal = c.totals[1];
    node.liveMassTotal = c.totals[2];
    Store().nodeConstraints.clear();
    Store().nodeSprings.clear();
    Store().nodeLinks.Erase(1);
    if (c.restraint) Store().nodeConstraints[1] = *c.restraint;
    if (c.springs) Store().nodeSprings[1] = *c.springs;
    if (c.link) Store().nodeLinks.Put(1, LinearLinkFixedIn(2));
    DrawNodeLabel(Scene(kNodeLayer), node);
    const json text = ExpectOnlyText(c.text, "VORNMODEL_NODET");
    if (!text.is_null()) {
      EXPECT_EQ(text["coords"], json::array({0, 0, 3000}));
      EXPECT_EQ(text["alignment"], 16);
      EXPECT_EQ(text["height"], 60);
      EXPECT_EQ(text["vectors"], json::array({json::array({0, 0, 1}), json::array({1, 0, 0})}));
    }
    EXPECT_EQ(CurrentLayer(), "VORNMODEL_NODE");
  }
}

// The wall's label at the mean of its corners, in the plane of its first three corners and along
// its first edge; first corners on one line give the upright plane through the first edge, and a
// first edge of no plan length the plan.
TEST_F(LabelsTest, AWallLabelStandsInTheWallsPlaneOrADefinedOne) {
  struct Case {
    const char* what;
    std::array<Point3f, 4> corners;
    json normal;
    json direction;
  };
  const Case cases[] = {
      {"upright wall along x", {{{0, 0, 0}, {6000, 0, 0}, {6000, 0, 3000}, {0, 0, 3000}}}, json::array({0, -1, 0}),
       json::array({1, 0, 0})},
      {"first three corners on one line", {{{0, 0, 0}, {3000, 0, 0}, {6000, 0, 0}, {0, 0, 3000}}},
       json::array({0, -1, 0}), json::array({1, 0, 0})},
      {"first two corners one above the other, third above them", {{{0, 0, 0}, {0, 0, 3000}, {0, 0, 6000}, {0, 0, 3000}}},
       json::array({0, 0, 1}), json::array({1, 0, 0})},
      {"first two corners at one place", {{{0, 0, 0}, {0, 0, 0}, {6000, 0, 3000}, {0, 0, 3000}}},
       json::array({0, 0, 1}), json::array({1, 0, 0})},
  };
  Settings().switches[kShowWallIds] = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GraphicFunc::ClearCurrentMdl();
    for (int k = 0; k < 4; ++k) Node(31 + k, 1, c.corners[k].x, c.corners[k].y, c.corners[k].z);
    CPWA& wall = Wall(401, 1, {31, 32, 33, 34});
    wall.numberOnFloor = 9;
    DrawWallLabel(Scene(kWallLayer), wall);
    const json text = OnlyText();
    ASSERT_FALSE(text.is_null());
    double mean[3] = {};
    for (const Point3f& p : c.corners) {
      mean[0] += p.x / 4;
      mean[1] += p.y / 4;
      mean[2] += p.z / 4;
    }
    EXPECT_EQ(text["text"], "401(9)");
    EXPECT_EQ(text["layer"], "VORNMODEL_WALLT");
    EXPECT_EQ(text["coords"], diagramtest::RoundedToThousandths(json::array({mean[0], mean[1], mean[2]})));
    EXPECT_EQ(text["vectors"], json::array({c.normal, c.direction}));
    EXPECT_EQ(text["alignment"], 17);
    EXPECT_EQ(text["height"], 200);
    EXPECT_EQ(CurrentLayer(), "VORNMODEL_WALL");
  }
}

// With every switch off no label kind draws or touches the current layer; a wall naming a corner
// the store does not hold gets no label.
TEST_F(LabelsTest, NoSwitchesNoTextsAndNoLayerChange) {
  Node(31, 1, 0, 0, 0);
  Node(32, 1, 6000, 0, 0);
  CPWA& wall = Wall(401, 1, {31, 32, 2, 1});
  CPWA& broken = Wall(402, 1, {31, 32, 2, 999});
  Settings().switches = {};
  const LineScene scene = Scene(kBraceLayer);
  DrawBeamLabel(scene, *Store().beams.Find(101));
  DrawColumnLabel(scene, *Store().columns.Find(201));
  DrawBraceLabel(scene, *Store().braces.Find(302));
  DrawWallLabel(scene, wall);
  DrawNodeLabel(scene, Store().nodes[1]);
  Settings().switches[kShowWallIds] = 1;
  DrawWallLabel(scene, broken);
  EXPECT_TRUE(diagramtest::DrawnEntities().empty());
  EXPECT_EQ(CurrentLayer(), "VORNMODEL_BRACE");
}

}  // namespace

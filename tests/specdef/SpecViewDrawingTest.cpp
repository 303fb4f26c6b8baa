// The definition view's labels, slab symbols and end marks: where they stand, on which layer, and
// that each is registered under its member.
#include "SpecViewFixture.h"

#include <cmath>

using namespace SpecialDefine;

namespace {

// One floor: a beam (0, 0)-(6000, 0); columns of 400 at its ends turned by 120° and 30°; a wall
// (0, 0)-(0, 4000); a brace (0, 4000)-(6000, 4000) from the plan level down to the floor bottom and
// a 71 mm one from (10000, 0), both of a 300 section; a room over the frame and a mid slab; joint
// 4 a support.
specdeftest::PlanBuilder DrawingFloor() {
  specdeftest::PlanBuilder plan;
  plan.document["columnSections"] = {{{"id", 1}, {"type", 1}, {"material", 6}, {"b", 400}, {"h", 400}}};
  plan.document["braceSections"] = {{{"id", 1}, {"type", 1}, {"material", 5}, {"b", 300}, {"h", 300}}};
  const int a = plan.Joint(0, 0), b = plan.Joint(6000, 0), c = plan.Joint(0, 4000), d = plan.Joint(6000, 4000);
  const int e = plan.Joint(10000, 0), f = plan.Joint(10050, 50);
  plan.Floor(1)["joints"][3]["support"] = true;
  plan.Beam(plan.Grid(a, b));
  plan.Column(a);
  plan.Column(b);
  plan.Floor(1)["columns"][0]["angle"] = 120;
  plan.Floor(1)["columns"][1]["angle"] = 30;
  plan.Wall(plan.Grid(a, c));
  plan.Floor(1)["braces"].push_back({{"id", 199998}, {"sect", 1}, {"i", c}, {"j", d}, {"hi", 1}, {"hj", 0}});
  plan.Floor(1)["braces"].push_back({{"id", 199999}, {"sect", 1}, {"i", e}, {"j", f}, {"hi", 1}, {"hj", 0}});
  plan.Room({1, 2}, {{0, 0, 0}, {6000, 0, 0}, {6000, 4000, 0}, {0, 4000, 0}});
  plan.MidSlab({{20000, 0, 3300}, {21000, 0, 3300}, {21000, 1000, 3300}, {20000, 1000, 3300}});
  return plan;
}

// A label operation that writes a fixed text and answers a fixed result.
template <class Record>
SpecLabelOp<Record> Fixed(const wchar_t* text, int result) {
  return [=](Record&, CString& out) {
    out = text;
    return result;
  };
}

void ExpectAt(const DrawingEntity& e, double x, double y, double tolerance = 1e-3) {
  ASSERT_GE(e.coords.size(), 2u);
  EXPECT_NEAR(e.coords[0], x, tolerance);
  EXPECT_NEAR(e.coords[1], y, tolerance);
}

class SpecViewDrawing : public SpecViewTest {
 protected:
  void SetUp() override {
    plan = DrawingFloor();
    Open(plan.document);
    CreateSpecLayers();
  }
  // The one label of a member.
  static const DrawingEntity& OnlyLabel(int hostId) {
    static const DrawingEntity none;
    const auto labels = Labels(hostId);
    EXPECT_EQ(labels.size(), 1u);
    return labels.empty() ? none : *labels.front();
  }
  specdeftest::PlanBuilder plan;
};

TEST_F(SpecViewDrawing, ALabelGoesOnTheLayerOfItsResultAndAnEmptyOneIsNotDrawn) {
  SBeam beam;
  const int id = plan.Id("beams", 1);
  DrawBeamDefs(Fixed<SBeam>(L"default", 0), beam, 1);
  DrawBeamDefs(Fixed<SBeam>(L"user", 2), beam, 1);
  DrawBeamDefs(Fixed<SBeam>(L"", 1), beam, 1);
  DrawBeamDefs({}, beam, 1);
  const auto labels = Labels(id);
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_EQ(labels[0]->layer, L"VORN_SPECINFODEF");
  EXPECT_EQ(labels[1]->layer, L"VORN_SPECINFO");
  // In the beam's middle, 30 to the left of its direction, along it.
  EXPECT_EQ(labels[0]->type, L"mtext");
  EXPECT_EQ(labels[0]->coords, (std::vector<double>{3000, 30, 0}));
  EXPECT_EQ(labels[0]->textStyle.alignment, 17);
  EXPECT_EQ(labels[0]->textStyle.height, 300);
  EXPECT_EQ(labels[0]->textStyle.rotation, 0);
}

TEST_F(SpecViewDrawing, AColumnLabelIsTurnedSoThatItNeverReadsUpsideDown) {
  SColumn column;
  DrawColumnDefs(Fixed<SColumn>(L"KZ", 1), column, 1);  // 120°: shown at -60°, hanging below
  const DrawingEntity& turned = OnlyLabel(plan.Id("columns", 1));
  EXPECT_EQ(turned.textStyle.rotation, -60);
  EXPECT_EQ(turned.textStyle.alignment, 49);
  // (0, -400 / 1.5) turned by -60°.
  ExpectAt(turned, -230.940, -133.333);
  DrawColumnDefs(Fixed<SColumn>(L"KZ", 1), column, 2);  // 30°: (0, 400 / 1.5) turned by 30° from (6000, 0)
  const DrawingEntity& upright = OnlyLabel(plan.Id("columns", 2));
  EXPECT_EQ(upright.textStyle.rotation, 30);
  EXPECT_EQ(upright.textStyle.alignment, 17);
  ExpectAt(upright, 5866.667, 230.940);
}

TEST_F(SpecViewDrawing, ABraceLabelRunsDownhillBesideItAndAShortBraceHasItBesideJointI) {
  SBrace brace;
  DrawBraceDefs(Fixed<SBrace>(L"X", 1), brace, 1);
  const DrawingEntity& along = OnlyLabel(199998);
  // End J lies lower: the line runs from J to I, moved 30 to its left.
  EXPECT_EQ(along.type, L"text");
  ExpectAt(along, 3000, 3970);
  EXPECT_NEAR(along.textStyle.rotation, 180, 1e-4);
  DrawBraceDefs(Fixed<SBrace>(L"X", 1), brace, 2);
  const DrawingEntity& beside = OnlyLabel(199999);
  ExpectAt(beside, 10000 + 200, 200);
  EXPECT_EQ(beside.textStyle.rotation, 0);
  EXPECT_EQ(beside.textStyle.widthFactor, 0);
  // A link keeps the brace's own direction.
  SNLProp link;
  DrawLinkDefs(Fixed<SNLProp>(L"L", 1), link, 1);
  const auto labels = Labels(199998);
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_EQ(labels[1]->type, L"mtext");
  EXPECT_EQ(labels[1]->textStyle.alignment, 16);
  ExpectAt(*labels[1], 3000, 4030);
}

TEST_F(SpecViewDrawing, NodeAndWallLabelsAndTheExposedWallsLoadOnTheOtherSide) {
  SNode node;
  DrawNodeDefs(Fixed<SNode>(L"N", 1), node, 4);
  const DrawingEntity& nodeLabel = OnlyLabel(plan.Id("joints", 4));
  ExpectAt(nodeLabel, 6030, 4030);
  EXPECT_EQ(nodeLabel.textStyle.height, 120);
  EXPECT_EQ(nodeLabel.textStyle.alignment, 16);
  SWall wall;
  wall.wallKind = 2;
  wall.exposedWallLoad = 150;
  DrawWallDefs(&SWall::WallKindText, wall, 1);
  DrawWallDefs(&SWall::ExposedWallLoadText, wall, 1);
  const auto labels = Labels(plan.Id("walls", 1));
  ASSERT_EQ(labels.size(), 2u);
  // The wall runs up the y axis: its left is -x.
  ExpectAt(*labels[0], -30, 2000);
  EXPECT_EQ(labels[0]->textStyle.alignment, 17);
  EXPECT_NEAR(labels[0]->textStyle.rotation, 90, 1e-4);
  EXPECT_EQ(labels[1]->text, L"150.0 kN/m2");
  ExpectAt(*labels[1], 30, 2000);
  EXPECT_EQ(labels[1]->textStyle.alignment, 49);
}

TEST_F(SpecViewDrawing, In3DALabelLiesOnItsMembersFrameAndOtherModesDrawNone) {
  SetDrawMode(3);
  SColumn column;
  DrawColumnDefs(Fixed<SColumn>(L"KZ", 1), column, 2);
  const DrawingEntity& label = OnlyLabel(plan.Id("columns", 2));
  EXPECT_TRUE(label.textStyle.oriented);
  EXPECT_EQ(label.coords, (std::vector<double>{6000, 0, 1650}));  // halfway up the 3300 storey
  CPModuleInterface::SetMode(kModeTower);                         // the switch does not act: the mode counts as 0
  DrawColumnDefs(Fixed<SColumn>(L"KZ", 1), column, 1);
  EXPECT_TRUE(Labels(plan.Id("columns", 1)).empty());
}

TEST_F(SpecViewDrawing, BeamEndsShowHingesWithTheirNumberSlidesAndNothingWhenFixed) {
  const int id = plan.Id("beams", 1);
  struct Case {
    int restraint;
    const wchar_t* layer;  // null: no mark
    const wchar_t* number;
  };
  for (const Case& c : {Case{21, L"VORN_SPEC_HINGE", L"2"}, Case{12, L"VORN_SPEC_SLIDE", nullptr},
                        Case{-1, L"VORN_SPEC_HINGE", nullptr}, Case{3, nullptr, nullptr}}) {
    SCOPED_TRACE(c.restraint);
    CurrentDrawing().ClearEntities();
    GetSpecText()->markEntities.clear();
    SBeam beam;
    beam.leftEndRestraint = c.restraint;
    DrawBeamEndMarks(beam, id);
    const auto marks = Marks(id);
    if (!c.layer) {
      EXPECT_TRUE(marks.empty());
      continue;
    }
    ASSERT_EQ(marks.size(), c.number ? 2u : 1u);
    EXPECT_EQ(marks[0]->type, L"circle");
    EXPECT_EQ(marks[0]->layer, c.layer);
    EXPECT_EQ(marks[0]->curve.radius, 90);
    ExpectAt(*marks[0], 120, 0);  // 120 from end I
    if (c.number) {
      EXPECT_EQ(marks[1]->text, c.number);
      EXPECT_EQ(marks[1]->textStyle.height, 72);
    }
  }
  SBeam right;
  right.rightEndRestraint = 1;
  DrawBeamEndMarks(right, id);
  ExpectAt(*Marks(id).back(), 5880, 0);
}

TEST_F(SpecViewDrawing, AColumnEndIsHingedAtPlusOrMinusOneInPlanAndIn3D) {
  const int id = plan.Id("columns", 2);
  SColumn fixedBoth;
  fixedBoth.topEndRestraint = 2;
  fixedBoth.bottomEndRestraint = 2;
  DrawColumnEndMarks(fixedBoth, id);
  SetDrawMode(3);
  DrawColumnEndMarks(fixedBoth, id);
  EXPECT_TRUE(Marks(id).empty());

  SColumn hinged;
  hinged.topEndRestraint = -1;
  DrawColumnEndMarks(hinged, id);
  SetDrawMode(2);
  DrawColumnEndMarks(hinged, id);
  const auto marks = Marks(id);
  ASSERT_EQ(marks.size(), 2u);
  // 3D: 200 below the top (the joint at the storey's top), plan: a circle of 200 at the joint.
  EXPECT_EQ(marks[0]->curve.radius, 120);
  EXPECT_NEAR(marks[0]->curve.centre.z, 3300 - 200, 1e-3);
  EXPECT_EQ(marks[1]->curve.radius, 200);
  ExpectAt(*marks[1], 6000, 0);
  EXPECT_EQ(marks[1]->layer, L"VORN_SPEC_HINGE");
}

TEST_F(SpecViewDrawing, BraceHingesStandInsideAShallowBraceAndOnTheUpperJointOfASteepOne) {
  SBrace both;
  both.topEndRestraint = 1;
  both.bottomEndRestraint = 1;
  DrawBraceEndMarks(both, 199998);
  // 6000 long, falling 3300 from I to J: 300 in from each end, moved 150 to the right.
  const auto shallow = Marks(199998);
  ASSERT_EQ(shallow.size(), 2u);
  ExpectAt(*shallow[0], 300, 3850);
  ExpectAt(*shallow[1], 5700, 3850);
  EXPECT_EQ(shallow[0]->curve.radius, 150);
  DrawBraceEndMarks(both, 199999);  // 71 mm in plan, 3300 high: on joint I, the upper end
  const auto steep = Marks(199999);
  ASSERT_EQ(steep.size(), 2u);
  ExpectAt(*steep[0], 10000, 0);
  EXPECT_EQ(steep[0]->curve.radius, 200);
  EXPECT_EQ(steep[1]->curve.radius, 100);
  SBrace defaulted;
  defaulted.topEndRestraint = -1;  // only an engineer's hinge is marked
  DrawBraceEndMarks(defaulted, 199998);
  EXPECT_EQ(Marks(199998).size(), 2u);
}

TEST_F(SpecViewDrawing, ARigidSlabShowsItsBlockAndHatchAndAnElasticSlabItsThickness) {
  const int room = plan.Id("rooms", 1);
  SSlab rigid;
  rigid.slabKindCode = -11;
  DrawSlabDefs({}, rigid, 1);
  auto symbol = Labels(room);
  ASSERT_EQ(symbol.size(), 3u);
  EXPECT_EQ(symbol[0]->type, L"hatch");
  EXPECT_EQ(symbol[0]->layer, L"VORN_SPECSB_RIGID1");
  EXPECT_EQ(symbol[0]->hatch.pattern, L"SOLID");
  EXPECT_EQ(symbol[0]->coords.size(), 12u);
  EXPECT_EQ(symbol[1]->type, L"circle");
  EXPECT_EQ(symbol[1]->layer, L"VORN_SPECSB_RIG");
  ExpectAt(*symbol[1], 3000, 2000);
  const hoxXDataArray* tag = symbol[1]->xdata.GetXDataset(kQotarSet);
  ASSERT_TRUE(tag);
  EXPECT_EQ(*tag, (hoxXDataArray{65, room}));
  EXPECT_EQ(symbol[2]->text, L"1");
  EXPECT_EQ(symbol[2]->textStyle.height, 350);

  GetSpecText()->labelEntities.clear();
  SSlab elastic;
  elastic.slabKindCode = -22;  // block 2
  DrawSlabDefs({}, elastic, 1);
  symbol = Labels(room);
  ASSERT_EQ(symbol.size(), 3u);
  EXPECT_EQ(symbol[0]->layer, L"VORN_SPECSB_RIGID2");
  EXPECT_EQ(symbol[2]->layer, L"VORN_SPECSB_3");
  EXPECT_EQ(symbol[2]->text, L"120");

  GetSpecText()->labelEntities.clear();
  GetSpecText()->showRigidSlabBlocks = 0;
  SSlab none;
  none.slabKindCode = 0;
  DrawSlabDefs([](SSlab&, CString& text) { return text = L"ignored", 1; }, none, 1);
  symbol = Labels(room);
  ASSERT_EQ(symbol.size(), 2u);
  EXPECT_EQ(symbol[1]->text, L"0");
  EXPECT_EQ(symbol[1]->layer, L"VORN_SPECSB_RIG");
}

TEST_F(SpecViewDrawing, AMidSlabShowsOnlyItsHatchInPlanAndItsSymbolIn3D) {
  std::int32_t id = 0;
  Get()->SlabHostId(2, id);
  SSlab mid;
  mid.slabKindCode = -11;
  DrawSlabDefs({}, mid, 2);
  auto symbol = Labels(id);
  ASSERT_EQ(symbol.size(), 1u);
  EXPECT_EQ(symbol[0]->type, L"hatch");
  SetDrawMode(3);
  GetSpecText()->labelEntities.clear();
  DrawSlabDefs({}, mid, 2);
  symbol = Labels(id);
  ASSERT_EQ(symbol.size(), 2u) << "no hatch of a rigid slab in 3D";
  EXPECT_EQ(symbol[0]->type, L"circle");
  EXPECT_EQ(symbol[1]->textStyle.height, 250);
  ExpectAt(*symbol[0], 20500, 500);
}

TEST_F(SpecViewDrawing, NodeMarksShowTheSupportAndTheLineToTheMaster) {
  const int support = plan.Id("joints", 4), slaveId = plan.Id("joints", 3);
  SNode plain;
  DrawNodeMarks(plain, support);
  auto marks = Marks(support);
  ASSERT_EQ(marks.size(), 1u);
  EXPECT_EQ(marks[0]->layer, L"VORN_SPECNODE_SUP");
  EXPECT_TRUE(marks[0]->closed);
  EXPECT_EQ(marks[0]->coords,
            (std::vector<double>{5900, 4000 - 57.7333, 0, 6100, 4000 - 57.7333, 0, 6000, 4000 + 115.4667, 0}));
  SNode slave;
  slave.constraintPartner = support;
  DrawNodeMarks(slave, slaveId);
  marks = Marks(slaveId);
  ASSERT_EQ(marks.size(), 1u);
  EXPECT_EQ(marks[0]->layer, L"VORN_SPECNODE_M-C");
  EXPECT_EQ(marks[0]->coords, (std::vector<double>{0, 4000, 0, 6000, 4000, 0}));
}

}  // namespace

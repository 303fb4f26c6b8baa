// The members' information texts, the link summary and the toggles of the property panels.
#include "SpecViewFixture.h"

using namespace SpecialDefine;

namespace {

// A beam (250 × 600) on (0, 0)-(6000, 0) with a column (500 × 600) at each end, a brace and a wall.
specdeftest::PlanBuilder TextsFloor() {
  specdeftest::PlanBuilder plan;
  plan.document["columnSections"] = {{{"id", 1}, {"type", 1}, {"material", 6}, {"b", 500}, {"h", 600}}};
  plan.document["braceSections"] = {{{"id", 1}, {"type", 3}, {"material", 5}, {"b", 219}, {"h", 0}}};
  const int a = plan.Joint(0, 0), b = plan.Joint(6000, 0), c = plan.Joint(0, 4000);
  plan.Beam(plan.Grid(a, b));
  plan.Column(a);
  plan.Floor(1)["braces"].push_back({{"id", 199999}, {"sect", 1}, {"i", a}, {"j", c}, {"hi", 1}, {"hj", 0}});
  plan.Wall(plan.Grid(a, c));
  return plan;
}

hoxXDataDict Hovered(int kind, int hostId) {
  hoxXDataDict data;
  data.SetXDataset(kQotarSet, hoxXDataArray{kind, hostId});
  return data;
}

std::wstring Tip(int kind, int hostId) {
  CString text;
  MemberInfoText(Hovered(kind, hostId), text);
  return text.str();
}

class SpecViewTexts : public SpecViewTest {
 protected:
  void SetUp() override {
    plan = TextsFloor();
    Open(plan.document);
  }
  specdeftest::PlanBuilder plan;
};

TEST_F(SpecViewTexts, ABeamsTooltipNamesItsSectionAndEveryDefinitionWithItsMark) {
  SBeam beam;
  beam.redistributionFactor = -1.0f;
  beam.couplingBeam = 1;
  beam.couplingSlits = 2;
  beam.couplingRebarForm = 1;
  beam.stiffnessFactor = -0.7f;
  beam.torsionReduction = 0.4f;
  beam.seismicGrade = -70103;
  beam.detailingSeismicGrade = 70102;
  beam.concreteGrade = 30;
  beam.civilDefence = -1;
  beam.spaceStructureKind = 2;
  beam.trussMemberRole = 1;
  PutSBeam(plan.Id("beams", 1), beam);
  EXPECT_EQ(Tip(12, plan.Id("beams", 1)),
            L"梁:矩形:250x600\n"
            L"调幅梁(默认)\n"
            L"调幅系数:1.00(默认)\n"
            L"连梁(2缝) 交叉配筋(交互指定)\n"
            L"刚度系数:0.70(默认)\n"
            L"扭矩折减系数:0.40(交互指定)\n"
            L"抗震等级:二级(默认)\n"
            L"抗震构造措施等级:一级(交互指定)\n"
            L"C30\n"
            L"人防构件\n"
            L"双层网壳-弦杆\n"
            L"(双击构件可进行修改)\n");
}

TEST_F(SpecViewTexts, AColumnShowsShearFactorsThatDifferFromOneAndABraceItsChordRole) {
  SColumn column;
  column.cornerColumn = 1;
  column.shearFactorX = -1.0005f;
  column.shearFactorY = -1.2f;
  column.seismicGrade = 70101;
  column.concreteGrade = -40;
  column.steelGrade = 80202;
  column.innerConcreteGrade = 50;
  PutSColumn(plan.Id("columns", 1), column);
  // A grade line without a grade is its mark alone.
  EXPECT_EQ(Tip(11, plan.Id("columns", 1)),
            L"柱:矩形:500x600\n"
            L"角柱\n"
            L"Y向剪力系数:-1.20\n"
            L"抗震等级:特一级(交互指定)\n"
            L"(默认)\n"
            L"C40/Q345/C50\n"
            L"(双击构件可进行修改)\n");

  SBrace brace;
  brace.spaceStructureKind = 2;
  brace.trussMemberRole = 1;
  brace.forceMode = 2;
  PutSBrace(199999, brace);
  EXPECT_EQ(Tip(13, 199999),
            L"斜杆:圆型:219\n"
            L"(默认)\n"
            L"(默认)\n"
            L"\n"
            L"双层网壳-上弦杆\n"
            L"单压杆\n"
            L"(双击构件可进行修改)\n");
}

TEST_F(SpecViewTexts, AWallsTooltipShowsItsKindItsLoadAndItsRatios) {
  SWall wall;
  wall.wallKind = 1;
  wall.verticalRebarRatio = -0.25f;
  wall.openingBeamStiffness = -0.7f;
  PutSWall(plan.Id("walls", 1), wall);
  EXPECT_EQ(Tip(1, plan.Id("walls", 1)),
            L"墙:\n"
            L"厚度:200mm\n"
            L"地下室外墙(交互指定)\n"
            L"连梁刚度折减系数:0.70(默认)\n"
            L"竖向分布筋配筋率:0.25%(默认)\n"
            L"(默认)\n"
            L"(默认)\n"
            L"\n"
            L"(双击构件可进行修改)\n");
  SWall exposed;
  exposed.wallKind = -2;
  exposed.exposedWallLoad = 1000110.0f;
  CString text;
  exposed.InfoText(text);
  EXPECT_EQ(text.Left(text.Find(L"\n") + 1), CString(L"临空墙,荷载110kN/m2\n"));
}

TEST_F(SpecViewTexts, NodesSlabsAndUntaggedEntitiesHaveNoTooltip) {
  EXPECT_EQ(Tip(-1, plan.Id("joints", 1)), L"");
  EXPECT_EQ(Tip(65, 1), L"");
  CString text = L"old";
  MemberInfoText(hoxXDataDict(), text);
  EXPECT_EQ(text, L"");
}

TEST_F(SpecViewTexts, PerformanceLevelsShowBothLevelsAndWhetherTheEngineerChoseThem) {
  specdeftest::SetParameters({{1607, 1}, {1601, 160101}, {1603, 160301}});
  CString text;
  EXPECT_EQ(PerfLevelText(203, text), 1);
  EXPECT_EQ(text, L"弹性/不屈服");
  EXPECT_EQ(PerfLevelText(201, text), 0);
  EXPECT_EQ(text, L"弹性/不屈服");
}

TEST_F(SpecViewTexts, ALinkSummaryHasItsTitleAndALinePerDegreeOfFreedomUnlessDetailsAreOff) {
  SNLProp damper;
  damper.linkType = 2;
  damper.dofActive[0] = 1;
  damper.dofNonlinear[0] = 1;
  damper.ke[0] = 1000;
  damper.ce[0] = 20;
  damper.k[0] = 5000;
  damper.p2[0] = 300;
  damper.p3[0] = 0.3f;
  damper.dofActive[2] = 1;
  damper.dofFixed[2] = 1;
  CString text;
  EXPECT_EQ(NLPropSummaryText(damper, text), 1);
  EXPECT_EQ(text, L"阻尼器\\PU1 KE:1000 CE:20 K:5000 C:300 exp:0.3\\PU3 固接\\P");
  ShowLinkDetails = 0;
  NLPropSummaryText(damper, text);
  EXPECT_EQ(text, L"阻尼器\\P");
  ShowLinkDetails = 1;
  SNLProp linear;
  linear.linkType = 1;
  linear.dofActive[0] = 1;
  NLPropSummaryText(linear, text);
  EXPECT_EQ(text, L"线性\\P\\PU1 固接\\P");
  SNLProp gap;
  gap.linkType = 7;
  gap.dofActive[1] = 1;
  gap.dofNonlinear[1] = 1;
  gap.p2[1] = 12.5f;
  NLPropSummaryText(gap, text);
  EXPECT_EQ(text, L"间隙\\PU2 KE:0 CE:0 K:0 Open:12.5\\P");
}

TEST_F(SpecViewTexts, TheWallToggleSetsTheExteriorRatioAndTheBeamToggleTheCouplingDefaults) {
  SWall wall;
  wall.verticalRebarRatio = -0.25f;
  wall.ToggleTypeBits();
  EXPECT_EQ(wall.wallKind, 1);
  EXPECT_FLOAT_EQ(wall.verticalRebarRatio, -0.3f);
  SWall richer;
  richer.verticalRebarRatio = -0.4f;
  richer.ToggleTypeBits();
  EXPECT_FLOAT_EQ(richer.verticalRebarRatio, -0.4f);
  specdeftest::SetFloatParameters({{819, 0.2f}, {610, 0.6f}});
  wall.ToggleTypeBits();  // back to no special kind: the ratio of the floor's walls
  EXPECT_EQ(wall.wallKind, 3);
  EXPECT_FLOAT_EQ(wall.verticalRebarRatio, -0.2f);

  SBeam beam;
  beam.ToggleLinkBeam();
  EXPECT_EQ(beam.couplingBeam, 1);
  EXPECT_EQ(beam.transferBeam, 3);
  EXPECT_FLOAT_EQ(beam.stiffnessFactor, -0.6f);
  EXPECT_EQ(beam.performanceType, -3);
  beam.couplingRebarForm = 2;
  beam.ToggleLinkBeam();
  EXPECT_EQ(beam.couplingBeam, 2);
  EXPECT_EQ(beam.couplingRebarForm, 0);
  EXPECT_FLOAT_EQ(beam.stiffnessFactor, -1.0f);
}

TEST_F(SpecViewTexts, EveryRoomSlabTakesTheKindAndMidSlabsAreLeftAlone) {
  specdeftest::PlanBuilder rooms;
  const int a = rooms.Joint(0, 0), b = rooms.Joint(1000, 0), c = rooms.Joint(1000, 1000);
  rooms.Room({rooms.Grid(a, b), rooms.Grid(b, c)}, {{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}});
  rooms.Room({1, 2}, {{0, 0, 0}, {1000, 1000, 0}, {0, 1000, 0}});
  rooms.MidSlab({{5000, 0, 3300}, {6000, 0, 3300}, {6000, 1000, 3300}});
  Open(rooms.document);
  SetRoomSlabKinds(3);
  for (int room = 1; room <= 2; ++room) {
    SSlab slab;
    ASSERT_EQ(GetSSlab(rooms.Id("rooms", room), slab), 1);
    EXPECT_EQ(slab.slabKindCode, 3);
  }
  SSlab mid;
  EXPECT_EQ(GetSSlab(rooms.Id("midSlabs", 1), mid), 0);
}

}  // namespace

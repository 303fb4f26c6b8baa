// The definition view's layers, draw mode, legend, full redraw and the definition layer of each
// member entity.
#include "SpecViewFixture.h"

#include "core/HostRecord.h"
#include "host/CommandFunc.h"

#include <dlfcn.h>

#include <algorithm>

using namespace SpecialDefine;

namespace {

// One floor: a beam from (0, 0) to (6000, 0), a column at each end, a wall from (0, 0) to
// (0, 4000) and a room.
specdeftest::PlanBuilder LayersFloor() {
  specdeftest::PlanBuilder plan;
  plan.document["columnSections"] = {{{"id", 1}, {"type", 1}, {"material", 6}, {"b", 400}, {"h", 400}}};
  const int a = plan.Joint(0, 0), b = plan.Joint(6000, 0), c = plan.Joint(0, 4000), d = plan.Joint(6000, 4000);
  plan.Beam(plan.Grid(a, b));
  plan.Column(a);
  plan.Column(b);
  plan.Wall(plan.Grid(a, c));
  plan.Room({1, 2}, {{0, 0, 0}, {6000, 0, 0}, {6000, 4000, 0}, {0, 4000, 0}});
  plan.document["braceSections"] = {{{"id", 1}, {"type", 1}, {"material", 5}, {"b", 200}, {"h", 200}}};
  plan.Floor(1)["braces"].push_back({{"id", 199999}, {"sect", 1}, {"i", c}, {"j", d}, {"hi", 1}, {"hj", 0}});
  return plan;
}

std::wstring LayerOf(int kind, int hostId, const hoxXDataArray* qotar = nullptr) {
  hoxLayer layer;
  SpecLayerOfRecord(kind, hostId, layer, qotar);
  return layer.GetName();
}

const DrawingEntity* TextOf(const std::wstring& text) {
  for (const auto& [id, e] : CurrentDrawing().entities())
    if (e.text == text) return &e;
  return nullptr;
}

class SpecViewLayers : public SpecViewTest {
 protected:
  void SetUp() override {
    plan = LayersFloor();
    Open(plan.document);
  }
  specdeftest::PlanBuilder plan;
};

TEST_F(SpecViewLayers, TheSwitchActsOnlyInTheModesThatShareItAndOnTheDesignRibbons) {
  CPModuleInterface::SetMode(kModeTower);
  int mode = 7;
  SwitchDrawMode(3, &mode);
  EXPECT_EQ(mode, 7);
  EXPECT_EQ(SpecDrawMode, 2);
  EXPECT_TRUE(kvqhost::RecordedCalls().empty());
  kvqhost::SetCurrentRibbonID(L"IDDSN_DSP_QTCON");
  SwitchDrawMode(2, &mode);
  EXPECT_EQ(mode, 2);
  kvqhost::SetCurrentRibbonID(L"");
  CPModuleInterface::SetMode(kModeLiveLoad);
  mode = 7;
  SwitchDrawMode(2, &mode);
  EXPECT_EQ(mode, 2);
}

TEST_F(SpecViewLayers, ATogglesRedrawsThroughTheHookAndZoomsOrTurnsTheView) {
  int redraws = 0;
  CPModuleInterface::SetRedrawFunc([&] { ++redraws; });
  int mode = 0;
  SwitchDrawMode(3, &mode);
  EXPECT_EQ(mode, 3);
  SwitchDrawMode(3, &mode);
  EXPECT_EQ(mode, 2);
  SetDrawMode(5);  // any mode but plan toggles to plan
  SwitchDrawMode(3, &mode);
  EXPECT_EQ(mode, 2);
  EXPECT_EQ(redraws, 3);
  std::vector<std::wstring> views;
  for (const std::wstring& call : kvqhost::RecordedCalls())
    if (call.starts_with(L"RunCommand")) views.push_back(call);
  EXPECT_EQ(views, (std::vector<std::wstring>{L"RunCommand trfview", L"RunCommand zoomall", L"RunCommand zoomall"}));
}

TEST_F(SpecViewLayers, MissingLayersAreMadeInTheirColoursAndAnExistingOneKeepsItsOwn) {
  hoxLayer mine;
  mine.SetName(L"VORN_SPECINFO");
  mine.SetColor(hoxColor(1, 2, 3));
  GraphicFunc::SetLayer(mine, 1);
  CreateSpecLayers();
  hoxLayer found;
  ASSERT_EQ(GraphicFunc::GetLayerByName(L"VORN_SPECINFO", found), 0);
  EXPECT_EQ(CurrentDrawing().FindLayer(L"VORN_SPECINFO")->colour, hoxColor(1, 2, 3));
  EXPECT_EQ(CurrentDrawing().FindLayer(L"VORN_SPECWA_SHORT")->colour, hoxColor(255, 150, 150));
  EXPECT_EQ(CurrentDrawing().FindLayer(L"VORN_SPECBE_LIAN")->colour, hoxColor::ColorCFG[14]);
  EXPECT_EQ(CurrentDrawing().FindLayer(L"VORN_SPEC_SOLID")->colour, hoxColor(255, 128, 0));
  const auto& layers = CurrentDrawing().layers();
  EXPECT_EQ(
      std::count_if(layers.begin(), layers.end(), [](const auto& l) { return l.first.starts_with(L"VORN_SPEC"); }), 33);
}

TEST_F(SpecViewLayers, EachMemberKindFindsItsDefinitionLayerByAbsoluteValues) {
  const int beam = plan.Id("beams", 1), column = plan.Id("columns", 1), wall = plan.Id("walls", 1);
  const int joint = plan.Id("joints", 2);
  SBeam both;
  both.couplingBeam = 1;
  both.transferBeam = 1;
  PutSBeam(beam, both);
  EXPECT_EQ(LayerOf(12, beam), L"VORN_SPECBE_LIAN");
  SBeam defaulted;
  defaulted.couplingBeam = -1;  // a default counts as well
  PutSBeam(beam, defaulted);
  EXPECT_EQ(LayerOf(12, beam), L"VORN_SPECBE_LIAN");
  SBeam other;
  other.couplingBeam = 2;
  other.transferBeam = -2;
  PutSBeam(beam, other);
  EXPECT_EQ(LayerOf(12, beam), L"VORN_SPECBE_NWAZH");
  other.transferBeam = 3;
  other.noRedistribution = 1;
  PutSBeam(beam, other);
  EXPECT_EQ(LayerOf(12, beam), L"VORN_SPEC_DEFAULT");
  other.solidElement = 1;
  PutSBeam(beam, other);
  SpecSolidDisplay = 1;
  EXPECT_EQ(LayerOf(12, beam), L"VORN_SPEC_SOLID");
  SpecSolidDisplay = 0;

  SColumn corner;
  corner.cornerColumn = -1;
  corner.transferColumn = 1;
  PutSColumn(column, corner);
  EXPECT_EQ(LayerOf(11, column), L"VORN_SPECCL_JIAO");

  SNode slave;
  slave.constraintPartner = plan.Id("joints", 1);
  PutSNode(joint, slave);
  EXPECT_EQ(LayerOf(-1, joint), L"VORN_SPECNODE_CHILD");
  slave.constraintPartner = -plan.Id("joints", 1);
  PutSNode(joint, slave);
  EXPECT_EQ(LayerOf(-1, joint), L"VORN_SPECNODE_MAIN");
  EXPECT_EQ(LayerOf(65, plan.Id("rooms", 1)), L"VORN_SPEC_DEFAULT");
  EXPECT_EQ(LayerOf(1, wall), L"VORN_SPEC_DEFAULT");
}

TEST_F(SpecViewLayers, AWallPartGoesToTheShortOrDualLayerByItsOwnFlagAndA3DWallNever) {
  const int wall = plan.Id("walls", 1);
  const hoxXDataArray whole{1, wall, 0}, first{1, wall, 1}, second{1, wall, 2}, spatial{1, wall};
  SWall record;
  record.wallKind = 1;
  record.shortPierLeft = -1;
  record.shortPierRight = 0;
  PutSWall(wall, record);
  EXPECT_EQ(LayerOf(1, wall, &whole), L"VORN_SPECWA_SHORT");
  EXPECT_EQ(LayerOf(1, wall, &first), L"VORN_SPECWA_SHORT");
  EXPECT_EQ(LayerOf(1, wall, &second), L"VORN_SPECWA_OUT");
  EXPECT_EQ(LayerOf(1, wall, &spatial), L"VORN_SPECWA_OUT");
  EXPECT_EQ(LayerOf(1, wall), L"VORN_SPECWA_OUT");
  // The dual-limb flags are the record's own fields; the axial stiffness reduction that follows
  // them is no flag.
  record.dualLimbLeft = 0;
  record.dualLimbRight = 1;
  record.axialStiffnessReduction = 1.0f;
  PutSWall(wall, record);
  EXPECT_EQ(LayerOf(1, wall, &first), L"VORN_SPECWA_SHORT");
  EXPECT_EQ(LayerOf(1, wall, &second), L"VORN_SPECWA_DUAL");
  EXPECT_EQ(LayerOf(1, wall, &spatial), L"VORN_SPECWA_OUT");
}

TEST_F(SpecViewLayers, MemberEntitiesMoveToTheirDefinitionLayerAndBackToTheLayerTheyWereDrawnOn) {
  const int beam = plan.Id("beams", 1), room = plan.Id("rooms", 1), joint = plan.Id("joints", 1);
  SBeam coupling;
  coupling.couplingBeam = 1;
  PutSBeam(beam, coupling);
  RedrawSpecView();
  auto entityOf = [](int kind, int id) -> const DrawingEntity* {
    for (const auto& [key, e] : CurrentDrawing().entities())
      if (const hoxXDataArray* q = e.xdata.GetXDataset(kQotarSet); q && q->at(0).I32() == kind && q->at(1).I32() == id)
        return &e;
    return nullptr;
  };
  ASSERT_TRUE(entityOf(12, beam));
  EXPECT_EQ(entityOf(12, beam)->layer, L"VORN_SPECBE_LIAN");
  const hoxXDataArray* drawnOn = entityOf(12, beam)->xdata.GetXDataset(L"VORN_SPEC_DEFLAY");
  ASSERT_TRUE(drawnOn);
  EXPECT_EQ(drawnOn->at(0).I64(), GraphicFunc::GetLayerIDByName(L"PLAN_BEAM"));
  EXPECT_FALSE(entityOf(65, room)->xdata.GetXDataset(L"VORN_SPEC_DEFLAY")) << "slabs are not recorded";
  EXPECT_TRUE(entityOf(-1, joint)->xdata.GetXDataset(L"VORN_SPEC_DEFLAY"));

  coupling.couplingBeam = 2;
  coupling.noRedistribution = 1;
  PutSBeam(beam, coupling);
  // The host calls the module's export by its plain name.
  void* module = dlopen(KVQ_BINARY_DIR "/bin/libkvqVorn.so", RTLD_NOW);
  ASSERT_NE(module, nullptr) << dlerror();
  const auto reset = reinterpret_cast<void (*)()>(dlsym(module, "ResetSpecGJColor"));
  ASSERT_NE(reset, nullptr) << dlerror();
  reset();
  dlclose(module);
  EXPECT_EQ(entityOf(12, beam)->layer, L"PLAN_BEAM");
  EXPECT_TRUE(CPModuleInterface::HasRedrawFunc());
}

TEST_F(SpecViewLayers, TheLegendStandsBelowTheMembersAtItsFixedPlaces) {
  CreateSpecLayers();
  DrawSpecLegend();
  // Joints x 0 … 6000, lowest y 0: centre 3000, title 5000 below.
  const DrawingEntity* title = TextOf(L"特殊构件定义图例");
  ASSERT_TRUE(title);
  EXPECT_EQ(title->layer, L"VORN_SPEC_DEFAULT");
  EXPECT_EQ(title->coords, (std::vector<double>{3000, -5000, 0}));
  EXPECT_EQ(title->textStyle.height, 400);
  EXPECT_EQ(title->textStyle.alignment, 17);
  EXPECT_DOUBLE_EQ(title->textStyle.widthFactor, 0.7);
  const DrawingEntity* coupling = TextOf(L"连梁");  // column 0, row 1
  ASSERT_TRUE(coupling);
  EXPECT_EQ(coupling->layer, L"VORN_SPECBE_LIAN");
  EXPECT_EQ(coupling->coords, (std::vector<double>{-1400, -5635, 0}));
  EXPECT_EQ(coupling->textStyle.alignment, 48);
  const DrawingEntity* solidSlab = TextOf(L"实体元板");  // column 1, row 7
  ASSERT_TRUE(solidSlab);
  EXPECT_EQ(solidSlab->coords, (std::vector<double>{2400, -7645, 0}));
  const DrawingEntity* sliding = TextOf(L"杆端滑动");  // column 2, row 5
  ASSERT_TRUE(sliding);
  EXPECT_EQ(sliding->layer, L"VORN_SPECBE_WAZH");
  EXPECT_EQ(sliding->coords, (std::vector<double>{5200, -6975, 0}));

  const DrawingEntity* rigid = TextOf(L"刚性板");
  ASSERT_TRUE(rigid);
  EXPECT_EQ(rigid->layer, L"VORN_SPEC_DEFAULT");
  EXPECT_EQ(rigid->colour, hoxColor::ColorCFG[15]);
  const DrawingEntity* membrane = TextOf(L"弹性膜");
  EXPECT_EQ(membrane->colour, hoxColor::ColorCFG[14]);
  EXPECT_EQ(solidSlab->layer, L"VORN_SPECSB_S");
  EXPECT_FALSE(solidSlab->colour);
  // The slab samples: a circle of 140 with "板号" in the rigid-slab row, "板厚" in the others.
  const DrawingEntity* number = TextOf(L"板号");
  ASSERT_TRUE(number);
  EXPECT_EQ(number->coords, (std::vector<double>{2400 + 1650, rigid->coords[1] - 150, 0}));
  int thicknessTexts = 0;
  for (const auto& [id, e] : CurrentDrawing().entities()) thicknessTexts += e.text == L"板厚";
  EXPECT_EQ(thicknessTexts, 4);
  const std::vector<const DrawingEntity*> bars = OnLayer(L"VORN_SPECBE_TF");
  ASSERT_EQ(bars.size(), 2u);
  EXPECT_EQ(bars[1]->type, L"hatch");
  EXPECT_EQ(bars[1]->hatch.flags, 257);
  EXPECT_EQ(bars[1]->coords, (std::vector<double>{-1400 + 2250, -5300 - 160, 0, -1400 + 2950, -5460, 0, -1400 + 2950,
                                                  -5300 - 140, 0, -1400 + 2250, -5440, 0}));
}

TEST_F(SpecViewLayers, AFloorWhoseMembersUseNoJointGetsNoLegend) {
  specdeftest::PlanBuilder bare;
  bare.Joint(0, 0);
  Open(bare.document);
  DrawSpecLegend();
  EXPECT_TRUE(CurrentDrawing().entities().empty());
}

TEST_F(SpecViewLayers, ARedrawWithoutAFloorOnlySetsTheRenderMode) {
  GraphicFunc::AddPoint3d(1, 2, 3);
  CPModuleInterface::SetCurFloorFunc([] { return 0; });
  SetDrawMode(3);
  RedrawSpecView();
  EXPECT_EQ(CurrentDrawing().display.renderMode, 2);
  EXPECT_EQ(CurrentDrawing().entities().size(), 1u);
  EXPECT_FALSE(CPModuleInterface::HasRedrawFunc());
}

TEST_F(SpecViewLayers, ClearingRemovesLabelsAndMarksAndKeepsMembersAndTheLegend) {
  const int beam = plan.Id("beams", 1);
  SBeam hinged;
  hinged.leftEndRestraint = 1;
  hinged.noRedistribution = 1;
  PutSBeam(beam, hinged);
  SpecKindRedraw = [&] {
    SBeam record;
    GetSBeam(beam, record);
    DrawBeamDefs(&SBeam::NoRedistributionText, record, 1);
  };
  RedrawSpecView();
  ASSERT_FALSE(Labels(beam).empty());
  ASSERT_EQ(OnLayer(L"VORN_SPEC_HINGE").size(), 1u);
  const size_t legend = OnLayer(L"VORN_SPEC_DEFAULT").size();
  ClearSpecLayers();
  EXPECT_TRUE(OnLayer(L"VORN_SPECINFO").empty());
  EXPECT_TRUE(OnLayer(L"VORN_SPECINFODEF").empty());
  EXPECT_TRUE(GetSpecText()->labelEntities.empty());
  // Giving the members their colours again draws their end marks again.
  EXPECT_EQ(OnLayer(L"VORN_SPEC_HINGE").size(), 1u);
  EXPECT_EQ(GetSpecText()->markEntities.count(beam), 1u);
  EXPECT_EQ(OnLayer(L"VORN_SPEC_DEFAULT").size(), legend);
  EXPECT_EQ(OnLayer(L"PLAN_BEAM").size(), 1u) << "the beam is back on the layer it was drawn on";
}

TEST_F(SpecViewLayers, PickingNodesOrBracesLocksEveryOtherLayer) {
  RedrawSpecView();
  RestrictPickLayers(94);
  std::vector<std::wstring> open;
  for (const auto& [name, layer] : CurrentDrawing().layers())
    if (!layer.pickLocked) open.push_back(name);
  EXPECT_EQ(open, (std::vector<std::wstring>{L"PLAN_JOINT", L"VORN_SPECNODE_CHILD", L"VORN_SPECNODE_MAIN"}));
  RestrictPickLayers(40);
  open.clear();
  for (const auto& [name, layer] : CurrentDrawing().layers())
    if (!layer.pickLocked) open.push_back(name);
  EXPECT_EQ(open, (std::vector<std::wstring>{L"PLAN_BRACE", L"PLAN_BRACE_END"}));
}

}  // namespace

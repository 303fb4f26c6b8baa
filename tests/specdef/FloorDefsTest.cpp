// The floor-wide definition operations of the view: kind redraws of every member, deletion of one
// kind's definitions, slab kinds on one or all floors, the room pick of a window and the beam
// segments that go with a span.
#include "SpecViewFixture.h"
#include "core/HostScript.h"
#include "specdef/RuleInputs.h"

#include <set>

using namespace SpecialDefine;
using specdeftest::Stored;
using specdeftest::StoredScalar;

namespace {

// A rectangle of four joints and grid lines on a floor, with a room over it; the room's number.
int RoomOver(specdeftest::PlanBuilder& plan, double x0, double y0, double x1, double y1, int floor = 1) {
  const int a = plan.Joint(x0, y0, floor), b = plan.Joint(x1, y0, floor), c = plan.Joint(x1, y1, floor),
            d = plan.Joint(x0, y1, floor);
  const int ab = plan.Grid(a, b, floor), bc = plan.Grid(b, c, floor), cd = plan.Grid(c, d, floor),
            da = plan.Grid(d, a, floor);
  return plan.Room({ab, bc, cd, da}, {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}}, nlohmann::json::object(),
                   floor);
}

// A plan whose columns have a section.
specdeftest::PlanBuilder PlanWithColumns() {
  specdeftest::PlanBuilder plan;
  plan.document["columnSections"] = {{{"id", 1}, {"type", 1}, {"material", 6}, {"b", 400}, {"h", 400}}};
  return plan;
}

template <class Record>
SpecLabelOp<Record> Label(const wchar_t* text) {
  return [=](Record&, CString& out) {
    out = text;
    return 1;
  };
}

class FloorDefs : public SpecViewTest {};

TEST_F(FloorDefs, AKindRedrawReplacesTheLabelsOfEveryMemberAndAFloorWithoutTheKindOnlyClears) {
  specdeftest::PlanBuilder plan;
  const int a = plan.Joint(0, 0), b = plan.Joint(6000, 0), c = plan.Joint(6000, 4000);
  plan.Beam(plan.Grid(a, b));
  plan.Beam(plan.Grid(b, c));
  Open(plan.document);
  SEndRig endRig;
  endRig.endRigMode = 2;
  PutSEndRig(plan.Id("beams", 2), endRig);
  // The label shows the end stiffness the beam lends its record.
  const SpecLabelOp<SBeam> mode = [](SBeam& beam, CString& text) {
    text.Format(L"mode %d", beam.endRig ? beam.endRig->endRigMode : -1);
    return 1;
  };
  RedrawAllBeamDefs(mode);
  RedrawAllBeamDefs(mode);
  ASSERT_EQ(Labels(plan.Id("beams", 1)).size(), 1u) << "the first redraw's labels are gone";
  EXPECT_EQ(Labels(plan.Id("beams", 1))[0]->text, L"mode 0");
  ASSERT_EQ(Labels(plan.Id("beams", 2)).size(), 1u);
  EXPECT_EQ(Labels(plan.Id("beams", 2))[0]->text, L"mode 2");

  RedrawAllBraceDefs(Label<SBrace>(L"B"));
  EXPECT_TRUE(OnLayer(L"VORN_SPECINFO").empty());
  EXPECT_TRUE(GetSpecText()->labelEntities.empty());
}

TEST_F(FloorDefs, FixedLabelRedrawsDrawIntoTheBatchWithoutClearing) {
  specdeftest::PlanBuilder plan;
  plan.Beam(plan.Grid(plan.Joint(0, 0), plan.Joint(6000, 0)));
  Open(plan.document);
  SBeam beam;
  beam.verticalSeismic = 1;
  PutSBeam(plan.Id("beams", 1), beam);
  RedrawVertSeismicDefs();
  ASSERT_EQ(Labels(plan.Id("beams", 1)).size(), 1u);
  RedrawSteelPerfDefs(0);  // no such family: nothing drawn, nothing cleared
  RedrawSteelPerfDefs(5);
  EXPECT_EQ(Labels(plan.Id("beams", 1)).size(), 1u);
}

TEST_F(FloorDefs, DeletingAKindsDefinitionsTakesTheMembersGradesAndStiffnessAlongAndLeavesOtherKinds) {
  specdeftest::PlanBuilder plan = PlanWithColumns();
  const int a = plan.Joint(0, 0);
  plan.Beam(plan.Grid(a, plan.Joint(6000, 0)));
  plan.Column(a);
  Open(plan.document);
  const int beam = plan.Id("beams", 1), column = plan.Id("columns", 1);
  SBeam record;
  record.seismicGrade = 70102;
  record.barRig = std::make_shared<SBarRig>();
  PutSBeam(beam, record);
  PutSEndRig(beam, SEndRig{});
  PutSColumn(column, SColumn{});
  ASSERT_FALSE(Stored(beam, L"SpBarRig").empty());
  DeleteFloorCombBeamDefs();  // a beam's composite data only: the beam's own array stays
  EXPECT_FALSE(Stored(beam, L"SpBeam").empty());
  DeleteFloorBeamDefs();
  for (const wchar_t* name : {L"SpBeam", L"SpEndRig", L"SpBarRig"}) EXPECT_TRUE(Stored(beam, name).empty()) << name;
  EXPECT_FALSE(StoredScalar(beam, L"HNTDJ"));
  EXPECT_FALSE(StoredScalar(beam, L"GANGH"));
  EXPECT_FALSE(Stored(column, L"SpColm").empty());
}

TEST_F(FloorDefs, AllFloorsSkipTheUnusedFloorAndTheCurrentFloorIsCurrentAgain) {
  specdeftest::PlanBuilder plan(3);
  for (int floor = 1; floor <= 3; ++floor) RoomOver(plan, 0, 0, 6000, 4000, floor);
  plan.document["naturalFloors"][1]["std"] = 1;  // no natural floor uses standard floor 2
  Open(plan.document);
  Get()->ReadFlr(3);
  SetSlabKindAllFloors(3);
  EXPECT_EQ(kvq::specdef::CurrentStandardFloor(), 3);
  for (int floor : {1, 3}) {
    SSlab slab;
    ASSERT_EQ(GetSSlab(plan.Id("rooms", 1, floor), slab), 1) << "floor " << floor;
    EXPECT_EQ(slab.slabKindCode, 3) << "floor " << floor;
  }
  EXPECT_TRUE(Stored(plan.Id("rooms", 1, 2), L"SpSlab").empty());
  EXPECT_FALSE(Labels(plan.Id("rooms", 1, 3)).empty()) << "the current floor's slabs are drawn";

  SetSlabKindCurrentFloor(4);
  SSlab current, other;
  GetSSlab(plan.Id("rooms", 1, 3), current);
  GetSSlab(plan.Id("rooms", 1, 1), other);
  EXPECT_EQ(current.slabKindCode, 4);
  EXPECT_EQ(other.slabKindCode, 3);
}

TEST_F(FloorDefs, AClickPicksEveryRoomItLiesInAndAWindowOnlyTheRoomsItHoldsWhole) {
  specdeftest::PlanBuilder plan;
  RoomOver(plan, 0, 0, 6000, 4000);
  RoomOver(plan, 3000, 0, 9000, 4000);  // overlaps the first
  Open(plan.document);
  const int first = plan.Id("rooms", 1), second = plan.Id("rooms", 2);
  struct Case {
    double x1, y1, x2, y2;
    std::vector<int> rooms;
  };
  const Case cases[] = {
      {4000, 2000, 4005, 2008, {first, second}},  // a click in both
      {1000, 2000, 1000, 2000, {first}},
      {6030, 2000, 6030, 2000, {first, second}},  // near the first room's edge
      {-5, -5, 6005, 4005, {first}},              // the window holds the first room whole
      {0, 0, 5000, 4000, {}},                     // part of a room is not enough
  };
  for (const Case& c : cases) {
    std::vector<hoxXDataDict> picked;
    PickRoomsInWindow(c.x1, c.y1, c.x2, c.y2, picked);
    std::vector<int> rooms;
    for (const hoxXDataDict& data : picked) {
      const hoxXDataArray* qotar = data.GetXDataset(kQotarSet);
      ASSERT_NE(qotar, nullptr);
      EXPECT_EQ(qotar->at(0).I32(), 65);
      rooms.push_back(qotar->at(1).I32());
    }
    EXPECT_EQ(rooms, c.rooms) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
  }
}

TEST_F(FloorDefs, ASpanBringsTheNextSpanUpToItsFirstColumn) {
  // One frame line A-B-C-D with columns at A, C and D; a wall ending at B carries it there.
  specdeftest::PlanBuilder plan = PlanWithColumns();
  const int a = plan.Joint(0, 0), b = plan.Joint(3000, 0), c = plan.Joint(6000, 0), d = plan.Joint(9000, 0);
  const int gab = plan.Grid(a, b), gbc = plan.Grid(b, c), gcd = plan.Grid(c, d);
  const int ab = plan.Beam(gab), bc = plan.Beam(gbc), cd = plan.Beam(gcd);
  plan.Wall(plan.Grid(b, plan.Joint(3000, 4000)));
  plan.Floor(1)["axes"] = {{{"i", a}, {"j", d}}};
  for (int g : {gab, gbc, gcd}) plan.Floor(1)["grids"][static_cast<size_t>(g - 1)]["axis"] = 1;
  for (int joint : {a, c, d}) plan.Column(joint);
  Open(plan.document);
  wepModelFloor* floor = kvq::specdef::FloorModelOf(1);
  ASSERT_NE(floor, nullptr);
  const std::pair<int, std::set<int>> cases[] = {
      {ab, {plan.Id("beams", ab), plan.Id("beams", bc)}},  // the next span starts at the wall
      {bc, {plan.Id("beams", bc)}},                        // the next span starts at a column
      {cd, {plan.Id("beams", cd)}},                        // no next span
      {99, {}},                                            // no such segment
  };
  for (const auto& [segment, expected] : cases) {
    std::set<int> ids;
    CollectBeamSpanSegs(*floor, segment, ids);
    EXPECT_EQ(ids, expected) << "segment " << segment;
  }
}

TEST_F(FloorDefs, TheBracePickChangesEachPickedBraceOnceWithoutRedrawingIt) {
  specdeftest::PlanBuilder plan;
  plan.document["braceSections"] = {{{"id", 1}, {"type", 1}, {"material", 5}, {"b", 300}, {"h", 300}}};
  const int a = plan.Joint(0, 0), b = plan.Joint(6000, 0);
  plan.Floor(1)["braces"].push_back({{"id", 199991}, {"sect", 1}, {"i", a}, {"j", b}, {"hi", 1}, {"hj", 0}});
  plan.Beam(plan.Grid(a, b));
  Open(plan.document);
  RedrawSpecView();
  const hoxEntityId brace = DrawnMemberEntity(13, 199991), beam = DrawnMemberEntity(12, plan.Id("beams", 1));
  std::wstring error;
  ASSERT_TRUE(kvqhost::Script().Parse(
      L"pick " + std::to_wstring(brace) + L" " + std::to_wstring(brace) + L" " + std::to_wstring(beam) + L"\n", error));
  PickBracesWithSetter([](SBrace& record) { record.braceLayout = record.braceLayout == 1 ? 0 : 1; });
  SBrace record;
  GetSBrace(199991, record);
  EXPECT_EQ(record.braceLayout, 1) << "set once for the brace picked twice";
  EXPECT_TRUE(Labels(199991).empty());
  EXPECT_TRUE(Stored(plan.Id("beams", 1), L"SpBeam").empty());
}

}  // namespace

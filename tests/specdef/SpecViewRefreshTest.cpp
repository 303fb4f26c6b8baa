// One member's drawing replaced after its record changed, and the space-type pick that does so for
// each picked beam, brace or column with what the space-type panel says.
#include "SpecViewFixture.h"
#include "building/Parameters.h"
#include "core/HostRecord.h"
#include "core/HostScript.h"
#include "core/Utf8.h"
#include "mfc/MessageBox.h"
#include "services/SpaceTypePanel.h"

#include <algorithm>

using namespace SpecialDefine;

namespace {

// A beam (0, 0)-(6000, 0) on two columns, a brace beside it and a room over the beam.
specdeftest::PlanBuilder RefreshFloor() {
  specdeftest::PlanBuilder plan;
  plan.document["columnSections"] = {{{"id", 1}, {"type", 1}, {"material", 6}, {"b", 400}, {"h", 400}}};
  plan.document["braceSections"] = {{{"id", 1}, {"type", 1}, {"material", 5}, {"b", 300}, {"h", 300}}};
  const int a = plan.Joint(0, 0), b = plan.Joint(6000, 0), c = plan.Joint(0, 4000), d = plan.Joint(6000, 4000);
  plan.Beam(plan.Grid(a, b));
  plan.Grid(a, c);
  plan.Column(a);
  plan.Column(b);
  plan.Floor(1)["braces"].push_back({{"id", 199997}, {"sect", 1}, {"i", c}, {"j", d}, {"hi", 1}, {"hj", 0}});
  plan.Room({1, 2}, {{0, 0, 0}, {6000, 0, 0}, {6000, 4000, 0}, {0, 4000, 0}});
  return plan;
}

template <class Record>
SpecLabelOp<Record> Writes(const wchar_t* text, int result) {
  return [=](Record&, CString& out) {
    out = text;
    return result;
  };
}

class SpecViewRefresh : public SpecViewTest {
 protected:
  void SetUp() override {
    plan = RefreshFloor();
    Open(plan.document);
    CreateSpecLayers();
  }
  specdeftest::PlanBuilder plan;
};

TEST_F(SpecViewRefresh, ASecondRefreshDeletesExactlyWhatTheFirstDrew) {
  const int first = plan.Id("columns", 1), second = plan.Id("columns", 2);
  SColumn column;
  DrawColumnDefs(Writes<SColumn>(L"other", 1), column, 2);
  GetSpecText()->RefreshLabel(Writes<SColumn>(L"one", 0), column, first);
  const hoxEntityId drawnFirst = GetSpecText()->labelEntities.find(first)->second;
  GetSpecText()->RefreshLabel(Writes<SColumn>(L"two", 1), column, first);
  EXPECT_EQ(CurrentDrawing().Find(drawnFirst), nullptr);
  const auto labels = Labels(first);
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_EQ(labels[0]->text, L"two");
  EXPECT_EQ(labels[0]->layer, L"VORN_SPECINFO");
  ASSERT_EQ(Labels(second).size(), 1u) << "another member's label stays";
  EXPECT_EQ(Labels(second)[0]->text, L"other");
}

TEST_F(SpecViewRefresh, WithoutALabelOperationABeamLosesItsLabelAndASlabKeepsItsSymbol) {
  const int beam = plan.Id("beams", 1), room = plan.Id("rooms", 1);
  SBeam record;
  GetSpecText()->RefreshLabel(Writes<SBeam>(L"L", 1), record, beam);
  ASSERT_EQ(Labels(beam).size(), 1u);
  GetSpecText()->RefreshLabel(SpecLabelOp<SBeam>(), record, beam);
  EXPECT_TRUE(Labels(beam).empty());
  SSlab slab;
  slab.slabKindCode = -11;
  GetSpecText()->RefreshLabel(SpecLabelOp<SSlab>(), slab, room);
  const size_t symbol = Labels(room).size();
  EXPECT_GT(symbol, 0u);
  GetSpecText()->RefreshLabel(SpecLabelOp<SSlab>(), slab, room);
  EXPECT_EQ(Labels(room).size(), symbol);
}

TEST_F(SpecViewRefresh, TheMembersEntitiesFollowTheirNewRecord) {
  const int beam = plan.Id("beams", 1);
  RedrawSpecView();
  const hoxEntityId entity = DrawnMemberEntity(12, beam);
  ASSERT_NE(entity, 0);
  SBeam record;
  record.couplingBeam = 1;
  PutSBeam(beam, record);
  GetSpecText()->RefreshLabel(Writes<SBeam>(L"LL", 1), record, beam);
  EXPECT_EQ(CurrentDrawing().Find(entity)->layer, L"VORN_SPECBE_LIAN");
  record.couplingBeam = 2;
  record.noRedistribution = 1;
  PutSBeam(beam, record);
  GetSpecText()->RefreshLabel(Writes<SBeam>(L"", 0), record, beam);
  EXPECT_EQ(CurrentDrawing().Find(entity)->layer, L"PLAN_BEAM");
}

TEST_F(SpecViewRefresh, MarksAreReplacedAndLabelsLeftAlone) {
  const int beam = plan.Id("beams", 1);
  SBeam record;
  GetSpecText()->RefreshLabel(Writes<SBeam>(L"L", 1), record, beam);
  record.leftEndRestraint = 21;  // hinged, shown with its number
  GetSpecText()->RefreshMarks(record, beam);
  const size_t hinged = Marks(beam).size();
  EXPECT_GT(hinged, 0u);
  GetSpecText()->RefreshMarks(record, beam);
  EXPECT_EQ(Marks(beam).size(), hinged);
  record.leftEndRestraint = 3;  // fixed: no mark
  GetSpecText()->RefreshMarks(record, beam);
  EXPECT_TRUE(Marks(beam).empty());
  EXPECT_EQ(Labels(beam).size(), 1u);
}

class SpaceTypePick : public SpecViewRefresh {
 protected:
  void SetUp() override {
    SpecViewRefresh::SetUp();
    RedrawSpecView();
  }
  void Script(const std::wstring& text) {
    std::wstring error;
    ASSERT_TRUE(kvqhost::Script().Parse(text, error)) << kvq::WideToUtf8(error);
  }
  std::wstring Pick(int kind, int hostId) {
    return L"pick " + std::to_wstring(DrawnMemberEntity(kind, hostId)) + L"\n";
  }
};

TEST_F(SpaceTypePick, EachPickTakesWhatThePanelSaysAtThatPick) {
  const int beam = plan.Id("beams", 1);
  Script(L"panel 1181 结构类型=网架 杆件类型=下弦杆\n" + Pick(12, beam));
  SpaceTypeSet(12);
  SBeam record;
  GetSBeam(beam, record);
  EXPECT_EQ(record.spaceStructureKind, 1);
  EXPECT_EQ(record.trussMemberRole, 4);
  ASSERT_EQ(Labels(beam).size(), 1u);
  EXPECT_EQ(Labels(beam)[0]->text, L"网架-下弦杆");
  EXPECT_EQ(Labels(beam)[0]->layer, L"VORN_SPECINFO");

  // A braced frame hides the member row, which keeps its first member type.
  Script(L"panel 1181 \"结构类型\"=钢框架-偏心支撑\n" + Pick(12, beam));
  SpaceTypeSet(12);
  GetSBeam(beam, record);
  EXPECT_EQ(record.spaceStructureKind, 7);
  EXPECT_EQ(record.trussMemberRole, 1);
  EXPECT_FALSE(GetSpaceTypePanel()->m_dlg.memberRow().visible);
  // "Delete" clears both; the label goes with them.
  Script(L"panel 1181 select:1021=1\n" + Pick(12, beam));
  SpaceTypeSet(12);
  GetSBeam(beam, record);
  EXPECT_EQ(record.spaceStructureKind, 0);
  EXPECT_EQ(record.trussMemberRole, 0);
  EXPECT_TRUE(Labels(beam).empty());
}

TEST_F(SpaceTypePick, OnlyMembersOfTheKindAreSetAndThePanelClosesWhenThePickEnds) {
  const int beam = plan.Id("beams", 1), column = plan.Id("columns", 1), brace = plan.Id("braces", 1);
  Script(L"panel 1181 结构类型=单层网壳 杆件类型=壳体曲面外\npick " + std::to_wstring(DrawnMemberEntity(12, beam)) +
         L" " + std::to_wstring(DrawnMemberEntity(11, column)) + L"\n" + Pick(13, brace));
  SpaceTypeSet(11);
  SColumn picked;
  GetSColumn(column, picked);
  EXPECT_EQ(picked.spaceStructureKind, 3);
  EXPECT_EQ(picked.trussMemberRole, 2);
  SBeam untouched;
  GetSBeam(beam, untouched);
  EXPECT_EQ(untouched.spaceStructureKind, 0);
  const auto& calls = kvqhost::RecordedCalls();
  EXPECT_EQ(std::count(calls.begin(), calls.end(), L"QShowControlBar"), 1);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), L"QCloseWindow"), 1);
  SBrace refused;  // picked alone: nothing picked, and the pick goes on
  GetSBrace(brace, refused);
  EXPECT_EQ(refused.spaceStructureKind, 0);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), L"GetEntitiesC -1"), 1);
}

TEST_F(SpaceTypePick, AChoiceTheRowDoesNotOfferIsRefusedAndTheRowKeepsItsValue) {
  const int brace = plan.Id("braces", 1);
  Script(L"panel 1181 结构类型=立体桁架 杆件类型=面内\n" + Pick(13, brace));
  SpaceTypeSet(13);
  ASSERT_EQ(kvqhost::MessageBoxes().size(), 1u);
  EXPECT_NE(kvqhost::MessageBoxes()[0].text.find(L"面内"), std::wstring::npos);
  EXPECT_EQ(GetSpaceTypePanel()->m_dlg.MemberText(), L"上弦杆");
  SBrace record;
  GetSBrace(brace, record);
  EXPECT_EQ(record.spaceStructureKind, 4);
  EXPECT_EQ(record.trussMemberRole, 1);
  // The greenhouse is offered only when the project's structure type asks for it.
  EXPECT_EQ(GetSpaceTypePanel()->m_dlg.structureRow().options.size(), 8u);
}

TEST_F(SpaceTypePick, AGreenhouseProjectOffersGreenhouseMembers) {
  kvqSetPvel(101, 10120);
  const int column = plan.Id("columns", 2);
  Script(L"panel 1181 结构类型=温室结构 杆件类型=拱杆\n" + Pick(11, column));
  SpaceTypeSet(11);
  EXPECT_TRUE(kvqhost::MessageBoxes().empty());
  SColumn record;
  GetSColumn(column, record);
  EXPECT_EQ(record.spaceStructureKind, 9);
  EXPECT_EQ(record.trussMemberRole, 7);
  ASSERT_EQ(Labels(column).size(), 1u);
  EXPECT_EQ(Labels(column)[0]->text, L"温室结构-拱杆");
}

}  // namespace

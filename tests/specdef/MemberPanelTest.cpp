// The member panel shown by the single pick: a member's page, "应用" writing the changed rows and
// "撤销" putting the rows back; and the whole-model switches and the analysis-parameter dialog.
#include "SpecViewFixture.h"
#include "ThreeSegmentLine.h"
#include "building/ParameterDialogs.h"
#include "core/HostRecord.h"
#include "services/FrameTrace.h"
#include "host/HostApp.h"
#include "services/SpaceTypePanel.h"
#include "specdef/dialogs/SpecPanels.h"

using namespace SpecialDefine;

namespace memberpaneltest {

constexpr int kBeam = 12, kColumn = 11;

class MemberPanel : public SpecViewTest {
 protected:
  void SetUp() override {
    plan = specdeftest::ThreeSegmentLine();
    Open(plan.document);
    RedrawSpecView();
  }
  // Picks each member in turn (one pick a member), then ends the pick.
  void PickEach(void (*command)(), const std::vector<std::pair<int, int>>& members) {
    std::wstring script;
    for (const auto& [kind, id] : members) script += L"pick " + std::to_wstring(DrawnMemberEntity(kind, id)) + L"\n";
    Answer(script + L"pick end\n");
    command();
  }
  CDlgVornPropEx& Panel() { return GetProcExPanel()->m_dlg; }
  void Type(const wchar_t* row, const std::wstring& text) { ASSERT_TRUE(Panel().EditGridRow(row, &text)); }
  const CMFCPropertyGridProperty& Row(const wchar_t* name) {
    return Panel().grid().GetProperty(Panel().grid().FindProperty(name));
  }
  int Segment(int n) const { return plan.Id("beams", n); }
  specdeftest::PlanBuilder plan;
};

TEST_F(MemberPanel, ApplyWritesTheChangedRowAndTheCompositeBeamAsRead) {
  const int beam = Segment(1);
  SBeam stored;
  stored.concreteGrade = -30.0f;
  stored.steelGrade = 80202;
  PutSBeam(beam, stored);
  SCombBeam composite;
  composite.be = 1200;
  composite.stud1 = 19;
  PutSCombBeam(beam, composite);
  PickEach(OnCmdSPEC_PICKSINGLE, {{kBeam, beam}});
  EXPECT_EQ(Panel().kind(), kBeam);
  EXPECT_EQ(Panel().hostId(), beam);
  EXPECT_EQ(Panel().grid().GetPropertyCount(), 20);
  EXPECT_FALSE(Row(L"连梁配筋").allowEdit) << "a choice row takes only its options";
  EXPECT_TRUE(Row(L"混凝土等级").allowEdit) << "the concrete grade takes a typed grade too";
  EXPECT_FALSE(Panel().FindControl(CDlgVornPropEx::kResetButton)->enabled);

  int redraws = 0;
  SpecKindRedraw = [&redraws] { ++redraws; };
  Type(L"刚度系数", L"1.5");
  Panel().PressButton(CDlgVornPropEx::kApplyButton);
  EXPECT_EQ(redraws, 1);
  const std::vector<double> spBeam = specdeftest::Stored(beam, L"SpBeam");
  ASSERT_GT(spBeam.size(), 7u);
  EXPECT_EQ(spBeam[7], 1.5);
  SBeam written;
  GetSBeam(beam, written);
  EXPECT_EQ(written.concreteGrade, -30.0f) << "rows not changed are not written";
  SCombBeam compositeAfter;
  GetSCombBeam(beam, compositeAfter);
  EXPECT_EQ(compositeAfter, composite);
  EXPECT_TRUE(Row(L"刚度系数").IsModified()) << "the row stays marked";

  // "撤销" shows the values as first shown; the record keeps what was applied.
  Panel().PressButton(CDlgVornPropEx::kUndoButton);
  EXPECT_EQ(Row(L"刚度系数").value.fltVal, 1.0f);
  GetSBeam(beam, written);
  EXPECT_EQ(written.stiffnessFactor, 1.5f);
  SpecKindRedraw = nullptr;
}

TEST_F(MemberPanel, ApplyWithoutAChangeWritesAndRedrawsNothing) {
  const int beam = Segment(2);
  PickEach(OnCmdSPEC_PICKSINGLE, {{kBeam, beam}});
  EXPECT_EQ(Panel().grid().GetPropertyCount(), 18) << "a default record: no grade rows";
  int redraws = 0;
  SpecKindRedraw = [&redraws] { ++redraws; };
  Panel().PressButton(CDlgVornPropEx::kApplyButton);
  EXPECT_EQ(redraws, 0);
  EXPECT_TRUE(specdeftest::Stored(beam, L"SpBeam").empty());
  // A yes/no row applied twice gives the same record.
  Type(L"人防", L"是");
  Panel().PressButton(CDlgVornPropEx::kApplyButton);
  Panel().PressButton(CDlgVornPropEx::kApplyButton);
  EXPECT_EQ(redraws, 2);
  SBeam record;
  GetSBeam(beam, record);
  EXPECT_EQ(record.civilDefence, 1);
  SpecKindRedraw = nullptr;
}

TEST_F(MemberPanel, PickSingleShowsEachPickedMemberAndClosesThePanelAtTheEnd) {
  const int column = plan.Id("columns", 1);
  PickEach(OnCmdSPEC_PICKSINGLE, {{kBeam, Segment(1)}, {kColumn, column}});
  EXPECT_EQ(Panel().kind(), kColumn);
  EXPECT_EQ(Panel().hostId(), column);
  EXPECT_EQ(Panel().grid().GetProperty(0).name, L"角柱");
  const auto& calls = kvqhost::RecordedCalls();
  EXPECT_EQ(std::count(calls.begin(), calls.end(), L"QCloseWindow"), 1);

  Panel().ShowMember(65, 1);  // a room slab: no page
  EXPECT_EQ(Panel().grid().GetPropertyCount(), 0);
  Panel().PressButton(CDlgVornPropEx::kApplyButton);

  // Outside the definition view the command does nothing: the pick stays unanswered.
  CPModuleInterface::SetMode(L"");
  Answer(L"pick " + std::to_wstring(DrawnMemberEntity(kBeam, Segment(3))) + L"\n");
  OnCmdSPEC_PICKSINGLE();
  EXPECT_EQ(Panel().hostId(), 1);
}

// Each grid lies below its panel's top row of controls: the member panel's buttons (5 pixels under
// them), the space-type panel's radio buttons (8 pixels).
TEST_F(MemberPanel, GridsFollowThePanelSizeBelowTheirControls) {
  CDlgVornPropEx& member = GetProcExPanel()->m_dlg;
  member.Control(CDlgVornPropEx::kResetButton).rect = CRect(117, 2, 172, 23);
  member.MoveWindow(0, 0, 200, 300, TRUE);
  CRect grid;
  member.grid().GetWindowRect(&grid);
  EXPECT_EQ(grid, CRect(0, 26, 200, 300));

  CDlgSpaceType& space = GetSpaceTypePanel()->m_dlg;
  space.Control(CDlgSpaceType::kAssignRadio).rect = CRect(8, 5, 56, 20);
  space.MoveWindow(0, 0, 210, 150, TRUE);
  CRect spaceGrid;
  space.PropertyGrid()->GetWindowRect(&spaceGrid);
  EXPECT_EQ(spaceGrid, CRect(0, 23, 210, 150));
}

// The space-type panel starts at "assign" with the centrally braced frame and keeps what the
// engineer chose from one command to the next.
TEST_F(MemberPanel, TheSpaceTypePanelStartsWithTheBracedFrameAndKeepsItsChoices) {
  const CDlgSpaceType& space = GetSpaceTypePanel()->m_dlg;
  EXPECT_EQ(space.RadioChoice(), 0);
  EXPECT_EQ(space.StructureText(), L"钢框架-中心支撑");
  EXPECT_FALSE(space.memberRow().visible);
  Answer(L"panel 1181 结构类型=单层网壳 select:1021=1\npick end\n");
  SpaceTypeSet(kBeam);
  EXPECT_TRUE(space.memberRow().visible);
  EXPECT_EQ(space.memberRow().options, (std::vector<CString>{L"壳体曲面内", L"壳体曲面外"}));
  Answer(L"pick end\n");
  SpaceTypeSet(kColumn);
  EXPECT_EQ(space.StructureText(), L"单层网壳");
  EXPECT_EQ(space.MemberText(), L"壳体曲面内");
  EXPECT_EQ(space.RadioChoice(), 1);
}

class Switches : public MemberPanel {
 protected:
  std::vector<std::int32_t> SolidSettings() const {
    std::vector<std::int32_t> settings;
    for (int n = 1; n <= 3; ++n) {
      SBeam record;
      GetSBeam(Segment(n), record);
      settings.push_back(record.solidElement);
    }
    return settings;
  }
};

TEST_F(Switches, OneSegmentSwitchesItsWholeContinuousBeamToSolidElements) {
  PickEach(OnCmdSPECSOLID_ALL, {{kBeam, Segment(2)}});
  EXPECT_EQ(SolidSettings(), (std::vector<std::int32_t>{1, 1, 1}));
  EXPECT_EQ(SpecSolidDisplay, 0) << "the solid display ends with the command";
  for (int n = 1; n <= 3; ++n)
    EXPECT_EQ(CurrentDrawing().Find(DrawnMemberEntity(kBeam, Segment(n)))->layer, L"VORN_SPEC_SOLID") << n;
  // Two segments of one beam in one window: the beam switches once.
  Answer(L"pick " + std::to_wstring(DrawnMemberEntity(kBeam, Segment(1))) + L" " +
         std::to_wstring(DrawnMemberEntity(kBeam, Segment(3))) + L"\npick end\n");
  OnCmdSPECSOLID_ALL();
  EXPECT_EQ(SolidSettings(), (std::vector<std::int32_t>{0, 0, 0}));
  const int column = plan.Id("columns", 1);
  PickEach(OnCmdSPECSOLID_ALL, {{kColumn, column}});
  SColumn record;
  GetSColumn(column, record);
  EXPECT_EQ(record.solidElement, 1);
}

TEST_F(Switches, TheVerticalEarthquakeSwitchTurnsBackAndStaysOnItsMember) {
  const int column = plan.Id("columns", 2);
  PickEach(OnCmdSPECVSEIS_ALL, {{kColumn, column}, {kColumn, column}, {kBeam, Segment(2)}});
  SColumn record;
  GetSColumn(column, record);
  EXPECT_EQ(record.verticalSeismic, 0);
  std::vector<std::int32_t> beams;
  for (int n = 1; n <= 3; ++n) {
    SBeam beam;
    GetSBeam(Segment(n), beam);
    beams.push_back(beam.verticalSeismic);
  }
  EXPECT_EQ(beams, (std::vector<std::int32_t>{0, 1, 0}));
  SBeam stored;
  stored.verticalSeismic = -1;  // any value other than 0 turns to 0
  PutSBeam(Segment(1), stored);
  PickEach(OnCmdSPECVSEIS_ALL, {{kBeam, Segment(1)}});
  GetSBeam(Segment(1), stored);
  EXPECT_EQ(stored.verticalSeismic, 0);
}

class ParameterDialog : public MemberPanel {
 protected:
  void SetUp() override {
    MemberPanel::SetUp();
    kvq::services::ClearTrace();
  }
  static long Cleared() {
    const auto& traced = kvq::services::Traced();
    return std::count(traced.begin(), traced.end(), L"wepProjectInfo::ClearData");
  }
  static bool Shown(const wchar_t* call) {
    const auto& calls = kvqhost::RecordedCalls();
    return std::find(calls.begin(), calls.end(), call) != calls.end();
  }
};

TEST_F(ParameterDialog, EuropeanCodesShowOnlyTheirDialogAndKeepTheProjectData) {
  kvqhost::SetBuildingCodeType(2);
  kvqSetPvel(642, 1);
  Answer(L"dialog 30002 text:642=3 ok\n");
  OnCmdParadlg();
  EXPECT_TRUE(Shown(L"kvqShowParaDlgEur()"));
  EXPECT_FALSE(Shown(L"kvqShowParaDlg(0)"));
  EXPECT_EQ(kvqGetPvel(642)->Int(), 3);
  EXPECT_EQ(Cleared(), 0);
  kvqhost::SetBuildingCodeType(0);
}

TEST_F(ParameterDialog, AChangedParameter642ClearsTheProjectData) {
  kvqhost::SetBuildingCodeType(0);
  kvqSetPvel(642, 1);
  kvqSetPvel(501, 0.85f);
  Answer(L"dialog 30001 text:642=1 text:501=0.9 ok\n");
  OnCmdParadlg();
  EXPECT_TRUE(Shown(L"kvqShowParaDlg(0)"));
  EXPECT_FLOAT_EQ(kvqGetPvel(501)->Float(), 0.9f);
  EXPECT_EQ(Cleared(), 0) << "642 kept its value";
  Answer(L"dialog 30001 text:642=2 ok\n");
  OnCmdParadlg();
  EXPECT_EQ(kvqGetPvel(642)->Int(), 2);
  EXPECT_EQ(Cleared(), 1);
  Answer(L"dialog 30001 text:642=5 cancel\n");
  OnCmdParadlg();
  EXPECT_EQ(kvqGetPvel(642)->Int(), 2);
  EXPECT_EQ(Cleared(), 1);
  // A value that is no whole number is refused with a message; the dialog then ends with Cancel.
  Answer(L"dialog 30001 text:642=2.5 ok\n");
  OnCmdParadlg();
  EXPECT_EQ(kvqGetPvel(642)->Int(), 2);
  EXPECT_FALSE(kvqhost::MessageBoxes().empty());
}

}  // namespace memberpaneltest

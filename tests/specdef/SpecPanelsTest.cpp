// The definition view's panels as the commands read them: the end-stiffness panel's 25 values and
// its value boxes following their ticks, the performance-level panel following the analysis
// parameters, the steel width-thickness panel's row and kind boxes, the support displacement panel.
#include "SpecViewFixture.h"
#include "building/Parameters.h"
#include "core/HostScript.h"
#include "core/Utf8.h"
#include "specdef/dialogs/OptionDialogs.h"
#include "specdef/dialogs/SpecPanels.h"
#include "specdef/dialogs/SteelPlatePanel.h"
#include "specdef/dialogs/SupportDisplacementPanel.h"

#include <array>

namespace {

class SpecPanels : public SpecViewTest {
 protected:
  void SetUp() override { Open(specdeftest::PlanBuilder().document); }
};

TEST_F(SpecPanels, TheEndStiffnessPanelHoldsItsModeFlagsAndValuesInTheRecordsOrder) {
  CDlgEndRig& panel = GetEndRigPanel()->m_dlg;
  panel.Control(1021).selection = 1;  // relative stiffness
  panel.CheckDlgButton(1218, 1);      // R3 at end I
  panel.SetDlgItemText(1224, L"0.5");
  panel.CheckDlgButton(1048, 1);  // U1 at end J
  panel.SetDlgItemText(1225, L"2000");
  ASSERT_TRUE(panel.UpdateData(TRUE));
  SpecialDefine::SEndRig expected;
  expected.endRigMode = 1;
  expected.dofFlags[5] = 1;
  expected.dofValues[5] = 0.5f;
  expected.dofFlags[6] = 1;
  expected.dofValues[6] = 2000.0f;
  EXPECT_EQ(panel.Values(), expected);
}

TEST_F(SpecPanels, ThePerformanceLevelPanelOpensOnlyForThePerformanceDesignParameters) {
  CDlgPerLvl& panel = GetPerLvlPanel()->m_dlg;
  EXPECT_FALSE(panel.FindControl(1024)->enabled) << "parameter 1607 is not set";
  kvqSetPvel(1607, 1);
  kvqSetPvel(1601, 160101);
  kvqSetPvel(1603, 160302);
  kvqSetPvel(705, 70503);
  kvqSetPvel(1608, 1);  // no target: the choice stays
  panel.SyncWithParameters();
  EXPECT_TRUE(panel.FindControl(1024)->enabled);
  EXPECT_FALSE(panel.FindControl(1021)->enabled) << "the earthquake level follows the parameters";
  EXPECT_EQ(panel.level(), 1);
  EXPECT_EQ(panel.normalSection(), 1);
  EXPECT_EQ(panel.obliqueSection(), 0);
  kvqSetPvel(1601, 160102);
  panel.SyncWithParameters();
  EXPECT_FALSE(panel.FindControl(1027)->enabled);
  EXPECT_EQ(panel.normalSection(), 1) << "closed, the choices stay";
}

TEST_F(SpecPanels, OptionDialogsHoldTheirChoicesAfterOk) {
  std::wstring error;
  ASSERT_TRUE(kvqhost::Script().Parse(L"dialog 1180 check:1033=1 check:1034=0 select:1021=1 ok\n", error))
      << kvq::WideToUtf8(error);
  CDlgBeamHingeAuto hinges;
  ASSERT_EQ(hinges.DoModal(), IDOK);
  EXPECT_EQ(hinges.concreteBeams, 1);
  EXPECT_EQ(hinges.steelBeams, 0);
  EXPECT_EQ(hinges.scope, 1);
  CDlgAutoCombBeamOption composite;  // no answer: OK with the initial values
  ASSERT_EQ(composite.DoModal(), IDOK);
  EXPECT_EQ(composite.removeExisting, 0);
  EXPECT_EQ(composite.subBeamsOnly, 0);
  CDlgJZOption corners;
  ASSERT_EQ(corners.DoModal(), IDOK);
  EXPECT_EQ(corners.scope, 0);
}

TEST_F(SpecPanels, EndStiffnessValueBoxesFollowTheirTicksAndKeepWhatTheyHold) {
  ShowEndRigPanel();
  CDlgEndRig& panel = GetEndRigPanel()->m_dlg;
  for (int box = 1219; box <= 1230; ++box) EXPECT_FALSE(panel.FindControl(static_cast<UINT>(box))->enabled) << box;
  panel.CheckDlgButton(1215, 1);  // U3 at end I
  panel.NotifyControl(1215);
  panel.CheckDlgButton(1053, 1);  // R3 at end J
  panel.NotifyControl(1053);
  EXPECT_TRUE(panel.FindControl(1221)->enabled);
  EXPECT_TRUE(panel.FindControl(1230)->enabled);
  EXPECT_FALSE(panel.FindControl(1219)->enabled);
  panel.SetDlgItemText(1221, L"300");
  panel.CheckDlgButton(1215, 0);
  panel.NotifyControl(1215);
  EXPECT_FALSE(panel.FindControl(1221)->enabled);
  ASSERT_TRUE(panel.UpdateData(TRUE));
  EXPECT_EQ(panel.Values().dofFlags[2], 0);
  EXPECT_EQ(panel.Values().dofValues[2], 300.0f) << "the value stays and is copied with its flag 0";
}

// Parameters 1607, 1601, 1603, 705, 1608 -> the controls open, the three choices. The choices start
// from (0, 1, 1): a closed panel, and a parameter giving no target, leave them.
TEST_F(SpecPanels, PerformanceLevelChoicesFollowTheParameters) {
  struct Case {
    const char* what;
    int p1607, p1601, p1603, p705, p1608;
    bool open;
    int level, normal, oblique;
  };
  const Case cases[] = {
      {"open, moderate, not yielding", 1, 160101, 160301, 70502, 70502, true, 0, 0, 0},
      {"open, major, elastic", 1, 160101, 160302, 70503, 70503, true, 1, 1, 1},
      {"open, no targets", 1, 160101, 160301, 70501, 0, true, 0, 1, 1},
      {"1607 zero", 0, 160101, 160302, 70502, 70502, false, 0, 1, 1},
      {"1601 other", 1, 160102, 160302, 70502, 70502, false, 0, 1, 1},
  };
  CDlgPerLvl& panel = GetPerLvlPanel()->m_dlg;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    panel.Control(1021).selection = 0;
    panel.Control(1024).selection = 1;
    panel.Control(1027).selection = 1;
    ASSERT_TRUE(panel.UpdateData(TRUE));
    kvqSetPvel(1607, c.p1607);
    kvqSetPvel(1601, c.p1601);
    kvqSetPvel(1603, c.p1603);
    kvqSetPvel(705, c.p705);
    kvqSetPvel(1608, c.p1608);
    panel.SyncWithParameters();
    for (UINT id : {1024u, 1025u, 1027u, 1028u}) EXPECT_EQ(panel.FindControl(id)->enabled, c.open) << id;
    EXPECT_FALSE(panel.FindControl(1021)->enabled);
    EXPECT_FALSE(panel.FindControl(1022)->enabled);
    EXPECT_EQ(panel.level(), c.level);
    EXPECT_EQ(panel.normalSection(), c.normal);
    EXPECT_EQ(panel.obliqueSection(), c.oblique);
  }
}

TEST_F(SpecPanels, ThePerformanceLevelUpdateDoesNothingBeforeThePanelIsMade) {
  CDlgPerLvl unmade;
  kvqSetPvel(1607, 1);
  kvqSetPvel(1601, 160101);
  kvqSetPvel(1603, 160302);
  unmade.SyncWithParameters();
  EXPECT_EQ(unmade.level(), 0);
  EXPECT_EQ(unmade.FindControl(1024), nullptr);
}

TEST_F(SpecPanels, TheBraceBoxAddsTheBraceClassesToTheWidthThicknessRowKeepingItsValue) {
  kvqSetPvel(750, 75003);
  ShowSteelPBPanel();
  CDlgSteelPB& panel = GetSteelPBPanel()->m_dlg;
  panel.ShowProperty(CDlgSteelPB::kWidthThickness);
  const std::vector<CString> plain{L"S1", L"S2", L"S3", L"S4"};
  const std::vector<CString> withBraces{L"S1", L"S2", L"S3", L"S4", L"BS1", L"BS2", L"BS3"};
  ASSERT_EQ(panel.grid().GetPropertyCount(), 1);
  EXPECT_EQ(panel.grid().GetProperty(0).name, L"宽厚比等级");
  EXPECT_EQ(panel.FirstValue(), COleVariant(L"S3"));
  EXPECT_EQ(panel.grid().GetProperty(0).options, plain);

  panel.CheckDlgButton(CDlgSteelPB::kBraceBox, 1);
  panel.NotifyControl(CDlgSteelPB::kBraceBox);
  EXPECT_EQ(panel.grid().GetProperty(0).options, withBraces);
  EXPECT_EQ(panel.FirstValue(), COleVariant(L"S3"));
  const std::wstring bs2 = L"BS2", s5 = L"S5";
  EXPECT_TRUE(panel.EditGridRow(L"宽厚比等级", &bs2));
  EXPECT_TRUE(panel.EditGridRow(L"宽厚比等级", &s5));  // refused: no such class
  EXPECT_EQ(panel.FirstValue(), COleVariant(L"BS2"));
  EXPECT_EQ(kvqhost::MessageBoxes().size(), 1u);
  EXPECT_EQ(panel.braces(), 1);
  EXPECT_EQ(panel.columns(), 0);
  EXPECT_EQ(panel.beams(), 0);
}

// Kind -> the row the parameters give: a class outside 75001..75004 shows "S2", a grade outside
// 161101..161105 nothing, the factor its float; kind 0 hides the grid and keeps the boxes.
TEST_F(SpecPanels, TheSteelPanelShowsTheRowOfEachKindFromTheParameters) {
  struct Case {
    const char* what;
    int kind;
    int parameter;
    int code;
    bool gridShown;
    COleVariant value;  // empty: no row
  };
  const Case cases[] = {
      {"class 75001", 1, 750, 75001, true, COleVariant(L"S1")},
      {"class outside", 1, 750, 75005, true, COleVariant(L"S2")},
      {"grade 161104", 2, 1611, 161104, true, COleVariant(L"IV")},
      {"grade outside", 2, 1611, 0, true, COleVariant(L"")},
      {"no row", 0, 750, 75001, false, COleVariant()},
      {"unknown kind", 4, 750, 75001, true, COleVariant()},
  };
  CDlgSteelPB& panel = GetSteelPBPanel()->m_dlg;
  panel.CheckDlgButton(CDlgSteelPB::kColumnBox, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    kvqSetPvel(c.parameter, c.code);
    panel.ShowProperty(c.kind);
    EXPECT_EQ(panel.grid().IsWindowVisible() != FALSE, c.gridShown);
    EXPECT_EQ(panel.grid().GetPropertyCount(), c.value.vt == VT_EMPTY ? 0 : 1);
    EXPECT_EQ(panel.FirstValue(), c.value);
    EXPECT_EQ(panel.IsDlgButtonChecked(CDlgSteelPB::kColumnBox), 1u);
  }
  kvqSetPvel(1615, 0.85f);
  panel.ShowProperty(CDlgSteelPB::kBetaE);
  EXPECT_EQ(panel.FirstValue(), COleVariant(0.85f));
  const std::wstring typed = L"1.2";
  EXPECT_TRUE(panel.EditGridRow(L"非耗能构件内力调整系数βe", &typed));
  EXPECT_EQ(panel.FirstValue(), COleVariant(1.2f));
}

TEST_F(SpecPanels, SupportDisplacementsOfUntickedComponentsAreUnset) {
  ShowSupDspPanel();
  CDlgSupDsp& panel = GetSupDspPanel()->m_dlg;
  std::array<float, 6> out{};
  ASSERT_TRUE(panel.GetDisplacements(out.data()));
  EXPECT_EQ(out, (std::array<float, 6>{-9999, -9999, -9999, -9999, -9999, -9999}));
  for (int box = 1046; box <= 1051; ++box) EXPECT_FALSE(panel.FindControl(static_cast<UINT>(box))->enabled) << box;

  panel.CheckDlgButton(1037, 1);  // UZ
  panel.NotifyControl(1037);
  panel.SetDlgItemText(1048, L"-0.01");
  panel.CheckDlgButton(1041, 1);  // RZ: a prescribed zero
  panel.NotifyControl(1041);
  panel.SetDlgItemText(1045 + 1, L"0.5");  // UX typed while unticked: kept, not handed over
  ASSERT_TRUE(panel.GetDisplacements(out.data()));
  EXPECT_EQ(out, (std::array<float, 6>{-9999, -9999, -0.01f, -9999, -9999, 0}));
  EXPECT_TRUE(panel.FindControl(1048)->enabled);
  EXPECT_FALSE(panel.FindControl(1046)->enabled);

  panel.PressButton(CDlgSupDsp::kTickAll);
  for (int box = 1046; box <= 1051; ++box) EXPECT_TRUE(panel.FindControl(static_cast<UINT>(box))->enabled) << box;
  ASSERT_TRUE(panel.GetDisplacements(out.data()));
  EXPECT_EQ(out, (std::array<float, 6>{0.5f, 0, -0.01f, 0, 0, 0}));
  panel.PressButton(CDlgSupDsp::kClearAll);
  ASSERT_TRUE(panel.GetDisplacements(out.data()));
  EXPECT_EQ(out, (std::array<float, 6>{-9999, -9999, -9999, -9999, -9999, -9999}));
}

TEST_F(SpecPanels, ADisplacementThatIsNoNumberIsRefusedAndNothingIsHandedOver) {
  CDlgSupDsp& panel = GetSupDspPanel()->m_dlg;
  panel.PressButton(CDlgSupDsp::kTickAll);
  panel.SetDlgItemText(1049, L"abc");
  std::array<float, 6> out{1, 2, 3, 4, 5, 6};
  EXPECT_FALSE(panel.GetDisplacements(out.data()));
  EXPECT_EQ(out, (std::array<float, 6>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(kvqhost::MessageBoxes().size(), 1u);
}

}  // namespace

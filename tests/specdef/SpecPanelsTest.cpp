// The definition view's panels as the commands read them: the end-stiffness panel's 25 values and
// the performance-level panel following the analysis parameters.
#include "SpecViewFixture.h"
#include "building/Parameters.h"
#include "core/HostScript.h"
#include "core/Utf8.h"
#include "specdef/dialogs/OptionDialogs.h"
#include "specdef/dialogs/SpecPanels.h"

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

}  // namespace

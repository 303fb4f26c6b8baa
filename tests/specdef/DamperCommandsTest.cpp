// The brace damper commands driven by scripted picks, link-panel settings and dialog answers: what
// is stored in the picked brace's link, when its label goes, the velocity damper's code kept through
// the link dialog, deletion, the label detail switch and the tension-only toggle.
#include "SpecViewFixture.h"
#include "core/HostScript.h"

using namespace SpecialDefine;

namespace {

constexpr int kBraceKind = 13;

class DamperCommands : public SpecViewTest {
 protected:
  void SetUp() override {
    plan.document["braceSections"] = {{{"id", 1}, {"type", 1}, {"material", 5}, {"b", 300}, {"h", 300}}};
    const int a = plan.Joint(0, 0), b = plan.Joint(6000, 0), c = plan.Joint(6000, 4000);
    plan.Beam(plan.Grid(a, b));
    plan.Brace(b, 1, c, 0);
    Open(plan.document);
    RedrawSpecView();
  }
  int Brace() const { return plan.Id("braces", 1); }
  hoxEntityId BraceEntity() const { return DrawnMemberEntity(kBraceKind, Brace()); }
  // The command with the script's settings first, then one pick of the brace and the pick's end.
  void Run(void (*command)(), const std::wstring& before, const std::wstring& after = L"") {
    Answer(before + L"pick " + std::to_wstring(BraceEntity()) + L"\n" + after + L"pick end\n");
    command();
  }
  SNLProp StoredLink() const {
    SNLProp link;
    GetSNLProp(Brace(), link);
    return link;
  }
  static SNLProp Damper(int code) {
    SNLProp link;
    link.linkType = code;
    link.dofActive[0] = 1;
    link.ke[0] = 5000.0f;
    link.dofNonlinear[0] = 1;
    link.p2[0] = 300.0f;
    link.p3[0] = 0.3f;
    return link;
  }
  specdeftest::PlanBuilder plan;
};

TEST_F(DamperCommands, AnEmptyPanelTakesTheLinkAwayAndKeepsItsValues) {
  PutSNLProp(Brace(), Damper(2));
  RedrawAllLinkDefs(NLPropSummaryText);
  ASSERT_EQ(Labels(Brace()).size(), 1u);
  Run(OnCmdSPECBRACE_ADDDAMPER, L"");
  SNLProp expected = Damper(2);
  expected.dofActive[0] = 0;
  EXPECT_EQ(StoredLink(), expected);
  EXPECT_TRUE(Labels(Brace()).empty());
}

TEST_F(DamperCommands, AStiffnessAloneCountsOnlyAboveTheTolerance) {
  struct Case {
    const wchar_t* ke;
    bool stored;
  };
  for (Case c : {Case{L"0.002", true}, {L"-0.002", true}, {L"0.0005", false}}) {
    kvqhost::ClearModalDialogs();
    PutSNLProp(Brace(), SNLProp{});
    Run(OnCmdSPECBRACE_ADDDAMPER, std::wstring(L"panel 1041 text:1042=") + c.ke + L"\n");
    SNLProp expected;
    if (c.stored) {
      expected.linkType = 1;  // the panel's first type, linear
      expected.ke[0] = std::wcstof(c.ke, nullptr);
    }
    EXPECT_EQ(StoredLink(), expected) << c.ke;
  }
}

TEST_F(DamperCommands, ThePanelsDamperIsStoredWithItsCodeAndLabelled) {
  Run(OnCmdSPECBRACE_ADDDAMPER,
      L"panel 1041 select:1168=2 check:1036=1 text:1042=5000 check:1055=1 text:1067=300 text:1073=0.3\n");
  EXPECT_EQ(StoredLink(), Damper(2));
  ASSERT_EQ(Labels(Brace()).size(), 1u);
}

TEST_F(DamperCommands, TheLinkDialogKeepsCodesTheComboCannotShow) {
  // OK with the values unchanged: every code comes back as it went in, the velocity dampers too.
  for (int code : {2, 4, 5, 7, 8}) {
    PutSNLProp(Brace(), Damper(code));
    Run(OnCmdSPECBRACE_SETDAMPER, L"dialog 1042 ok\n");
    EXPECT_EQ(StoredLink(), Damper(code)) << code;
  }
}

TEST_F(DamperCommands, CancelRedrawsTheBraceUnchangedAndABraceWithoutLinkIsPassedOver) {
  PutSNLProp(Brace(), Damper(2));
  RedrawAllLinkDefs(NLPropSummaryText);
  const hoxEntityId labelBefore = Labels(Brace()).at(0)->id;
  kvqhost::ClearModalDialogs();
  Run(OnCmdSPECBRACE_SETDAMPER, L"dialog 1042 cancel\n");
  EXPECT_EQ(StoredLink(), Damper(2));
  ASSERT_EQ(Labels(Brace()).size(), 1u);
  EXPECT_NE(Labels(Brace())[0]->id, labelBefore);  // drawn again
  ASSERT_EQ(kvqhost::ModalDialogs().size(), 1u);

  PutSNLProp(Brace(), SNLProp{});
  Run(OnCmdSPECBRACE_SETDAMPER, L"");
  EXPECT_EQ(kvqhost::ModalDialogs().size(), 1u);  // no dialog for a brace that is no link
}

TEST_F(DamperCommands, DeleteRemovesTheLinkAndItsLabel) {
  PutSNLProp(Brace(), Damper(8));
  RedrawAllLinkDefs(NLPropSummaryText);
  ASSERT_EQ(Labels(Brace()).size(), 1u);
  Run(OnCmdSPECBRACE_DELDAMPER, L"");
  SNLProp link;
  EXPECT_EQ(GetSNLProp(Brace(), link), 0);
  EXPECT_TRUE(Labels(Brace()).empty());
}

TEST_F(DamperCommands, TheDetailSwitchTwiceRestoresTheLabels) {
  PutSNLProp(Brace(), Damper(2));
  OnCmdSPECBRACE_DISPDAMPER();
  ASSERT_EQ(Labels(Brace()).size(), 1u);
  const std::wstring brief = Labels(Brace())[0]->text;
  EXPECT_EQ(ShowLinkDetails, 0);
  OnCmdSPECBRACE_DISPDAMPER();
  EXPECT_EQ(ShowLinkDetails, 1);
  ASSERT_EQ(Labels(Brace()).size(), 1u);
  const std::wstring detailed = Labels(Brace())[0]->text;
  EXPECT_GT(detailed.size(), brief.size());
  EXPECT_EQ(detailed.substr(0, brief.size()), brief);
}

TEST_F(DamperCommands, TensionOnlyTogglesAndACompressionOnlyBraceBecomesTensionOnly) {
  for (std::int32_t expected : {1, 0, 1}) {
    Run(OnCmdSPECBRACE_TENSEBAR, L"");
    SBrace brace;
    GetSBrace(Brace(), brace);
    EXPECT_EQ(brace.forceMode, expected);
  }
  SBrace brace;
  brace.forceMode = 2;
  PutSBrace(Brace(), brace);
  Run(OnCmdSPECBRACE_TENSEBAR, L"");
  GetSBrace(Brace(), brace);
  EXPECT_EQ(brace.forceMode, 1);
}

}  // namespace

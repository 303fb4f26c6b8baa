// The end stiffness of beams, braces and columns set from the end-stiffness panel between picks,
// or deleted, with the member's label drawn again.
#include "SpecViewFixture.h"
#include "core/HostRecord.h"
#include "specrecords/SpecialDefinitions.h"

using namespace SpecialDefine;

namespace endrigtest {

constexpr int kRigBeamKind = 12;
constexpr int kRigBraceKind = 13;
constexpr int kRigColumnKind = 11;
constexpr int kRigBrace = 199995;

// Two beams on columns and a brace.
specdeftest::PlanBuilder EndRigFloor() {
  specdeftest::PlanBuilder plan;
  plan.document["columnSections"] = {{{"id", 1}, {"type", 1}, {"material", 6}, {"b", 400}, {"h", 400}}};
  plan.document["braceSections"] = {{{"id", 1}, {"type", 1}, {"material", 5}, {"b", 300}, {"h", 300}}};
  const int a = plan.Joint(0, 0), b = plan.Joint(6000, 0), c = plan.Joint(6000, 4000);
  plan.Beam(plan.Grid(a, b));
  plan.Beam(plan.Grid(b, c));
  plan.Column(a);
  plan.Column(b);
  plan.Floor(1)["braces"].push_back({{"id", kRigBrace}, {"sect", 1}, {"i", a}, {"j", c}, {"hi", 1}, {"hj", 0}});
  return plan;
}

class EndStiffness : public SpecViewTest {
 protected:
  void SetUp() override {
    plan = EndRigFloor();
    Open(plan.document);
    RedrawSpecView();
  }
  void Run(void (*command)(), const std::wstring& script) {
    Answer(script + L"pick end\n");
    command();
  }
  static std::wstring Pick(int kind, int hostId) {
    return L"pick " + std::to_wstring(DrawnMemberEntity(kind, hostId)) + L"\n";
  }
  static std::optional<SEndRig> StoredEndRig(int hostId) {
    SEndRig record;
    if (!GetSEndRig(hostId, record)) return std::nullopt;
    return record;
  }
  int Beam(int n = 1) const { return plan.Id("beams", n); }
  int Column() const { return plan.Id("columns", 1); }
  specdeftest::PlanBuilder plan;
};

TEST_F(EndStiffness, ARelativeRotationalStiffnessAtEndIIsStoredWithItsModeAndLabel) {
  Run(OnCmdSPECBEAM_SETENDRIG, L"panel 1179 select:1021=1 check:1218=1 text:1224=0.5\n" + Pick(kRigBeamKind, Beam()));
  const std::optional<SEndRig> stored = StoredEndRig(Beam());
  ASSERT_TRUE(stored);
  SEndRig expected;
  expected.endRigMode = 2;
  expected.dofFlags[5] = 1;
  expected.dofValues[5] = 0.5f;
  EXPECT_EQ(*stored, expected);
  ASSERT_EQ(Labels(Beam()).size(), 1u);
  EXPECT_EQ(Labels(Beam())[0]->text, L"左端 R3:0.50 \\P");
  EXPECT_FALSE(StoredEndRig(Beam(2))) << "not picked";
}

TEST_F(EndStiffness, ThePanelIsReadAfreshAtEveryPick) {
  Run(OnCmdSPECBEAM_SETENDRIG, L"panel 1179 check:1048=1 text:1225=2000\n" + Pick(kRigBeamKind, Beam()) +
                                   L"panel 1179 text:1225=3000\n" + Pick(kRigBeamKind, Beam(2)));
  ASSERT_TRUE(StoredEndRig(Beam()) && StoredEndRig(Beam(2)));
  EXPECT_EQ(StoredEndRig(Beam())->endRigMode, 1) << "absolute stiffness";
  EXPECT_EQ(StoredEndRig(Beam())->dofValues[6], 2000.0f);
  EXPECT_EQ(StoredEndRig(Beam(2))->dofValues[6], 3000.0f);
  std::vector<std::wstring> panelCalls;
  for (const std::wstring& call : kvqhost::RecordedCalls())
    if (call == L"QShowControlBar" || call == L"QCloseWindow") panelCalls.push_back(call);
  EXPECT_EQ(panelCalls, (std::vector<std::wstring>{L"QShowControlBar", L"QCloseWindow"})) << "open while picking";
  EXPECT_EQ(Labels(Beam(2))[0]->text, L"右端 U1:3000.00 ");
}

TEST_F(EndStiffness, NoTickedDegreeOfFreedomRemovesTheEndStiffnessAndItsLabel) {
  SEndRig existing;
  existing.endRigMode = 1;
  existing.dofFlags[0] = 1;
  existing.dofValues[0] = 100.0f;
  PutSEndRig(Column(), existing);
  // A value box opens only while its box is ticked: ticked, typed into and cleared again.
  Run(OnCmdSPECCOLUMN_SETENDRIG, L"panel 1179 check:1213=1 text:1219=7 check:1213=0\n" + Pick(kRigColumnKind, Column()));
  EXPECT_TRUE(specdeftest::Stored(Column(), L"SpEndRig").empty());
  EXPECT_TRUE(Labels(Column()).empty());
}

TEST_F(EndStiffness, DeletesRemoveWhatThereIsAndLeaveNoLabel) {
  SEndRig existing;
  existing.endRigMode = 2;
  existing.dofFlags[11] = 1;
  existing.dofValues[11] = 0.3f;
  PutSEndRig(Beam(), existing);
  Run(OnCmdSPECBEAM_DELENDRIG, Pick(kRigBeamKind, Beam()));
  EXPECT_FALSE(StoredEndRig(Beam()));
  EXPECT_TRUE(Labels(Beam()).empty());
  Run(OnCmdSPECBRACE_DELENDRIG, Pick(kRigBraceKind, kRigBrace));
  EXPECT_FALSE(StoredEndRig(kRigBrace));
  EXPECT_TRUE(Labels(kRigBrace).empty());
}

TEST_F(EndStiffness, BracesTakeTheirDegreesOfFreedomInGlobalNamesAndOtherKindsAreNotPicked) {
  Run(OnCmdSPECBRACE_SETENDRIG, L"panel 1179 check:1213=1 text:1219=50 check:1053=1 text:1230=60\n" +
                                    Pick(kRigBraceKind, kRigBrace) + Pick(kRigBeamKind, Beam()));
  ASSERT_TRUE(StoredEndRig(kRigBrace));
  ASSERT_EQ(Labels(kRigBrace).size(), 1u);
  EXPECT_EQ(Labels(kRigBrace)[0]->text, L"上端 UX:50.00 \\P下端 RZ:60.00 ");
  EXPECT_FALSE(StoredEndRig(Beam())) << "the pick of a beam is refused";
}

}  // namespace endrigtest

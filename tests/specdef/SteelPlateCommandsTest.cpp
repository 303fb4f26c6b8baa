// The steel-performance commands driven by scripted picks and steel-panel settings: which members a
// pick changes (by the panel's kind boxes, each member once a pick), the toggle of the plastic
// dissipation flag, the class and grade names, and βe kept off dissipative members. Results are
// read back from the host model's stored definitions and from the labels the view drew.
#include "SpecViewFixture.h"
#include "building/Parameters.h"
#include "core/HostScript.h"
#include "specdef/dialogs/SteelPlatePanel.h"

using namespace SpecialDefine;

namespace {

constexpr int kColumnKind = 11;
constexpr int kBeamKind = 12;
constexpr int kBraceKind = 13;

// One floor: a beam, a column at its first joint and a brace between two joints.
specdeftest::PlanBuilder SteelFloor() {
  specdeftest::PlanBuilder plan;
  plan.document["columnSections"] = {{{"id", 1}, {"type", 1}, {"material", 5}, {"b", 400}, {"h", 400}}};
  plan.document["braceSections"] = {{{"id", 1}, {"type", 1}, {"material", 5}, {"b", 300}, {"h", 300}}};
  const int a = plan.Joint(0, 0), b = plan.Joint(6000, 0), c = plan.Joint(6000, 4000);
  plan.Beam(plan.Grid(a, b));
  plan.Column(a);
  plan.Brace(b, 1, c, 0);
  plan.Parameter(750, 75002);
  plan.Parameter(1611, 161101);
  plan.document["parameters"]["1615"] = {{"float", 0.85}};
  return plan;
}

class SteelPlateCommands : public SpecViewTest {
 protected:
  void SetUp() override {
    plan = SteelFloor();
    Open(plan.document);
    RedrawSpecView();
  }
  // The command with the panel settings made first, then one pick of the given entities and its end.
  void Run(void (*command)(), const std::wstring& settings, const std::vector<hoxEntityId>& picked) {
    std::wstring pick;
    if (!picked.empty()) {
      pick = L"pick";
      for (hoxEntityId id : picked) pick += L" " + std::to_wstring(id);
      pick += L"\n";
    }
    Answer(settings + pick + L"pick end\n");
    command();
  }
  int Beam() const { return plan.Id("beams", 1); }
  int Column() const { return plan.Id("columns", 1); }
  int Brace() const { return plan.Id("braces", 1); }
  hoxEntityId BeamEntity() const { return DrawnMemberEntity(kBeamKind, Beam()); }
  hoxEntityId ColumnEntity() const { return DrawnMemberEntity(kColumnKind, Column()); }
  hoxEntityId BraceEntity() const { return DrawnMemberEntity(kBraceKind, Brace()); }
  static SBeam StoredBeam(int id) {
    SBeam beam;
    GetSBeam(id, beam);
    return beam;
  }
  specdeftest::PlanBuilder plan;
};

const std::wstring kAllBoxes = L"panel 1190 check:1033=1 check:1034=1 check:1035=1\n";

TEST_F(SteelPlateCommands, PlasticDissipationTogglesOnceAPickAndOnlyOnTickedKinds) {
  // A beam at 0 picked in turn: 0 -> 1 -> 2 -> 1; a flag stored as -1 counts as set.
  for (std::int32_t expected : {1, 2, 1}) {
    Run(OnCmdSPECSTPB_HAONENG, L"panel 1190 check:1034=1\n", {BeamEntity()});
    EXPECT_EQ(StoredBeam(Beam()).plasticDissipative, expected);
  }
  SColumn column;
  column.plasticDissipative = -1;
  PutSColumn(Column(), column);
  // The beam twice in one window changes once; the column's box is clear, so it keeps -1.
  Run(OnCmdSPECSTPB_HAONENG, L"panel 1190 check:1034=1\n", {BeamEntity(), BeamEntity(), ColumnEntity()});
  EXPECT_EQ(StoredBeam(Beam()).plasticDissipative, 2);
  SColumn stored;
  GetSColumn(Column(), stored);
  EXPECT_EQ(stored.plasticDissipative, -1);
  Run(OnCmdSPECSTPB_HAONENG, L"panel 1190 check:1033=1\n", {ColumnEntity()});
  GetSColumn(Column(), stored);
  EXPECT_EQ(stored.plasticDissipative, 2);
}

// Panel row text -> stored code, on every kind the boxes tick; a text that names no class or grade
// (the grade row of an unknown parameter shows an empty text) leaves the stored code.
TEST_F(SteelPlateCommands, ClassAndGradeNamesBecomeTheirCodes) {
  struct Case {
    const char* what;
    void (*command)();
    std::wstring row;
    std::int32_t before;
    std::int32_t expected;
    std::int32_t SBeam::*beamField;
    std::int32_t SBrace::*braceField;
  };
  const Case cases[] = {
      {"class S3", OnCmdSPECSTPB_KHB, L"panel 宽厚比等级=S3\n", 0, 75003, &SBeam::widthThicknessClass,
       &SBrace::widthThicknessClass},
      {"brace class BS3", OnCmdSPECSTPB_KHB, L"panel 宽厚比等级=BS3\n", 75001, 75007, &SBeam::widthThicknessClass,
       &SBrace::widthThicknessClass},
      {"row as shown", OnCmdSPECSTPB_KHB, L"", 0, 75002, &SBeam::widthThicknessClass, &SBrace::widthThicknessClass},
      {"grade IV", OnCmdSPECSTPB_YANXING, L"panel 延性等级=IV\n", -161101, 161104, &SBeam::ductilityClass,
       &SBrace::ductilityClass},
      {"grade I as shown", OnCmdSPECSTPB_YANXING, L"", 161105, 161101, &SBeam::ductilityClass,
       &SBrace::ductilityClass},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SBeam beam;
    beam.*c.beamField = c.before;
    PutSBeam(Beam(), beam);
    SBrace brace;
    brace.*c.braceField = c.before;
    PutSBrace(Brace(), brace);
    Run(c.command, kAllBoxes + c.row, {BeamEntity(), BraceEntity()});
    EXPECT_EQ(StoredBeam(Beam()).*c.beamField, c.expected);
    SBrace stored;
    GetSBrace(Brace(), stored);
    EXPECT_EQ(stored.*c.braceField, c.expected);
  }

  kvqSetPvel(1611, 0);  // the grade row shows an empty text
  SBeam graded;
  graded.ductilityClass = 161102;
  PutSBeam(Beam(), graded);
  Run(OnCmdSPECSTPB_YANXING, kAllBoxes, {BeamEntity()});
  EXPECT_EQ(StoredBeam(Beam()).ductilityClass, 161102);
}

TEST_F(SteelPlateCommands, BetaESkipsDissipativeMembersButRedrawsThem) {
  SBeam dissipative;
  dissipative.plasticDissipative = -1;
  dissipative.concreteGrade = 0.0f;  // a steel beam: its label shows βe
  PutSBeam(Beam(), dissipative);
  SColumn column;
  column.concreteGrade = 0.0f;
  PutSColumn(Column(), column);
  Run(OnCmdSPECSTPB_BETAE, kAllBoxes + L"panel 非耗能构件内力调整系数βe=1.2\n", {BeamEntity(), ColumnEntity()});

  EXPECT_EQ(StoredBeam(Beam()).betaE, -1.0f);
  SColumn stored;
  GetSColumn(Column(), stored);
  EXPECT_EQ(stored.betaE, 1.2f);
  // Both labels were drawn again after the floor's: they follow the brace's label, drawn last in
  // the floor's batch; the column's now shows 1.2 on the engineer's layer.
  const auto beamLabels = Labels(Beam()), columnLabels = Labels(Column()), braceLabels = Labels(Brace());
  ASSERT_EQ(beamLabels.size(), 1u);
  ASSERT_EQ(columnLabels.size(), 1u);
  ASSERT_EQ(braceLabels.size(), 1u);
  EXPECT_GT(beamLabels[0]->id, braceLabels[0]->id);
  EXPECT_GT(columnLabels[0]->id, braceLabels[0]->id);
  EXPECT_EQ(beamLabels[0]->text, L"1");
  EXPECT_EQ(beamLabels[0]->layer, L"VORN_SPECINFODEF");
  EXPECT_EQ(columnLabels[0]->text, L"1.2");
  EXPECT_EQ(columnLabels[0]->layer, L"VORN_SPECINFO");
}

TEST_F(SteelPlateCommands, TheFamilyLabelsStayAfterTheCommand) {
  SBrace brace;
  brace.widthThicknessClass = 75005;
  PutSBrace(Brace(), brace);
  Run(OnCmdSPECSTPB_KHB, L"", {});
  RedrawSpecView();
  const auto labels = Labels(Brace());
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_EQ(labels[0]->text, L"BS1");
}

}  // namespace

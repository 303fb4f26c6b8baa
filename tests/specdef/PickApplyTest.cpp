// The pick-and-apply helpers driven by scripted picks in the definition view: once a pick per
// member, the panel read afresh at each pick, members of other kinds untouched, no panel without
// values.
#include "SpecViewFixture.h"
#include "building/PlanEntities.h"
#include "core/HostRecord.h"
#include "core/HostScript.h"
#include "core/Utf8.h"
#include "mfc/MessageBox.h"

#include <algorithm>

using namespace SpecialDefine;
using specdeftest::Stored;

namespace {

// Three beams side by side on columns at their left ends.
specdeftest::PlanBuilder ThreeBeams() {
  // Row n, counted from 1, holds beam n and column n at y = 3000 * (n - 1), so the tests can name
  // members by number.
  specdeftest::PlanBuilder plan;
  // PlanBuilder starts without column sections, while Column refers to section 1, so that section
  // is added here.
  plan.document["columnSections"] = {{{"id", 1}, {"type", 1}, {"material", 6}, {"b", 400}, {"h", 400}}};
  for (int i = 0; i < 3; ++i) {
    const int a = plan.Joint(0, 3000.0 * i), b = plan.Joint(6000, 3000.0 * i);
    plan.Beam(plan.Grid(a, b));
    plan.Column(a);
  }
  return plan;
}

class PickApplyView : public SpecViewTest {
 protected:
  // The view is redrawn before a script is written, because the pick lines name entities already
  // drawn for the members.
  void SetUp() override {
    plan = ThreeBeams();
    Open(plan.document);
    RedrawSpecView();
  }
  void Script(const std::wstring& text) {
    std::wstring error;
    ASSERT_TRUE(kvqhost::Script().Parse(text, error)) << kvq::WideToUtf8(error);
  }
  // One script line picking beam n, counted from 1; 12 is the kind beams are tagged with. The
  // closing newline lets the lines be joined.
  std::wstring PickBeam(int n) const {
    return L"pick " + std::to_wstring(DrawnMemberEntity(12, plan.Id("beams", n))) + L"\n";
  }
  static long Calls(const wchar_t* call) {
    const auto& calls = kvqhost::RecordedCalls();
    return std::count(calls.begin(), calls.end(), call);
  }
  specdeftest::PlanBuilder plan;
};

TEST_F(PickApplyView, AMemberDrawnAsSeveralEntitiesChangesOnceAPick) {
  const int beam = plan.Id("beams", 1);
  // Two more pieces of the same beam.
  std::wstring pick = L"pick " + std::to_wstring(DrawnMemberEntity(12, beam));
  for (double y : {100.0, 200.0}) {
    hoxEntityId piece = 0;
    GraphicFunc::AddLine2d(0, y, 6000, y, &piece);
    // The tag ties the new line to the beam, so one pick names three entities of one member.
    kvqhost::plan::TagMember(piece, 12, beam);
    pick += L" " + std::to_wstring(piece);
  }
  Script(pick + L"\n" + pick + L"\npick end\n");
  // Static, so the lambda can count without a capture; reset on its own line because a static
  // keeps its value if the test is repeated in one process.
  static int redraws;
  redraws = 0;
  PickApplyBeam([](SBeam& b) { b.shellModel = b.shellModel == 1 ? 0 : 1; }, [](SBeam, int) { ++redraws; }, {}, L"");
  SBeam record;
  GetSBeam(beam, record);
  EXPECT_EQ(record.shellModel, 0) << "toggled on by the first pick and off by the second";
  // The count tells one change a pick from one an entity: three toggles in each pick would also
  // end at 0, but with six redraws.
  EXPECT_EQ(redraws, 2);
}

TEST_F(PickApplyView, AValueChangedBetweenPicksReachesTheLaterPicksOnlyAndANonNumberNone) {
  Script(PickBeam(1) + L"panel 刚度系数=2.5\n" + PickBeam(2) + L"panel 刚度系数=abc\n" + PickBeam(3) + L"pick end\n");
  PickApplyBeamValue(L"", {}, {{L"刚度系数", COleVariant(-9999.0f), L"", &SBeam::stiffnessFactor}});
  // Beam 1 is picked before any panel line and gets the initial -9999. The text abc is refused
  // with a message, so beam 3 gets the last number read, 2.5, as beam 2 did.
  const float expected[] = {-9999.0f, 2.5f, 2.5f};
  for (int n = 1; n <= 3; ++n) {
    SBeam record;
    GetSBeam(plan.Id("beams", n), record);
    EXPECT_EQ(record.stiffnessFactor, expected[n - 1]) << "beam " << n;
  }
  ASSERT_EQ(kvqhost::MessageBoxes().size(), 1u);
  EXPECT_NE(kvqhost::MessageBoxes()[0].text.find(L"abc"), std::wstring::npos);
  // The panel is opened and closed once for the whole run, not for each of the three picks.
  EXPECT_EQ(Calls(L"QShowControlBar"), 1);
  EXPECT_EQ(Calls(L"QCloseWindow"), 1);
}

TEST_F(PickApplyView, AColumnPickedWhileABeamHelperRunsIsUntouched) {
  const int column = plan.Id("columns", 1), beam = plan.Id("beams", 1);
  // Both entities come in one pick, so the helper must tell them apart by kind, 11 or 12.
  Script(L"pick " + std::to_wstring(DrawnMemberEntity(11, column)) + L" " +
         std::to_wstring(DrawnMemberEntity(12, beam)) + L"\npick end\n");
  PickApplyBeam([](SBeam& b) { b.craneBeam = 1; }, {}, {}, L"");
  EXPECT_TRUE(Stored(column, L"SpColm").empty());
  SBeam record;
  GetSBeam(beam, record);
  EXPECT_EQ(record.craneBeam, 1);
}

TEST_F(PickApplyView, WithoutValuesNoPanelIsShownAndNothingIsWrittenButThePickedAreRedrawn) {
  const int beam = plan.Id("beams", 2);
  Script(PickBeam(2) + L"pick end\n");
  static std::vector<int> redrawn;
  redrawn.clear();
  PickApplyBeamFloatEx(L"", [](SBeam, int id) { redrawn.push_back(id); }, {});
  EXPECT_EQ(redrawn, std::vector<int>{beam});
  EXPECT_TRUE(Stored(beam, L"SpBeam").empty());
  EXPECT_EQ(Calls(L"QShowControlBar"), 0);
}

TEST_F(PickApplyView, EachPickRunsTheAfterRoutineAndTheRedrawGetsTheChangedRecord) {
  const int beam = plan.Id("beams", 3);
  Script(PickBeam(3) + L"pick nothing\n" + PickBeam(3) + L"pick end\n");
  static int afters;
  static std::vector<int> seen;
  afters = 0;
  seen.clear();
  PickApplyBeam([](SBeam& b) { b.verticalSeismic = b.verticalSeismic + 1; },
                [](SBeam b, int) { seen.push_back(b.verticalSeismic); }, [] { ++afters; }, L"");
  // The second pick starts from the record the first one stored, so the redraw sees 1 and then 2.
  EXPECT_EQ(seen, (std::vector<int>{1, 2}));
  EXPECT_EQ(afters, 2) << "a pick of nothing runs no after routine";
  SBeam record;
  GetSBeam(beam, record);
  EXPECT_EQ(record.verticalSeismic, 2);
}

}  // namespace

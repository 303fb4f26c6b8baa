// Entering and leaving the definition view: when the defaults of the building are refreshed, what
// the view takes over (tooltip, double-click, redraw) and gives back when it is left.
#include "SpecViewFixture.h"
#include "building/HostModel.h"
#include "core/HostRecord.h"
#include "core/HostScript.h"
#include "host/HostApp.h"
#include "host/Selection.h"
#include "host/VornProgress.h"
#include "resources/StringTable.h"
#include "resources/strings/SpecDefRulesStringIds.h"
#include "specdef/dialogs/SpecPanels.h"

#include <algorithm>

namespace {

// A beam on two columns.
specdeftest::PlanBuilder EntryFloor() {
  specdeftest::PlanBuilder plan;
  plan.document["columnSections"] = {{{"id", 1}, {"type", 1}, {"material", 6}, {"b", 400}, {"h", 400}}};
  const int a = plan.Joint(0, 0), b = plan.Joint(6000, 0);
  plan.Beam(plan.Grid(a, b));
  plan.Column(a);
  plan.Column(b);
  return plan;
}

void EnterFromCommand() { EnterSpecView(); }
void DoNothing() {}

class SpecViewEntry : public SpecViewTest {
 protected:
  void SetUp() override {
    plan = EntryFloor();
    Open(plan.document);
    CPModuleInterface::SetMode(L"");
  }
  // How often the defaults were refreshed (each refresh captions the progress display once).
  static long Refreshes() {
    const std::wstring caption = LoadResString(kStrRefreshingDefaults).str();
    const auto& calls = kvqhost::ProgressCalls();
    return std::count_if(calls.begin(), calls.end(), [&](const kvqhost::ProgressCall& c) {
      return c.operation == std::wstring_view(L"SetCaption") && c.text == caption;
    });
  }
  // What the host prints while the cursor rests on the entity during a pick ("monitor move").
  static std::string HoverAndPrint(hoxEntityId entity) {
    std::wstring error;
    EXPECT_TRUE(kvqhost::Script().Parse(L"monitor move " + std::to_wstring(entity) + L"\npick end\n", error));
    kvqhost::SetCommandLineEcho(true);
    testing::internal::CaptureStdout();
    hoxSelection selection;
    CommandFunc::GetEntitiesC(selection, L"");
    const std::string printed = testing::internal::GetCapturedStdout();
    kvqhost::SetCommandLineEcho(false);
    return printed;
  }
  specdeftest::PlanBuilder plan;
};

TEST_F(SpecViewEntry, DefaultsAreRefreshedUnlessTheEngineerComesFromAnotherDefinitionCommand) {
  struct Case {
    const wchar_t* previous;  // nullptr: no command ran before
    long refreshes;
  };
  const Case cases[] = {
      {nullptr, 1},
      {L"SPECBEAM_HSHELL", 0},
      {L"specbeam_crane", 0},  // the prefix is compared without regard to case
      {L"SPECDEL_FLRBE", 1},
      {L"gendata", 1},
      {L"SPE", 1},
  };
  CommandFunc::AddCommand(L"kvqVorn", L"SPECTEST_ENTER", EnterFromCommand, 0, L"", nullptr, 0, nullptr);
  for (const Case& c : cases) {
    CPModuleInterface::SetMode(L"");
    kvqhost::ClearProgressCalls();
    if (c.previous) {
      CommandFunc::AddCommand(L"kvqVorn", c.previous, DoNothing, 0, L"", nullptr, 0, nullptr);
      CommandFunc::RunCommand((std::wstring(L"kvqVorn_") + c.previous).c_str());
    }
    ASSERT_TRUE(CommandFunc::RunCommand(L"kvqVorn_SPECTEST_ENTER"));
    EXPECT_EQ(Refreshes(), c.refreshes) << (c.previous ? c.previous : L"(none)");
    EXPECT_TRUE(CPModuleInterface::IsMode(kModeSpecDef));
  }
}

TEST_F(SpecViewEntry, AViewAlreadyOpenIsNeitherRefreshedNorRedrawn) {
  EnterSpecView();
  const int opened = CurrentDrawing().timesOpened();
  const size_t entities = CurrentDrawing().entities().size();
  kvqhost::ClearProgressCalls();
  EnterSpecView();
  EXPECT_EQ(Refreshes(), 0);
  EXPECT_EQ(CurrentDrawing().timesOpened(), opened);
  EXPECT_EQ(CurrentDrawing().entities().size(), entities);
}

TEST_F(SpecViewEntry, TheOpenViewShowsTooltipsAndPickedMembersAndLeavingGivesThemBack) {
  EnterSpecView();
  const int beam = plan.Id("beams", 1);
  const hoxEntityId entity = DrawnMemberEntity(12, beam);
  ASSERT_NE(entity, 0);
  EXPECT_TRUE(CPModuleInterface::HasRedrawFunc());
  EXPECT_NE(HoverAndPrint(entity).find("[tooltip] "), std::string::npos);

  kvqhost::DeliverDoubleClick({entity});
  const auto& hostCalls = kvqhost::RecordedHostCalls();
  const auto settled = std::count(hostCalls.begin(), hostCalls.end(), L"kvqJzbzc(3,0)");
  const CDlgVornPropEx& member = GetProcExPanel()->m_dlg;
  EXPECT_EQ(member.kind(), 12);
  EXPECT_EQ(member.hostId(), beam);
  EXPECT_GT(member.grid().GetPropertyCount(), 0);

  LeaveSpecView();
  EXPECT_FALSE(CPModuleInterface::IsMode(kModeSpecDef));
  EXPECT_FALSE(CPModuleInterface::HasRedrawFunc());
  EXPECT_TRUE(CurrentDrawing().entities().empty());
  EXPECT_EQ(HoverAndPrint(entity).find("[tooltip]"), std::string::npos);
  const auto& calls = kvqhost::RecordedCalls();
  EXPECT_EQ(std::count(calls.begin(), calls.end(), L"QShowControlBar"), 1);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), L"QCloseWindow"), 1);
  EXPECT_EQ(std::count(hostCalls.begin(), hostCalls.end(), L"kvqJzbzc(3,0)"), settled + 1);
}

TEST_F(SpecViewEntry, ADoubleClickOnSomethingThatIsNoMemberShowsNoPanel) {
  hoxXDataDict bare;
  ShowPickedMember(bare);
  const auto& calls = kvqhost::RecordedCalls();
  EXPECT_EQ(std::count(calls.begin(), calls.end(), L"QShowControlBar"), 0);
}

}  // namespace

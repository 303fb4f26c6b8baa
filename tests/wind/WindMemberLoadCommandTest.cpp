// The member-load command and the wind-direction list: the panel's rows and sub-case become the
// engineer's loads of the picked members, refused with one message per member before any automatic
// run and for custom directions; the direction list opens the custom cases.
#include "WindViewFixture.h"
#include "building/Parameters.h"
#include "host/HostApp.h"
#include "mfc/MessageBox.h"
#include "services/ModuleInterface.h"
#include "wind/Wind.h"
#include "wind/WindPanels.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using windtest::PlanEntity;

std::vector<std::wstring> MessageTexts() {
  std::vector<std::wstring> texts;
  for (const auto& box : kvqhost::MessageBoxes()) texts.push_back(box.text);
  return texts;
}

// The view is open before the entities are drawn: its redraw would clear them.
class WindMemberLoadCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    windtest::OpenWindViewBuilding();
    CPModuleInterface::SetCurFloorFunc([] { return 2; });
    EnterWindView();
    beam = PlanEntity(12, 3001);
    column = PlanEntity(11, 4001);
    room = PlanEntity(65, 9);
    unnumbered = PlanEntity(13, 0);
  }

  SpecialWindData& data = *GetSpecialWind();
  std::wstring beam, column, room, unnumbered;
};

TEST_F(WindMemberLoadCommandTest, TheRowsAndTheSubCaseGoToThePickedMembers) {
  data.MemberLoads[101] = {{}, {{3001, {0.5f, 9, 9}}}};  // the automatic run made member loads
  data.PortalFrameFloors = {12};
  WindCaseId(2);
  const std::vector<std::wstring> lines = {
      L"panel \"X向\"=1.5",
      L"panel \"Y向\"=-2",
      L"pick " + beam + L" " + room + L" " + unnumbered,  // the beam alone is loaded
      L"panel 1190 select:1001=1",
      L"pick " + column,
      L"panel 1190 select:1001=0",
      L"panel \"X向\"=0",
      L"panel \"Y向\"=0",
      L"pick " + beam,
      L"pick end"};
  std::wstring script;
  for (const std::wstring& line : lines) script += line + L"\n";
  windtest::Answer(script);
  OnCmdWIND_BEAMSET();
  // Beam 3001 in case 102 (created for floor 2, list grown to the natural floors), then column
  // 4001 in the "-i" sub-case 602, then the beam again with both rows 0: a zero load, still the
  // engineer's.
  ASSERT_EQ(data.MemberLoads.at(102).size(), 2u);
  EXPECT_EQ(data.MemberLoads.at(102)[1].at(3001), (kvq::wind::MemberLoad{0, 0, 0}));
  EXPECT_EQ(data.MemberLoads.at(602)[1].at(4001), (kvq::wind::MemberLoad{0, -2, 1.5f}));
  EXPECT_EQ(data.UserMemberLoadKeys, (std::set<kvq::wind::MemberLoadKey>{{102, 2, 3001}, {602, 2, 4001}}));
  EXPECT_TRUE(MessageTexts().empty());
  // The view, redrawn at the end, labels the zero load as the engineer's.
  std::vector<std::wstring> userTexts;
  for (hoxEntityId id : CurrentDrawing().EntitiesOnLayer(L"SPECWIND_UDEF"))
    userTexts.push_back(CurrentDrawing().Find(id)->text);
  EXPECT_EQ(userTexts, (std::vector<std::wstring>{L"X:0.00,Y:0.00 (kN/m)"}));
}

TEST_F(WindMemberLoadCommandTest, RefusalsComeOncePerPickedMember) {
  const std::wstring runFirst = L"请先运行自动生成风荷载功能。";
  const std::wstring customDirection = L"自定义风向暂不支持屋面风荷载。";
  struct Case {
    const char* what;
    bool memberLoads;
    int codeType, direction;
    std::wstring message;
  } const cases[] = {
      {"no automatic run yet", false, 0, 1, runFirst},
      {"a custom direction (case 105)", true, 0, 5, customDirection},
      {"the code series (case 411)", true, 2, 1, customDirection},
  };
  for (const Case& c : cases) {
    kvqhost::SetBuildingCodeType(c.codeType);
    WindCaseId(c.direction);
    kvqhost::ClearMessageBoxes();
    CPModuleInterface::SetMode(L"");
    EnterWindView();
    ClearSpecialWind(&data);
    if (c.memberLoads) data.MemberLoads[101] = {{}, {}};
    const std::wstring first = PlanEntity(12, 7), second = PlanEntity(13, 8);
    windtest::Answer(L"pick " + first + L" " + second + L"\npick end\n");
    OnCmdWIND_BEAMSET();
    EXPECT_EQ(MessageTexts(), (std::vector<std::wstring>{c.message, c.message})) << c.what;
    EXPECT_TRUE(data.UserMemberLoadKeys.empty()) << c.what;
    EXPECT_EQ(data.MemberLoads.size(), c.memberLoads ? 1u : 0u) << c.what;
  }
}

TEST_F(WindMemberLoadCommandTest, TheSubCaseComboFollowsThePortalFloorsAndParameter262) {
  struct Case {
    const char* what;
    bool portalFloors;
    int parameter262;
    std::vector<std::wstring> items;
  } const cases[] = {
      {"no portal floors", false, 26203, {}},
      {"portal floors", true, 26201, {L"+i", L"-i/不平衡"}},
      {"portal floors, second unbalanced case", true, 26203, {L"+i", L"-i/不平衡", L"不平衡2"}},
  };
  for (const Case& c : cases) {
    data.PortalFrameFloors.clear();
    if (c.portalFloors) data.PortalFrameFloors.insert(12);
    kvqSetPvel(262, c.parameter262);
    OnCmdWIND_BEAMSET();  // no pick answered: the pick ends at once
    const CDlgWindBarUDef& panel = kvq::wind::ShowWindBarPanel();
    const DialogControl* combo = panel.FindControl(CDlgWindBarUDef::kSubCaseCombo);
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->items, c.items) << c.what;
    EXPECT_EQ(combo->visible, c.portalFloors) << c.what;
  }
}

TEST_F(WindMemberLoadCommandTest, TheDirectionListOpensTheCustomCases) {
  kvqSetPvel(216, 2);
  kvqSetPvelTable(217, std::vector<float>{3, 22.5f, 45, 67.5f});  // three angles listed, two used
  OnCmdWIND_CUSTDIR();
  CDlgWindDirection& panel = kvq::wind::ShowWindDirPanel();
  ASSERT_NE(panel.FindControl(CDlgWindDirection::kDirectionList), nullptr);
  EXPECT_EQ(panel.FindControl(CDlgWindDirection::kDirectionList)->items, (std::vector<std::wstring>{L"22.5", L"45"}));
  windtest::Answer(L"panel 1191 select:1001=1\npick end\n");
  CPModuleInterface::PickPlanEntities(0, {}, nullptr, nullptr, L"");  // the host waits, the engineer opens row 1
  EXPECT_EQ(WindCaseId(0), 106);
  EXPECT_TRUE(CPModuleInterface::IsHookFunc(RedrawWindView));
  LeaveWindView();
  windtest::Answer(L"panel 1191 select:1001=0\npick end\n");
  CPModuleInterface::PickPlanEntities(0, {}, nullptr, nullptr, L"");
  EXPECT_EQ(WindCaseId(0), 106) << "leaving the view closed the list";
}

}  // namespace

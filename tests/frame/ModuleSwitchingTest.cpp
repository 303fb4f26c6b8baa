#include "FrameFixture.h"

#include "model/DataStore.h"
#include "plugin/ModuleSwitching.h"
#include "services/ModelessMsg.h"

#include "win/CodePage.h"

#include <cctype>
#include <ostream>

namespace {

using Lines = std::vector<std::wstring>;

void SwitchPage(const wchar_t* from, const wchar_t* to) {
  kvqhost::SwitchArgs args{from, to};
  EXPECT_EQ(kvqEntryPoint(kvqhost::kEventRibbonPageSwitched, &args), 0u);
}

void SwitchModule(const wchar_t* from, const wchar_t* to) {
  kvqhost::SwitchArgs args{from, to};
  EXPECT_EQ(kvqEntryPoint(kvqhost::kEventModuleSwitched, &args), 0u);
}

// The entry sequence of the module, as the trace shows it (code family 0).
const Lines kEntry = {L"ModelRelationData::ReadModel",
                      L"wepProjectInfo::ClearData",
                      L"kvqPvelReload",
                      L"wepProjectInfo::SetCodeFamily 0",
                      L"StructModelTransLoad::ClearPlaneResultMem",
                      L"ApplyFixedParameters",
                      L"kvqPvelSave",
                      L"StructModelRelationExport::Clear",
                      L"FreeTowerData",
                      L"FreeSpecialWind",
                      L"FreeSpecDefStore",
                      L"ProjectFolders::Reload"};

const Lines kRootLeft = {L"ClearCmdHistory", L"ClearRedrawFunc", L"ReleaseAnalysisData", L"HideModelessMsg"};

struct PageCase {
  const wchar_t* from;
  const wchar_t* to;
  Lines routines;
};

// A case prints as its two pages, so that test lists are the same in every build.
void PrintTo(const PageCase& c, std::ostream* out) {
  *out << kvq::WideToUtf8(c.from ? c.from : L"(none)") << " -> " << kvq::WideToUtf8(c.to ? c.to : L"(none)");
}

class PageSwitchTest : public FrameTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(PageSwitchTest, RunsTheExitRoutinesOfThePageLeft) {
  const PageCase& c = GetParam();
  SwitchPage(c.from, c.to);
  EXPECT_EQ(kvq::services::Traced(), c.routines);
}

const Lines kTowerExit = {L"ClearCmdHistory", L"LeaveBuildOrderView", L"LeaveEnvelopeView",
                          L"StructureTowerInfo::OnQuitModule"};

INSTANTIATE_TEST_SUITE_P(
    Pages, PageSwitchTest,
    ::testing::Values(
        PageCase{L"ID_VORN_TOWER", L"ID_VORN_TOWERE", {}}, PageCase{L"ID_VORN_TOWERE", L"id_vorn_tower", {}},
        PageCase{L"ID_VORN_WIND", L"ID_VORN_WIND", {}}, PageCase{nullptr, L"ID_VORN_WIND", {}},
        PageCase{L"ID_VORN_SPECBEAM", L"ID_VORN_SPECCOLUMN", {L"ClearCmdHistory"}},
        PageCase{L"ID_VORN_SPECDEL", L"ID_VORN_SPECBEAM", {L"LeaveSpecView", L"ClearCmdHistory"}},
        PageCase{L"ID_VORN_SPECDEL", nullptr, {L"LeaveSpecView", L"ClearCmdHistory", L"LeaveSpecView"}},
        PageCase{L"ID_VORN_SPECBEAM", L"ID_VORN_WIND", {L"ClearCmdHistory", L"LeaveSpecView"}},
        PageCase{L"ID_VORN_TOWER", L"ID_VORN_WIND", kTowerExit}, PageCase{L"ID_VORN_TOWERE", nullptr, kTowerExit},
        PageCase{L"ID_VORN_WIND", L"ID_VORN_CLMU", {L"ClearCmdHistory", L"LeaveWindView"}},
        PageCase{L"ID_VORN_CLMU", nullptr, {L"ClearCmdHistory", L"OnQuitClmuModule"}},
        PageCase{L"ID_VORN_GEN_JT", L"ID_VORN_WIND", {L"ClearCmdHistory", L"ExitDiagramMode"}},
        PageCase{L"id_vorn_temp", L"ID_VORN_WIND", {L"ClearCmdHistory", L"OnQuitTempModule"}},
        PageCase{L"ID_VORN_LLCO", L"ID_VORN_WIND", {L"ClearCmdHistory", L"OnQuitLlcoModule"}},
        PageCase{L"ID_VORN_TOWERX", L"ID_VORN_WIND", {}}, PageCase{L"ID_VORN_OTHER", L"ID_VORN_WIND", {}}),
    // Named by the pages, so that every build gives the cases the same names.
    [](const ::testing::TestParamInfo<PageCase>& info) {
      auto page = [](const wchar_t* id) {
        std::string name;
        for (const wchar_t* ch = id ? id : L"none"; *ch; ++ch) name += std::isalnum(*ch) ? static_cast<char>(*ch) : '_';
        return name;
      };
      return page(info.param.from) + "_to_" + page(info.param.to);
    });

TEST_F(FrameTest, TowerPagesKeepTheFlashTipOtherSwitchesRemoveIt) {
  QCreateFlashTipWnd();
  SwitchPage(L"ID_VORN_TOWER", L"ID_VORN_TOWERE");
  EXPECT_TRUE(kvqhost::CurrentFlashTip().shown);
  SwitchPage(L"ID_VORN_TOWERE", L"ID_VORN_WIND");
  EXPECT_FALSE(kvqhost::CurrentFlashTip().shown);
}

TEST_F(FrameTest, EnteringTheRootPageEntersTheModuleAndShowsItsFlashTip) {
  SwitchModule(L"IDMODULE_MODEL", L"IDVORN_ROOT");
  Lines expected = kEntry;
  expected.insert(expected.end(), {L"StructModelCheck::CloseCheckBar", L"kvqPvelRefreshByModelChange", L"kvqPvelSave",
                                   L"StructModelRelationExport::Clear"});
  EXPECT_EQ(kvq::services::Traced(), expected);
  EXPECT_TRUE(kvqhost::CurrentFlashTip().shown);
  EXPECT_EQ(kvqhost::CurrentFlashTip().colour, 0xff2661ddu);
  EXPECT_EQ(kvqhost::CurrentFlashTip().text, L"已进入前处理模块,可直接点击菜单进行后续操作");
  EXPECT_EQ(kvqhost::Toolbars(), (Lines{L"IDT_COMMON", L"IDT_EDITVORN"}));
}

TEST_F(FrameTest, LeavingTheRootPageFreesTheStoreAndHidesTheCheckResultBox) {
  ShowModelessMsg(L"0 errors");
  CPModuleInterface::SetRedrawFunc([] {});
  QCreateFlashTipWnd();
  CurrentAnalysisData = &GetAnalysisData();
  SwitchModule(L"IDVORN_ROOT", L"IDMODULE_SPACE");
  EXPECT_EQ(kvq::services::Traced(), kRootLeft);
  EXPECT_EQ(CurrentAnalysisData, nullptr);
  EXPECT_FALSE(GetModelessMsgBox()->IsWindowVisible());
  EXPECT_FALSE(CPModuleInterface::HasRedrawFunc());
  EXPECT_FALSE(kvqhost::CurrentFlashTip().shown);
}

TEST_F(FrameTest, SwitchingFromTheRootToItselfEntersThenLeaves) {
  SwitchModule(L"IDVORN_ROOT", L"idvorn_root");
  Lines expected = kEntry;
  expected.insert(expected.end(), kRootLeft.begin(), kRootLeft.end());
  EXPECT_EQ(kvq::services::Traced(), expected);
}

TEST_F(FrameTest, ModelCheckBarStaysOpenOnlyBetweenTheSpaceModuleAndAnotherHostModule) {
  struct Case {
    const wchar_t* from;
    const wchar_t* to;
    Lines trace;
  };
  const Case cases[] = {
      {L"IDMODULE_SPACE", L"IDMODULE_MODEL", {}},
      {L"IDMODULE_MODEL", L"IDMODULE_SPACE", {L"StructModelCheck::CloseCheckBar"}},
      {L"IDMODULE_SPACE",
       L"ID_OTHER",
       {L"StructModelCheck::CloseCheckBar", L"kvqPvelRefreshByModelChange", L"kvqPvelSave",
        L"StructModelRelationExport::Clear"}},
      {L"ID_OTHER", L"IDMODULE_MODEL", {}},
  };
  for (const auto& c : cases) {
    kvq::services::ClearTrace();
    SwitchModule(c.from, c.to);
    EXPECT_EQ(kvq::services::Traced(), c.trace);
  }
}

TEST_F(FrameTest, ClosingTheRootPageReleasesWithoutClearingTheHistory) {
  kvqhost::NameArgs args{L"IDVORN_ROOT"};
  EXPECT_EQ(kvqEntryPoint(kvqhost::kEventSaveOnClose, &args), 0u);
  EXPECT_EQ(kvq::services::Traced(), (Lines{L"ClearRedrawFunc", L"ReleaseAnalysisData", L"HideModelessMsg"}));
  kvq::services::ClearTrace();
  kvqhost::NameArgs other{L"ID_VORN_WIND"};
  kvqEntryPoint(kvqhost::kEventSaveOnClose, &other);
  EXPECT_TRUE(kvq::services::Traced().empty());
}

TEST_F(FrameTest, EntervornOnAnOpenSubmodulePageSavesItBeforeFreeingItsStore) {
  SwitchPage(L"ID_VORN_CLMU", L"ID_VORN_WIND");
  kvq::services::ClearTrace();
  ASSERT_TRUE(CommandFunc::RunCommand(L"kvqvorn_entervorn"));
  const Lines& trace = kvq::services::Traced();
  auto leave = std::find(trace.begin(), trace.end(), L"LeaveWindView");
  auto free = std::find(trace.begin(), trace.end(), L"FreeSpecialWind");
  ASSERT_NE(leave, trace.end());
  ASSERT_NE(free, trace.end());
  EXPECT_LT(leave, free);
  SwitchPage(L"ID_VORN_WIND", nullptr);
}

TEST_F(FrameTest, CodeFamilyOtherThanOneOrTwoCountsAsZero) {
  for (auto [type, family] : {std::pair{1, 1}, {2, 2}, {3, 0}, {-1, 0}}) {
    kvqhost::SetBuildingCodeType(type);
    kvq::services::ClearTrace();
    EnterVornModule();
    EXPECT_EQ(Count(kvq::services::Traced(), L"wepProjectInfo::SetCodeFamily " + std::to_wstring(family)), 1) << type;
  }
  kvqhost::SetBuildingCodeType(0);
}

}  // namespace

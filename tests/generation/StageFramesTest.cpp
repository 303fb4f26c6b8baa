// The adjustment, calculation-information and check stages: their step order and their progress.
#include "GenerationFixture.h"

namespace {

using kvqhost::ProgressCall;

ProgressCall Text(const wchar_t* text) { return {L"SetText", text, 0, 0}; }
ProgressCall Caption(const wchar_t* caption) { return {L"SetCaption", caption, 0, 0}; }
ProgressCall Range(int lower, int upper) { return {L"SetRange", L"", lower, upper}; }
ProgressCall Pos(int position) { return {L"SetPos", L"", position, 0}; }
const ProgressCall kStep{L"Step", L"", 0, 0};
const ProgressCall kRefresh{L"Refresh", L"", 0, 0};

class StageFrames : public GenerationTest {
 protected:
  CPDataSS store;
  CPProcSS pipeline{&store};
};

}  // namespace

TEST_F(StageFrames, AdjustmentRunsItsSixStepsUnderItsProgress) {
  pipeline.ModelAdjust();
  std::vector<ProgressCall> expected = {Text(L"模型修正调整..."), Caption(L"生成计算模型——模型修正调整"), Range(1, 6),
                                        kRefresh};
  for (int i = 0; i < 6; ++i) expected.insert(expected.end(), {kStep, kRefresh});
  expected.insert(expected.end(), {Pos(6), Text(L"模型修正调整完毕!"), Caption(L""), kRefresh});
  EXPECT_EQ(kvqhost::ProgressCalls(), expected);

  const std::vector<std::wstring> order = {L"AdjustFrameJointCoord", L"CollapseMovedGridLines", L"CollapseShortWalls",
                                           L"MergeWallEdgeNodes",    L"TrimWallOpeningMargins", L"AdjustJointLoads"};
  EXPECT_EQ(ReachedInOrder(order), kvq::services::Traced());
}

// Twenty-five progress steps, two texts on the way, and a position that ends at 24.
TEST_F(StageFrames, CalculationInformationRunsTwentyFiveProgressSteps) {
  pipeline.GenCalcInfo();
  std::vector<ProgressCall> expected = {Text(L"生成计算相关信息..."), Caption(L"生成计算模型——生成计算相关信息"),
                                        Range(1, 25), Pos(0), kRefresh};
  for (int step = 1; step <= 25; ++step) {
    if (step == 2) expected.push_back(Text(L"    竖向构件调整..."));
    if (step == 5) expected.push_back(Text(L"    墙元剖分..."));
    expected.insert(expected.end(), {kStep, kRefresh});
  }
  expected.insert(expected.end(), {Pos(24), Text(L"计算信息生成完毕!"), Caption(L""), kRefresh});
  EXPECT_EQ(kvqhost::ProgressCalls(), expected);
  EXPECT_EQ(VornProc()->Position(), 24);

  const std::vector<std::wstring> order = {L"MatchWallEdges",
                                           L"AdjustVerticalMembers",
                                           L"ProcessTransferBeams",
                                           L"ApplyInfillWallStiffness",
                                           L"MeshWalls",
                                           L"GenColumnCapitals",
                                           L"GenBasementSoil",
                                           L"GenBeamHaunch",
                                           L"RestrainFoundationNodes",
                                           L"DistributeSegmentOffsetsAndLoads",
                                           L"SetShellBeamLinksAndBeamDrops",
                                           L"LocateMovingLoadPoints",
                                           L"SetMassNodes",
                                           L"MarkFloorLevelNodes",
                                           L"AssignNodeTowers",
                                           L"ShortBeamToRigidLink",
                                           L"SetRigidEndZones",
                                           L"GenWallBeamColumnEle",
                                           L"FillConstructionSteps",
                                           L"CountNodeMembers",
                                           L"GenTowerSubModels",
                                           L"GenGroupSubModels",
                                           L"GenSolidElements",
                                           L"SetRigidFloors",
                                           L"CalcMultiStoreyWallHeight",
                                           L"SetBasementLateralRestraint",
                                           L"WriteReducedWallModel"};
  EXPECT_EQ(ReachedInOrder(order), kvq::services::Traced());
}

TEST_F(StageFrames, CheckStageRunsItsChecksWithoutProgress) {
  pipeline.ModelCheck();
  EXPECT_TRUE(kvqhost::ProgressCalls().empty());
  const std::vector<std::wstring> order = {L"ProtectLoadRange", L"CheckEndFixity", L"CheckCoincidentMembers"};
  EXPECT_EQ(ReachedInOrder(order), kvq::services::Traced());
}

// The host's parameter check answers the messages the project gives; each is a warning, verbatim.
TEST_F(StageFrames, TheHostsParameterCheckMessagesBecomeWarningsOfTheReport) {
  kvqhost::BuildingModel model;
  model.projectName = L"demo";
  model.parameterChecks = {L"结构体系与层数不符 %d", L"second"};
  kvqhost::InstallBuildingModel(std::move(model), project.path());
  GenerateAnalysisModel(0);
  const std::wstring report = ReportText();
  EXPECT_TRUE(Contains(report, L"[WARN] 结构体系与层数不符 %d\r\n")) << kvq::WideToUtf8(report);
  EXPECT_TRUE(Contains(report, L"[WARN] second\r\n"));
}

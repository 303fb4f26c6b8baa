// The calculation-information stage: a fixed sequence of 25 progress steps that turns the loaded and
// adjusted model into the calculation model proper. Each step decides from the analysis parameters
// and design-control keys whether and how it works; none stops the stage.
#include "generation/driver/CPProcSS.h"
#include "host/VornProgress.h"

#include <array>

namespace {

using Step = void (CPProcSS::*)();

// One progress step: a text shown before it (or null) and the one or two operations it runs.
struct ProgressStep {
  const wchar_t* textBefore;
  std::array<Step, 2> operations;
};

}  // namespace

void CPProcSS::GenCalcInfo() {
  CVornProgress* progress = VornProc();
  progress->SetText(L"生成计算相关信息...");
  progress->SetCaption(L"生成计算模型——生成计算相关信息");
  progress->SetRange(1, 25);
  progress->SetPos(0);
  progress->Refresh();

  const ProgressStep steps[] = {
      {nullptr, {&CPProcSS::MatchWallEdges}},
      {L"    竖向构件调整...", {&CPProcSS::AdjustVerticalMembers}},
      {nullptr, {&CPProcSS::ProcessTransferBeams}},
      {nullptr, {&CPProcSS::ApplyInfillWallStiffness}},
      {L"    墙元剖分...", {&CPProcSS::MeshWalls}},
      {nullptr, {&CPProcSS::GenColumnCapitals}},
      {nullptr, {&CPProcSS::GenBasementSoil}},
      {nullptr, {&CPProcSS::GenBeamHaunch}},
      {nullptr, {&CPProcSS::RestrainFoundationNodes}},
      {nullptr, {&CPProcSS::DistributeSegmentOffsetsAndLoads}},
      {nullptr, {&CPProcSS::SetShellBeamLinksAndBeamDrops}},
      {nullptr, {&CPProcSS::LocateMovingLoadPoints}},
      {nullptr, {&CPProcSS::SetMassNodes}},
      {nullptr, {&CPProcSS::MarkFloorLevelNodes}},
      {nullptr, {&CPProcSS::AssignNodeTowers}},
      {nullptr, {&CPProcSS::ShortBeamToRigidLink}},
      {nullptr, {&CPProcSS::SetRigidEndZones}},
      {nullptr, {&CPProcSS::GenWallBeamColumnEle}},
      {nullptr, {&CPProcSS::FillConstructionSteps}},
      {nullptr, {&CPProcSS::CountNodeMembers}},
      {nullptr, {&CPProcSS::GenTowerSubModels}},
      {nullptr, {&CPProcSS::GenGroupSubModels, &CPProcSS::GenSolidElements}},
      {nullptr, {&CPProcSS::SetRigidFloors}},
      {nullptr, {&CPProcSS::CalcMultiStoreyWallHeight, &CPProcSS::SetBasementLateralRestraint}},
      {nullptr, {&CPProcSS::WrptFolderStep}},
  };
  for (const ProgressStep& step : steps) {
    if (step.textBefore) progress->SetText(step.textBefore);
    for (Step operation : step.operations)
      if (operation) (this->*operation)();
    progress->Step();
    progress->Refresh();
  }

  // The position ends at 24 although 25 steps were made, as the display has always shown it.
  progress->SetPos(24);
  progress->SetText(L"计算信息生成完毕!");
  progress->SetCaption(L"");
  progress->Refresh();
}

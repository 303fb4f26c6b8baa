// The calculation-information stage: a fixed sequence of 25 progress steps that turns the loaded and
// adjusted model into the calculation model proper. Each step decides from the analysis parameters
// and design-control keys whether and how it works; none stops the stage.
#include "generation/driver/CPProcSS.h"
#include "generation/driver/PipelineSteps.h"
#include "host/VornProgress.h"
#include "resources/StringTable.h"
#include "resources/strings/GenerationStringIds.h"

#include <array>

namespace {

// One progress step: the string id of a text shown before it (null for none) and the one or two
// operations it runs.
struct ProgressStep {
  const unsigned int* textBefore;
  std::array<kvq::gen::PipelineStep, 2> operations;
};

}  // namespace

void CPProcSS::GenCalcInfo() {
  CVornProgress* progress = VornProc();
  progress->SetText(LoadResString(kStrCalcInfoRunning));
  progress->SetCaption(LoadResString(kStrCalcInfoCaption));
  progress->SetRange(1, 25);
  progress->SetPos(0);
  progress->Refresh();

  const ProgressStep steps[] = {
      {nullptr, {KVQ_STEP(MatchWallEdges)}},
      {&kStrVerticalMembersRunning, {KVQ_STEP(AdjustVerticalMembers)}},
      {nullptr, {KVQ_STEP(ProcessTransferBeams)}},
      {nullptr, {KVQ_STEP(ApplyInfillWallStiffness)}},
      {&kStrMeshWallsRunning, {KVQ_STEP(MeshWalls)}},
      {nullptr, {KVQ_STEP(GenColumnCapitals)}},
      {nullptr, {KVQ_STEP(GenBasementSoil)}},
      {nullptr, {KVQ_STEP(GenBeamHaunch)}},
      {nullptr, {KVQ_STEP(RestrainFoundationNodes)}},
      {nullptr, {KVQ_STEP(DistributeSegmentOffsetsAndLoads)}},
      {nullptr, {KVQ_STEP(SetShellBeamLinksAndBeamDrops)}},
      {nullptr, {KVQ_STEP(LocateMovingLoadPoints)}},
      {nullptr, {KVQ_STEP(SetMassNodes)}},
      {nullptr, {KVQ_STEP(MarkFloorLevelNodes)}},
      {nullptr, {KVQ_STEP(AssignNodeTowers)}},
      {nullptr, {KVQ_STEP(ShortBeamToRigidLink)}},
      {nullptr, {KVQ_STEP(SetRigidEndZones)}},
      {nullptr, {KVQ_STEP(GenWallBeamColumnEle)}},
      {nullptr, {KVQ_STEP(FillConstructionSteps)}},
      {nullptr, {KVQ_STEP(CountNodeMembers)}},
      {nullptr, {KVQ_STEP(GenTowerSubModels)}},
      {nullptr, {KVQ_STEP(GenGroupSubModels), KVQ_STEP(GenSolidElements)}},
      {nullptr, {KVQ_STEP(SetRigidFloors)}},
      {nullptr, {KVQ_STEP(CalcMultiStoreyWallHeight), KVQ_STEP(SetBasementLateralRestraint)}},
      {nullptr, {KVQ_STEP(WriteReducedWallModel)}},
  };
  for (const ProgressStep& step : steps) {
    if (step.textBefore) progress->SetText(LoadResString(*step.textBefore));
    for (const kvq::gen::PipelineStep& operation : step.operations)
      if (operation.run) kvq::gen::RunStep(*this, operation);
    progress->Step();
    progress->Refresh();
  }

  // The position ends at 24 although 25 steps were made, as the display has always shown it.
  progress->SetPos(24);
  progress->SetText(LoadResString(kStrCalcInfoDone));
  progress->SetCaption(L"");
  progress->Refresh();
}

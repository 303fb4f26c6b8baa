// The adjustment stage: corrects the geometry where eccentric members left joints off their real
// meeting points, then collapses, merges and re-measures what the move affected, and adjusts the
// loads to the changed geometry.
#include "generation/driver/CPProcSS.h"
#include "generation/driver/PipelineSteps.h"
#include "host/VornProgress.h"
#include "resources/StringTable.h"
#include "resources/strings/GenerationStringIds.h"

void CPProcSS::ModelAdjust() {
  CVornProgress* progress = VornProc();
  progress->SetText(LoadResString(kStrAdjustRunning));
  progress->SetCaption(LoadResString(kStrAdjustCaption));
  progress->SetRange(1, 6);
  progress->Refresh();

  const kvq::gen::PipelineStep steps[] = {
      KVQ_STEP(AdjustFrameJointCoord), KVQ_STEP(CollapseMovedGridLines), KVQ_STEP(CollapseShortWalls),
      KVQ_STEP(MergeWallEdgeNodes),    KVQ_STEP(TrimWallOpeningMargins), KVQ_STEP(AdjustJointLoads),
  };
  for (const auto& step : steps) {
    kvq::gen::RunStep(*this, step);
    progress->Step();
    progress->Refresh();
  }

  progress->SetPos(6);
  progress->SetText(LoadResString(kStrAdjustDone));
  progress->SetCaption(L"");
  progress->Refresh();
}

// The adjustment stage: corrects the geometry where eccentric members left joints off their real
// meeting points, then collapses, merges and re-measures what the move affected, and adjusts the
// loads to the changed geometry.
#include "generation/driver/CPProcSS.h"
#include "host/VornProgress.h"

void CPProcSS::ModelAdjust() {
  CVornProgress* progress = VornProc();
  progress->SetText(L"模型修正调整...");
  progress->SetCaption(L"生成计算模型——模型修正调整");
  progress->SetRange(1, 6);
  progress->Refresh();

  void (CPProcSS::*const steps[])() = {
      &CPProcSS::AdjustFrameJointCoord, &CPProcSS::CollapseMovedGridLines, &CPProcSS::CollapseShortWalls,
      &CPProcSS::MergeWallEdgeNodes,    &CPProcSS::TrimWallOpeningMargins, &CPProcSS::AdjustJointLoads,
  };
  for (auto step : steps) {
    (this->*step)();
    progress->Step();
    progress->Refresh();
  }

  progress->SetPos(6);
  progress->SetText(L"模型修正调整完毕!");
  progress->SetCaption(L"");
  progress->Refresh();
}

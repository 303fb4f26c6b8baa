#include "plugin/AnalysisStoreLink.h"

#include "plugin/FrameTrace.h"

namespace kvqframe {

namespace {
AnalysisStoreHooks& Hooks() {
  static AnalysisStoreHooks hooks;
  return hooks;
}
}  // namespace

void SetAnalysisStoreHooks(AnalysisStoreHooks hooks) { Hooks() = std::move(hooks); }

void ReleaseAnalysisStore() {
  Trace(L"ReleaseAnalysisData");
  if (Hooks().release) Hooks().release();
}

int AnalysisStoreFloorCount() { return Hooks().floorCount ? Hooks().floorCount() : 0; }

}  // namespace kvqframe

#pragma once
// The frame's way to the analysis data store, which its own subsystem serves: releasing the store
// of the current model, and how many floors the current model has (0 without a store). Until that
// subsystem installs its answers, there is no store: releasing does nothing and there are no floors.
#include <functional>

namespace kvqframe {

struct AnalysisStoreHooks {
  std::function<void()> release;     // ReleaseAnalysisData
  std::function<int()> floorCount;   // floors of CurrentAnalysisData
};

void SetAnalysisStoreHooks(AnalysisStoreHooks hooks);
void ReleaseAnalysisStore();
int AnalysisStoreFloorCount();

}  // namespace kvqframe

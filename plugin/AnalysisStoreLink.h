#pragma once
// The frame's way to the analysis data store: releasing the store of the current model, and how
// many floors the current model has (0 without a store). Tests can put answers of their own in
// place of the store's; empty hooks give the store's own back.
#include <functional>

namespace kvq::frame {

struct AnalysisStoreHooks {
  std::function<void()> release;    // ReleaseAnalysisData
  std::function<int()> floorCount;  // floors of CurrentAnalysisData
};

void SetAnalysisStoreHooks(AnalysisStoreHooks hooks);
void ReleaseAnalysisStore();
int AnalysisStoreFloorCount();

}  // namespace kvq::frame

#include "plugin/AnalysisStoreLink.h"

#include "core/ProcessState.h"

#include "diagrams/Diagrams.h"
#include "model/DataStore.h"
#include "output/provider/ProviderAccess.h"
#include "services/FrameTrace.h"

namespace kvq::frame {

namespace {
AnalysisStoreHooks& Hooks() {
  static AnalysisStoreHooks hooks;
  return hooks;
}

const kvq::core::ResetRegistration kResetHooks(L"analysis store hooks", kvq::core::ResetOrder::kModule,
                                               [] { Hooks() = AnalysisStoreHooks{}; });

// The design-data provider serves sibling modules from the module's current model.
const bool kProviderModel = [] {
  kvq::output::SetProviderModel([] { return &GetAnalysisData(); });
  return true;
}();

// The diagrams draw the module's current store, whichever it is when they draw.
const bool kDiagramStore = [] {
  kvq::diagrams::SetDiagramStoreSource([] { return &GetAnalysisData(); });
  return true;
}();
}  // namespace

void SetAnalysisStoreHooks(AnalysisStoreHooks hooks) { Hooks() = std::move(hooks); }

void ReleaseAnalysisStore() {
  services::Trace(L"ReleaseAnalysisData");
  if (Hooks().release)
    Hooks().release();
  else
    ReleaseAnalysisData();
}

int AnalysisStoreFloorCount() {
  if (Hooks().floorCount) return Hooks().floorCount();
  return CurrentAnalysisData ? CurrentAnalysisData->floorCount : 0;
}

}  // namespace kvq::frame

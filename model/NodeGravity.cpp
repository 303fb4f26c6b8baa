// Folding a node's downward nodal loads into its gravity totals.
#include "model/Node.h"

#include "model/AnalysisHost.h"
#include "model/CPLoad.h"

#include <cmath>

namespace {
constexpr int kDeadCase = 1;
constexpr int kLiveCase = 2;
constexpr int kFirstHostLoadType = 10001;
constexpr size_t kFz = 2;  // place of the vertical force among a nodal load's components
}  // namespace

void CPJD::AccumulateNodalGravity() {
  const AnalysisHostAccess& host = AnalysisHost();
  for (const CaseLoad<CPLoadJD>& applied : loads) {
    if (applied.load == nullptr) continue;
    const float fz = applied.load->components[kFz];
    if (fz > 0.0f) continue;  // an upward force
    if (applied.loadCase == kDeadCase) {
      deadTotal -= fz;
    } else if (applied.loadCase == kLiveCase) {
      liveTotal -= fz;
      liveMassTotal -= host.ParameterValue(kLiveMassCoefficientParameter) * fz;
    } else if (applied.loadCase >= kFirstHostLoadType) {
      HostLoadType type;
      if (!host.LoadType(applied.loadCase, type)) continue;
      const bool counts = std::fabs(type.coefficient) > 0.001f;
      if (type.loadClass == 0) {
        if (counts) deadTotal -= fz;
      } else if (type.loadClass == 1 || type.loadClass == 2) {
        if (counts) liveTotal -= fz;
        liveMassTotal -= type.coefficient * fz;
      }
    }
  }
}

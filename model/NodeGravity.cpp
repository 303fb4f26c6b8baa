// Folding a node's downward nodal loads into its gravity totals.
#include "model/Node.h"

#include "model/AnalysisHost.h"
#include "model/CPLoad.h"
#include "model/GravityShare.h"

using namespace kvq::model;

namespace {
constexpr size_t kFz = 2;  // place of the vertical force among a nodal load's components
}  // namespace

void CPJD::AccumulateNodalGravity() {
  const float liveMassCoefficient = AnalysisHost().ParameterValue(kLiveMassCoefficientParameter);
  for (const CaseLoad<CPLoadJD>& applied : loads) {
    if (applied.load == nullptr) continue;
    const float fz = applied.load->components[kFz];
    if (fz > 0.0f) continue;  // an upward force
    AddGravityShare(*this, applied.loadCase, -fz, liveMassCoefficient);
  }
}

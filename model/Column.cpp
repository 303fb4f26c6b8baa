#include "model/Column.h"

#include "host/HostApp.h"
#include "model/AnalysisHost.h"
#include "model/BarStiffness.h"
#include "model/CPLoad.h"
#include "model/ElementTypeCode.h"
#include "model/GravityShare.h"
#include "model/GridLine.h"
#include "model/Node.h"
#include "specrecords/SpecialDefinitions.h"

#include <cmath>
#include "services/Pi.h"

using namespace kvq::model;

namespace {
using kvq::kPi;
constexpr double kQuarterTurn = 1.5707963267949;
constexpr int kColumnConcreteBendingParameter = 670;
constexpr int kColumnConcreteTorsionParameter = 675;
constexpr int32_t kAxialDirection = 1;

}  // namespace

void CPCL::SectionCentreXY(float& x, float& y) const {
  const Point3f nodeI = gridLine ? OwnNodePosition(gridLine->nodeI) : Point3f{};
  const double a = angle * kPi / 180.0;
  x = static_cast<float>(nodeI.x + std::cos(a) * offset3 - std::sin(a) * offset2);
  y = static_cast<float>(nodeI.y + std::sin(a) * offset3 + std::cos(a) * offset2);
}

void CPCL::GetLocalAxes(Axis3f& axis1, Axis3f& axis2, Axis3f& axis3) const {
  const double a = angle / 180.0 * kPi;
  axis1 = {0.0f, 0.0f, -1.0f};
  axis2 = {static_cast<float>(std::cos(a + kQuarterTurn)), static_cast<float>(std::sin(a + kQuarterTurn)), 0.0f};
  axis3 = {static_cast<float>(std::cos(a)), static_cast<float>(std::sin(a)), 0.0f};
}

void CPCL::ComputeEndZones() {
  if (gridLine == nullptr) return;
  const float cx = endOffsetI[0];
  const float cy = endOffsetI[1];
  const Point3f nodeJ = AdjustedNodePosition(gridLine->nodeJ);
  const Point3f nodeI = AdjustedNodePosition(gridLine->nodeI);
  endOffsetJ[0] = cx - nodeJ.x;
  endOffsetJ[1] = cy - nodeJ.y;
  endOffsetI[0] = cx - nodeI.x;
  endOffsetI[1] = cy - nodeI.y;
}

void CPCL::AddGravityLoadsToNodes() {
  if (gridLine == nullptr) return;
  // Node i only gains totals when it exists; the lookup never makes a node.
  CPJD* nodeI = FindCurrentNode(gridLine->nodeI);
  if (nodeI == nullptr) return;
  const float coefficient = LiveMassCoefficient(*this, kColumnTypeCode);
  for (const auto& [loadCase, load] : lineLoads) {
    if (load == nullptr || load->distribution != kConcentratedForce || load->direction != kAxialDirection) continue;
    for (int k = 0; k < load->UsedPoints(); ++k) {
      const float value = load->points[k][1];
      if (value >= 0.0f) AddGravityShare(*nodeI, loadCase, value, coefficient);
    }
  }
}

void CPCL::ReadSpecialProperties() { stiffFactors = FilledStiffFactors(compositeRatios); }

StiffnessFactors CPCL::FilledStiffFactors(std::shared_ptr<CompositeRatios>& ratios) const {
  StiffnessFactors factors = BarRigidityFactors(*this);
  const bool steel = IsSteelBar(*this);
  const bool codeDefaults = QGetBuildingCodeType() != 0;
  const bool portalFrame = !codeDefaults && steel && hostEntityId != 0 && PortalFrameDefaultsOn();
  // The whole definition is read only where its plastic-dissipative mark or its infill grade counts.
  SpecialDefine::SColumn definition;
  if (hostEntityId != 0 && (portalFrame || HasFilledTubeSection(*this))) GetSColumn(hostEntityId, definition);
  if (codeDefaults) {
    if (steel) {
      ApplySteelCodeDefaults(factors);
    } else {
      if (factors[kBending2Factor] < 0.0f) factors[kBending2Factor] = AnalysisParameter(kColumnConcreteBendingParameter);
      if (factors[kBending3Factor] < 0.0f) factors[kBending3Factor] = AnalysisParameter(kColumnConcreteBendingParameter);
      if (factors[kTorsionFactor] < 0.0f) factors[kTorsionFactor] = AnalysisParameter(kColumnConcreteTorsionParameter);
    }
  } else if (portalFrame && std::abs(definition.plasticDissipative) == 1) {
    ApplyPortalFrameDefaults(factors);
  }
  UpdateCompositeRatios(*this, definition.innerConcreteGrade, ratios);
  if (ratios) ApplyCompositeRatios(factors, *ratios);
  ApplyBendingMultipliers(factors, *this);
  MakeFactorsAbsolute(factors);
  return factors;
}

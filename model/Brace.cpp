/*
 * Works out a brace's local axes, end offsets, gravity share and stiffness factors from its grid
 * line, section and special definition. GetLocalAxes relies on IsVertical to choose the cross
 * axes, and ComputeEndZones lays the eccentricities along the result, so a change to the vertical
 * test also moves the end offsets. Without a grid line the geometric operations leave their
 * outputs as they were. The stiffness path is separate and ends with the factors made absolute.
 */
#include "model/Brace.h"

#include "host/HostApp.h"
#include "model/BarAxes.h"
#include "model/BarStiffness.h"
#include "model/CPLoad.h"
#include "model/GravityShare.h"
#include "model/GridLine.h"
#include "model/Node.h"
#include "specrecords/SpecialDefinitions.h"

#include <cmath>

using namespace kvq::model;

namespace {
constexpr int32_t kDeadCase = 1;
constexpr int32_t kLiveCase = 2;
constexpr double kVerticalPlanRatio = 0.001;
}  // namespace

bool CPBR::IsVertical() const {
  if (gridLine == nullptr || gridLine->IsArc()) return false;
  const Point3f i = OwnNodePosition(gridLine->nodeI);
  const Point3f j = OwnNodePosition(gridLine->nodeJ);
  const double dx = j.x - i.x, dy = j.y - i.y, dz = j.z - i.z;
  const double plan2 = dx * dx + dy * dy;
  // Coincident nodes would otherwise divide zero by zero in the ratio below.
  if (plan2 + dz * dz == 0.0) return false;
  // Plan length over spatial length: 3 mm of plan offset on a 3000 mm rise gives just under 0.001
  // and counts as vertical, 4 mm gives about 0.0013 and does not.
  return std::sqrt(plan2 / (plan2 + dz * dz)) <= kVerticalPlanRatio;
}

void CPBR::GetLocalAxes(Axis3f& axis1, Axis3f& axis2, Axis3f& axis3) const {
  if (gridLine == nullptr) return;
  const Point3f i = OwnNodePosition(gridLine->nodeI);
  const Point3f j = OwnNodePosition(gridLine->nodeJ);
  BarAxes axes = InclinedBarAxes(i, j);
  if (!IsLevelBar(i, j) && IsVertical()) {
    // An upright bar has almost no plan direction to orient its cross axes, so they are set along
    // global Y and X, positive when end i is the higher one and negative otherwise.
    const float side = i.z > j.z ? 1.0f : -1.0f;
    axes.second = {0.0f, side, 0.0f};
    axes.third = {side, 0.0f, 0.0f};
  }
  // Turning comes last so that the section angle also acts on the axes replaced above.
  TurnBySectionAngle(axes, angle);
  axis1 = axes.x;
  axis2 = axes.second;
  axis3 = axes.third;
}

void CPBR::ComputeEndZones() {
  if (gridLine == nullptr) return;
  Axis3f axis1{}, axis2{}, axis3{};
  GetLocalAxes(axis1, axis2, axis3);
  for (int k = 0; k < 3; ++k) endOffsetI[k] = endOffsetJ[k] = offset3 * axis3[k] + offset2 * axis2[k];
  // Makes the offset count from the adjusted node while the end stays put: own x 1000, adjusted x
  // 1020 and eccentricity 50 give 50 - 20 = 30, and 1020 + 30 is again 1050. Height is not
  // corrected.
  const auto correct = [](std::array<float, 3>& offset, int32_t node) {
    const Point3f own = OwnNodePosition(node);
    const Point3f adjusted = AdjustedNodePosition(node);
    offset[0] += own.x - adjusted.x;
    offset[1] += own.y - adjusted.y;
  };
  correct(endOffsetI, gridLine->nodeI);
  correct(endOffsetJ, gridLine->nodeJ);
}

void CPBR::AddGravityLoadsToNodes() {
  if (gridLine == nullptr) return;
  // Node i only gains totals when it exists; the lookup never makes a node.
  CPJD* nodeI = FindCurrentNode(gridLine->nodeI);
  if (nodeI == nullptr) return;
  const float length = Length(0) * 0.001f;
  for (const auto& [loadCase, load] : lineLoads) {
    if (load == nullptr || (loadCase != kDeadCase && loadCase != kLiveCase)) continue;
    for (int k = 0; k + 1 < load->UsedPoints(); ++k) {
      const float x0 = LoadPositionAlong(load->points[k][0], length);
      const float x1 = LoadPositionAlong(load->points[k + 1][0], length);
      // The area of the load trapezoid with its sign turned: values -10 and -20 over 3 m add 45 to
      // the total.
      const float force = (load->points[k + 1][1] + load->points[k][1]) * (x1 - x0) * -0.5f;
      (loadCase == kDeadCase ? nodeI->deadTotal : nodeI->liveTotal) += force;
    }
  }
}

// Handing over the brace's own ratios lets the call update them together with the factors; a
// caller that must not change the brace passes a pointer of its own.
void CPBR::ReadSpecialProperties() { stiffFactors = FilledStiffFactors(compositeRatios); }

StiffnessFactors CPBR::FilledStiffFactors(std::shared_ptr<CompositeRatios>& ratios) const {
  StiffnessFactors factors = BarRigidityFactors(*this);
  const bool steel = IsSteelBar(*this);
  const bool codeDefaults = QGetBuildingCodeType() != 0;
  const bool portalFrame = !codeDefaults && steel && hostEntityId != 0 && PortalFrameDefaultsOn();
  // The whole definition is read only where its plastic-dissipative mark or its infill grade counts.
  SpecialDefine::SBrace definition;
  // When neither condition holds, the definition keeps its default values, and the infill grade
  // passed on below is that default.
  if (hostEntityId != 0 && (portalFrame || HasFilledTubeSection(*this))) GetSBrace(hostEntityId, definition);
  if (codeDefaults) {
    if (steel) ApplySteelCodeDefaults(factors);
  } else if (portalFrame && std::abs(definition.plasticDissipative) == 1) {
    ApplyPortalFrameDefaults(factors);
  }
  UpdateCompositeRatios(*this, definition.innerConcreteGrade, ratios);
  if (ratios) ApplyCompositeRatios(factors, *ratios);
  MakeFactorsAbsolute(factors);
  return factors;
}

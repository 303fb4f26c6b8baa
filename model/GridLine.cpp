#include "model/GridLine.h"

#include "model/DataStore.h"
#include "model/PlanGeometry.h"

#include <cmath>

using namespace kvq::model;

namespace {

// The length between two positions: about the centre's plan position when there is one, else the
// plan or spatial distance.
float LengthBetween(const Point3f& a, const Point3f& b, const Point3f* centre, int planOnly) {
  if (centre != nullptr) return ArcLength2d(a.x, a.y, b.x, b.y, centre->x, centre->y);
  const double dx = double(b.x) - a.x, dy = double(b.y) - a.y, dz = planOnly ? 0.0 : double(b.z) - a.z;
  return static_cast<float>(std::sqrt(dx * dx + dy * dy + dz * dz));
}

// A node's own position in the current store; (0, 0, 0) when it is not there.
Point3f OwnPosition(int32_t id) {
  const CPJD* node = CurrentAnalysisData ? CurrentAnalysisData->FindNode(id) : nullptr;
  return node ? node->Position() : Point3f{};
}

Point3f AdjustedPosition(int32_t id) { return CurrentAnalysisData ? CurrentAnalysisData->GetNodeCoord(id) : Point3f{}; }

}  // namespace

void CPWG::Reset() { ResetKeepingHeader(*this); }

float CPWG::Length(int planOnly) const {
  const Point3f centre = OwnPosition(arcCentre);
  return LengthBetween(AdjustedPosition(nodeI), AdjustedPosition(nodeJ), IsArc() ? &centre : nullptr, planOnly);
}

float CPWG::UnadjustedLength(int planOnly) const {
  const Point3f centre = OwnPosition(arcCentre);
  return LengthBetween(OwnPosition(nodeI), OwnPosition(nodeJ), IsArc() ? &centre : nullptr, planOnly);
}

/*
 * Reads nodes and grid lines through the current data store and supplies the vector arithmetic
 * used on their positions. Each lookup tests the store pointer first, so with no current store
 * positions come back as the origin and records as null.
 */
#include "model/PlateStoreAccess.h"

#include "model/DataStore.h"

#include <cmath>

namespace kvq::model {

Point3f Adjusted(int32_t node) { return CurrentAnalysisData ? CurrentAnalysisData->GetNodeCoord(node) : Point3f{}; }

Point3f Own(int32_t node) {
  const CPJD* stored = CurrentAnalysisData ? CurrentAnalysisData->FindNode(node) : nullptr;
  return stored ? stored->Position() : Point3f{};
}

CPJD* FindNode(int32_t node) { return CurrentAnalysisData ? CurrentAnalysisData->FindNode(node) : nullptr; }

const CPWG* FindGridLine(int32_t id) { return CurrentAnalysisData ? CurrentAnalysisData->FindGridLine(id) : nullptr; }

float Dot(const Point3f& a, const Point3f& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

Point3f Cross(const Point3f& a, const Point3f& b) {
  // The order of the operands sets the sign: x cross y gives (0, 0, 1), y cross x gives (0, 0,
  // -1).
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

float Length(const Point3f& a) { return std::sqrt(Dot(a, a)); }

Point3f Normalized(const Point3f& a) {
  const float length = Length(a);
  return length > 0.0f ? a * (1.0f / length) : a;
}

float HypotPlanDistance(const Point3f& a, const Point3f& b) { return std::hypot(b.x - a.x, b.y - a.y); }

}  // namespace kvq::model

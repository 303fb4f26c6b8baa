// The local axes of a plate: the plane through its corners that fits them best, with the host's
// stored slab axes taking precedence.
#include "model/Plate.h"

#include "model/AnalysisHost.h"
#include "model/PlateStoreAccess.h"
#include "services/StackLists.h"

#include <algorithm>
#include <cmath>
#include <span>

using namespace kvq::model;

namespace {

Axis3f ToAxis(const Point3f& p) { return {p.x, p.y, p.z}; }

constexpr Axis3f kGlobalX{1.0f, 0.0f, 0.0f};
constexpr Axis3f kGlobalY{0.0f, 1.0f, 0.0f};
constexpr Axis3f kGlobalZ{0.0f, 0.0f, 1.0f};

// Spread of the corners along a direction: largest minus smallest projection.
float SpreadAlong(const Point3f& direction, std::span<const Point3f> corners) {
  float low = Dot(direction, corners.front());
  float high = low;
  for (const Point3f& p : corners) {
    low = std::min(low, Dot(direction, p));
    high = std::max(high, Dot(direction, p));
  }
  return high - low;
}

}  // namespace

void CPPlate::LocalAxes(Axis3f& x, Axis3f& y, Axis3f& normal, float& deviation) const {
  std::vector<int32_t> loop;
  BoundaryNodeLoop(loop);
  kvq::services::StackLists<> lists;  // a plate has a few corners
  std::pmr::vector<Point3f> corners = lists.List<Point3f>();
  corners.reserve(loop.size());
  for (int32_t node : loop) corners.push_back(Adjusted(node));

  if (!corners.empty()) {
    const auto [lowest, highest] = std::minmax_element(corners.begin(), corners.end(),
                                                       [](const Point3f& a, const Point3f& b) { return a.z < b.z; });
    if (highest->z - lowest->z < 100.0f) {
      x = kGlobalX;
      y = kGlobalY;
      normal = kGlobalZ;
    }
  }

  // Each corner that is not straight proposes the plane of its two edges; the flattest plane wins.
  const size_t count = corners.size();
  bool found = false;
  for (size_t k = 0; k < count; ++k) {
    const Point3f& previous = corners[(k + count - 1) % count];
    const Point3f& corner = corners[k];
    const Point3f& next = corners[(k + 1) % count];
    const float inLength = Length(corner - previous);
    const float outLength = Length(next - corner);
    if (inLength <= 0.0f || outLength <= 0.0f) continue;  // coincident corners make no edge
    const Point3f u1 = (previous - corner) * (1.0f / inLength);
    const Point3f u2 = (next - corner) * (1.0f / outLength);
    const float cosine = Dot(u1, u2);
    if (cosine > 0.999f || cosine < -0.999f) continue;
    const Point3f candidate = Normalized(Cross(u2, u1));
    const float spread = SpreadAlong(candidate, corners);
    if (found && !(spread < deviation)) continue;
    found = true;
    deviation = spread;
    normal = ToAxis(candidate);
    x = ToAxis(u2);
    y = ToAxis(Cross(candidate, u2));
  }

  if (found && normal[2] < 0.0f) {
    std::swap(x, y);
    normal[0] = -normal[0];
    normal[2] = -normal[2];
  }
  if (normal[2] > 0.9992f || normal[2] < -0.9992f) {
    x = kGlobalX;
    y = kGlobalY;
    normal = kGlobalZ;
  }

  if (hostEntityId != 0) {
    const std::array<float, 6> stored = AnalysisHost().SlabLocalAxes(hostEntityId);
    if (std::any_of(stored.begin(), stored.end(), [](float v) { return std::fabs(v) > 0.001f; })) {
      x = {stored[0], stored[1], stored[2]};
      y = {stored[3], stored[4], stored[5]};
      normal = ToAxis(Cross({x[0], x[1], x[2]}, {y[0], y[1], y[2]}));
    }
  }
}

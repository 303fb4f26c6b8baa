// Slabs under a level stair strip: the strip's corners at one level, a slab's corners at that level,
// and a point well inside either plan outline lying inside the other.
#include "generation/loading/StairSlabOverlap.h"

#include "model/DataStore.h"
#include "model/Node.h"
#include "model/Slab.h"
#include "services/GeometryHelpers.h"

#include <algorithm>
#include <cmath>

namespace kvq::gen {

namespace {

constexpr double kLevelStrip = 1.0;    // mm: corners of a level strip
constexpr double kSameLevel = 50.0;    // mm: a slab at the strip's level
constexpr double kBoundaryBand = 1.0;  // mm: a point this near an outline lies on it, not inside
constexpr double kInwardShare = 0.25;  // a corner's sample point moves this share towards the centroid
constexpr int kInside = 1;

struct Outline {
  std::vector<double> x, y, z;
};

Outline OutlineOf(const CPDataSS& store, const CPSB& slab) {
  std::vector<int32_t> corners;
  slab.BoundaryNodeLoop(corners);
  Outline outline;
  for (int32_t id : corners) {
    const CPJD* node = store.FindNode(id);
    if (node == nullptr) return {};
    outline.x.push_back(node->x);
    outline.y.push_back(node->y);
    outline.z.push_back(node->z);
  }
  return outline;
}

bool AllWithin(const std::vector<double>& values, double level, double tolerance) {
  return std::all_of(values.begin(), values.end(), [&](double v) { return std::fabs(v - level) <= tolerance; });
}

// True when the centroid of the corners of `a`, or a corner of `a` moved a quarter of the way
// towards it, lies inside `b` (off its boundary).
bool SamplesInside(const Outline& a, const Outline& b) {
  const auto count = static_cast<double>(a.x.size());
  double cx = 0.0, cy = 0.0;
  for (std::size_t k = 0; k < a.x.size(); ++k) cx += a.x[k] / count, cy += a.y[k] / count;
  const auto inside = [&b](double px, double py) {
    return PointPolygonRelationD(px, py, static_cast<int>(b.x.size()), b.x.data(), b.y.data(), kBoundaryBand) ==
           kInside;
  };
  if (inside(cx, cy)) return true;
  for (std::size_t k = 0; k < a.x.size(); ++k)
    if (inside(a.x[k] + (cx - a.x[k]) * kInwardShare, a.y[k] + (cy - a.y[k]) * kInwardShare)) return true;
  return false;
}

}  // namespace

std::vector<int32_t> SlabsUnderLevelStrip(const CPDataSS& store, const CPSB& strip) {
  std::vector<int32_t> found;
  const Outline own = OutlineOf(store, strip);
  if (own.x.size() < 3 || !AllWithin(own.z, own.z.front(), kLevelStrip)) return found;
  for (const auto& [id, slab] : store.slabs) {
    if (id == strip.id || slab.slabKind == 0) continue;
    const Outline other = OutlineOf(store, slab);
    if (other.x.size() < 3 || !AllWithin(other.z, own.z.front(), kSameLevel)) continue;
    if (SamplesInside(own, other) || SamplesInside(other, own)) found.push_back(id);
  }
  std::sort(found.begin(), found.end());
  return found;
}

}  // namespace kvq::gen

#include "generation/meshing/EdgeGeometry.h"

#include "model/DataStore.h"
#include "model/Node.h"
#include "model/PlanGeometry.h"

#include <cmath>
#include <optional>

using SMeshOutJD = CPVornMesh::SMeshOutJD;

namespace {

constexpr float kNearEnd = 10.0f;
constexpr float kNearLastArcEnd = 20.0f;

std::optional<std::array<float, 2>> PlanCentre(const CPJD* centre) {
  if (centre == nullptr) return std::nullopt;
  return std::array<float, 2>{centre->x, centre->y};
}

Point3f PointAt(const Point3f& a, const Point3f& b, float t, const CPJD* centre) {
  if (centre == nullptr) return {(1 - t) * a.x + t * b.x, (1 - t) * a.y + t * b.y, (1 - t) * a.z + t * b.z};
  Point3f p;
  InterpolatePoint(a, b, t, PlanCentre(centre), p);
  return p;
}

float Length(const Point3f& a, const Point3f& b, const std::optional<std::array<float, 2>>& centre) {
  if (centre) return ArcLength2d(a.x, a.y, b.x, b.y, (*centre)[0], (*centre)[1]);
  const float dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

void Assign(SMeshOutJD& out, const Point3f& p) {
  out.x = p.x;
  out.y = p.y;
  out.z = p.z;
}

// The point lies at distance x from ref by the line's end distances first and second.
bool Holds(float first, float second, float x, float near) {
  return std::fabs(first - x) < near || std::fabs(second - x) < near || (x - first) * (second - x) > 0;
}

}  // namespace

void EdgePointAt(const Point3f& a, const Point3f& b, float t, const CPJD* centre, SMeshOutJD& out) {
  Assign(out, PointAt(a, b, t, centre));
}
void EdgePointAt(const Point3f& a, const SMeshOutJD& b, float t, const CPJD* centre, SMeshOutJD& out) {
  Assign(out, PointAt(a, b.Position(), t, centre));
}
void EdgePointAt(const SMeshOutJD& a, const SMeshOutJD& b, float t, const CPJD* centre, SMeshOutJD& out) {
  Assign(out, PointAt(a.Position(), b.Position(), t, centre));
}
void EdgePointAt(const SMeshOutJD& a, const Point3f& b, float t, const CPJD* centre, SMeshOutJD& out) {
  Assign(out, PointAt(a.Position(), b, t, centre));
}

float EdgeLength(const Point3f& a, const SMeshOutJD& b, const std::array<float, 2>* centre) {
  return Length(a, b.Position(), centre ? std::optional(*centre) : std::nullopt);
}
float EdgeLength(const Point3f& a, const SMeshOutJD& b, const CPJD* centre) {
  return Length(a, b.Position(), PlanCentre(centre));
}
float EdgeLength(const SMeshOutJD& a, const SMeshOutJD& b, const CPJD* centre) {
  return Length(a.Position(), b.Position(), PlanCentre(centre));
}
float EdgeLength(const SMeshOutJD& a, const Point3f& b, const CPJD* centre) {
  return Length(a.Position(), b, PlanCentre(centre));
}

int32_t FindEdgeGridLine(const CPVornMesh& mesher, const Point3f& ref, float x, std::span<const int32_t> ids) {
  if (ids.empty()) return 0;
  if (ids.size() == 1) return ids.front();
  int32_t result = 0;
  for (std::size_t k = 0; k < ids.size(); ++k) {
    const CPVornMesh::LineEnds& ends = mesher.EndsOf(ids[k]);
    if (ends.line == nullptr) continue;
    const auto plan = PlanCentre(ends.centre);
    const float first = Length(ends.a, ref, plan), second = Length(ends.b, ref, plan);
    bool match = Holds(first, second, x, kNearEnd);
    if (!match && ends.centre != nullptr && result == 0 && k + 1 == ids.size())
      match = Holds(first, second, x, kNearLastArcEnd);
    if (match) result = ids[k];
  }
  return result;
}

int32_t FindEdgeGridLine(const CPVornMesh& mesher, const SMeshOutJD& ref, float x, std::span<const int32_t> ids) {
  return FindEdgeGridLine(mesher, ref.Position(), x, ids);
}

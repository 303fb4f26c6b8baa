// Member frames, wall panel frames and centroids.
#include "specdef/view3d/FloorGeometry.h"
#include "specdef/view3d/View3D.h"

#include <cmath>

using namespace kvq::specdef;

namespace {

constexpr float kLevelRise = 50;          // mm: a straight member rising less is level
constexpr float kVerticalShare = 0.001f;  // plan share of the length at or below which it is vertical
constexpr float kLeastRotation = 1.0f;    // degrees: smaller rotations leave the frame unturned
constexpr float kPi = 3.1415926535898f;

}  // namespace

void MemberLocalFrame(float x1, float y1, float z1, float x2, float y2, float z2, int arcCentre, float cx, float cy,
                      float cz, MemberFrame& frame, float rotation) {
  const Vec3 p1{x1, y1, z1}, p2{x2, y2, z2}, c{cx, cy, cz};
  const Vec3 a1 = Normalized(p2 - p1);
  Vec3 a2, a3;
  if (arcCentre != 0) {
    a2 = Normalized(Cross(p1 - c, p2 - c));
    if (a2.z < 0) a2 = -1.0f * a2;
    a3 = Normalized(Cross(a1, a2));
  } else if (std::fabs(z1 - z2) < kLevelRise) {
    a2 = {0, 0, 1};
    a3 = {a1.y, -a1.x, 0};
  } else {
    const float dx = x2 - x1, dy = y2 - y1, dz = z1 - z2;
    const float plan2 = dx * dx + dy * dy;
    const float r = std::sqrt(plan2 / (dz * dz + plan2));
    if (r <= kVerticalShare) {
      a2 = {0, 1, 0};
      a3 = {z1 < z2 ? 1.0f : -1.0f, 0, 0};
    } else {
      a3 = Normalized(Cross(a1, Normalized({dx, dy, 0})));
      a2 = Normalized(Cross(a3, a1));
      if (a2.z < 0) {
        a2 = -1.0f * a2;
        a3 = -1.0f * a3;
      }
    }
  }
  if (std::fabs(rotation) > kLeastRotation) {
    const float theta = -rotation * kPi / 180;
    a3 = std::sin(theta) * Cross(a1, a3) + std::cos(theta) * a3;
    a2 = Cross(a3, a1);
  }
  SetFrame(frame, a1, a2, a3);
}

void WallQuad3D::Centre(float& x, float& y, float& z) const { PointsCentroid(4, corners, x, y, z); }

void WallQuad3D::LocalFrame(MemberFrame& frame) const {
  const Vec3 a1 = Normalized(CornerOf(*this, 1) - CornerOf(*this, 0));
  SetFrame(frame, a1, {0, 0, 1}, Normalized({a1.y, -a1.x, 0}));
}

void PointsCentroid(int n, const float* points, float& x, float& y, float& z) {
  if (n <= 0 || !points) return;
  Vec3 sum;
  for (int i = 0; i < n; ++i) sum = sum + Vec3{points[3 * i], points[3 * i + 1], points[3 * i + 2]};
  x = sum.x / n;
  y = sum.y / n;
  z = sum.z / n;
}

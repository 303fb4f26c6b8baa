// Nodal forces of a uniform pressure over the triangles of a skin surface (the older 1-based
// routine): each triangle's area is shared equally by its three corners.
#include "geometry/LegacyRoutines.h"

#include <array>
#include <cmath>

namespace {

constexpr double kSquareMillimetresToSquareMetres = 1.0e-6;

enum SkinPressureMode { kAgainstNormal = 1, kStraightDown = 2 };

// Half the cross product of the triangle's two edges from its first corner: the area (m²) times the
// unit normal of the corner order.
std::array<double, 3> AreaVector(const double* x, const double* y, const double* z, int a, int b, int c) {
  const double ux = x[b] - x[a], uy = y[b] - y[a], uz = z[b] - z[a];
  const double vx = x[c] - x[a], vy = y[c] - y[a], vz = z[c] - z[a];
  const double half = 0.5 * kSquareMillimetresToSquareMetres;
  return {half * (uy * vz - uz * vy), half * (uz * vx - ux * vz), half * (ux * vy - uy * vx)};
}

}  // namespace

int geomengpihezaizcx(double pressure, int mode, int count, const double* x, const double* y, const double* z,
                      int triangleCount, const int* first, const int* second, const int* third, double* out1,
                      double* out2, double* out3) {
  if (mode != kAgainstNormal && mode != kStraightDown) return -1;
  for (int p = 1; p <= count; ++p) out1[p] = out2[p] = out3[p] = 0.0;
  int carried = 0;
  for (int k = 1; k <= triangleCount; ++k) {
    const int corners[3] = {first[k], second[k], third[k]};
    bool known = true;
    for (const int corner : corners) known = known && corner >= 1 && corner <= count;
    if (!known) continue;
    const std::array<double, 3> area = AreaVector(x, y, z, corners[0], corners[1], corners[2]);
    const double size = std::sqrt(area[0] * area[0] + area[1] * area[1] + area[2] * area[2]);
    if (!(size > 0.0)) continue;
    const double share = -pressure / 3.0;
    for (const int corner : corners) {
      if (mode == kAgainstNormal) {
        out1[corner] += share * area[0];
        out2[corner] += share * area[1];
        out3[corner] += share * area[2];
      } else {
        out3[corner] += share * size;
      }
    }
    ++carried;
  }
  return carried;
}

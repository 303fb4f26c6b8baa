#include "geometry/LegacyRoutines.h"

#include "geometry/PolygonClip.h"

int geonewdaidongdianquanliwaizcx(double px, double py, int /*loops*/, const double* x, const double* y, int count,
                                  double tol, int& code) {
  code = 0;
  if (count < 1 || !x || !y) return code;
  const gePolygon2d polygon(count, x + 1, y + 1);
  const xTol t(tol, 1e-6);
  const gePoint2d p(px, py);
  if (polygon.PtOn(p, t)) {
    code = 2;
  } else if (polygon.PtIn(p, t)) {
    code = 1;
  }
  return code;
}

int geotaizhuihuazcx(const double* x, const double* y, int count, double distance, int capacity, double* outX,
                     double* outY, int& outCount) {
  outCount = 0;
  if (count < 3 || !x || !y || !outX || !outY) return 0;
  const auto regions = geClip::OffsetRings({gePolygon2d(count, x + 1, y + 1)}, distance);
  if (regions.empty()) return 0;
  const auto& first = regions.front().outer.Points();
  if (static_cast<int>(first.size()) > capacity) return 0;
  for (std::size_t i = 0; i < first.size(); ++i) {
    outX[i + 1] = first[i].x;
    outY[i + 1] = first[i].y;
  }
  outCount = static_cast<int>(first.size());
  return static_cast<int>(regions.size());
}

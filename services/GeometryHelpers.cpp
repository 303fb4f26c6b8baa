#include "services/GeometryHelpers.h"

#include "services/CrossProduct.h"
#include "services/StackLists.h"

#include "geometry/GePolygon.h"
#include "geometry/LegacyRoutines.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace kvq::services;

namespace {

constexpr int32_t kIdsPerFloor = 1000000;

template <class T>
void NormalizeInPlace(T* x, T* y, T* z) {
  const T len = std::sqrt(*x * *x + *y * *y + *z * *z);
  if (len > 0) {
    *x /= len;
    *y /= len;
    *z /= len;
  }
}

gePolygon2d PolygonOfFloats(int count, const float* x, const float* y) {
  std::vector<gePoint2d> points;
  for (int i = 0; i < count; ++i) points.emplace_back(x[i], y[i]);
  return gePolygon2d(std::move(points));
}

// 1-based copies for the older routines (element 0 unused), in the caller's StackLists: a polygon
// has a few points. A negative count copies nothing.
template <class Value>
std::pmr::vector<double> OneBased(int count, const Value* values, StackLists<>& lists) {
  const int n = std::max(count, 0);
  std::pmr::vector<double> out = lists.List<double>();
  out.assign(static_cast<std::size_t>(n) + 1, 0.0);
  for (int i = 0; i < n; ++i) out[static_cast<std::size_t>(i) + 1] = values[i];
  return out;
}

// The legacy routine's position code of a point against a polygon given in either precision.
template <class Value>
int32_t LegacyPointCode(double px, double py, int count, const Value* x, const Value* y) {
  StackLists<> lists;
  const std::pmr::vector<double> dx = OneBased(count, x, lists), dy = OneBased(count, y, lists);
  int code = 0;
  geonewdaidongdianquanliwaizcx(px, py, 1, dx.data(), dy.data(), count, 1.0, code);
  return code;
}

int32_t CrossingCode(double t, double length, double tolerance) {
  if (t > 0.1 && t < 0.9) return kCrossingInside;
  if (t < -0.1 || t > 1.1) return kCrossingOutside;
  const float r = static_cast<float>(tolerance) / static_cast<float>(length);
  if (t > r && t < 1.0f - r) return kCrossingInside;
  if (t < -r || t > 1.0f + r) return kCrossingOutside;
  return kCrossingAtEnd;
}

}  // namespace

void CrossProduct3(const float a[3], const float b[3], float& x, float& y, float& z) {
  x = a[1] * b[2] - a[2] * b[1];
  y = a[2] * b[0] - a[0] * b[2];
  z = a[0] * b[1] - a[1] * b[0];
}

void CrossProduct3D(double a, double b, double c, double d, double e, double f, double& x, double& y, double& z) {
  x = b * f - c * e;
  y = c * d - a * f;
  z = a * e - b * d;
}

float DotProduct3(const float a[3], const float b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

void Normalize3(float* x, float* y, float* z) { NormalizeInPlace(x, y, z); }
void Normalize3D(double* x, double* y, double* z) { NormalizeInPlace(x, y, z); }

double PolygonSignedArea(int count, const double* x, const double* y) { return gePolygon2d(count, x, y).SignedArea(); }

double PolygonArea(int count, const double* x, const double* y) { return std::fabs(PolygonSignedArea(count, x, y)); }

float PolygonSignedAreaF(int count, const float* x, const float* y) {
  return static_cast<float>(PolygonOfFloats(count, x, y).SignedArea());
}

float LineAngleDeg(float x1, float y1, float x2, float y2) {
  return static_cast<float>(geLine2d(x1, y1, x2, y2).Direction1() * xAngle::DEGREE);
}

double LineAngleDegD(double x1, double y1, double x2, double y2) {
  return geLine2d(gePoint2d(x1, y1), gePoint2d(x2, y2)).Direction1() * xAngle::DEGREE;
}

void LineLineIntersect(const float line1[4], const float line2[4], float& x, float& y, int32_t& code1, int32_t& code2,
                       double tolerance) {
  const geLine2d a(line1[0], line1[1], line1[2], line1[3]);
  const geLine2d b(line2[0], line2[1], line2[2], line2[3]);
  if (a.IsParallelTo(b, xTol(tolerance, 0.001))) {
    code1 = code2 = kCrossingParallel;
    return;
  }
  gePoint2d crossing;
  double t1 = 0.0, t2 = 0.0;
  if (!a.IntersectWithLine(b, crossing, t1, t2, xTol(tolerance, 1e-6))) {
    code1 = code2 = kCrossingParallel;
    return;
  }
  x = static_cast<float>(crossing.x);
  y = static_cast<float>(crossing.y);
  code1 = CrossingCode(t1, a.Length(), tolerance);
  code2 = CrossingCode(t2, b.Length(), tolerance);
}

void OffsetLineD(double* x1, double* y1, double* x2, double* y2, double distance) {
  geLine2d line(*x1, *y1, *x2, *y2);
  line.OffsetBy(-distance);
  *x1 = line.X1();
  *y1 = line.Y1();
  *x2 = line.X2();
  *y2 = line.Y2();
}

bool RunsLeftToRight(double ax, double ay, double bx, double by) {
  constexpr double kSameX = 5.0;  // mm
  return bx > ax + kSameX || (bx > ax - kSameX && by > ay);
}

void OffsetLineF(float* x1, float* y1, float* x2, float* y2, float distance) {
  double ends[4] = {*x1, *y1, *x2, *y2};
  OffsetLineD(&ends[0], &ends[1], &ends[2], &ends[3], distance);
  *x1 = static_cast<float>(ends[0]);
  *y1 = static_cast<float>(ends[1]);
  *x2 = static_cast<float>(ends[2]);
  *y2 = static_cast<float>(ends[3]);
}

void OffsetPolygonByCurve(int* count, float* x, float* y, float distance) {
  gePolyCurve curve(PolygonOfFloats(*count, x, y).Points());
  if (!curve.OffsetBy(curve.IsClockwise() ? distance : -distance)) return;
  const auto& points = curve.Points();
  const int n = std::min<int>(*count, static_cast<int>(points.size()));
  for (int i = 0; i < n; ++i) {
    x[i] = static_cast<float>(points[i].x);
    y[i] = static_cast<float>(points[i].y);
  }
  *count = n;
}

void OffsetPolygon(int* count, float* x, float* y, float distance) {
  const int n = *count;
  if (n <= 0) {
    *count = 0;
    return;
  }
  std::vector<double> dx(x, x + n), dy(y, y + n);
  const int capacity = 3 * n;
  std::vector<double> outX(capacity), outY(capacity);
  int outCount = 0;
  OffsetPolygonLegacy(n, dx.data(), dy.data(), outCount, outX.data(), outY.data(), capacity, distance);
  if (outCount > n) outCount = 0;
  *count = outCount;
  for (int i = 0; i < outCount; ++i) {
    x[i] = static_cast<float>(outX[i]);
    y[i] = static_cast<float>(outY[i]);
  }
}

void OffsetPolygonLegacy(int count, const double* x, const double* y, int& outCount, double* outX, double* outY,
                         int capacity, double distance) {
  outCount = 0;
  if (count < 3) return;
  StackLists<> lists;
  const std::pmr::vector<double> px = OneBased(count, x, lists), py = OneBased(count, y, lists);
  std::vector<double> ox(static_cast<std::size_t>(capacity) + 1), oy(static_cast<std::size_t>(capacity) + 1);
  int produced = 0;
  if (geotaizhuihuazcx(px.data(), py.data(), count, distance, capacity, ox.data(), oy.data(), produced) <= 0) return;
  std::copy(ox.begin() + 1, ox.begin() + 1 + produced, outX);
  std::copy(oy.begin() + 1, oy.begin() + 1 + produced, outY);
  outCount = produced;
}

void OffsetPolygonD(std::vector<double>& x, std::vector<double>& y, double distance) {
  const int n = static_cast<int>(std::min(x.size(), y.size()));
  const int capacity = 3 * n;
  std::vector<double> outX(static_cast<std::size_t>(capacity)), outY(static_cast<std::size_t>(capacity));
  int outCount = 0;
  OffsetPolygonLegacy(n, x.data(), y.data(), outCount, outX.data(), outY.data(), capacity, distance);
  outX.resize(static_cast<std::size_t>(outCount));
  outY.resize(static_cast<std::size_t>(outCount));
  x = std::move(outX);
  y = std::move(outY);
}

void OffsetPolygonByCurveD(std::vector<double>& x, std::vector<double>& y, double distance) {
  gePolyCurve curve(gePolygon2d(static_cast<int>(std::min(x.size(), y.size())), x.data(), y.data()).Points());
  if (!curve.OffsetBy(curve.IsClockwise() ? distance : -distance)) return;
  x.clear();
  y.clear();
  for (const gePoint2d& p : curve.Points()) {
    x.push_back(p.x);
    y.push_back(p.y);
  }
}

int32_t PointInPolygonLegacy(float px, float py, int count, const float* x, const float* y) {
  return LegacyPointCode(px, py, count, x, y);
}

int32_t PointInPolygonLegacyD(double px, double py, int count, const double* x, const double* y) {
  return LegacyPointCode(px, py, count, x, y);
}

int32_t PointPolygonRelation(float px, float py, int count, const float* x, const float* y, double tolerance) {
  const gePolygon2d polygon = PolygonOfFloats(count, x, y);
  const xTol tol(tolerance, 1e-6);
  const gePoint2d p(px, py);
  if (polygon.PtOn(p, tol)) return 2;
  return polygon.PtIn(p, tol) ? 1 : 0;
}

int PointPolygonRelationD(double x, double y, int count, const double* xs, const double* ys, double tolerance) {
  const gePolygon2d polygon(count, xs, ys);
  const xTol tol(tolerance, 1e-6);
  const gePoint2d point(x, y);
  if (polygon.PtOn(point, tol)) return 2;
  return polygon.PtIn(point, tol) ? 1 : 0;
}

namespace kvq::services {

void MaxNodeIndexPerFloorOfIds(const int32_t* ids, std::size_t idCount, int floorCount, int32_t* out) {
  for (std::size_t i = 0; i < idCount; ++i) {
    if (ids[i] < 0) continue;
    const int32_t floor = ids[i] / kIdsPerFloor;
    if (floor > floorCount) continue;
    out[floor] = std::max(out[floor], ids[i] % kIdsPerFloor);
  }
}

}  // namespace kvq::services

void GrowPolygonD(std::vector<double>& x, std::vector<double>& y, double distance) {
  std::vector<double> grownX = x, grownY = y;
  OffsetPolygonD(grownX, grownY, distance);
  if (grownX.empty()) {
    OffsetPolygonByCurveD(x, y, distance);
    return;
  }
  x = std::move(grownX);
  y = std::move(grownY);
}

#include "export/abaqus/model/OrientationText.h"

#include <cmath>

namespace kvq::abaqus {

namespace {

constexpr double kShortest = 1e-6;
// A direction whose components off global Y are below this (as a share of its length) is along Y.
constexpr double kParallelShare = 1e-3;

}  // namespace

CString DirectionText(const Vec3& a, const Vec3& b) {
  double x = a.x - b.x, y = a.y - b.y, z = a.z - b.z;
  NormalizeIfNonZero(x, y, z);
  CString text;
  text.Format(L"%f,%f,%f,", x, y, z);
  return text;
}

CString ConnectorOrientationKey(const Vec3& node, const Vec3& partner) {
  const double x = node.x - partner.x, y = node.y - partner.y, z = node.z - partner.z;
  const double length = std::sqrt(x * x + y * y + z * z);
  if (length < kShortest) return CString(L"1.000000,0.000000,0.000000,0.00,1.00,0.00");
  const bool alongY = std::hypot(x, z) < kParallelShare * length;
  return DirectionText(node, partner) + (alongY ? L"0.00,0.00,1.00" : L"0.00,1.00,0.00");
}

}  // namespace kvq::abaqus

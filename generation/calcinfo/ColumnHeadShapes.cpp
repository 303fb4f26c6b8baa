#include "generation/calcinfo/ColumnHeadShapes.h"

#include "building/KvqMembers.h"
#include "model/Bar.h"
#include "model/CPSect.h"
#include "services/GeometryHelpers.h"

#include <algorithm>
#include <cmath>

namespace kvq::gen {
namespace {

constexpr double kPiAsGiven = 3.1415927;
constexpr double kOnAxis = 0.001;              // mm: a point this close to an axis lies on it
constexpr double kSecondLayerReach = 10.0;     // mm beyond a capital's second layer still in it
constexpr double kFirstLayerReach = 0.1;       // mm beyond a capital's first layer still in it
constexpr double kFootReach = 10.0;            // mm beyond a foot's inner part still in it
constexpr double kFootCoreMargin = 10.0;       // mm inside a foot's edge for a core point
constexpr double kFlatestConeTangent = 1e-6;   // a cone no steeper than this has no sloped part
constexpr int32_t kSlopedSecondLayerKind = 4;  // capital kinds
constexpr int32_t kFlatFirstLayerKind = 5;
constexpr int32_t kConeFootKind = 1;

// Which axis's sector of a rectangle (sizeX, sizeY) about the origin holds the point: 'x' where the
// point lies at least as far along x as the rectangle's diagonal, 'y' on the other side, 0 for a
// point neither test places (a rectangle without size).
char SectorOf(double ax, double ay, double sizeX, double sizeY) {
  if (ay < kOnAxis || (sizeY > 0 && ax / ay >= sizeX / sizeY)) return 'x';
  if (ax < kOnAxis || (sizeX > 0 && ay / ax >= sizeY / sizeX)) return 'y';
  return 0;
}

// From depthAtInner at the inner half width down to depthAtOuter at the outer one, at distance d
// from the axis; depthAtInner throughout when the outer edge is no farther out than the inner one.
double Slope(double d, double innerHalf, double outerHalf, double depthAtInner, double depthAtOuter) {
  const double run = outerHalf - innerHalf;
  if (run <= 0) return d <= outerHalf ? depthAtInner : depthAtOuter;
  return depthAtOuter + (outerHalf - d) * (depthAtInner - depthAtOuter) / run;
}

bool Within(const ColumnAxesPoint& at, double sizeX, double sizeY, double reach) {
  return std::fabs(at.x) <= sizeX / 2 + reach && std::fabs(at.y) <= sizeY / 2 + reach;
}

}  // namespace

SectionSize SectionSizeOf(const CPBar& bar) {
  const geSect* section = bar.section != nullptr ? GetMemberSect(*bar.section) : nullptr;
  return section != nullptr ? SectionSize{section->B(), section->H()} : SectionSize{};
}

ColumnAxesPoint ToColumnAxes(double px, double py, const Point3f& end, double angleDegrees) {
  const double a = angleDegrees * kPiAsGiven / 180.0;
  const double dx = px - end.x, dy = py - end.y;
  return {std::cos(a) * dx + std::sin(a) * dy, std::cos(a) * dy - std::sin(a) * dx};
}

double SlopedLayerDepth(const ColumnAxesPoint& at, double sizeX, double sizeY, double b, double h, double depth) {
  const double ax = std::fabs(at.x), ay = std::fabs(at.y);
  switch (SectorOf(ax, ay, sizeX, sizeY)) {
    case 'x': return std::min(depth, Slope(ax, b / 2, sizeX / 2, depth, 0.0));
    case 'y': return std::min(depth, Slope(ay, h / 2, sizeY / 2, depth, 0.0));
    default: return 0.0;
  }
}

int32_t CapitalOutline::Relation(double px, double py) const {
  return Empty() ? 0 : PointInPolygonLegacyD(px, py, static_cast<int>(x.size()), x.data(), y.data());
}

ColumnCapital ReadColumnCapital(int32_t column) {
  ColumnCapital capital;
  kvqGetOneColCapInx(column, capital.values.data());
  std::vector<double> x1(kCapitalCutCapacity), y1(kCapitalCutCapacity), x2(kCapitalCutCapacity),
      y2(kCapitalCutCapacity);
  int count1 = 0, count2 = 0;
  kvqGetColCapCutPt(column, &count1, x1.data(), y1.data(), &count2, x2.data(), y2.data());
  const std::size_t half = static_cast<std::size_t>(std::clamp(count1, 0, kCapitalCutCapacity) / 2);
  capital.layer1.x.assign(x1.begin() + half, x1.begin() + 2 * half);
  capital.layer1.y.assign(y1.begin() + half, y1.begin() + 2 * half);
  const std::size_t second = static_cast<std::size_t>(std::clamp(count2, 0, kCapitalCutCapacity));
  capital.layer2.x.assign(x2.begin(), x2.begin() + second);
  capital.layer2.y.assign(y2.begin(), y2.begin() + second);
  return capital;
}

double CapitalDepthAt(const ColumnCapital& capital, const ColumnAxesPoint& local, int32_t relation1, int32_t relation2,
                      double b, double h) {
  const auto& v = capital.values;
  double depth = 0.0;
  if (relation2 != 0 && Within(local, v[4], v[5], kSecondLayerReach))
    depth += capital.Kind() == kSlopedSecondLayerKind ? SlopedLayerDepth(local, v[4], v[5], b, h, v[6]) : v[6];
  if (relation1 != 0 && Within(local, v[1], v[2], kFirstLayerReach))
    depth += capital.Kind() == kFlatFirstLayerKind ? v[3] : SlopedLayerDepth(local, v[1], v[2], b, h, v[3]);
  return depth;
}

bool ReadColumnFoot(int32_t column, ColumnFoot& foot) {
  std::array<int32_t, 6> v{};
  if (column < 1 || kvqGetColFootDefFromColInx(column - 1, v.data()) == 0) return false;
  foot = {v[1], v[2], v[3], v[4], v[5]};
  return true;
}

FootPoint FootDepthAt(const ColumnFoot& foot, const ColumnAxesPoint& local, double b, double h) {
  double innerX = b, innerY = h, outerX = foot.widthX, outerY = foot.widthY;
  double depthAtInner = foot.second, depthAtOuter = foot.thickness;
  if (foot.kind == kConeFootKind) {
    const double tangent = std::tan(foot.second * kPiAsGiven / 180.0);
    const double widening = tangent > kFlatestConeTangent ? 2.0 * foot.thickness / tangent : 0.0;
    innerX = foot.widthX;
    innerY = foot.widthY;
    outerX = foot.widthX + widening;
    outerY = foot.widthY + widening;
    depthAtInner = foot.thickness;
    depthAtOuter = 0.0;
  }
  const double ax = std::fabs(local.x), ay = std::fabs(local.y);
  FootPoint point;
  if (Within(local, innerX, innerY, kFootReach)) {
    point.depth = foot.thickness;
    point.core = ax < outerX / 2 - kFootCoreMargin && ay < outerY / 2 - kFootCoreMargin;
    return point;
  }
  if (ax > outerX / 2 || ay > outerY / 2) return point;
  switch (SectorOf(ax, ay, foot.widthX, foot.widthY)) {
    case 'x': point.depth = Slope(ax, innerX / 2, outerX / 2, depthAtInner, depthAtOuter); break;
    case 'y': point.depth = Slope(ay, innerY / 2, outerY / 2, depthAtInner, depthAtOuter); break;
    default: break;
  }
  // The foot's own plan, halved in whole millimetres as the host's record values are.
  point.core = ax < foot.widthX / 2 - kFootCoreMargin && ay < foot.widthY / 2 - kFootCoreMargin;
  return point;
}

}  // namespace kvq::gen

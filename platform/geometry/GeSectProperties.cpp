// Section properties that the calculation data file reads: centroid, principal axes, shear areas,
// the properties along a variable-height section, and the width of a copy.
#include "geometry/GeSect.h"
#include "geometry/SectionFormulas.h"

#include <cmath>

namespace {

constexpr double kQuarterTurn = 1.5707963267948966;

// Shear areas of a shape along its height and along its width.
struct ShearAreas {
  double alongHeight = 0.0;
  double alongWidth = 0.0;
};

ShearAreas ShearAreasOf(const geShape& s) {
  const double area = s.Ac();
  if (area <= 0.0) return {};
  const double p1 = s.Value(1), p2 = std::fabs(s.Value(2)), p3 = std::fabs(s.Value(3)), p4 = s.Value(4),
               p5 = s.Value(5), p6 = s.Value(6);
  constexpr double kFlange = 5.0 / 6.0;
  switch (s.CustomShape() ? 0 : s.Kind()) {
    case kShapeCircle:
    case kShapeFilledPipe:
    case kShapeCircleEncasedPipe: return {0.9 * area, 0.9 * area};
    case kShapePipe: return {area / 2.0, area / 2.0};
    case kShapeI:
    case kShapeChannel: return {p1 * p2, kFlange * (p3 * p4 + p5 * p6)};
    case kShapeT: return {p1 * p2, kFlange * p3 * p4};
    case kShapeAngle: return {p1 * p2, p3 * p4};
    case kShapeCross: return {p4 * p2, p3 * p1};
    case kShapeBox: return {(p3 + p5) * p2, (p4 + p6) * p1};
    default: return {area / 1.2, area / 1.2};
  }
}

struct Principal {
  double i1 = 0.0;
  double i2 = 0.0;
  double angle = 0.0;
};

Principal PrincipalOf(const geShape& s) {
  const double ixx = s.Ic(), iyy = s.Ic2();
  const double ixy = s.IsCircle() ? 0.0 : geSection::PropertiesOfRings(s.Outline()).ixy;
  // A product below the rounding of the ring integrals counts as 0: the shape is symmetric.
  if (std::fabs(ixy) <= 1e-9 * (ixx + iyy)) return {ixx, iyy, 0.0};
  // Equal moments (within the rounding of the ring integrals) put the principal axes at an eighth
  // of a turn.
  const bool equal = std::fabs(ixx - iyy) <= 1e-9 * (ixx + iyy);
  const double angle =
      equal ? (ixy > 0.0 ? -kQuarterTurn / 2.0 : kQuarterTurn / 2.0) : 0.5 * std::atan(-2.0 * ixy / (ixx - iyy));
  const double mean = (ixx + iyy) / 2.0, half = (ixx - iyy) / 2.0;
  const double c = std::cos(2.0 * angle), sn = std::sin(2.0 * angle);
  return {mean + half * c - ixy * sn, mean - half * c + ixy * sn, angle};
}

// The shape at a station of a variable-height rectangle; the shape itself otherwise.
geShape AtStation(const geShape& s, double pos) {
  if (!s.IsVariH()) return s;
  geShape at = s;
  at.SetH(s.H() + (s.H2() - s.H()) * pos);
  at.SetH2(at.H());
  return at;
}

}  // namespace

double geEncasedSteel::AreaShear() const { return ShearAreasOf(shape_).alongHeight; }
double geEncasedSteel::AreaShear2() const { return ShearAreasOf(shape_).alongWidth; }

double geSect::BaryCenterX() const {
  return Shape().IsValid() ? geSection::PropertiesOfRings(Outline()).centroid.x : 0.0;
}

double geSect::BaryCenterY() const {
  return Shape().IsValid() ? geSection::PropertiesOfRings(Outline()).centroid.y : 0.0;
}

void geSect::IcMain(double& i1, double& i2, double& angle) const { IcMain(0.0, i1, i2, angle); }

double geSect::AreaShear() const { return ShearAreasOf(Shape()).alongHeight; }
double geSect::AreaShear2() const { return ShearAreasOf(Shape()).alongWidth; }

double geSect::Ac(double pos) const { return AtStation(Shape(), pos).Ac(); }

void geSect::IcMain(double pos, double& i1, double& i2, double& angle) const {
  const Principal p = PrincipalOf(AtStation(Shape(), pos));
  i1 = p.i1;
  i2 = p.i2;
  angle = p.angle;
}

double geSect::Jc(double pos) const { return AtStation(Shape(), pos).Jc(); }

void geSect::SetB(double b) {
  geShape shape = Shape();
  if (shape.CustomShape() || shape.IsCircle()) return;
  switch (shape.Kind()) {
    case kShapeI:
      shape.SetValue(3, b);
      shape.SetValue(5, b);
      break;
    case kShapeT: shape.SetValue(3, b); break;
    case kShapeAngle: shape.SetValue(3, shape.Value(3) < 0 ? -b : b); break;
    case kShapeChannel:
    case kShapeCross: return;
    default: shape.SetValue(1, b);
  }
  SetShape(std::move(shape));
}

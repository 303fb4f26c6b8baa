// Elastic and plastic section moduli of a section, and the rolled shape behind a kind-26 section.
#include "geometry/SectionModuli.h"
#include "geometry/SectionFormulas.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// A coordinate of a point across the bending axis: y for bending about x, x for bending about y.
using Across = std::function<double(const gePoint2d&)>;

// Area and first moment (about level 0) of the part of a ring lying at `level` or beyond, across
// the axis; the ring's orientation signs both, so holes subtract.
struct PartIntegrals {
  double area = 0.0;
  double moment = 0.0;
};

gePoint2d Crossing(const gePoint2d& a, const gePoint2d& b, double ca, double cb, double level) {
  const double t = (level - ca) / (cb - ca);
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

// The ring clipped to the half plane at or beyond `level` (an edge along the cut line adds
// nothing to the integrals, so the clip is exact for rings that are not convex too).
std::vector<gePoint2d> ClipBeyond(const gePolygon2d& ring, const Across& across, double level) {
  std::vector<gePoint2d> out;
  const auto& points = ring.Points();
  for (std::size_t i = 0; i < points.size(); ++i) {
    const gePoint2d& a = points[i];
    const gePoint2d& b = points[(i + 1) % points.size()];
    const double ca = across(a), cb = across(b);
    if (ca >= level) out.push_back(a);
    if ((ca >= level) != (cb >= level)) out.push_back(Crossing(a, b, ca, cb, level));
  }
  return out;
}

PartIntegrals Integrals(const std::vector<gePoint2d>& points, const Across& across) {
  PartIntegrals sum;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const gePoint2d& a = points[i];
    const gePoint2d& b = points[(i + 1) % points.size()];
    const double cross = a.x * b.y - b.x * a.y;
    sum.area += cross / 2.0;
    sum.moment += cross * (across(a) + across(b)) / 6.0;
  }
  return sum;
}

PartIntegrals Beyond(const std::vector<gePolygon2d>& rings, const Across& across, double level) {
  PartIntegrals sum;
  for (const auto& ring : rings) {
    const PartIntegrals part = Integrals(ClipBeyond(ring, across, level), across);
    sum.area += part.area;
    sum.moment += part.moment;
  }
  return sum;
}

// The plastic modulus across the axis: the level that halves the area is found by bisection, then
// Z = (first moment beyond it) − (first moment short of it), both about that level.
double PlasticModulus(const std::vector<gePolygon2d>& rings, const Across& across) {
  double low = 0.0, high = 0.0, totalArea = 0.0, totalMoment = 0.0;
  bool first = true;
  for (const auto& ring : rings) {
    const PartIntegrals part = Integrals(ring.Points(), across);
    totalArea += part.area;
    totalMoment += part.moment;
    for (const auto& p : ring.Points()) {
      low = first ? across(p) : std::min(low, across(p));
      high = first ? across(p) : std::max(high, across(p));
      first = false;
    }
  }
  if (totalArea <= 0.0) return 0.0;
  for (int step = 0; step < 200 && high - low > 1e-9; ++step) {
    const double mid = (low + high) / 2.0;
    (Beyond(rings, across, mid).area > totalArea / 2.0 ? low : high) = mid;
  }
  const double level = (low + high) / 2.0;
  const PartIntegrals beyond = Beyond(rings, across, level);
  const double momentBeyond = beyond.moment - level * beyond.area;
  const double momentShort = (totalMoment - beyond.moment) - level * (totalArea - beyond.area);
  return momentBeyond - momentShort;
}

// Diameter and bore of a section whose gross outline is a circle.
void RoundSizes(const geShape& shape, double& diameter, double& bore) {
  diameter = shape.Value(1);
  bore = shape.Kind() == kShapePipe ? shape.Value(2) : 0.0;
}

double AcrossY(const gePoint2d& p) { return p.y; }
double AcrossX(const gePoint2d& p) { return p.x; }

double ElasticModulus(const geSect& section, double inertia, const Across& across) {
  if (!section.Shape().IsValid()) return 0.0;
  if (section.IsCircle()) {
    double d = 0.0, bore = 0.0;
    RoundSizes(section.Shape(), d, bore);
    return d > 0.0 ? inertia / (d / 2.0) : 0.0;
  }
  const std::vector<gePolygon2d> rings = section.Outline();
  const gePoint2d centroid = geSection::PropertiesOfRings(rings).centroid;
  const double centre = across(centroid);
  double reach = 0.0;
  for (const auto& ring : rings)
    for (const auto& p : ring.Points()) reach = std::max(reach, std::fabs(across(p) - centre));
  return reach > 0.0 ? inertia / reach : 0.0;
}

double PlasticModulusOf(const geSect& section, const Across& across) {
  if (!section.Shape().IsValid()) return 0.0;
  if (section.IsCircle()) {
    double d = 0.0, bore = 0.0;
    RoundSizes(section.Shape(), d, bore);
    return (d * d * d - bore * bore * bore) / 6.0;
  }
  return PlasticModulus(section.Outline(), across);
}

}  // namespace

double geSectWc(const geSect& section) { return ElasticModulus(section, section.Ic(), AcrossY); }
double geSectWc2(const geSect& section) { return ElasticModulus(section, section.Ic2(), AcrossX); }
double geSectWp(const geSect& section) { return PlasticModulusOf(section, AcrossY); }
double geSectWp2(const geSect& section) { return PlasticModulusOf(section, AcrossX); }

const geSteelShape* geSectRolledShape(const geSect& section) {
  return section.ShapeType() == 26 && !section.Name().empty() ? geFindSteelShape(section.Name()) : nullptr;
}

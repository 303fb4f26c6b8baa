#include "geometry/SteelShapes.h"
#include "geometry/GeTol.h"

#include "geometry/SectionFormulas.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

using Family = geSteelShape::Family;

constexpr int kArcSegments = 16;
constexpr double kFit = 1e-9;  // mm of slack when radii are checked against their edges

// A corner of an outline and the radius it is rounded with (0: sharp).
struct Corner {
  gePoint2d point;
  double radius = 0.0;
};

double Length(const gePoint2d& v) { return std::hypot(v.x, v.y); }

// Half the angle between the corner's two edges.
double HalfAngle(const gePoint2d& toPrevious, const gePoint2d& toNext) {
  const double cosine = (toPrevious.x * toNext.x + toPrevious.y * toNext.y) / (Length(toPrevious) * Length(toNext));
  return std::acos(std::clamp(cosine, -1.0, 1.0)) / 2.0;
}

// How far a rounded corner's arc starts from the corner along each edge.
double TangentLength(const std::vector<Corner>& corners, std::size_t k) {
  const std::size_t n = corners.size();
  const Corner& c = corners[k];
  if (c.radius <= 0.0) return 0.0;
  const gePoint2d& p = corners[(k + n - 1) % n].point;
  const gePoint2d& q = corners[(k + 1) % n].point;
  const double half = HalfAngle({p.x - c.point.x, p.y - c.point.y}, {q.x - c.point.x, q.y - c.point.y});
  return half > 0.0 ? c.radius / std::tan(half) : 0.0;
}

// True when every edge is long enough for the arcs at both its ends.
bool RadiiFit(const std::vector<Corner>& corners) {
  const std::size_t n = corners.size();
  for (std::size_t k = 0; k < n; ++k) {
    const gePoint2d& a = corners[k].point;
    const gePoint2d& b = corners[(k + 1) % n].point;
    if (TangentLength(corners, k) + TangentLength(corners, (k + 1) % n) > Length({b.x - a.x, b.y - a.y}) + kFit)
      return false;
  }
  return true;
}

// The arc of a rounded corner: the circle inscribed in the corner's angle, from its tangent point
// on the edge before to the one on the edge after.
void AppendArc(const std::vector<Corner>& corners, std::size_t k, std::vector<gePoint2d>& out) {
  const std::size_t n = corners.size();
  const Corner& c = corners[k];
  const gePoint2d& p = corners[(k + n - 1) % n].point;
  const gePoint2d& q = corners[(k + 1) % n].point;
  gePoint2d u{p.x - c.point.x, p.y - c.point.y}, v{q.x - c.point.x, q.y - c.point.y};
  const double lu = Length(u), lv = Length(v);
  u = {u.x / lu, u.y / lu};
  v = {v.x / lv, v.y / lv};
  const double half = HalfAngle(u, v);
  const double d = c.radius / std::tan(half);
  gePoint2d w{u.x + v.x, u.y + v.y};
  const double lw = Length(w);
  const gePoint2d centre{c.point.x + w.x / lw * c.radius / std::sin(half),
                         c.point.y + w.y / lw * c.radius / std::sin(half)};
  const gePoint2d start{c.point.x + u.x * d, c.point.y + u.y * d};
  const gePoint2d end{c.point.x + v.x * d, c.point.y + v.y * d};
  const double a1 = std::atan2(start.y - centre.y, start.x - centre.x);
  double sweep = std::atan2(end.y - centre.y, end.x - centre.x) - a1;
  while (sweep > xAngle::PI) sweep -= 2.0 * xAngle::PI;
  while (sweep <= -xAngle::PI) sweep += 2.0 * xAngle::PI;
  for (int s = 0; s <= kArcSegments; ++s) {
    const double a = a1 + sweep * s / kArcSegments;
    out.push_back({centre.x + c.radius * std::cos(a), centre.y + c.radius * std::sin(a)});
  }
}

gePolygon2d Rounded(const std::vector<Corner>& corners, double dx, double dy) {
  std::vector<gePoint2d> points;
  for (std::size_t k = 0; k < corners.size(); ++k) {
    if (corners[k].radius > 0.0) {
      AppendArc(corners, k, points);
    } else {
      points.push_back(corners[k].point);
    }
  }
  for (auto& p : points) p = {p.x + dx, p.y + dy};
  return gePolygon2d(std::move(points));
}

// Flange thickness at the web and at the tip of a flange whose mean thickness tf is measured
// halfway along its outstand (from mid to mid of the web for a symmetric shape).
struct FlangeThickness {
  double root, tip;
};
FlangeThickness Flange(const geSteelShape& s, double outstand) {
  const double slope = geSteelFlangeSlope(s.family);
  return {s.tf + outstand / 2.0 * slope, s.tf - outstand / 2.0 * slope};
}

std::vector<Corner> ICorners(const geSteelShape& s) {
  const double h = s.h / 2, b = s.b / 2, d = s.tw / 2;
  const double r1 = s.family == Family::kI ? s.r1 : 0.0;
  const FlangeThickness t = Flange(s, b - d);
  return {{{-b, -h}},
          {{b, -h}},
          {{b, -h + t.tip}, r1},
          {{d, -h + t.root}, s.r},
          {{d, h - t.root}, s.r},
          {{b, h - t.tip}, r1},
          {{b, h}},
          {{-b, h}},
          {{-b, h - t.tip}, r1},
          {{-d, h - t.root}, s.r},
          {{-d, -h + t.root}, s.r},
          {{-b, -h + t.tip}, r1}};
}

// Web on the left, flanges reaching right.
std::vector<Corner> ChannelCorners(const geSteelShape& s) {
  const double h = s.h / 2;
  const FlangeThickness t = Flange(s, s.b - s.tw);
  return {{{0, -h}},
          {{s.b, -h}},
          {{s.b, -h + t.tip}, s.r1},
          {{s.tw, -h + t.root}, s.r},
          {{s.tw, h - t.root}, s.r},
          {{s.b, h - t.tip}, s.r1},
          {{s.b, h}},
          {{0, h}}};
}

// Flange on top.
std::vector<Corner> TCorners(const geSteelShape& s) {
  const double h = s.h / 2, b = s.b / 2, d = s.tw / 2;
  return {{{-d, -h}}, {{d, -h}}, {{d, h - s.tf}, s.r}, {{b, h - s.tf}},
          {{b, h}},   {{-b, h}}, {{-b, h - s.tf}},     {{-d, h - s.tf}, s.r}};
}

// Legs along the axes from the heel.
std::vector<Corner> AngleCorners(const geSteelShape& s) {
  return {{{0, 0}}, {{s.b, 0}}, {{s.b, s.tw}, s.r1}, {{s.tw, s.tw}, s.r}, {{s.tw, s.b}, s.r1}, {{0, s.b}}};
}

std::vector<Corner> CornersOf(const geSteelShape& s) {
  switch (s.family) {
    case Family::kI:
    case Family::kH: return ICorners(s);
    case Family::kChannel: return ChannelCorners(s);
    case Family::kT: return TCorners(s);
    case Family::kAngle: return AngleCorners(s);
    case Family::kPipe: return {};
  }
  return {};
}

bool Positive(std::initializer_list<double> values) {
  for (double v : values)
    if (!(v > 0.0)) return false;
  return true;
}

std::string DimensionFault(const geSteelShape& s) {
  if (s.r < 0.0 || s.r1 < 0.0) return "a radius below 0";
  switch (s.family) {
    case Family::kI:
    case Family::kH:
    case Family::kChannel: {
      if (!Positive({s.h, s.b, s.tw, s.tf})) return "h, b, tw and tf must be above 0";
      const double outstand = s.family == Family::kChannel ? s.b - s.tw : (s.b - s.tw) / 2;
      const FlangeThickness t = Flange(s, outstand);
      if (outstand <= 0.0) return "the web is as wide as the flanges";
      if (t.tip <= 0.0 || 2.0 * t.root >= s.h) return "the flanges do not fit the height";
      return {};
    }
    case Family::kT:
      if (!Positive({s.h, s.b, s.tw, s.tf})) return "h, b, tw and tf must be above 0";
      if (s.tw >= s.b || s.tf >= s.h) return "the web or the flange does not fit";
      return {};
    case Family::kAngle:
      if (!Positive({s.b, s.tw})) return "b and tw must be above 0";
      if (s.tw >= s.b) return "the legs are thicker than long";
      return {};
    case Family::kPipe:
      if (!Positive({s.h, s.tw})) return "h and tw must be above 0";
      if (2.0 * s.tw >= s.h) return "the wall fills the tube";
      return {};
  }
  return "an unknown family";
}

double PlateTorsion(const geSteelShape& s) {
  using geSection::RectangleTorsion;
  switch (s.family) {
    case Family::kI:
    case Family::kH:
    case Family::kChannel: return 2.0 * RectangleTorsion(s.b, s.tf) + RectangleTorsion(s.h - 2.0 * s.tf, s.tw);
    case Family::kT: return RectangleTorsion(s.b, s.tf) + RectangleTorsion(s.h - s.tf, s.tw);
    case Family::kAngle: return RectangleTorsion(s.b, s.tw) + RectangleTorsion(s.b - s.tw, s.tw);
    case Family::kPipe: return geSection::RingTorsion(s.h, s.h - 2.0 * s.tw);
  }
  return 0.0;
}

struct Tables {
  std::shared_ptr<const geSteelShapeTable> defaults;
  std::shared_ptr<const geSteelShapeTable> project;
};

Tables& CurrentTables() {
  static Tables tables;
  return tables;
}

}  // namespace

double geSteelFlangeSlope(geSteelShape::Family family) {
  if (family == Family::kI) return 1.0 / 6.0;
  if (family == Family::kChannel) return 1.0 / 10.0;
  return 0.0;
}

std::string geSteelShapeFault(const geSteelShape& shape) {
  std::string fault = DimensionFault(shape);
  if (fault.empty() && shape.family != Family::kPipe && !RadiiFit(CornersOf(shape))) fault = "the radii do not fit";
  return fault;
}

std::vector<gePolygon2d> geSteelShapeOutline(const geSteelShape& s) {
  if (!geSteelShapeFault(s).empty()) return {};
  if (s.family == Family::kPipe) {
    gePolygon2d bore = geSection::CircleRing(s.h - 2.0 * s.tw);
    std::reverse(bore.Points().begin(), bore.Points().end());
    return {geSection::CircleRing(s.h), bore};
  }
  const double dx = s.family == Family::kChannel || s.family == Family::kAngle ? -s.b / 2 : 0.0;
  const double dy = s.family == Family::kAngle ? -s.b / 2 : 0.0;
  return {Rounded(CornersOf(s), dx, dy)};
}

double geSteelShapeTorsion(const geSteelShape& shape) {
  return geSteelShapeFault(shape).empty() ? PlateTorsion(shape) : 0.0;
}

bool geSteelShapeTable::NameBefore::operator()(const std::wstring& a, const std::wstring& b) const {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end());
}

bool geSteelShapeTable::Add(geSteelShape shape) {
  const std::wstring name = shape.name;
  return shapes_.emplace(name, std::move(shape)).second;
}

const geSteelShape* geSteelShapeTable::Find(const std::wstring& name) const {
  const auto found = shapes_.find(name);
  return found == shapes_.end() ? nullptr : &found->second;
}

void geSetSteelShapeTables(std::shared_ptr<const geSteelShapeTable> defaults,
                           std::shared_ptr<const geSteelShapeTable> project) {
  CurrentTables() = {std::move(defaults), std::move(project)};
}

const geSteelShape* geFindSteelShape(const std::wstring& name) {
  const Tables& tables = CurrentTables();
  if (tables.project)
    if (const geSteelShape* shape = tables.project->Find(name)) return shape;
  return tables.defaults ? tables.defaults->Find(name) : nullptr;
}

bool geIsSteelTableKind(int kind) { return kind == 9 || kind == 10 || kind == 26; }

bool geIsComputedShapeKind(int kind) {
  switch (kind) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 11:
    case 12:
    case 13:
    case 14:
    case 21:
    case 28:
    case 29:
    case 102:
    case 104: return true;
    default: return false;
  }
}

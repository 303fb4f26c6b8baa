#include "geometry/GeShape.h"

#include "geometry/GeShapeViews.h"
#include "geometry/PolygonClip.h"
#include "geometry/SectionFormulas.h"
#include "geometry/SteelShapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// The most sides a regular polygon section takes: beyond it the polygon is a circle to any use, and
// its outline would only take memory.
constexpr double kMostPolygonSides = 1000;

// The width (along x) or the height (along y) of a shape's outline; 0 without one.
double OutlineExtent(const geShape& s, bool width) {
  double low = 0.0, high = 0.0;
  bool first = true;
  for (const gePolygon2d& ring : s.Outline())
    for (const gePoint2d& p : ring.Points()) {
      const double v = width ? p.x : p.y;
      low = first ? v : std::min(low, v);
      high = first ? v : std::max(high, v);
      first = false;
    }
  return high - low;
}

// The width and height of the outline of a rectangle kind at station pos (0 … 1 along a
// variable-height member); false for the other kinds and for a drawn outline.
bool RectangleOutline(const geShape& s, double pos, double& width, double& height) {
  if (s.CustomShape()) return false;
  switch (s.Kind()) {
    case kShapeRect:
    case kShapeRectEncasedI:
    case kShapeRectEncasedBox:
    case kShapeRectEncasedPipe: width = s.Value(1), height = s.Value(2); return true;
    case kShapeVariableRect:
      width = s.Value(1), height = s.Value(2) + (s.Value(3) - s.Value(2)) * std::clamp(pos, 0.0, 1.0);
      return true;
    default: return false;
  }
}

// Dimensions of an I, channel or T read from the values.
struct FlangedDims {
  double tw, h, b1, tf1, b2, tf2;
};

FlangedDims IDims(const geShape& s) { return {s.Value(1), s.Value(2), s.Value(3), s.Value(4), s.Value(5), s.Value(6)}; }

gePolygon2d Shifted(std::vector<gePoint2d> pts, double dx, double dy) {
  for (auto& p : pts) p = {p.x + dx, p.y + dy};
  return gePolygon2d(std::move(pts));
}

// Mirrors a ring and keeps it counter-clockwise.
gePolygon2d Mirrored(gePolygon2d ring, bool inX, bool inY) {
  if (!inX && !inY) return ring;
  for (auto& p : ring.Points()) p = {inX ? -p.x : p.x, inY ? -p.y : p.y};
  if (inX != inY) std::reverse(ring.Points().begin(), ring.Points().end());
  return ring;
}

// A regular polygon of sides corners on the circle of diameter d about the origin, counter-clockwise
// from the left end of its bottom edge (the edge lies level, as the exporters draw it).
gePolygon2d RegularPolygonRing(int sides, double d) {
  std::vector<gePoint2d> corners;
  const double step = 2.0 * std::numbers::pi / sides;
  for (int i = 0; i < sides; ++i) {
    const double angle = step / 2.0 - std::numbers::pi / 2.0 + i * step;
    corners.push_back({d / 2.0 * std::cos(angle), d / 2.0 * std::sin(angle)});
  }
  return gePolygon2d(std::move(corners));
}

// A trapezoid of height h about the origin: the core of width core, widened at the top by e[0] to
// the left and e[1] to the right, at the bottom by e[2] and e[3].
gePolygon2d TrapezoidRing(double core, double h, const std::array<double, 4>& e) {
  return gePolygon2d({{-(core / 2 + e[2]), -h / 2}, {core / 2 + e[3], -h / 2}, {core / 2 + e[1], h / 2},
                      {-(core / 2 + e[0]), h / 2}});
}

gePolygon2d Reversed(gePolygon2d ring) {
  std::reverse(ring.Points().begin(), ring.Points().end());
  return ring;
}

gePolygon2d IRing(const FlangedDims& d) {
  const double h = d.h / 2;
  return gePolygon2d({{-d.b2 / 2, -h},
                      {d.b2 / 2, -h},
                      {d.b2 / 2, -h + d.tf2},
                      {d.tw / 2, -h + d.tf2},
                      {d.tw / 2, h - d.tf1},
                      {d.b1 / 2, h - d.tf1},
                      {d.b1 / 2, h},
                      {-d.b1 / 2, h},
                      {-d.b1 / 2, h - d.tf1},
                      {-d.tw / 2, h - d.tf1},
                      {-d.tw / 2, -h + d.tf2},
                      {-d.b2 / 2, -h + d.tf2}});
}

// Channel: web on the left, flanges reaching right by b1 (top) and b2 (bottom) beyond the web.
gePolygon2d ChannelRing(const FlangedDims& d) {
  const double h = d.h / 2;
  const double width = d.tw + std::max(d.b1, d.b2);
  return Shifted({{0, -h},
                  {d.tw + d.b2, -h},
                  {d.tw + d.b2, -h + d.tf2},
                  {d.tw, -h + d.tf2},
                  {d.tw, h - d.tf1},
                  {d.tw + d.b1, h - d.tf1},
                  {d.tw + d.b1, h},
                  {0, h}},
                 -width / 2, 0);
}

// T: flange of width b and thickness tf on top of a web tw; a negative height puts it below.
gePolygon2d TRing(double tw, double hSigned, double b, double tf) {
  const double h = std::fabs(hSigned) / 2;
  gePolygon2d ring({{-tw / 2, -h},
                    {tw / 2, -h},
                    {tw / 2, h - tf},
                    {b / 2, h - tf},
                    {b / 2, h},
                    {-b / 2, h},
                    {-b / 2, h - tf},
                    {-tw / 2, h - tf}});
  return Mirrored(std::move(ring), false, hSigned < 0);
}

// L: vertical leg (thickness tw, height h) on the left, horizontal leg (width b, thickness tf) at
// the bottom; negative height or width mirror it.
gePolygon2d AngleRing(double tw, double hSigned, double bSigned, double tf) {
  const double h = std::fabs(hSigned), b = std::fabs(bSigned);
  gePolygon2d ring = Shifted({{0, 0}, {b, 0}, {b, tf}, {tw, tf}, {tw, h}, {0, h}}, -b / 2, -h / 2);
  return Mirrored(std::move(ring), bSigned < 0, hSigned < 0);
}

gePolygon2d CrossRing(double b, double h, double th, double tv) {
  return gePolygon2d({{-b / 2, -th / 2},
                      {-tv / 2, -th / 2},
                      {-tv / 2, -h / 2},
                      {tv / 2, -h / 2},
                      {tv / 2, -th / 2},
                      {b / 2, -th / 2},
                      {b / 2, th / 2},
                      {tv / 2, th / 2},
                      {tv / 2, h / 2},
                      {-tv / 2, h / 2},
                      {-tv / 2, th / 2},
                      {-b / 2, th / 2}});
}

std::vector<gePolygon2d> BoxRings(double b, double h, double tr, double tt, double tl, double tb) {
  const double x0 = -b / 2 + tl, x1 = b / 2 - tr, y0 = -h / 2 + tb, y1 = h / 2 - tt;
  return {geSection::RectangleRing(b, h), gePolygon2d({{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}})};
}

bool Positive(std::initializer_list<double> values) {
  return std::all_of(values.begin(), values.end(), [](double v) { return v > 0.0; });
}

bool ValidFlanged(const FlangedDims& d, bool flangesBeyondWeb) {
  if (!Positive({d.tw, d.h, d.b1, d.tf1, d.b2, d.tf2}) || d.tf1 + d.tf2 >= d.h) return false;
  return flangesBeyondWeb || (d.b1 >= d.tw && d.b2 >= d.tw);
}

// Diameter and bore of the kinds whose gross outline is a circle (bore 0 unless a pipe).
bool RoundOutline(const geShape& s, double& diameter, double& bore) {
  if (!s.IsCircle()) return false;
  diameter = s.Value(1);
  bore = s.Kind() == kShapePipe ? s.Value(2) : 0.0;
  return true;
}

geRect2d CustomBounds(const geCustomShape* custom) {
  gePolygon2d all;
  if (custom) {
    for (const auto& ring : custom->Rings())
      all.Points().insert(all.Points().end(), ring.Points().begin(), ring.Points().end());
  }
  return all.RectBound();
}

}  // namespace

geShape geShape::Custom(std::shared_ptr<const geCustomShape> custom) {
  return FromOutline(kShapeCustom, std::move(custom));
}

geShape geShape::FromOutline(int kind, std::shared_ptr<const geCustomShape> outline) {
  geShape s;
  s.kind_ = kind;
  s.custom_ = std::move(outline);
  return s;
}

std::optional<geShape> geShape::CreateByValue(int kind, const int* values, int count) {
  std::array<double, kValueCount> v{};
  for (int i = 0; i < std::min(count, kValueCount); ++i) v[i] = values[i];
  geShape s(kind, v);
  if (!s.IsValid()) return std::nullopt;
  return s;
}

namespace {

// An outline turned by a quarter turn about the origin.
gePolygon2d QuarterTurned(const gePolygon2d& ring) {
  gePolygon2d turned = ring;
  for (auto& p : turned.Points()) p = {-p.y, p.x};
  return turned;
}

// Two channels, flanges outwards, their webs `spacing` apart.
std::vector<gePolygon2d> DoubleChannel(const geSteelShape& channel, double spacing) {
  const gePolygon2d single = geSteelShapeOutline(channel).front();  // web on the left, centred
  const double shift = channel.b / 2 + spacing / 2;
  gePolygon2d right = Shifted(single.Points(), shift, 0.0);
  gePolygon2d left = Mirrored(single, true, false);
  left = Shifted(left.Points(), -shift, 0.0);
  return {left, right};
}

// The shape and a copy turned by a quarter turn, as one outline.
std::vector<gePolygon2d> Cross(const geSteelShape& shape) {
  const gePolygon2d ring = geSteelShapeOutline(shape).front();
  std::vector<gePolygon2d> rings;
  for (auto& region : geClip::PolygonBoolean(geClip::BooleanOp::kUnion, {ring}, {QuarterTurned(ring)})) {
    rings.push_back(region.outer);
    rings.insert(rings.end(), region.holes.begin(), region.holes.end());
  }
  return rings;
}

// The plates of a cross of two I shapes: four flanges, one web whole and the other in two halves.
double CrossTorsion(const geSteelShape& s) {
  using geSection::RectangleTorsion;
  const double web = s.h - 2.0 * s.tf;
  return 4.0 * RectangleTorsion(s.b, s.tf) + RectangleTorsion(web, s.tw) +
         2.0 * RectangleTorsion((web - s.tw) / 2, s.tw);
}

geShape OutlineShape(int kind, std::vector<gePolygon2d> rings, double torsion) {
  return geShape::FromOutline(kind, std::make_shared<geCustomShape>(std::move(rings), 0.0, torsion));
}

}  // namespace

std::optional<geShape> geShape::CreateBy26Sect(int kind, const int block[kBlockSize], const wchar_t* name) {
  const geSteelShape* shape = name ? geFindSteelShape(name) : nullptr;
  if (shape == nullptr || !geSteelShapeFault(*shape).empty()) return std::nullopt;
  using Family = geSteelShape::Family;
  switch (kind) {
    case 26:
      if (shape->family == Family::kPipe) return geShape(kShapePipe, {shape->h, shape->h - 2.0 * shape->tw});
      return OutlineShape(kind, geSteelShapeOutline(*shape), geSteelShapeTorsion(*shape));
    case 9: {
      if (shape->family != Family::kChannel || block[0] < 0) return std::nullopt;
      // The outline makes the properties; the shape keeps the webs' spacing beside its values.
      geShape twin = OutlineShape(kind, DoubleChannel(*shape, block[0]), 2.0 * geSteelShapeTorsion(*shape));
      twin.channelSpacing_ = block[0];
      return twin;
    }
    case 10:
      if (shape->family != Family::kI && shape->family != Family::kH) return std::nullopt;
      return OutlineShape(kind, Cross(*shape), CrossTorsion(*shape));
    default: return std::nullopt;
  }
}

bool geShape::IsCircle() const {
  return kind_ == kShapeCircle || kind_ == kShapePipe || kind_ == kShapeFilledPipe || kind_ == kShapeCircleEncasedPipe;
}

bool geShape::IsValid() const {
  if (custom_) return geSection::PropertiesOfRings(custom_->Rings()).area > 0.0;
  const double p1 = Value(1), p2 = Value(2), p3 = Value(3), p4 = Value(4), p5 = Value(5), p6 = Value(6);
  switch (kind_) {
    case kShapeRect: return Positive({p1, p2});
    case kShapeI: return ValidFlanged(IDims(*this), false);
    case kShapeCircle: return Positive({p1});
    case kShapeChannel: return ValidFlanged(IDims(*this), true);
    case kShapeCross: return Positive({p1, p2, p3, p4}) && p3 < p2 && p4 < p1;
    case kShapeBox: return Positive({p1, p2, p3, p4, p5, p6}) && p3 + p5 < p1 && p4 + p6 < p2;
    case kShapePipe: return Positive({p1, p2}) && p2 < p1;
    case kShapeFilledPipe: return Positive({p1, p2}) && 2 * p2 < p1;
    case kShapeRectEncasedI:
      return Positive({p1, p2}) && ValidFlanged({p3, p4, p5, p6, p5, p6}, false) && p4 < p2 && p5 < p1;
    case kShapeRectEncasedBox:
      return Positive({p1, p2, p3, p4, p5, p6}) && 2 * p5 < p3 && 2 * p6 < p4 && p3 < p1 && p4 < p2;
    case kShapeVariableRect: return Positive({p1, p2, p3});
    case kShapeAngle:
      return Positive({p1, std::fabs(p2), std::fabs(p3), p4}) && p1 < std::fabs(p3) && p4 < std::fabs(p2);
    case kShapeT: return Positive({p1, std::fabs(p2), p3, p4}) && p1 <= p3 && p4 < std::fabs(p2);
    case kShapeRectEncasedPipe: return Positive({p1, p2, p3, p4}) && 2 * p4 < p3 && p3 < std::min(p1, p2);
    case kShapeCircleEncasedPipe: return Positive({p1, p2, p3}) && 2 * p3 < p2 && p2 < p1;
    // A polygon of at least 3 sides (a whole number) within a circle; a trapezoid of flanges not
    // narrower than nothing.
    case kShapeRegularPolygon: return p1 >= 3 && p1 == std::floor(p1) && p1 <= kMostPolygonSides && Positive({p2});
    case kShapeTrapezoid: return Positive({p1, p2}) && p3 >= 0 && p4 >= 0 && p5 >= 0 && p6 >= 0;
    default: return false;
  }
}

double geShape::B() const {
  if (custom_) return CustomBounds(custom_.get()).Width();
  switch (kind_) {
    case kShapeI: return std::max(Value(3), Value(5));
    case kShapeChannel: return Value(1) + std::max(Value(3), Value(5));
    case kShapeT: return Value(3);
    case kShapeAngle: return std::fabs(Value(3));
    case kShapeCircle:
    case kShapePipe:
    case kShapeFilledPipe:
    case kShapeCircleEncasedPipe: return Value(1);
    case kShapeRegularPolygon:
    case kShapeTrapezoid: return OutlineExtent(*this, true);
    default: return Value(1);
  }
}

double geShape::H() const {
  if (custom_) return CustomBounds(custom_.get()).Height();
  switch (kind_) {
    case kShapeCircle:
    case kShapePipe:
    case kShapeFilledPipe:
    case kShapeCircleEncasedPipe: return Value(1);
    case kShapeT:
    case kShapeAngle: return std::fabs(Value(2));
    case kShapeRegularPolygon:
    case kShapeTrapezoid: return OutlineExtent(*this, false);
    default: return Value(2);
  }
}

double geShape::H2() const { return kind_ == kShapeVariableRect ? Value(3) : H(); }

void geShape::SetH(double h) {
  if (custom_) return;  // the height is the drawn outline
  switch (kind_) {
    case kShapeCircle:
    case kShapePipe:
    case kShapeFilledPipe:
    case kShapeCircleEncasedPipe: return;  // the height is the diameter
    case kShapeT:
    case kShapeAngle: SetValue(2, Value(2) < 0 ? -h : h); return;
    default: SetValue(2, h);
  }
}

void geShape::SetH2(double h2) {
  if (kind_ == kShapeVariableRect) SetValue(3, h2);
}

std::vector<gePolygon2d> geShape::Outline(double pos) const {
  if (!IsValid()) return {};
  if (custom_) return custom_->Rings();
  double width = 0.0, height = 0.0;
  if (RectangleOutline(*this, pos, width, height)) return {geSection::RectangleRing(width, height)};
  const double p1 = Value(1), p2 = Value(2), p3 = Value(3), p4 = Value(4), p5 = Value(5), p6 = Value(6);
  switch (kind_) {
    case kShapeI: return {IRing(IDims(*this))};
    case kShapeChannel: return {ChannelRing(IDims(*this))};
    case kShapeT: return {TRing(p1, p2, p3, p4)};
    case kShapeAngle: return {AngleRing(p1, p2, p3, p4)};
    case kShapeCross: return {CrossRing(p1, p2, p3, p4)};
    case kShapeBox: return BoxRings(p1, p2, p3, p4, p5, p6);
    case kShapePipe: return {geSection::CircleRing(p1), Reversed(geSection::CircleRing(p2))};
    case kShapeCircle:
    case kShapeFilledPipe:
    case kShapeCircleEncasedPipe: return {geSection::CircleRing(p1)};
    case kShapeRegularPolygon: return {RegularPolygonRing(static_cast<int>(p1), p2)};
    case kShapeTrapezoid: return {TrapezoidRing(p1, p2, {p3, p4, p5, p6})};
    default: return {};
  }
}

double geShape::Ac() const {
  if (!IsValid()) return 0.0;
  double d = 0.0, bore = 0.0;
  if (RoundOutline(*this, d, bore)) return geSection::RingArea(d, bore);
  // A rectangle's area by the outline's sums, without building it: a pass over every member asks.
  double width = 0.0, height = 0.0;
  if (RectangleOutline(*this, 0.0, width, height)) return geSection::RectangleRingArea(width, height);
  return geSection::PropertiesOfRings(Outline()).area;
}

double geShape::Ic() const {
  if (!IsValid()) return 0.0;
  double d = 0.0, bore = 0.0;
  if (RoundOutline(*this, d, bore)) return geSection::RingInertia(d, bore);
  return geSection::PropertiesOfRings(Outline()).ixx;
}

double geShape::Ic2() const {
  if (!IsValid()) return 0.0;
  if (IsCircle()) return Ic();
  return geSection::PropertiesOfRings(Outline()).iyy;
}

double geShape::Jc() const {
  if (!IsValid()) return 0.0;
  if (custom_) {
    if (custom_->Torsion() > 0.0) return custom_->Torsion();
    const auto props = geSection::PropertiesOfRings(Outline());
    return geSection::CompactSolidTorsion(props.area, props.ixx + props.iyy);
  }
  const double p1 = Value(1), p2 = Value(2), p3 = Value(3), p4 = Value(4), p5 = Value(5), p6 = Value(6);
  using geSection::RectangleTorsion;
  switch (kind_) {
    case kShapeRect:
    case kShapeRectEncasedI:
    case kShapeRectEncasedBox:
    case kShapeRectEncasedPipe:
    case kShapeVariableRect: return RectangleTorsion(p1, p2);
    case kShapeCircle:
    case kShapeFilledPipe:
    case kShapeCircleEncasedPipe:
    case kShapePipe: {
      double d = 0.0, bore = 0.0;
      RoundOutline(*this, d, bore);
      return geSection::RingTorsion(d, bore);
    }
    case kShapeBox: return geSection::BoxTorsion(p1, p2, p3, p4, p5, p6);
    // Open sections: the sum over their plates, each a solid rectangle.
    case kShapeI: return RectangleTorsion(p3, p4) + RectangleTorsion(p5, p6) + RectangleTorsion(p1, p2 - p4 - p6);
    case kShapeChannel:
      return RectangleTorsion(p1 + p3, p4) + RectangleTorsion(p1 + p5, p6) + RectangleTorsion(p1, p2 - p4 - p6);
    case kShapeT: return RectangleTorsion(p3, p4) + RectangleTorsion(p1, std::fabs(p2) - p4);
    case kShapeAngle: return RectangleTorsion(std::fabs(p3), p4) + RectangleTorsion(p1, std::fabs(p2) - p4);
    case kShapeCross: return RectangleTorsion(p1, p3) + RectangleTorsion(p4, p2 - p3);
    // Compact solids of straight sides, as a drawn outline without its own torsion constant.
    case kShapeRegularPolygon:
    case kShapeTrapezoid: {
      const auto props = geSection::PropertiesOfRings(Outline());
      return geSection::CompactSolidTorsion(props.area, props.ixx + props.iyy);
    }
    default: return 0.0;
  }
}

std::optional<geShape> geShape::SteelPart() const {
  if (!IsValid()) return std::nullopt;
  const double p2 = Value(2), p3 = Value(3), p4 = Value(4), p5 = Value(5), p6 = Value(6);
  switch (kind_) {
    case kShapeFilledPipe: return geShape(kShapePipe, {Value(1), Value(1) - 2 * p2});
    case kShapeRectEncasedI: return geShape(kShapeI, {p3, p4, p5, p6, p5, p6});
    case kShapeRectEncasedBox: return geShape(kShapeBox, {p3, p4, p5, p6, p5, p6});
    case kShapeRectEncasedPipe: return geShape(kShapePipe, {p3, p3 - 2 * p4});
    case kShapeCircleEncasedPipe: return geShape(kShapePipe, {p2, p2 - 2 * p3});
    default: return std::nullopt;
  }
}

double geShape::InnerCore() const {
  switch (kind_) {
    case kShapePipe: return Value(2);
    case kShapeI: return Value(2) - Value(4) - Value(6);
    case kShapeBox: return Value(2) - Value(4) - Value(6);
    default: return 0.0;
  }
}

#include "geometry/GeShapeViews.h"

#include "geometry/SteelShapes.h"

#include <cmath>
#include <numbers>

namespace {

// An I of the kit's layout from value `first` on: web thickness, height, top flange width, top
// flange thickness, bottom flange width, bottom flange thickness.
geHShape ViewOfI(double tw, double h, double topWidth, double topThickness, double bottomWidth,
                 double bottomThickness) {
  const double top = (topWidth - tw) / 2.0, bottom = (bottomWidth - tw) / 2.0;
  return {h, tw, {top, top, topThickness}, {bottom, bottom, bottomThickness}};
}

// The rolled shape a kind-26 or kind-10 section is made of, by the section's name.
const geSteelShape* RolledShapeOf(const geSect& section) {
  if (section.ShapeType() != kShapeRolled && section.ShapeType() != kShapeCrossOfH) return nullptr;
  return geFindSteelShape(section.Name());
}

geHShape ViewOfRolledH(const geSteelShape& s) {
  if (s.family == geSteelShape::Family::kChannel) return {s.h, s.tw, {0.0, s.b - s.tw, s.tf}, {0.0, s.b - s.tw, s.tf}};
  return ViewOfI(s.tw, s.h, s.b, s.tf, s.b, s.tf);
}

bool IsRolledH(const geSteelShape& s) {
  using Family = geSteelShape::Family;
  return s.family == Family::kI || s.family == Family::kH || s.family == Family::kChannel;
}

}  // namespace

std::optional<geHShape> geHShapeOf(const geSect& section) {
  const geShape& s = section.Shape();
  switch (section.ShapeType()) {
    case kShapeI: return ViewOfI(s.Value(1), s.Value(2), s.Value(3), s.Value(4), s.Value(5), s.Value(6));
    case kShapeChannel:
      return geHShape{s.Value(2), s.Value(1), {0.0, s.Value(3), s.Value(4)}, {0.0, s.Value(5), s.Value(6)}};
    case kShapeRolled:
      if (const geSteelShape* rolled = RolledShapeOf(section); rolled && IsRolledH(*rolled))
        return ViewOfRolledH(*rolled);
      return std::nullopt;
    default: return std::nullopt;
  }
}

std::optional<geBoxShape> geBoxShapeOf(const geSect& section) {
  if (section.ShapeType() == kShapeBox) return geVariableBoxEnd(section, 0);
  return std::nullopt;
}

std::optional<geRingShape> geRingShapeOf(const geSect& section) {
  const geShape& s = section.Shape();
  switch (section.ShapeType()) {
    case kShapePipe: return geRingShape{s.Value(1), s.Value(2)};
    case kShapeRolled:
      if (const geSteelShape* rolled = RolledShapeOf(section); rolled && rolled->family == geSteelShape::Family::kPipe)
        return geRingShape{rolled->h, rolled->h - 2.0 * rolled->tw};
      return std::nullopt;
    default: return std::nullopt;
  }
}

std::optional<geFlangedShape> geFlangedShapeOf(const geSect& section) {
  const geShape& s = section.Shape();
  switch (section.ShapeType()) {
    case kShapeAngle:
      return geFlangedShape{std::fabs(s.Value(2)), s.Value(1), {0.0, std::fabs(s.Value(3)) - s.Value(1), s.Value(4)}};
    case kShapeT: {
      const double outstand = (s.Value(3) - s.Value(1)) / 2.0;
      return geFlangedShape{std::fabs(s.Value(2)), s.Value(1), {outstand, outstand, s.Value(4)}};
    }
    case kShapeRolled: {
      const geSteelShape* rolled = RolledShapeOf(section);
      if (rolled == nullptr) return std::nullopt;
      if (rolled->family == geSteelShape::Family::kAngle)
        return geFlangedShape{rolled->b, rolled->tw, {0.0, rolled->b - rolled->tw, rolled->tw}};
      if (rolled->family == geSteelShape::Family::kT) {
        const double outstand = (rolled->b - rolled->tw) / 2.0;
        return geFlangedShape{rolled->h, rolled->tw, {outstand, outstand, rolled->tf}};
      }
      return std::nullopt;
    }
    default: return std::nullopt;
  }
}

std::optional<geDoubleCShape> geDoubleCShapeOf(const geSect& section) {
  if (section.ShapeType() != kShapeDoubleChannel) return std::nullopt;
  const geSteelShape* rolled = geFindSteelShape(section.Name());
  if (rolled == nullptr || rolled->family != geSteelShape::Family::kChannel) return std::nullopt;
  return geDoubleCShape{ViewOfRolledH(*rolled), section.Shape().ChannelSpacing()};
}

std::optional<geDoubleHShape> geDoubleHShapeOf(const geSect& section) {
  const geShape& s = section.Shape();
  switch (section.ShapeType()) {
    case kShapeRectEncasedCross:
    case kShapeRectEncasedUnequalCross:
      return geDoubleHShape{ViewOfI(s.Value(3), s.Value(4), s.Value(5), s.Value(6), s.Value(5), s.Value(6)),
                            ViewOfI(s.Value(7), s.Value(8), s.Value(9), s.Value(10), s.Value(9), s.Value(10))};
    case kShapeCrossOfH:
      if (const geSteelShape* rolled = RolledShapeOf(section);
          rolled && IsRolledH(*rolled) && rolled->family != geSteelShape::Family::kChannel)
        return geDoubleHShape{ViewOfRolledH(*rolled), ViewOfRolledH(*rolled)};
      return std::nullopt;
    default: return std::nullopt;
  }
}

std::optional<geHShape> geEncasedHShapeOf(const geSect& section) {
  const geShape& s = section.Shape();
  switch (section.ShapeType()) {
    case kShapeRectEncasedI: return ViewOfI(s.Value(3), s.Value(4), s.Value(5), s.Value(6), s.Value(5), s.Value(6));
    case kShapeCircleEncasedI: return ViewOfI(s.Value(2), s.Value(3), s.Value(4), s.Value(5), s.Value(4), s.Value(5));
    default: return std::nullopt;
  }
}

std::optional<geBoxShape> geEncasedBoxShapeOf(const geSect& section) {
  const geShape& s = section.Shape();
  if (section.ShapeType() != kShapeRectEncasedBox) return std::nullopt;
  return geBoxShape{s.Value(4), s.Value(3), s.Value(5), s.Value(6), s.Value(6)};
}

std::optional<geRingShape> geEncasedRingShapeOf(const geSect& section) {
  const geShape& s = section.Shape();
  switch (section.ShapeType()) {
    case kShapeFilledPipe: return geRingShape{s.Value(1), s.Value(1) - 2.0 * s.Value(2)};
    case kShapeRectEncasedPipe: return geRingShape{s.Value(3), s.Value(3) - 2.0 * s.Value(4)};
    case kShapeCircleEncasedPipe: return geRingShape{s.Value(2), s.Value(2) - 2.0 * s.Value(3)};
    default: return std::nullopt;
  }
}

std::optional<geBoxShape> geVariableBoxEnd(const geSect& section, int end) {
  const geShape& s = section.Shape();
  const int kind = section.ShapeType();
  if (kind != kShapeBox && kind != kShapeVariableBox) return std::nullopt;
  const double h = kind == kShapeVariableBox && end == 1 ? s.Value(7) : s.Value(2);
  return geBoxShape{h, s.Value(1), s.Value(3), s.Value(4), s.Value(6)};
}

std::optional<geCornerFlangedShape> geCornerFlangesOf(const geSect& section) {
  const geShape& s = section.Shape();
  geCornerFlangedShape view;
  switch (section.ShapeType()) {
    case kShapeChannel:  // web on the left, both flanges reaching right
      view = {s.Value(2), section.B(), s.Value(1), {}};
      view.flanges[1] = {s.Value(3), s.Value(4)};
      view.flanges[3] = {s.Value(5), s.Value(6)};
      return view;
    case kShapeAngle: {  // a negative height puts the leg at the top, a negative width reaches left
      view = {std::fabs(s.Value(2)), std::fabs(s.Value(3)), s.Value(1), {}};
      const std::size_t corner = (s.Value(2) < 0 ? 0u : 2u) + (s.Value(3) < 0 ? 0u : 1u);
      view.flanges[corner] = {std::fabs(s.Value(3)) - s.Value(1), s.Value(4)};
      return view;
    }
    case kShapeT: {  // a negative height puts the flange at the bottom
      view = {std::fabs(s.Value(2)), s.Value(3), s.Value(1), {}};
      const geFlangePlate half{(s.Value(3) - s.Value(1)) / 2.0, s.Value(4)};
      const std::size_t first = s.Value(2) < 0 ? 2u : 0u;
      view.flanges[first] = view.flanges[first + 1] = half;
      return view;
    }
    case kShapeZ:  // p1 web, p2 height, p3/p4 top flange reaching left, p5/p6 bottom flange reaching right
      view = {s.Value(2), s.Value(1) + s.Value(3) + s.Value(5), s.Value(1), {}};
      view.flanges[0] = {s.Value(3), s.Value(4)};
      view.flanges[3] = {s.Value(5), s.Value(6)};
      return view;
    case kShapeRolled: {
      const geSteelShape* rolled = RolledShapeOf(section);
      if (rolled == nullptr) return std::nullopt;
      using Family = geSteelShape::Family;
      view = {rolled->h, rolled->b, rolled->tw, {}};
      if (rolled->family == Family::kChannel) {
        view.flanges[1] = view.flanges[3] = {rolled->b - rolled->tw, rolled->tf};
      } else if (rolled->family == Family::kAngle) {
        view.flanges[3] = {rolled->b - rolled->tw, rolled->tw};
      } else if (rolled->family == Family::kT) {
        view.flanges[0] = view.flanges[1] = {(rolled->b - rolled->tw) / 2.0, rolled->tf};
      } else {
        return std::nullopt;
      }
      return view;
    }
    default: return std::nullopt;
  }
}

double geISOPolyShape::Edge() const {
  return sides > 0 ? diameter * std::sin(std::numbers::pi / static_cast<double>(sides)) : 0.0;
}

std::optional<geISOPolyShape> geISOPolyShapeOf(const geSect& section) {
  if (section.ShapeType() != kShapeRegularPolygon) return std::nullopt;
  return geISOPolyShape{static_cast<int>(section.Shape().Value(1)), section.Shape().Value(2)};
}

std::optional<geTrapezoidShape> geTrapezoidShapeOf(const geSect& section) {
  const geShape& s = section.Shape();
  if (section.ShapeType() != kShapeTrapezoid) return std::nullopt;
  return geTrapezoidShape{s.Value(2), s.Value(1), {s.Value(3), s.Value(4), s.Value(5), s.Value(6)}};
}

std::optional<geXShape> geXShapeOf(const geSect& section) {
  const geShape& s = section.Shape();
  if (section.ShapeType() != kShapeCross) return std::nullopt;
  // Kind 6 is a symmetric cross: p1 width, p2 height, p3 horizontal and p4 vertical thickness.
  const double reach = (s.Value(1) - s.Value(4)) / 2.0;
  return geXShape{s.Value(2), s.Value(1), s.Value(4), s.Value(3), reach, (s.Value(2) - s.Value(3)) / 2.0, reach};
}

std::optional<geBoxShape> geFilledBoxShapeOf(const geSect& section) {
  const geShape& s = section.Shape();
  if (section.ShapeType() != kShapeFilledBox) return std::nullopt;
  // p1 width, p2 height, p3 side wall, p4 top and bottom wall.
  return geBoxShape{s.Value(2), s.Value(1), s.Value(3), s.Value(4), s.Value(4)};
}

int geEncasedSteelCode(const geSect& section) {
  switch (section.ShapeType()) {
    case kShapeRectEncasedI:
    case kShapeCircleEncasedI: return 1;
    case kShapeRectEncasedCross:
    case kShapeRectEncasedUnequalCross: return 2;
    case kShapeRectEncasedBox: return 3;
    case kShapeRectEncasedPipe:
    case kShapeCircleEncasedPipe: return 4;
    default: return 0;
  }
}

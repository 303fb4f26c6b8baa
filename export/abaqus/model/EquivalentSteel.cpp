#include "export/abaqus/model/EquivalentSteel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kvq::abaqus {

namespace {

constexpr float kThinnestWall = 0.1f;  // mm
// A rectangle whose width and height sum below this takes its bars 10 mm in from its faces.
constexpr float kSmallRectangleSum = 205;
constexpr int kSmallRectangleInset = 10;
constexpr int kBoxShape = 7;
constexpr int kPipeShape = 8;

float AtLeastThinnest(double value) { return static_cast<float>(std::max<double>(value, kThinnestWall)); }

// The plate thickness that spreads the area over the plates' total length; none for no length.
bool SpreadThickness(double area, double length, float& thickness) {
  if (!(length > 0)) return false;
  thickness = AtLeastThinnest(area / length);
  return true;
}

// A pipe of outer diameter D holding the area: its wall, when the area leaves a core.
bool PipeWall(double diameter, double area, float& wall) {
  const double core = diameter * diameter - 4 * area / std::numbers::pi;
  if (!(diameter > 0) || core < 0) return false;
  wall = AtLeastThinnest((diameter - std::sqrt(core)) / 2);
  return true;
}

bool Rectangle(DmSection& s, const EquivalentSteelRequest& r) {
  auto& d = s.dimensions;
  // The bars must fit at the inset (2a within the section); a small rectangle then takes them 10 mm
  // in from its faces.
  const float e = 2.0f * static_cast<float>(r.inset);
  const float m = d[0] + d[1] < kSmallRectangleSum ? 2.0f * kSmallRectangleInset : e;
  if (!(e < std::min(d[0], d[1])) || !(m < std::min(d[0], d[1]))) return false;
  const float b = d[0] - m, h = d[1] - m;
  std::array<float, 6> box = {b, h, 0, 0, 0, 0};
  if (r.sides.size() < 4 || r.uniformWalls) {
    float t = 0;
    if (!SpreadThickness(r.area, 2.0 * (b + h), t)) return false;
    box[2] = box[3] = box[4] = box[5] = t;
  } else {
    box[2] = AtLeastThinnest(r.sides[0] / b);
    box[4] = AtLeastThinnest(r.sides[1] / b);
    box[3] = AtLeastThinnest(r.sides[2] / h);
    box[5] = AtLeastThinnest(r.sides[3] / h);
    if (b <= box[3] + box[5]) box[3] = box[5] = kThinnestWall;
    if (h <= box[2] + box[4]) box[2] = box[4] = kThinnestWall;
  }
  d = box;
  s.shapeCode = kBoxShape;
  s.sectionType = kSectionBox;
  return true;
}

bool IShape(DmSection& s, const EquivalentSteelRequest& r, float e) {
  auto& d = s.dimensions;
  if (!(e < std::min({d[1], d[2], d[4]}))) return false;
  const float web = d[1] - (d[3] + d[5]) / 2, top = d[2] - e, bottom = d[4] - e;
  float t = 0;
  if (!(web > 0) || !SpreadThickness(r.area, top + web + bottom, t)) return false;
  d = {t, web, top, t, bottom, t};
  return true;
}

bool Round(DmSection& s, const EquivalentSteelRequest& r, float diameter) {
  float wall = 0;
  if (!PipeWall(diameter, r.area, wall)) return false;
  s.dimensions = {diameter, wall, 0, 0, 0, 0};
  s.shapeCode = kPipeShape;
  s.sectionType = kSectionPipe;
  return true;
}

bool Box(DmSection& s, const EquivalentSteelRequest& r, float e) {
  auto& d = s.dimensions;
  const float b = d[0] - e, h = d[1] - e;
  float t = 0;
  if (!(e < std::min({d[2], d[3], d[4], d[5]})) || !(b > 0) || !(h > 0) || !SpreadThickness(r.area, 2.0 * (b + h), t))
    return false;
  d = {b, h, t, t, t, t};
  return true;
}

bool Arbitrary(DmSection& s, const EquivalentSteelRequest& r, float e) {
  auto& d = s.dimensions;
  const float a = static_cast<float>(r.inset);
  if (!(e < std::min({d[2], d[3], d[4], d[5]})) || !(e < std::min(d[0], d[1]))) return false;
  const float d2 = d[1] - e, d3 = d[2] - a + d[0] / 2, d5 = d[4] - a + d[0] / 2;
  float t = 0;
  if (!SpreadThickness(r.area, d5 + d3 + d2, t)) return false;
  d = {t, d2, d3 - t / 2, t, d5 - t / 2, t};
  return true;
}

bool Pipe(DmSection& s, const EquivalentSteelRequest& r, float e) {
  if (!(e < s.dimensions[1])) return false;
  return Round(s, r, s.dimensions[0] - e);
}

bool LShape(DmSection& s, const EquivalentSteelRequest& r, float e) {
  auto& d = s.dimensions;
  const float a = static_cast<float>(r.inset);
  if (!(e < std::min(d[1], d[4]))) return false;
  const float d2 = d[1] - a - d[5] / 2, d5 = d[4] - a + d[0] / 2;
  float t = 0;
  if (!SpreadThickness(r.area, d2 + d5, t)) return false;
  d = {t, d2 + t / 2, d[2], d[3], d5 - t / 2, t};
  return true;
}

bool TShape(DmSection& s, const EquivalentSteelRequest& r, float e) {
  auto& d = s.dimensions;
  const float a = static_cast<float>(r.inset);
  if (!(e < d[1])) return false;
  float t = 0;
  if (d[4] + d[5] > 4 * a) {
    const float d2 = d[1] - a - d[5] / 2, d5 = d[4] - e;
    if (!SpreadThickness(r.area, d2 + d5, t)) return false;
    d[1] = d2;
    d[4] = d5;
    d[5] = t;
  } else if (d[2] + d[3] > 4 * a) {
    const float d2 = d[1] - a - d[3] / 2, d3 = d[2] - e;
    if (!SpreadThickness(r.area, d2 + d3, t)) return false;
    d[1] = d2;
    d[2] = d3;
    d[3] = t;
  } else {
    return true;
  }
  d[0] = t;
  return true;
}

}  // namespace

bool EquivalentSteelShape(DmSection& section, const EquivalentSteelRequest& request) {
  DmSection changed = section;
  const float e = 2.0f * static_cast<float>(request.inset);
  bool made = false;
  switch (section.sectionType) {
    case kSectionRect: made = Rectangle(changed, request); break;
    case kSectionI: made = IShape(changed, request, e); break;
    case kSectionCirc: made = Round(changed, request, section.dimensions[0] - e); break;
    case kSectionHex: {
      const float diameter = static_cast<float>(std::sqrt(3.0) * section.dimensions[0] / 2 - e);
      made = diameter >= 1 && Round(changed, request, diameter);
      break;
    }
    case kSectionBox: made = Box(changed, request, e); break;
    case kSectionArbitrary: made = Arbitrary(changed, request, e); break;
    case kSectionPipe: made = Pipe(changed, request, e); break;
    case kSectionL: made = LShape(changed, request, e); break;
    case kSectionTAsI: made = TShape(changed, request, e); break;
    default: break;
  }
  if (made) section = changed;
  return made;
}

}  // namespace kvq::abaqus

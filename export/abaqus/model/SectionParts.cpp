// The part tables of composite, variable and special host sections.
#include "export/abaqus/model/SectionParts.h"

namespace kvq::abaqus {

namespace {

constexpr float kThinIWalls = 10;  // mm: an I whose d3 + d4 is below this is a rectangle

SectionPart Rect(float d1, float d2) {
  SectionPart part;
  part.d = {d1, d2, 0, 0, 0, 0};
  return part;
}
SectionPart Circle(float d1) {
  SectionPart part;
  part.shapeCode = 3;
  part.sectionType = kSectionCirc;
  part.d = {d1, 0, 0, 0, 0, 0};
  return part;
}
SectionPart Steel(SectionPart part) {
  part.material = PartMaterial::kSteel;
  part.steelFlag = true;
  return part;
}
SectionPart IShape(std::array<float, 6> d) {
  SectionPart part;
  part.shapeCode = 2;
  part.sectionType = kSectionI;
  part.d = d;
  if (d[2] + d[3] < kThinIWalls) {
    part.shapeCode = 1;
    part.sectionType = kSectionRect;
  }
  return part;
}
SectionPart Pipe(int outer, int inner) {
  SectionPart part;
  part.shapeCode = 8;
  part.sectionType = kSectionPipe;
  part.d = {static_cast<float>(outer), static_cast<float>((outer - inner) / 2), 0, 0, 0, 0};
  return part;
}
SectionPart Box(std::array<float, 6> d) {
  SectionPart part;
  part.shapeCode = 7;
  part.sectionType = kSectionBox;
  part.d = d;
  return part;
}
SectionPart Concrete(SectionPart part) {
  part.material = PartMaterial::kConcrete;
  part.rebarShare = 1;
  return part;
}
SectionPart Turned(SectionPart part) {
  part.keyAngle = 90;
  part.fibreTurn = true;
  part.elementTurn = 90;
  return part;
}
SectionPart Following(SectionPart part) {
  part.reference = RebarReference::kFirstPart;
  return part;
}
SectionPart TurnedBack(SectionPart part) {
  part.elementTurn = -90;
  return part;
}

// A concrete part and the encased steel's I twice, turned and straight (kinds 15, 101, 105).
std::vector<SectionPart> WithCrossedIs(SectionPart concrete, std::array<float, 6> turned,
                                       std::array<float, 6> straight) {
  return {Concrete(concrete), Following(Turned(Steel(IShape(turned)))), Following(TurnedBack(Steel(IShape(straight))))};
}

}  // namespace

std::vector<SectionPart> SectionPartsOf(int kind, const int* p) {
  const auto f = [p](int n) { return static_cast<float>(p[n - 1]); };
  switch (kind) {
    case 6: {
      // The reinforcement is shared by the parts' areas.
      SectionPart flange = Concrete(Rect(f(1) + f(5) + f(6), f(4)));
      SectionPart web = Concrete(Rect(f(1), f(2)));
      flange.fibreTurn = true;
      const double j = (static_cast<double>(p[0]) + p[4] + p[5]) * p[3];
      const double i = static_cast<double>(p[0]) * p[1];
      flange.rebarShare = i + j > 0 ? j / (i + j) : -1;
      web.rebarShare = i + j > 0 ? i / (i + j) : -1;
      return {flange, web};
    }
    case 9: {
      SectionPart first;
      first.shapeCode = 5;
      first.sectionType = kSectionArbitrary;
      first.d = {f(1), f(2), f(3), f(4), f(5), f(4)};
      first.offset = (p[5] + p[0]) / 2;
      first.reference = RebarReference::kOwn;
      SectionPart second = first;
      second.keyAngle = 180;
      return {first, second};
    }
    case 10: {
      SectionPart first = IShape({f(1), f(2), f(4), f(3), f(4), f(3)});
      first.keyAngle = 90;
      first.fibreTurn = true;
      first.reference = RebarReference::kOwn;
      SectionPart second = IShape({f(5), f(6), f(8), f(7), f(8), f(7)});
      second.elementTurn = 90;
      second.reference = RebarReference::kOwn;
      return {first, second};
    }
    case 12: {
      SectionPart tube = Steel(Pipe(p[0], p[1]));
      tube.reference = RebarReference::kNext;
      tube.hasSteelPart = 1;
      tube.cutConstant = true;
      SectionPart core = Concrete(Circle(f(2)));
      core.reference = RebarReference::kNone;
      core.hasSteelPart = 0;
      return {tube, core};
    }
    case 13: return {Concrete(Rect(f(1), f(2))), Following(Steel(IShape({f(3), f(4), f(5), f(6), f(5), f(6)})))};
    case 14: {
      SectionPart box = Following(Steel(Box({f(3), f(4), f(5), f(6), f(5), f(6)})));
      SectionPart rectangle = Concrete(Rect(f(1), f(2)));
      if (p[2] == p[0] && p[3] == p[1]) {
        // The box is the whole section: no reinforcement of the concrete.
        rectangle.rebarShare = -1;
        box.cutConstant = true;
        box.steelFlag = false;
      }
      return {rectangle, box};
    }
    case 15: {
      std::vector<SectionPart> parts =
          WithCrossedIs(Rect(f(1), f(2)), {f(3), f(5), f(6), f(4), f(6), f(4)}, {f(3), f(5), f(6), f(4), f(6), f(4)});
      parts[2].indexed = false;
      return parts;
    }
    case 21: {
      SectionPart part = Rect(f(1), f(2));
      part.rebarShare = 1;
      part.reference = RebarReference::kOwn;
      return {part};
    }
    case 22: {
      SectionPart part = IShape({f(5), static_cast<float>((p[3] + p[2]) / 2), f(2), f(7), f(1), f(6)});
      part.reference = RebarReference::kOwn;
      return {part};
    }
    case 23: {
      SectionPart part = Box({f(1), static_cast<float>((p[2] + p[1]) / 2), f(5), f(4), f(5), f(4)});
      part.reference = RebarReference::kOwn;
      return {part};
    }
    case 101:
      return WithCrossedIs(Rect(f(1), f(2)), {f(7), f(9), f(10), f(8), f(10), f(8)},
                           {f(3), f(5), f(6), f(4), f(6), f(4)});
    case 102: return {Concrete(Rect(f(1), f(2))), Steel(Pipe(p[2], p[3]))};
    case 103: return {Concrete(Circle(f(1))), Steel(IShape({f(2), f(3), f(4), f(5), f(4), f(5)}))};
    case 104: return {Concrete(Circle(f(1))), Steel(Pipe(p[1], p[2]))};
    case 105:
      return WithCrossedIs(Circle(f(1)), {f(6), f(8), f(9), f(7), f(9), f(7)}, {f(2), f(4), f(5), f(3), f(5), f(3)});
    default: return {};
  }
}

}  // namespace kvq::abaqus

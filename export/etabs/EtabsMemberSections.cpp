// The frame sections of a beam, column or brace: its shape in ETABS terms, by the first section kind
// the shape is, with the names built from the member's kind, the dimensions and the material.
#include "export/etabs/EtabsReading.h"
#include "export/etabs/EtabsSections.h"
#include "geometry/GeShapeViews.h"
#include "geometry/SteelShapes.h"
#include "host/HostApp.h"
#include "model/Bar.h"
#include "model/CPMat.h"
#include "model/CPSect.h"
#include "win/Format.h"

#include <cmath>
#include <numbers>

namespace kvq::etabs {

namespace {

constexpr int kRigidRole = 1;
constexpr int kAmericanCodes = 2;
constexpr int kSteelCodesFrom = 8000;  // a steel value above this is a grade code, else a yield

using Sections = std::vector<EtabsFrameSection>;

// Whether the section is the kit's own kind or a rolled shape of the family.
bool IsShape(const geSect& s, int kind, geSteelShape::Family family) {
  if (s.ShapeType() == kind) return true;
  if (s.ShapeType() != kShapeRolled) return false;
  const geSteelShape* rolled = geFindSteelShape(s.Name());
  return rolled != nullptr && rolled->family == family;
}

std::wstring Num(double v) { return kvq::FormatWide(L"%.0f", v); }

class SectionReader {
 public:
  SectionReader(const EtabsModel& model, const SectionMember& member, const geSect& section)
      : model_(model), member_(member), section_(section) {}

  const wchar_t* Word(const wchar_t* etabs92, const wchar_t* etabs2013) const {
    return model_.options.version == 0 ? etabs92 : etabs2013;
  }
  std::wstring Prefix() const { return member_.kind == 1 ? L"B" : member_.kind == 2 ? L"C" : L"BR"; }
  std::wstring Concrete() const {
    return kvq::FormatWide(L"C%.0f", member_.material ? static_cast<double>(member_.material->concreteGrade) : 0.0);
  }
  std::wstring Steel() const { return SteelGradeName(member_.material ? member_.material->SteelGrade() : 0); }
  std::wstring Material() const { return MemberMaterialName(member_.material); }
  std::wstring EncasedMaterial() const {
    const int grade = member_.material ? member_.material->SteelGrade() : 0;
    return grade > kSteelCodesFrom ? SteelGradeName(grade) : L"Q" + Num(grade);
  }

  EtabsFrameSection Make(std::wstring name, const wchar_t* shape, std::wstring material, double d, double b,
                         double tf = 0, double tw = 0) const {
    EtabsFrameSection s;
    s.name = std::move(name);
    s.shape = shape;
    s.material = std::move(material);
    s.d = static_cast<float>(d);
    s.b = static_cast<float>(b);
    s.tf = static_cast<float>(tf);
    s.tw = static_cast<float>(tw);
    return s;
  }

  // The parts of a section-designer section: one common name, the part count given.
  static Sections Designer(Sections parts, int partCount) {
    std::wstring common;
    for (const EtabsFrameSection& part : parts) common += part.name;
    for (EtabsFrameSection& part : parts) {
      part.name = common;
      part.sdKind = 1;
      part.partCount = partCount;
    }
    return parts;
  }

  // The section by the first kind the shape is; `plainRectangle` tells that no suffix may follow.
  Sections Own(bool& plainRectangle) const {
    using Family = geSteelShape::Family;
    const geSect& s = section_;
    const int kind = s.ShapeType();
    const std::wstring p = Prefix(), m = Material();
    if (const auto box = geBoxShapeOf(s))
      return {Make(p + Num(box->h) + L"X" + Num(box->b) + L"X" + Num(box->top) + L"X" + Num(box->web) + L"XX" + m,
                   Word(L"Box/Tube", L"Steel Tube"), m, box->h, box->b, box->top, box->web)};
    if (kind == kShapeCircle || kind == kShapeCircleEncasedI || kind == kShapeCircleEncasedPipe) {
      EtabsFrameSection circle = Make(p + Num(s.H()) + L"YX" + m, Word(L"CIRCLE", L"CONCRETE CIRCLE"), m, s.H(), 0);
      return WithEncasedSteel(circle);
    }
    if (const auto view = IsShape(s, kShapeChannel, Family::kChannel) ? geCornerFlangesOf(s) : std::nullopt)
      return Channel(*view, p, m);
    if (const auto cross = kind == kShapeCrossOfH ? geDoubleHShapeOf(s) : std::nullopt) {
      const geHShape& a = cross->first;
      const geHShape& b = cross->second;
      const wchar_t* word = Word(L"I/Wide Flange", L"Steel I/Wide Flange");
      EtabsFrameSection first = Make(p + Num(a.h) + L"X" + Num(a.B1()) + L"X" + Num(a.top.thickness) + L"X" + Num(a.tw) + m,
                                     word, m, a.h, a.B1(), a.top.thickness, a.tw);
      EtabsFrameSection second = Make(p + Num(b.h) + L"X" + Num(b.B1()) + L"X" + Num(b.top.thickness) + L"X" + Num(b.tw) +
                                          L"SZG" + m, word, m, b.h, b.B1(), b.top.thickness, b.tw);
      second.rot = 90;
      return Designer({first, second}, 2);
    }
    if (const auto h = geHShapeOf(s)) {
      EtabsFrameSection i = Make(p + Num(h->h) + L"X" + Num(h->B1()) + L"X" + Num(h->top.thickness) + L"X" + Num(h->tw) +
                                     L"X" + Num(h->B2()) + L"X" + Num(h->bottom.thickness) + L"GX" + m,
                                 Word(L"I/Wide Flange", L"Steel I/Wide Flange"), m, h->h, h->B1(), h->top.thickness, h->tw);
      i.bBottom = static_cast<float>(h->B2());
      i.tfBottom = static_cast<float>(h->bottom.thickness);
      return {i};
    }
    if (const auto polygon = geISOPolyShapeOf(s)) {
      EtabsFrameSection shape = Make(p + kvq::FormatWide(L"%d", polygon->sides) + Num(polygon->Edge()) + L"ZDBX" + m, L"",
                                     m, 0, 0);
      shape.sdKind = 3;
      PolygonCorners(shape.points, *polygon);
      return {shape};
    }
    if (const auto view = IsShape(s, kShapeAngle, Family::kAngle) ? geCornerFlangesOf(s) : std::nullopt)
      return Angle(*view, p, m);
    if (const auto tube = geFilledBoxShapeOf(s)) {
      const std::wstring steel = Steel(), concrete = Concrete();
      EtabsFrameSection outer = Make(p + Num(tube->h) + L"X" + Num(tube->b) + L"X" + Num(tube->top) + L"X" +
                                         Num(tube->web) + L"FG" + steel,
                                     Word(L"Box/Tube", L"Steel Tube"), steel, tube->h, tube->b, tube->top, tube->web);
      const double d = tube->h - 2 * tube->top, b = tube->b - 2 * tube->web;
      EtabsFrameSection core =
          Make(p + Num(d) + L"X" + Num(b) + concrete, Word(L"Rectangular", L"Concrete Rectangular"), concrete, d, b);
      return Designer({outer, core}, 2);
    }
    if (kind == kShapeFilledPipe) {
      const std::wstring steel = Steel(), concrete = Concrete();
      const double d = s.Shape().Value(1), wall = s.Shape().Value(2);
      EtabsFrameSection outer = Make(p + Num(d) + L"X" + Num(wall) + steel, Word(L"Pipe", L"Steel Pipe"), steel, d, wall);
      EtabsFrameSection core = Make(p + Num(d - 2 * wall) + concrete, Word(L"Circle", L"Concrete Circle"), concrete,
                                    d - 2 * wall, 0);
      return Designer({outer, core}, 2);
    }
    if (const auto ring = geRingShapeOf(s))
      return {Make(p + Num(ring->outer) + L"X" + Num(ring->Wall()) + L"YG" + m, Word(L"Pipe", L"Steel Pipe"), m,
                   ring->outer, ring->Wall())};
    if (const auto trapezoid = geTrapezoidShapeOf(s)) return Trapezoid(*trapezoid, p, m);
    if (const auto view = IsShape(s, kShapeT, Family::kT) ? geCornerFlangesOf(s) : std::nullopt) {
      EtabsFrameSection tee = Make(p + Num(view->h) + L"X" + Num(view->b) + L"X" + Num(view->flanges[0].H2(view->h)) + L"X" +
                                       Num(view->webThickness) + L"TX" + m,
                                   Word(L"Tee", L"Concrete Tee"), m, view->h, view->b, view->flanges[0].H2(view->h),
                                   view->webThickness);
      tee.rot = 180;
      return Designer({tee}, 1);
    }
    if (s.IsVariH()) return VariableHeight(m);
    if (const auto x = geXShapeOf(s)) {
      const wchar_t* word = Word(L"Rectangular", L"Concrete Rectangular");
      EtabsFrameSection first = Make(p + Num(x->h) + L"X" + Num(x->t1) + L"SZ" + m, word, m, x->h, x->t1);
      EtabsFrameSection second = Make(Num(x->b) + L"X" + Num(x->t2) + L"SZ" + m, word, m, x->b, x->t2);
      second.xc = static_cast<float>(x->e1 - x->e3);
      second.yc = static_cast<float>(x->h / 2 - x->t2 / 2 - x->e2);
      second.rot = 90;
      return Designer({first, second}, 2);
    }
    if (const auto z = kind == kShapeZ ? geCornerFlangesOf(s) : std::nullopt) {
      const double tf = z->flanges[0].outstand + z->webThickness;
      EtabsFrameSection angle = Make(p + Num(z->h) + L"X" + Num(z->b) + Num(tf) + L"X" + Num(z->webThickness) + L"ZX" + m,
                                     Word(L"Angle", L"Steel Angle"), m, z->h, z->b, tf, z->webThickness);
      angle.xc = static_cast<float>(z->b / 2 - tf / 2);
      const double d = z->flanges[3].H2(z->h), b = z->flanges[3].outstand;
      EtabsFrameSection plate = Make(Num(d) + L"X" + Num(b) + m, Word(L"Rectangular", L"Concrete Rectangular"), m, d, b);
      return Designer({angle, plate}, 2);
    }
    if (const auto pair = geDoubleCShapeOf(s)) {
      const geHShape& c = pair->channel;
      const double b = c.B1(), flange = c.top.thickness;
      const std::wstring text = Num(c.h) + L"X" + Num(b) + Num(flange) + L"X" + Num(c.tw) + L"SC" + m;
      const wchar_t* word = Word(L"CHANNEL", L"Steel Channel");
      EtabsFrameSection first = Make(p + text, word, m, c.h, b, flange, c.tw);
      EtabsFrameSection second = Make(text, word, m, c.h, b, flange, c.tw);
      first.xc = static_cast<float>(pair->spacing / 2 + b / 2);
      second.xc = -first.xc;
      second.rot = 180;
      return Designer({first, second}, 2);
    }
    if (kind == kShapeRect || geEncasedSteelCode(s) != 0) {
      EtabsFrameSection rect = Make(p + Num(s.H()) + L"X" + Num(s.B()) + L"JX" + m,
                                    Word(L"Rectangular", L"Concrete Rectangular"), m, s.H(), s.B());
      plainRectangle = geEncasedSteelCode(s) == 0;
      return WithEncasedSteel(rect);
    }
    double d = s.H(), b = s.B();
    if (std::fabs(d) < 1 && std::fabs(b) < 1) d = b = 100;
    return {Make(p + Num(d) + L"X" + Num(b) + m, Word(L"Rectangular", L"Concrete Rectangular"), m, d, b)};
  }

  Sections WithEncasedSteel(EtabsFrameSection concrete) const {
    const Sections steel = EncasedParts();
    if (steel.empty()) return {concrete};
    Sections parts{concrete};
    parts.insert(parts.end(), steel.begin(), steel.end());
    for (EtabsFrameSection& part : parts) part.sdKind = 1;
    parts.front().partCount = 1 + static_cast<int>(steel.size());
    parts.front().xc = parts.front().yc = parts.front().rot = 0;
    std::wstring common;
    for (const EtabsFrameSection& part : parts) common += part.name;
    for (EtabsFrameSection& part : parts) part.name = common;
    return parts;
  }

  Sections EncasedParts() const {
    const std::wstring m = EncasedMaterial();
    const wchar_t* iWord = Word(L"I/Wide Flange", L"Steel I/Wide Flange");
    const auto part = [&](const geHShape& h, const wchar_t* tag) {
      EtabsFrameSection i = Make(Num(h.h) + L"X" + Num(h.B1()) + L"X" + Num(h.top.thickness) + L"X" + Num(h.tw) + tag + m,
                                 iWord, m, h.h, h.B1(), h.top.thickness, h.tw);
      i.sdKind = 1;
      return i;
    };
    switch (geEncasedSteelCode(section_)) {
      case 1:
        if (const auto h = geEncasedHShapeOf(section_)) return {part(*h, L"I")};
        break;
      case 2:
        if (const auto cross = geDoubleHShapeOf(section_)) {
          EtabsFrameSection second = part(cross->second, L"");
          second.rot = 90;
          return {part(cross->first, L"H"), second};
        }
        break;
      case 3:
        if (const auto box = geEncasedBoxShapeOf(section_)) {
          EtabsFrameSection tube = Make(Num(box->h) + L"X" + Num(box->b) + L"X" + Num(box->top) + L"X" + Num(box->web) +
                                            L"B" + m, Word(L"Box/Tube", L"Steel Tube"), m, box->h, box->b, box->top, box->web);
          tube.sdKind = 1;
          return {tube};
        }
        break;
      case 4:
        if (const auto ring = geEncasedRingShapeOf(section_)) {
          EtabsFrameSection pipe = Make(Num(ring->outer) + L"X" + Num(ring->Wall()) + L"R" + m,
                                        Word(L"Pipe", L"Steel Pipe"), m, ring->outer, ring->Wall());
          pipe.sdKind = 1;
          return {pipe};
        }
        break;
      default: break;
    }
    return {};
  }

 private:
  Sections Channel(const geCornerFlangedShape& view, const std::wstring& p, const std::wstring& m) const {
    double tf = 0, rot = 0;
    const bool right = view.flanges[1].outstand > 0, left = view.flanges[0].outstand > 0;
    if (right) tf = view.flanges[1].H2(view.h);
    if (left) {
      tf = view.flanges[0].H2(view.h);
      rot = 180;
    }
    EtabsFrameSection channel = Make(p + Num(view.h) + L"X" + Num(view.b) + L"X" + Num(tf) + L"X" + Num(view.webThickness) +
                                         L"CXX" + m,
                                     Word(L"Channel", L"Steel Channel"), m, view.h, view.b, tf, view.webThickness);
    channel.rot = static_cast<float>(rot);
    if (!right && !left) return {channel};
    return Designer({channel}, 1);
  }

  Sections Angle(const geCornerFlangedShape& view, const std::wstring& p, const std::wstring& m) const {
    const double leg = view.flanges[3].outstand > 0   ? view.flanges[3].H2(view.b)
                       : view.flanges[2].outstand > 0 ? view.flanges[2].H2(view.b)
                                                      : 0.0;
    EtabsFrameSection angle = Make(p + Num(view.b) + L"X" + Num(view.h) + L"X" + Num(view.webThickness) + L"X" + Num(leg) +
                                       L"LX" + m,
                                   Word(L"Angle", L"Steel Angle"), m, view.b, view.h, view.webThickness, leg);
    angle.rot = 90;
    return Designer({angle}, 1);
  }

  Sections Trapezoid(const geTrapezoidShape& t, const std::wstring& p, const std::wstring& m) const {
    const double w = t.core, h = t.h;
    EtabsFrameSection shape = Make(p + Num(h) + L"X" + Num(w + t.e[0] + t.e[1]) + Num(w + t.e[2] + t.e[3]) + L"XTTX" + m,
                                   L"POLYGON", m, h, w);
    shape.sdKind = 3;
    shape.points = {{static_cast<float>(-(w / 2 + t.e[2])), static_cast<float>(-h / 2)},
                    {static_cast<float>(w / 2 + t.e[3]), static_cast<float>(-h / 2)},
                    {static_cast<float>(w / 2 + t.e[1]), static_cast<float>(h / 2)},
                    {static_cast<float>(-(w / 2 + t.e[0])), static_cast<float>(h / 2)}};
    return {shape};
  }

  Sections VariableHeight(const std::wstring& m) const {
    const std::wstring p = member_.kind == 1 ? L"B" : L"C";
    const wchar_t* word = Word(L"Rectangular", L"Concrete Rectangular");
    const double b = section_.B();
    EtabsFrameSection start = Make(p + Num(section_.H()) + L"X" + Num(b) + m, word, m, section_.H(), b);
    EtabsFrameSection end = Make(p + Num(section_.H2()) + L"X" + Num(b) + m, word, m, section_.H2(), b);
    const std::wstring both = member_.kind == 1 ? end.name + start.name : start.name + end.name;
    for (EtabsFrameSection* s : {&start, &end}) {
      s->sdKind = 2;
      s->nonprismaticName = both;
    }
    return {start, end};
  }

  const EtabsModel& model_;
  const SectionMember& member_;
  const geSect& section_;
};

}  // namespace

std::vector<EtabsFrameSection> MemberSections(const EtabsModel& model, const SectionMember& member, const geSect& section) {
  Sections list;
  const SectionReader reader(model, member, section);
  if (member.role == kRigidRole) {
    list.push_back(FixedSection(model, L"RIGID"));
  }
  bool plainRectangle = false;
  const Sections own = reader.Own(plainRectangle);
  list.insert(list.end(), own.begin(), own.end());
  if (plainRectangle) return list;  // a plain rectangle keeps its name on every floor
  if (member.role != kRigidRole && model.options.version == 1 && QGetBuildingCodeType() == kAmericanCodes)
    for (EtabsFrameSection& s : list) s.name += kvq::FormatWide(L"F%d", member.floor);
  return list;
}

std::wstring MemberMaterialName(const CPMat* material) {
  if (material != nullptr && material->Kind() == CPMat::kSteel) return SteelGradeName(material->SteelGrade());
  return kvq::FormatWide(L"C%.0f", material ? static_cast<double>(material->concreteGrade) : 0.0);
}

EtabsFrameSection FixedSection(const EtabsModel& model, const wchar_t* name) {
  EtabsFrameSection section;
  section.name = name;
  section.shape = model.options.version == 0 ? L"Rectangular" : L"Concrete Rectangular";
  section.material = name;
  section.d = 100;
  section.b = 100;
  return section;
}

std::vector<EtabsFrameSection> MemberSections(const EtabsModel& model, int kind, const CPBar& member) {
  const SectionMember who{kind, member.extraFlag, member.floor, member.material};
  const geSect* section = member.section ? GetMemberSect(*member.section) : nullptr;
  return MemberSections(model, who, section ? *section : geSect());
}

std::vector<EtabsFrameSection> EncasedSteelParts(const EtabsModel& model, const SectionMember& member,
                                                 const geSect& section) {
  return SectionReader(model, member, section).EncasedParts();
}

void PolygonCorners(std::vector<PlanPoint>& points, const geISOPolyShape& polygon) {
  const int n = polygon.sides;
  if (n <= 0) return;
  const double step = 2 * std::numbers::pi / n;
  const double r = polygon.diameter / 2;
  for (int i = 0; i < n; ++i) {
    const double angle = step / 2 - std::numbers::pi / 2 + i * step;
    points.push_back({static_cast<float>(r * std::cos(angle)), static_cast<float>(r * std::sin(angle))});
  }
}

}  // namespace kvq::etabs

// SAP2000 frame sections: plain shapes, rolled profiles, section-designer sections of several
// shapes, non-prismatic sections of two end sections, general sections of their properties, and
// the refusal of a dimension of 0 or less.
#include "export/sap2000/SapSections.h"

#include "export/common/ExportText.h"
#include "resources/StringTable.h"
#include "resources/strings/Sap2000StringIds.h"
#include "win/Format.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace kvq::sap2000 {

namespace {

constexpr float kSmallestDimension = 1e-6f;
constexpr int kRolledProfile = 26;

// Dimension k of the section's list (from 0); 0 past its end.
struct Dims {
  const std::vector<float>& d;
  float operator()(std::size_t k) const { return k < d.size() ? d[k] : 0.0f; }
};

bool HasZeroSize(const SapFrameSection& s) {
  for (float v : {s.t3, s.t2, s.tf, s.tw, s.t2b, s.tfb, s.dis})
    if (v < kSmallestDimension) return true;
  return false;
}

void SetI(SapFrameSection& s, float t3, float t2, float tf, float tw, float t2b, float tfb) {
  s.shape = L"\"I/Wide Flange\"";
  s.t3 = t3, s.t2 = t2, s.tf = tf, s.tw = tw, s.t2b = t2b, s.tfb = tfb;
}
void SetRect(SapFrameSection& s, float t3, float t2) {
  s.shape = L"Rectangular";
  s.t3 = t3, s.t2 = t2;
}
void SetBox(SapFrameSection& s, float t3, float t2, float tf, float tw) {
  s.shape = L"Box/Tube";
  s.t3 = t3, s.t2 = t2, s.tf = tf, s.tw = tw;
}
void SetPipe(SapFrameSection& s, float t3, float tw) {
  s.shape = L"Pipe";
  s.t3 = t3, s.tw = tw;
}
void SetCircle(SapFrameSection& s, float t3) {
  s.shape = L"Circle";
  s.t3 = t3;
}
void SetFourDims(SapFrameSection& s, const wchar_t* shape, float t3, float t2, float tf, float tw) {
  s.shape = shape;
  s.t3 = t3, s.t2 = t2, s.tf = tf, s.tw = tw;
}

// The names of the plain shapes: prefix, dimensions and material.
std::wstring RectName(const std::wstring& p, const SapFrameSection& s) {
  return kvq::FormatWide(L"%s%.0fX%.0fJX%s", p.c_str(), s.t3, s.t2, s.material.c_str());
}
std::wstring IName(const std::wstring& p, const SapFrameSection& s) {
  return kvq::FormatWide(L"%s%.0fX%.0fX%.0fX%.0fX%.0fX%.0fGX%s", p.c_str(), s.t3, s.t2, s.tf, s.tw, s.t2b, s.tfb,
                         s.material.c_str());
}
std::wstring BoxName(const std::wstring& p, const SapFrameSection& s) {
  return kvq::FormatWide(L"%s%.0fX%.0fX%.0fX%.0fXX%s", p.c_str(), s.t3, s.t2, s.tf, s.tw, s.material.c_str());
}
std::wstring FourDimName(const wchar_t* format, const std::wstring& p, const SapFrameSection& s) {
  return kvq::FormatWide(format, p.c_str(), s.t3, s.t2, s.tf, s.tw, s.material.c_str());
}

// Builds the plain shape of a code on the record and names it; false for a code that is no plain
// shape.
bool BuildPlain(int code, const Dims& d, const std::wstring& p, SapFrameSection& s) {
  switch (code) {
    case 1: SetRect(s, d(2), d(1)); s.name = RectName(p, s); return true;
    case 2: SetI(s, d(2), d(3), d(4), d(1), d(5), d(6)); s.name = IName(p, s); return true;
    case 3:
      SetCircle(s, d(1));
      s.name = kvq::FormatWide(L"%s%.0fYX%s", p.c_str(), s.t3, s.material.c_str());
      return true;
    case 5:
      SetFourDims(s, L"Channel", d(2), d(3) + d(1), d(4), d(1));
      s.name = FourDimName(L"%s%.0fX%.0fX%.0fX%.0fCX%s", p, s);
      return true;
    case 7: SetBox(s, d(2), d(1), d(3), d(4)); s.name = BoxName(p, s); return true;
    case 8:
      SetPipe(s, d(1), (d(1) - d(2)) / 2);
      s.name = kvq::FormatWide(L"%s%.0fX%.0fYG%s", p.c_str(), s.t3, s.tw, s.material.c_str());
      return true;
    case 9:
      SetFourDims(s, L"\"Double Channel\"", d(2), 2 * (d(3) + d(1)) + d(6), d(4), d(1));
      s.dis = d(6);
      s.name = kvq::FormatWide(L"%s%.0fX%.0fX%.0fX%.0fX%.0fSC%s", p.c_str(), s.t3, s.t2, s.tf, s.tw, s.dis,
                               s.material.c_str());
      return true;
    case 28:
      SetFourDims(s, L"Angle", d(2), d(3) + d(1), d(4), d(1));
      s.name = FourDimName(L"%s%.0fX%.0fX%.0fX%.0fLX%s", p, s);
      return true;
    case 29:
      SetFourDims(s, L"Tee", d(2), d(3), d(4), d(1));
      s.name = FourDimName(L"%s%.0fX%.0fX%.0fX%.0fTX%s", p, s);
      return true;
    default: return false;
  }
}

// One shape of a section-designer section, built on the working record.
using ShapeStep = std::function<void(SapFrameSection&)>;
struct DesignerShape {
  const wchar_t* name;
  ShapeStep build;
};

// The shapes of a designer section code; empty for a code that is none. m2 is the second material.
std::vector<DesignerShape> DesignerShapes(int code, const Dims& d, const std::wstring& m, const std::wstring& m2) {
  const auto material = [](const std::wstring& name) { return [name](SapFrameSection& s) { s.material = name; }; };
  const auto with = [](auto first, auto second) {
    return [first, second](SapFrameSection& s) {
      first(s);
      second(s);
    };
  };
  const auto turned = [](auto step) {
    return [step](SapFrameSection& s) {
      step(s);
      s.rotation = 90;
    };
  };
  const ShapeStep outerRect = with(material(m), [d](SapFrameSection& s) { SetRect(s, d(2), d(1)); });
  const ShapeStep outerCircle = with(material(m), [d](SapFrameSection& s) { SetCircle(s, d(1)); });
  const ShapeStep flange15 = with(material(m2), [d](SapFrameSection& s) { SetI(s, d(5), d(6), d(4), d(3), d(6), d(4)); });
  switch (code) {
    case 6:
      return {{L"Rectangular1", outerRect},
              {L"Rectangular2", with(material(m), [d](SapFrameSection& s) {
                 SetRect(s, d(1) + d(5) + d(6), d(4));
                 s.rotation = 90;
                 s.centreX = (d(6) - d(5)) / 2;
                 s.centreY = d(4) / 2 + d(3) - d(2) / 2;
               })}};
    case 10:
      return {{L"Flange1", with(material(m), [d](SapFrameSection& s) { SetI(s, d(2), d(4), d(3), d(1), d(4), d(3)); })},
              {L"Flange2", turned(with(material(m), [d](SapFrameSection& s) { SetI(s, d(6), d(8), d(7), d(5), d(8), d(7)); }))}};
    case 12:
      return {{L"Pipe1", with(material(m2), [d](SapFrameSection& s) { SetPipe(s, d(1), (d(1) - d(2)) / 2); })},
              {L"Circle2", with(material(m), [d](SapFrameSection& s) { SetCircle(s, d(2)); })}};
    case 13:
      return {{L"Rectangular1", outerRect},
              {L"Flange2", with(material(m2), [d](SapFrameSection& s) { SetI(s, d(4), d(5), d(6), d(3), d(5), d(6)); })}};
    case 14:
      return {{L"Rectangular1", outerRect},
              {L"Tube2", with(material(m2), [d](SapFrameSection& s) { SetBox(s, d(4), d(3), d(5), d(6)); })}};
    case 15: return {{L"Rectangular1", outerRect}, {L"Flange2", flange15}, {L"Flange3", turned(flange15)}};
    case 101:
      return {{L"Rectangular1", outerRect},
              {L"Flange2", flange15},
              {L"Flange3", turned(with(material(m2), [d](SapFrameSection& s) { SetI(s, d(9), d(10), d(8), d(7), d(10), d(8)); }))}};
    case 102:
      return {{L"Rectangular1", outerRect},
              {L"Pipe2", with(material(m2), [d](SapFrameSection& s) { SetPipe(s, d(3), (d(3) - d(4)) / 2); })}};
    case 103:
      return {{L"Circle1", outerCircle},
              {L"Flange2", with(material(m2), [d](SapFrameSection& s) { SetI(s, d(3), d(4), d(5), d(2), d(4), d(5)); })}};
    case 104:
      // The inner pipe's wall is half the difference of its two diameters, as for every pipe.
      return {{L"Circle1", outerCircle},
              {L"Pipe2", with(material(m2), [d](SapFrameSection& s) { SetPipe(s, d(2), (d(2) - d(3)) / 2); })}};
    case 105:
      return {{L"Circle1", outerCircle},
              {L"Flange2", with(material(m2), [d](SapFrameSection& s) { SetI(s, d(4), d(5), d(3), d(2), d(5), d(3)); })},
              {L"Flange3", turned(with(material(m2), [d](SapFrameSection& s) { SetI(s, d(8), d(9), d(7), d(6), d(9), d(7)); }))}};
    default: return {};
  }
}

// The rolled steel profile of code 6 (a cross of two plates), as a designer section.
std::vector<DesignerShape> RolledCrossShapes(const Dims& d, const std::wstring& m) {
  return {{L"Rectangular1", [d, m](SapFrameSection& s) {
             s.material = m;
             SetRect(s, d(2), d(1));
           }},
          {L"Rectangular2", [d, m](SapFrameSection& s) {
             s.material = m;
             SetRect(s, d(5) + d(1) + d(6), d(3));
             s.rotation = 90;
           }}};
}

class SectionBuilder {
 public:
  SectionBuilder(SapModel& model, const ExportSection& section, int memberKind, const std::vector<std::wstring>& materials)
      : model_(model), section_(section), d_{section.dims} {
    static const wchar_t* const kPrefixes[] = {L"C", L"B", L"BR"};
    static const wchar_t* const kColours[] = {L"Yellow", L"Cyan", L"Magenta"};
    base_.sectionId = section.id;
    base_.memberKind = memberKind;
    base_.material = materials.empty() ? L"C30" : materials.front();
    // A section of one material uses it for its inner shapes too.
    secondMaterial_ = materials.size() > 1 ? materials[1] : base_.material;
    base_.offsetX = section.baryCenterX;
    base_.offsetY = section.baryCenterY;
    if (memberKind >= 0 && memberKind <= 2) {
      prefix_ = kPrefixes[memberKind];
      base_.colour = kColours[memberKind];
    }
  }

  std::wstring Build() {
    const int code = section_.shapeType;
    if (code == kRolledProfile) return Rolled();
    if (SapFrameSection s = base_; BuildPlain(code, d_, prefix_, s)) return AddPlain(s);
    if (auto shapes = DesignerShapes(code, d_, base_.material, secondMaterial_); !shapes.empty())
      return AddDesigner(kvq::FormatWide(L"SD%d", model_.designerSectionCounter++), shapes);
    if (code >= 21 && code <= 23) return NonPrismatic(code);
    return General();
  }

 private:
  std::wstring AddPlain(const SapFrameSection& s) {
    CheckSize(s.name, s);
    model_.frameSections.try_emplace(s.name, s);
    return s.name;
  }

  std::wstring AddDesigner(const std::wstring& name, const std::vector<DesignerShape>& shapes) {
    SapFrameSection working = base_;
    SapDesignerSection designer;
    for (const DesignerShape& shape : shapes) {
      shape.build(working);
      working.name = shape.name;
      CheckSize(name, working);
      designer.shapes.push_back(working);
    }
    model_.designerSections.try_emplace(name, std::move(designer));
    return name;
  }

  std::wstring Rolled() {
    SapFrameSection s = base_;
    // The model's shape name, as a field of the file can carry it.
    s.name = kvq::exporter::DeckName(kvq::exporter::DeckSyntax::kS2k, section_.name);
    const Dims& d = d_;
    switch (section_.steelShapeCode) {
      case 2: SetI(s, d(2), d(3), d(4), d(1), d(5), d(6)); return AddPlain(s);
      case 28: SetFourDims(s, L"Angle", d(3) + d(1), d(2), d(1), d(4)); return AddPlain(s);
      case 5: SetFourDims(s, L"Channel", d(2), d(3) + d(1), d(4), d(1)); return AddPlain(s);
      case 9:
        if (d(3) < 0) return General();
        if (d(3) == 0)
          SetFourDims(s, L"\"Double Angle\"", d(2), 2 * d(5) + d(6), d(4), d(1));
        else
          SetFourDims(s, L"\"Double Channel\"", d(2), 2 * (d(3) + d(1)) + d(6), d(4), d(1));
        s.dis = d(6);
        return AddPlain(s);
      case 6: return AddDesigner(s.name, RolledCrossShapes(d_, base_.material));
      default:
        // Other profiles (a rolled tee among them) are taken as the plain angle of their plates.
        BuildPlain(28, d_, prefix_, s);
        return AddPlain(s);
    }
  }

  std::wstring NonPrismatic(int code) {
    SapFrameSection first = base_, second = base_;
    const Dims& d = d_;
    if (code == 21) {
      SetRect(first, d(3), d(1));
      SetRect(second, d(2), d(1));
      first.name = RectName(prefix_, first);
      second.name = RectName(prefix_, second);
    } else if (code == 22) {
      SetI(first, d(4), d(2), d(7), d(5), d(1), d(6));
      second = first;
      second.t3 = d(3);
      first.name = IName(prefix_, first);
      second.name = IName(prefix_, second);
    } else {
      SetBox(first, d(3), d(1), d(4), d(5));
      second = first;
      second.t3 = d(2);
      first.name = BoxName(prefix_, first);
      second.name = BoxName(prefix_, second);
    }
    AddPlain(first);
    AddPlain(second);
    const std::wstring name = kvq::FormatWide(L"NONPRISMATIC%d", model_.nonPrismaticCounter++);
    // A beam starts with the second end section.
    const bool beam = base_.memberKind == kBeamMember;
    model_.nonPrismaticSections.try_emplace(name, SapNonPrismaticSection{beam ? second.name : first.name,
                                                                         beam ? first.name : second.name});
    return name;
  }

  std::wstring General() {
    SapFrameSection s = base_;
    s.shape = L"General";
    s.isGeneral = 1;
    s.name = kvq::FormatWide(L"GENERAL%d", model_.generalSectionCounter++);
    s.area = section_.ac;
    s.torsion = section_.jc;
    s.i33 = section_.ic;
    s.i22 = section_.ic2;
    s.as3 = section_.areaShear;
    s.as2 = section_.areaShear2;
    s.s33 = section_.wc;
    s.s22 = section_.wc2;
    s.z33 = section_.wp;
    s.z22 = section_.wp2;
    s.r33 = section_.radius;
    s.r22 = section_.radius2;
    model_.frameSections.try_emplace(s.name, s);
    return s.name;
  }

  void CheckSize(const std::wstring& name, const SapFrameSection& s) {
    if (HasZeroSize(s))
      model_.messages.insert(kvq::FormatWide(LoadResString(kStrSapZeroSizeSection).GetString(), name.c_str()));
  }

  SapModel& model_;
  const ExportSection& section_;
  Dims d_;
  SapFrameSection base_;
  std::wstring secondMaterial_;
  std::wstring prefix_;
};

}  // namespace

std::wstring AddFrameSection(SapModel& model, const ExportSection& section, int memberKind,
                             const std::vector<std::wstring>& materials) {
  if (auto known = model.sectionNames.find(section.id); known != model.sectionNames.end()) return known->second;
  const std::wstring name = SectionBuilder(model, section, memberKind, materials).Build();
  model.sectionNames.try_emplace(section.id, name);
  return name;
}

std::wstring AddRigidBarSection(SapModel& model, const std::wstring& name, const std::wstring& material) {
  SapFrameSection s;
  s.name = name;
  s.material = material;
  SetRect(s, 100, 100);
  model.frameSections.try_emplace(name, s);
  return name;
}

const SapFrameSection* FrameSectionByName(const SapModel& model, const std::wstring& name) {
  auto variant = model.rebarVariantSections.find(name);
  auto found = model.frameSections.find(variant == model.rebarVariantSections.end() ? name : variant->second);
  return found == model.frameSections.end() ? nullptr : &found->second;
}

void AddHaunchedBeamSection(SapModel& model, const ExportSegment& segment, const ExportSection& section, int frame) {
  constexpr float kNoHaunch = 1e-6f;
  const std::array<float, 4>& inc = segment.haunchIncrements;
  if (section.shapeType != 1 || std::none_of(inc.begin(), inc.end(), [](float v) { return std::fabs(v) >= kNoHaunch; }))
    return;
  const Dims d{section.dims};
  const float hI = d(2) + inc[0], bI = d(1) + inc[1], hJ = d(2) + inc[2], bJ = d(1) + inc[3];
  const std::wstring key = kvq::FormatWide(L"%.0fX%.0fX%.0fX%.0f", hI, bI, hJ, bJ);
  if (auto known = model.haunchSections.find(key); known != model.haunchSections.end()) {
    model.frameSectionAssignments.insert_or_assign(frame, known->second);
    return;
  }
  const auto assigned = model.frameSectionAssignments.find(frame);
  const SapFrameSection* current =
      assigned == model.frameSectionAssignments.end() ? nullptr : FrameSectionByName(model, assigned->second);
  SapFrameSection end;
  end.sectionId = section.id;
  end.memberKind = kBeamMember;
  end.colour = L"Cyan";
  end.material = current ? current->material : std::wstring();
  end.offsetX = section.baryCenterX;
  end.offsetY = section.baryCenterY;
  std::array<std::wstring, 2> names;
  const std::array<std::array<float, 2>, 2> sizes{{{hI, bI}, {hJ, bJ}}};
  for (std::size_t k = 0; k < 2; ++k) {
    SetRect(end, sizes[k][0], sizes[k][1]);
    end.name = names[k] = kvq::FormatWide(L"矩形%s%.0fX%.0f%s", L"梁", end.t3, end.t2, end.material.c_str());
    model.frameSections.try_emplace(end.name, end);
  }
  const std::wstring name = kvq::FormatWide(L"NONPRISMATIC%d", model.nonPrismaticCounter++);
  model.nonPrismaticSections.try_emplace(name, SapNonPrismaticSection{names[0], names[1]});
  model.haunchSections.try_emplace(key, name);
  model.frameSectionAssignments.insert_or_assign(frame, name);
}

}  // namespace kvq::sap2000

// The sections of bars of single-material host sections: the host section's kind and values as an
// ABAQUS beam section.
#include "export/abaqus/model/FeaInfoReader.h"

#include "export/abaqus/model/MaterialNames.h"
#include "model/Bar.h"
#include "model/CPMat.h"
#include "model/CPSect.h"

#include <algorithm>
#include <cstdlib>

namespace kvq::abaqus {

namespace {

constexpr int kHandOverKind = 5;
constexpr const wchar_t* kRigidMaterial = L"C100";
// A section whose host gives no values is taken as a 100 mm square.
constexpr float kUnknownSize = 100;

// The L shape's dimensions by the signs of its second and third values: the direction choice.
int LShape(const int* p, std::array<float, 6>& d) {
  const int e = p[1], f = p[2];
  auto set = [&d](float d1, float d2, float d5, float d6) { d = {d1, d2, 0, 0, d5, d6}; };
  if (e < 0 && f > 1) {
    set(p[3], f + p[0], std::abs(e) - p[3], p[0]);
    return 1;
  }
  if (e < 0 && f < 0) {
    set(p[0], std::abs(e), std::abs(f), p[3]);
    return 2;
  }
  if (e > 1 && f < 0) {
    set(p[3], std::abs(f) + p[0], e - p[3], p[0]);
    return 3;
  }
  set(p[0], std::abs(e), std::abs(f), p[3]);
  return 0;
}

// Dimensions and section type of a host kind's values.
void ShapeOf(int kind, const int* p, DmSection& s, bool hostLayoutL) {
  auto& d = s.dimensions;
  auto first = [&d, p](int count) {
    for (int k = 0; k < count; ++k) d[static_cast<std::size_t>(k)] = static_cast<float>(p[k]);
  };
  switch (kind) {
    case 1:
      first(2);
      s.sectionType = kSectionRect;
      break;
    case 2:
      first(6);
      s.sectionType = kSectionI;
      break;
    case 3:
      first(1);
      s.sectionType = kSectionCirc;
      break;
    case 4:
      first(1);
      s.sectionType = kSectionHex;
      break;
    case 5:
      first(6);
      s.sectionType = kSectionArbitrary;
      break;
    case 7:
      first(6);
      s.sectionType = kSectionBox;
      break;
    case 8:
      d[0] = static_cast<float>(p[0]);
      d[1] = static_cast<float>((p[0] - p[1]) / 2);
      s.sectionType = kSectionPipe;
      break;
    case 11:
      d = {static_cast<float>(p[0]), static_cast<float>(p[1]), 0, static_cast<float>(p[2]), 0,
           static_cast<float>(p[3])};
      s.sectionType = kSectionTrapezoid;
      break;
    case 29:
      d[0] = static_cast<float>(p[0]);
      d[1] = static_cast<float>(std::abs(p[1]));
      d[p[1] < 0 ? 4 : 2] = static_cast<float>(p[2]);
      d[p[1] < 0 ? 5 : 3] = static_cast<float>(p[3]);
      s.sectionType = kSectionTAsI;
      break;
    case 28:
      if (hostLayoutL) {
        d = {static_cast<float>(p[0]), static_cast<float>(p[1]), 0, 0,
             static_cast<float>(p[2]), static_cast<float>(p[3])};
        s.lSubtype = 0;
      } else {
        s.lSubtype = LShape(p, d);
      }
      s.sectionType = kSectionL;
      break;
    default: break;
  }
}

}  // namespace

void FeaInfoReader::StandardSection(DataModel& model, const CPBar& member, DmSection& section, bool shortElement,
                                    bool rigidMember, bool fibreSections) {
  if (member.material != nullptr) {
    const SectionMaterialNames names = SectionMaterialsOf(*member.material);
    section.concreteMaterial = names.concrete;
    section.steelMaterial = names.steel;
  }
  if (rigidMember) section.concreteMaterial = section.steelMaterial = kRigidMaterial;
  int p[geSect::kValueCount] = {};
  int kind = 0;
  if (member.section != nullptr) {
    if (const geSect* host = GetMemberSect(*member.section)) {
      const geEncasedSteel* steel = host->EncasedSteel();
      section.hasSteelPart = steel != nullptr && !steel->IsEmpty() ? 1 : 0;
      kind = host->GetKVQParas(p);
    }
    section.area = GetMemberSectAc(*member.section);
    section.constants = {GetMemberSectIc(*member.section), GetMemberSectIc2(*member.section),
                         GetMemberSectJc(*member.section)};
  }
  section.shapeCode = kind;
  if (std::all_of(std::begin(p), std::end(p), [](int v) { return v == 0; })) {
    section.dimensions = {kUnknownSize, kUnknownSize, 0, 0, 0, 0};
    section.sectionType = kSectionRect;
  } else {
    ShapeOf(kind, p, section, fibreSections && model.m_nAnalysisKind == kHandOverKind);
  }
  const bool choice = kind == 2 || kind == 5 || kind == 28;
  if (kind == 2 || kind == 5) section.lSubtype = 0;
  section.name = MemberSectionKey(KeyFactsOf(member), section, model.m_nBeamLoadMode,
                                  choice ? KeyDirection::kDirectionChoice : KeyDirection::kStandardShape);
  AddShortElementSuffix(section.name, shortElement, model.m_nBeamElemType, model.m_bShortBarB31);
  ElementSetName(section, kind, model.m_nBeamLoadMode);
  if (member.material != nullptr) ApplySteelGradeSuffix(model, *member.material, section, section.hasSteelPart != 0);
}

}  // namespace kvq::abaqus

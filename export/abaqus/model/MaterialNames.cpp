// Grade texts, material names, section abbreviations and steel thickness groups of the ABAQUS export.
#include "export/abaqus/model/MaterialNames.h"

#include "export/abaqus/model/MaterialRecords.h"
#include "model/CPMat.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace kvq::abaqus {

namespace {

struct SteelCode {
  int code;
  const wchar_t* text;
  int yield;
};
constexpr std::array<SteelCode, 10> kSteelCodes{{{80201, L"235", 235},
                                                  {80202, L"345", 345},
                                                  {80203, L"390", 390},
                                                  {80204, L"420", 420},
                                                  {80205, L"460", 460},
                                                  {80206, L"500", 500},
                                                  {80207, L"550", 550},
                                                  {80208, L"620", 620},
                                                  {80209, L"690", 690},
                                                  {80211, L"345GJ", 355}}};
// A steel value below this is a yield strength given directly, not a grade code.
constexpr int kDirectYieldBelow = 450;

const SteelCode* FindSteelCode(int code) {
  for (const SteelCode& entry : kSteelCodes)
    if (entry.code == code) return &entry;
  return nullptr;
}

// Upper thickness limits (mm) of the groups 1, 2, …; a thickness at or above the last is the group
// after it.
struct ThicknessLimits {
  std::array<int, 5> grades;  // 0 pads
  std::array<float, 4> limits;
  int count;
};
constexpr std::array<ThicknessLimits, 3> kThicknessLimits{{
    {{345, 500, 550, 0, 0}, {16.05f, 40.05f, 63.05f, 80.05f}, 4},
    {{355, 0, 0, 0, 0}, {50.05f, 0, 0, 0}, 1},
    {{390, 420, 460, 620, 690}, {16.05f, 40.05f, 63.05f, 0}, 3},
}};
// 235 and every grade not listed.
constexpr ThicknessLimits kOtherGrades{{}, {16.05f, 40.05f, 60.05f, 100.05f}, 4};

const ThicknessLimits& LimitsOf(int grade) {
  for (const ThicknessLimits& limits : kThicknessLimits)
    if (grade != 0 && std::find(limits.grades.begin(), limits.grades.end(), grade) != limits.grades.end())
      return limits;
  return kOtherGrades;
}

float Largest(std::initializer_list<float> values) { return std::max(values); }

}  // namespace

CString SteelGradeName(int gradeCode) {
  const SteelCode* entry = FindSteelCode(gradeCode);
  return entry != nullptr ? CString(entry->text) : CString(L"235");
}

int SteelYieldOfCode(int gradeCode) {
  if (gradeCode < kDirectYieldBelow) return gradeCode;
  const SteelCode* entry = FindSteelCode(gradeCode);
  return entry != nullptr ? entry->yield : 0;
}

CString RebarGradeName(int gradeCode) {
  switch (gradeCode) {
    case 2: return L"HRB335";
    case 3: return L"HRB400";
    case 4: return L"HRB500";
    case 5: return L"HRB550";
    case 6: return L"HPB235";
    default: return L"HPB300";
  }
}

CString ConcreteName(float grade) {
  CString name;
  name.Format(L"C%.0f", std::round(static_cast<double>(grade)));
  return name;
}

CString SteelName(const CPMat& material) {
  return L"Q" + SteelGradeName(static_cast<int>(material.steelGrade));
}

CString StoredPropertiesMaterialName(const CPMat& material) {
  CString name;
  if (material.Kind() == CPMat::kFixedModulus) name = L"C105";
  if (material.Kind() == CPMat::kUserDefined) name.Format(L"M%d", material.id);
  return name;
}

SectionMaterialNames SectionMaterialsOf(const CPMat& material) {
  switch (material.Kind()) {
    case CPMat::kConcrete: return {ConcreteName(material.concreteGrade), {}};
    case CPMat::kSteel: return {{}, SteelName(material)};
    case CPMat::kSteelConcrete: return {ConcreteName(material.concreteGrade), SteelName(material) + L"_CONSTL"};
    default: return {StoredPropertiesMaterialName(material), {}};
  }
}

CString SectionAbbreviation(int hostSectionKind) {
  switch (hostSectionKind) {
    case 1: return L"JX";
    case 2: return L"GZ";
    case 3: return L"YX";
    case 4: return L"ISOX";
    case 5: return L"CX";
    case 7: return L"XX";
    case 8: return L"YG";
    case 11: return L"TX";
    case 28: return L"LX";
    case 29: return L"TXX";
    default: return L"DX";
  }
}

CString SectionShapeName(int sectionType) {
  switch (sectionType) {
    case kSectionI:
    case kSectionTAsI: return L"I";
    case kSectionCirc: return L"CIRC";
    case kSectionHex: return L"HEX";
    case kSectionBox: return L"BOX";
    case kSectionArbitrary: return L"ARBITRARY";
    case kSectionPipe: return L"PIPE";
    case kSectionTrapezoid: return L"TRAPEZOID";
    case kSectionL: return L"L";
    case kSectionGeneralized: return L"GENERALIZED";
    default: return L"RECT";
  }
}

int SteelThicknessGroup(int steelGrade, float thickness, CString& suffix) {
  const ThicknessLimits& limits = LimitsOf(steelGrade);
  int group = 1;
  while (group <= limits.count && thickness >= limits.limits[static_cast<std::size_t>(group - 1)]) ++group;
  suffix.Format(L"_%d", group);
  return group;
}

float GoverningPlateThickness(const DmSection& section) {
  const auto& d = section.dimensions;
  switch (section.sectionType) {
    case kSectionRect:
    case kSectionTrapezoid: return Largest({d[0], d[1]});
    case kSectionI:
    case kSectionArbitrary: return Largest({d[0], d[3], d[5]});
    case kSectionCirc:
    case kSectionHex: return d[0];
    case kSectionBox: {
      const float flanges = Largest({d[2], d[4]}), webs = Largest({d[3], d[5]});
      return flanges > webs ? flanges : webs;
    }
    case kSectionPipe: return d[1];
    case kSectionL:
    case kSectionTAsI: return Largest({d[0], d[5]});
    default: return 1.0f;
  }
}

}  // namespace kvq::abaqus

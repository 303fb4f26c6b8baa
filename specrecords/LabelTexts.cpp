#include "specrecords/LabelTexts.h"

#include "specrecords/GradeCodes.h"

#include "resources/StringTable.h"
#include "resources/strings/SpecDefStringIds.h"

#include <cmath>

namespace kvq::specdef {

namespace {

constexpr long long kSpecialGradeOne = 70101;
constexpr long long kNonSeismic = 70106;
constexpr long long kWidthThicknessFirst = 75001;
constexpr long long kDuctilityFirst = 161101;
constexpr int kTrussChord = 1;
constexpr int kTrussWeb = 2;

}  // namespace

int GradeLabel(std::int32_t code, CString& text) {
  const long long grade = Magnitude(code);
  if (grade == kSpecialGradeOne) {
    text = LoadResString(kStrSpecialGradeOne);
  } else if (grade == kNonSeismic) {
    text = LoadResString(kStrNonSeismic);
  } else {
    text.Format(LoadResString(kStrSeismicGrade), static_cast<int>(grade - kSpecialGradeOne));
  }
  return code > 0 ? 1 : 0;
}

int GradePairLabel(std::int32_t grade, std::int32_t detailing, CString& text) {
  CString gradeText;
  CString detailingText;
  const int gradeSet = GradeLabel(grade, gradeText);
  const int detailingSet = GradeLabel(detailing, detailingText);
  text.Format(L"%s/%s", gradeText.GetString(), detailingText.GetString());
  return gradeSet || detailingSet ? 1 : 0;
}

int MaterialLabel(float concreteGrade, std::int32_t steelGrade, float innerConcreteGrade, CString& text) {
  text.Empty();
  if (std::fabs(concreteGrade) > 1.0f && Magnitude(steelGrade) > 1 && std::fabs(innerConcreteGrade) > 0.001f) {
    text.Format(L"C%g/%s/C%g", std::fabs(concreteGrade), SteelGradeDisplayName(steelGrade).GetString(),
                std::fabs(innerConcreteGrade));
  }
  return concreteGrade > 0.0f || steelGrade > 0 || innerConcreteGrade > 0.0f ? 1 : 0;
}

int PerformanceTypeLabel(std::int32_t type, CString& text) {
  text.Empty();
  switch (Magnitude(type)) {
    case 1: text = LoadResString(kStrKeyMember); break;
    case 2: text = LoadResString(kStrOrdinaryMember); break;
    case 3: text = LoadResString(kStrDissipativeMember); break;
    default: break;
  }
  return type > 0 ? 1 : 0;
}

int PierLabel(bool hasOpeningBeam, std::int32_t left, std::int32_t right, int (*label)(std::int32_t, CString&),
              CString& text) {
  CString leftText;
  CString rightText;
  const int leftSet = label(left, leftText);
  const int rightSet = label(right, rightText);
  if (hasOpeningBeam) {
    text.Format(L"L:%s R:%s", leftText.GetString(), rightText.GetString());
  } else {
    text = leftText;
  }
  return leftSet || rightSet ? 1 : 0;
}

int FlagLabel(std::int32_t flag, unsigned int resource, CString& text) {
  text.Empty();
  if (Magnitude(flag) == 1) text = LoadResString(resource);
  return flag > 0 ? 1 : 0;
}

int MarkLabel(bool shown, const wchar_t* label, CString& text) {
  text.Empty();
  if (shown) text = label;
  return 1;
}

int FactorLabel(float factor, CString& text) {
  text.Format(L"%.2f", std::fabs(factor));
  return factor > 0.0f ? 1 : 0;
}

int BetaELabel(float concreteGrade, float betaE, CString& text) {
  text.Empty();
  if (std::fabs(concreteGrade) < 1.0f) text.Format(L"%g", std::fabs(betaE));
  return betaE > 0.0f ? 1 : 0;
}

int ClassLabel(std::int32_t code, std::int32_t first, std::initializer_list<const wchar_t*> names, CString& text) {
  text.Empty();
  const long long place = Magnitude(code) - first;
  if (place >= 0 && place < static_cast<long long>(names.size())) text = names.begin()[place];
  return code > 0 ? 1 : 0;
}

int WidthThicknessLabel(std::int32_t code, CString& text) {
  return ClassLabel(code, kWidthThicknessFirst, {L"S1", L"S2", L"S3", L"S4", L"BS1", L"BS2", L"BS3"}, text);
}

int DuctilityLabel(std::int32_t code, CString& text) {
  return ClassLabel(code, kDuctilityFirst, {L"I", L"II", L"III", L"IV", L"V"}, text);
}

// A chord is role 1 and a web member role 2, as the records define them.
int TrussRoleLabel(std::int32_t role, CString& text) {
  text.Empty();
  if (role == kTrussChord) text = LoadResString(kStrTrussChord);
  if (role == kTrussWeb) text = LoadResString(kStrTrussWeb);
  return 1;
}

int RebarFormLabel(std::int32_t form, CString& text) {
  static constexpr unsigned int kForms[] = {kStrCrossedRebar, kStrDiagonalStrut, kStrDiagonalRebar};
  text.Empty();
  if (form >= 1 && form <= 3) text = LoadResString(kForms[form - 1]);
  return 1;
}

}  // namespace kvq::specdef

// Steel grades: the codes, the names the engineer types, the values the host stores ("GANGH") and
// the names shown.
#include "specrecords/GradeCodes.h"
#include "specrecords/LabelTexts.h"
#include "specrecords/StoredEntries.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace {

using kvq::specdef::Magnitude;

struct SteelGrade {
  int code;
  const wchar_t* name;       // as typed, upper case
  const wchar_t* otherName;  // a second form accepted, or null
  int storedValue;
  const wchar_t* displayName;  // null: "Q" and the stored value
};

// In the order names are compared: plain numbers first, then the S, A and US forms.
constexpr SteelGrade kSteelGrades[] = {
    {80201, L"235", nullptr, 235, nullptr},
    {80202, L"345", nullptr, 345, nullptr},
    {80203, L"390", nullptr, 390, nullptr},
    {80204, L"420", nullptr, 420, nullptr},
    {80205, L"460", nullptr, 460, nullptr},
    {80206, L"500", nullptr, 500, nullptr},
    {80207, L"550", nullptr, 550, nullptr},
    {80208, L"620", nullptr, 620, nullptr},
    {80209, L"690", nullptr, 690, nullptr},
    {80210, L"235GJ", nullptr, 236, L"Q235GJ"},
    {80211, L"345GJ", nullptr, 355, L"Q345GJ"},
    {80212, L"390GJ", nullptr, 391, L"Q390GJ"},
    {80213, L"420GJ", nullptr, 421, L"Q420GJ"},
    {80214, L"460GJ", nullptr, 461, L"Q460GJ"},
    {80215, L"355", nullptr, 356, L"Q355"},
    {80251, L"S235", L"ES235", 10235, L"S235"},
    {80252, L"S275", L"ES275", 10275, L"S275"},
    {80253, L"S355", L"ES355", 10355, L"S355"},
    {80254, L"S450", L"ES450", 10450, L"S450"},
    {80271, L"A36", L"US36", 20036, L"A36"},
    {80272, L"A53GRB", L"US53GRB", 20053, L"A53(Gr.B)"},
    {80273, L"A500GRB42", L"US500GRB42", 25001, L"A500(Gr.B42)"},
    {80274, L"A500GRB46", L"US500GRB46", 25002, L"A500(Gr.B46)"},
    {80275, L"A500GRC46", L"US500GRC46", 25003, L"A500(Gr.C46)"},
    {80276, L"A500GRC50", L"US500GRC50", 25004, L"A500(Gr.C50)"},
    {80277, L"A572GR50", L"US572GR50", 20572, L"A572(Gr.50)"},
    {80278, L"A992", L"US992", 20992, L"A992"},
};
constexpr int kDefaultSteelGrade = 80201;

// The codes go up along the table, so that a code outside its first and last (0 for none, as most
// members hold) is known to be none without a scan.
static_assert(std::ranges::is_sorted(kSteelGrades, {}, &SteelGrade::code));

const SteelGrade* GradeOfCode(int code) {
  const long long magnitude = Magnitude(code);
  if (magnitude < std::begin(kSteelGrades)->code || magnitude > std::prev(std::end(kSteelGrades))->code) return nullptr;
  for (const SteelGrade& grade : kSteelGrades)
    if (grade.code == magnitude) return &grade;
  return nullptr;
}

// The grade a typed name stands for (case does not matter); null for an empty or unknown name.
const SteelGrade* GradeOfName(const CString& name) {
  if (name.IsEmpty()) return nullptr;
  CString upper = name;
  upper.MakeUpper();
  for (const SteelGrade& grade : kSteelGrades) {
    if ((grade.name && upper == grade.name) || (grade.otherName && upper == grade.otherName)) return &grade;
  }
  return nullptr;
}

}  // namespace

int SteelGradeCodeFromName(const CString& name) {
  const SteelGrade* grade = GradeOfName(name);
  return grade != nullptr ? grade->code : kDefaultSteelGrade;
}

bool NamesSteelGrade(const CString& name) { return GradeOfName(name) != nullptr; }

int SteelGradeCodeFromValue(double value) {
  const std::int32_t stored = kvq::specdef::StoredInt(value);
  for (const SteelGrade& grade : kSteelGrades)
    if (grade.storedValue == Magnitude(stored)) return stored < 0 ? -grade.code : grade.code;
  return 0;
}

double SteelGradeValueFromCode(int code) {
  const SteelGrade* grade = GradeOfCode(code);
  if (grade == nullptr) return 0.0;
  return code < 0 ? -grade->storedValue : grade->storedValue;
}

CString SteelGradeDisplayName(int code) {
  CString name;
  if (Magnitude(code) <= 1) return name;
  const SteelGrade* grade = GradeOfCode(code);
  if (grade != nullptr && grade->displayName != nullptr) return CString(grade->displayName);
  name.Format(L"Q%d", grade != nullptr ? grade->storedValue : 0);
  return name;
}

CString SteelGradeShortText(int code) {
  const SteelGrade* grade = GradeOfCode(code);
  if (grade == nullptr) return CString();
  // The Chinese grades by their number, the European and American ones by their shown name.
  return CString(Magnitude(code) < 80251 ? grade->name : grade->displayName);
}

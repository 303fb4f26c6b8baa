/*
 * Converts between the codes stored in a tower and the texts shown in grid cells, with one pair of
 * functions each for steel, seismic and rebar grades. The functions to text ignore the sign of the
 * code, and those back to a code return a positive one or 0, so a negative code does not survive a
 * round trip. The seismic functions share one list of texts, in which the position gives the code.
 */
#include "tower/FloorMaterialTexts.h"

#include "resources/StringTable.h"
#include "resources/strings/SpecDefStringIds.h"
#include "specrecords/SpecialDefinitions.h"

#include <cmath>
#include <cstdlib>
#include <cwchar>

namespace kvq::tower {

namespace {

constexpr int kFirstSeismicGrade = 70101;
constexpr int kSeismicGradeCount = 6;

// The steel grades the dialog names by a text of their own; the others by their steel value.
constexpr int kNamedSteelGrades[] = {80210, 80211, 80212, 80213, 80214, 80215, 80251, 80252, 80253,
                                     80254, 80271, 80272, 80273, 80274, 80275, 80276, 80277, 80278};

// Widened before the sign is dropped, because the magnitude of the smallest int does not fit an
// int.
long long Magnitude(int code) { return std::llabs(static_cast<long long>(code)); }

}  // namespace

std::wstring SteelCellText(int code) {
  for (int named : kNamedSteelGrades)
    if (named == Magnitude(code)) return SteelGradeShortText(named).GetString();
  const double value = std::fabs(SteelGradeValueFromCode(code));
  return std::to_wstring(static_cast<long long>(value));
}

int SteelCellCode(const std::wstring& text) {
  // Named texts are compared first: "235GJ" would otherwise be cut to its leading 235 and taken
  // for a plain grade.
  for (int named : kNamedSteelGrades)
    if (text == SteelGradeShortText(named).GetString()) return named;
  // Text that does not begin with a number gives 0 here.
  const long value = std::wcstol(text.c_str(), nullptr, 10);
  const int code = SteelGradeCodeFromValue(static_cast<double>(value));
  return code >= 1 && code <= 99999 ? code : 0;
}

std::vector<std::wstring> SeismicGradeTexts() {
  std::vector<std::wstring> texts{LoadResString(kStrSpecialGradeOne).GetString()};
  // Grades 1 to 4 lie between the special grade and the non-seismic text, which makes six entries.
  for (int grade = 1; grade < kSeismicGradeCount - 1; ++grade) {
    CString text;
    text.Format(LoadResString(kStrSeismicGrade), grade);
    texts.emplace_back(text.GetString());
  }
  texts.emplace_back(LoadResString(kStrNonSeismic).GetString());
  return texts;
}

std::wstring SeismicCellText(int code) {
  // Code -70103 gives index 2, the text of grade 2, since index 0 is the special grade.
  const long long index = Magnitude(code) - kFirstSeismicGrade;
  if (index < 0 || index >= kSeismicGradeCount) return {};
  return SeismicGradeTexts()[static_cast<std::size_t>(index)];
}

int SeismicCellCode(const std::wstring& text) {
  const std::vector<std::wstring> texts = SeismicGradeTexts();
  for (std::size_t i = 0; i < texts.size(); ++i)
    if (texts[i] == text) return kFirstSeismicGrade + static_cast<int>(i);
  return 0;
}

std::vector<std::wstring> RebarGradeOptions(bool foreignGrades) {
  std::vector<std::wstring> options;
  for (const NamedRebarGrade& grade : kRebarGradeNames)
    if (foreignGrades || grade.code < kFirstForeignRebarGrade) options.emplace_back(grade.name);
  return options;
}

std::wstring RebarCellText(int code) {
  for (const NamedRebarGrade& grade : kRebarGradeNames)
    if (grade.code == Magnitude(code)) return grade.name;
  return {};
}

int RebarCellCode(const std::wstring& text) {
  // Searches the whole table, including names RebarGradeOptions leaves out, so a foreign grade
  // shown in a cell still reads back.
  for (const NamedRebarGrade& grade : kRebarGradeNames)
    if (text == grade.name) return grade.code;
  return 0;
}

}  // namespace kvq::tower

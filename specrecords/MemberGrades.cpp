#include "specrecords/MemberGrades.h"

#include "specrecords/GradeCodes.h"
#include "specrecords/StoredEntries.h"

#include <cmath>

namespace kvq::specdef {

namespace {
constexpr const wchar_t* kConcreteGrade = L"HNTDJ";
constexpr const wchar_t* kInnerConcreteGrade = L"hntdjinner";
constexpr const wchar_t* kSteelGrade = L"GANGH";
constexpr double kGradeThreshold = 0.001;
}  // namespace

void ReadMemberGrades(std::int32_t id, float& concreteGrade, std::int32_t& steelGrade) {
  double value = 0.0;
  if (ReadGradeProperty(id, kConcreteGrade, value)) concreteGrade = StoredFloat(value);
  if (ReadGradeProperty(id, kSteelGrade, value)) steelGrade = SteelGradeCodeFromValue(value);
}

void WriteMemberGrades(std::int32_t id, float concreteGrade, std::int32_t steelGrade) {
  WriteGradeProperty(id, kConcreteGrade, concreteGrade);
  WriteGradeProperty(id, kSteelGrade, SteelGradeValueFromCode(steelGrade));
}

void ReadInnerGrade(std::int32_t id, float& innerConcreteGrade) {
  double value = 0.0;
  if (ReadGradeProperty(id, kInnerConcreteGrade, value)) innerConcreteGrade = StoredFloat(value);
}

void WriteInnerGrade(std::int32_t id, float innerConcreteGrade) {
  if (std::fabs(innerConcreteGrade) > kGradeThreshold) WriteGradeProperty(id, kInnerConcreteGrade, innerConcreteGrade);
}

}  // namespace kvq::specdef

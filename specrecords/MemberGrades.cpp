#include "specrecords/MemberGrades.h"

#include "specrecords/GradeCodes.h"
#include "specrecords/PropertyNames.h"
#include "specrecords/StoredEntries.h"

#include <cmath>

namespace kvq::specdef {

namespace {
constexpr double kGradeThreshold = 0.001;
}  // namespace

void ReadMemberGrades(const MemberProperties& found, float& concreteGrade, std::int32_t& steelGrade) {
  if (const std::optional<double> value = GradeOf(found[MemberProperty::kConcreteGrade]))
    concreteGrade = StoredFloat(*value);
  if (const std::optional<double> value = GradeOf(found[MemberProperty::kSteelGrade]))
    steelGrade = SteelGradeCodeFromValue(*value);
}

void WriteMemberGrades(std::int32_t id, float concreteGrade, std::int32_t steelGrade) {
  WriteGradeProperty(id, names::kConcreteGrade, concreteGrade);
  WriteGradeProperty(id, names::kSteelGrade, SteelGradeValueFromCode(steelGrade));
}

void ReadInnerGrade(const MemberProperties& found, float& innerConcreteGrade) {
  if (const std::optional<double> value = GradeOf(found[MemberProperty::kInnerGrade]))
    innerConcreteGrade = StoredFloat(*value);
}

void WriteInnerGrade(std::int32_t id, float innerConcreteGrade) {
  if (std::fabs(innerConcreteGrade) > kGradeThreshold)
    WriteGradeProperty(id, names::kInnerConcreteGrade, innerConcreteGrade);
}

}  // namespace kvq::specdef

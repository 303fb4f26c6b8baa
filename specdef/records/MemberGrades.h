#pragma once
// The parts of a member's definition stored beside its array: the section stiffness of a bar
// ("SpBarRig") and the grades ("HNTDJ", "hntdjinner", "GANGH").
#include "specdef/records/MemberRecords.h"

#include <cstdint>
#include <memory>

namespace kvq::specdef {

// A new SBarRig into barRig when the entity has one stored; barRig is kept otherwise.
void ReadSharedBarRig(std::int32_t id, std::shared_ptr<SpecialDefine::SBarRig>& barRig);
void WriteBarRig(std::int32_t id, const SpecialDefine::SBarRig& barRig);

// The concrete grade and the steel grade code, each when stored above 0.001 in absolute value (an
// unknown steel value gives code 0).
void ReadMemberGrades(std::int32_t id, float& concreteGrade, std::int32_t& steelGrade);
// Always written: the concrete grade, and the stored value of the steel grade code (0 unknown).
void WriteMemberGrades(std::int32_t id, float concreteGrade, std::int32_t steelGrade);
// The infill grade of a filled tube; written only above 0.001 in absolute value.
void ReadInnerGrade(std::int32_t id, float& innerConcreteGrade);
void WriteInnerGrade(std::int32_t id, float innerConcreteGrade);

}  // namespace kvq::specdef

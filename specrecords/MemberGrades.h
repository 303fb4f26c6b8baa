#pragma once
// The parts of a member's definition stored beside its array, the section stiffness of a bar
// ("SpBarRig") and the grades ("HNTDJ", "hntdjinner", "GANGH"), and a bar member read and written
// with them.
#include "specrecords/MemberProperties.h"
#include "specrecords/MemberRecords.h"
#include "specrecords/StoredEntries.h"

#include <array>
#include <cstdint>
#include <memory>

namespace kvq::specdef {

// A new SBarRig into barRig when the member has one stored; barRig is kept otherwise.
void ReadSharedBarRig(const MemberProperties& found, std::shared_ptr<SpecialDefine::SBarRig>& barRig);
void WriteBarRig(std::int32_t id, const SpecialDefine::SBarRig& barRig);

// The concrete grade and the steel grade code, each when stored above 0.001 in absolute value (an
// unknown steel value gives code 0).
void ReadMemberGrades(const MemberProperties& found, float& concreteGrade, std::int32_t& steelGrade);
// Always written: the concrete grade, and the stored value of the steel grade code (0 unknown).
void WriteMemberGrades(std::int32_t id, float concreteGrade, std::int32_t steelGrade);
// The infill grade of a filled tube; written only above 0.001 in absolute value.
void ReadInnerGrade(const MemberProperties& found, float& innerConcreteGrade);
void WriteInnerGrade(std::int32_t id, float innerConcreteGrade);

// A bar member (beam, brace, column): its array, its section stiffness and its grades, the infill
// grade where the record has one.
template <class Bar>
void GetBarMember(const MemberProperties& found, Bar& record, void (*decode)(const StoredEntries&, Bar&)) {
  if (const std::optional<StoredEntries> entries = StoredArray::EntriesOf(found[MemberProperty::kArray]))
    decode(*entries, record);
  ReadSharedBarRig(found, record.barRig);
  ReadMemberGrades(found, record.concreteGrade, record.steelGrade);
  if constexpr (requires { record.innerConcreteGrade; }) ReadInnerGrade(found, record.innerConcreteGrade);
}

template <class Bar, std::size_t N>
void PutBarMember(std::int32_t id, const wchar_t* name, const Bar& record, const std::array<double, N>& entries) {
  WriteStoredArray(id, name, entries);
  if (record.barRig) WriteBarRig(id, *record.barRig);
  WriteMemberGrades(id, record.concreteGrade, record.steelGrade);
  if constexpr (requires { record.innerConcreteGrade; }) WriteInnerGrade(id, record.innerConcreteGrade);
}

}  // namespace kvq::specdef

#pragma once
// The special definitions of older models: short per-entity arrays and int properties under
// Chinese names, whose entries pack end restraints, member types and slab kinds into small integer
// codes. These are the conversions between those codes and the fields of the current records, and
// the reading and writing of the legacy properties.
#include "mfc/CString.h"
#include "specrecords/MemberRecords.h"
#include "specrecords/NodeSlabRecords.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class ModelRelationData;

namespace kvq::specdef::legacy {

// The legacy property names; the member arrays' names come from the string table.
CString BeamName();
CString CompositeBeamName();
CString ColumnName();
CString BraceName();
CString WallName();
inline constexpr const wchar_t* kRigidSlabName = L"刚性板";
inline constexpr const wchar_t* kElasticSlabName = L"弹性板";
inline constexpr const wchar_t* kNodeName = L"特殊节点";
inline constexpr const wchar_t* kConcreteGradeName = L"HNTDJN";
inline constexpr const wchar_t* kSteelGradeName = L"GANGHN";

// Current record → legacy code. previous is the entry stored before (0 when none): a pair of
// restraints the legacy codes cannot say keeps the end code it had.
int BeamEntryCode(const SpecialDefine::SBeam& beam, int previous);
int BeamMarksCode(const SpecialDefine::SBeam& beam);
// The end code of a column or brace from its top and bottom restraints.
int BarEndCode(int top, int bottom, int previous);
int ColumnTypeCode(const SpecialDefine::SColumn& column);
int WallCode(int wallKind);
// The room's slab code; previous for a kind code the legacy codes cannot say.
int SlabCode(int slabKindCode, int previous);
// The property the slab code is stored under.
const wchar_t* SlabCodeName(int code);

// Legacy code → current record.
void ApplyBeamEntryCode(int code, SpecialDefine::SBeam& beam);
void ApplyBeamMarksCode(int code, SpecialDefine::SBeam& beam);
// Top and bottom restraints of a column or brace from its end code.
void ApplyBarEndCode(int code, int& top, int& bottom);
void ApplyColumnTypeCode(int code, SpecialDefine::SColumn& column);
// The wall kind of a legacy wall code; nullopt leaves it as it is.
std::optional<int> WallKindOf(int code);
// The slab kind code of a legacy slab code; nullopt leaves it as it is.
std::optional<int> SlabKindCodeOf(int code);

// A legacy array of entity id, at least minimum entries long (the missing ones 0); nullopt when the
// entity has no such array.
std::optional<std::vector<double>> ReadArray(std::int32_t id, const wchar_t* name, std::size_t minimum = 0);
// The stored array extended to minimum entries, or minimum zeros when there is none.
std::vector<double> ArrayToUpdate(std::int32_t id, const wchar_t* name, std::size_t minimum);
void WriteArray(std::int32_t id, const wchar_t* name, const std::vector<double>& values);
// An int property; nullopt when the entity has none.
std::optional<int> ReadInt(std::int32_t id, const wchar_t* name);

// Makes every standard floor current in turn and hands its tables to body; the floor current before
// is current again afterwards. Returns the last floor handed over (0 when there is none).
int ForEachStandardFloor(const std::function<void(const ModelRelationData& floor)>& body);

}  // namespace kvq::specdef::legacy

#pragma once
// The special definitions as per-entity properties of the host model, under the host entity id of
// their member: "SpBeam", "SpBrac", "SpColm", "SpWall", "SpSlab", "SpNode", "SpCombBeam",
// "SpNLProp", "SpEndRig", "SpBarRig" (arrays of doubles) and the grades "HNTDJ", "hntdjinner",
// "GANGH" (doubles). A Get fills only what storage holds: the caller passes a record in its
// initial state, and an array of an older, shorter version leaves the fields it does not reach as
// they were. A Put writes the whole current array and replaces what was stored; nothing is
// deleted.
#include "specrecords/LinkRecord.h"
#include "specrecords/MemberProperties.h"
#include "specrecords/MemberRecords.h"
#include "specrecords/NodeSlabRecords.h"

#include <cstdint>
#include <functional>

// Beams, braces and columns: the array, the section stiffness ("SpBarRig": a new SBarRig when
// stored, else barRig stays as it was) and the grades (each only when stored above 0.001 in
// absolute value). Walls: the array and the grades.
void GetSBeam(std::int32_t id, SpecialDefine::SBeam& record);
void GetSBrace(std::int32_t id, SpecialDefine::SBrace& record);
void GetSColumn(std::int32_t id, SpecialDefine::SColumn& record);
void GetSWall(std::int32_t id, SpecialDefine::SWall& record);
// 1 when the entity has the array, else 0 with the record unchanged.
int GetSSlab(std::int32_t id, SpecialDefine::SSlab& record);
int GetSNode(std::int32_t id, SpecialDefine::SNode& record);
int GetSCombBeam(std::int32_t id, SpecialDefine::SCombBeam& record);
int GetSNLProp(std::int32_t id, SpecialDefine::SNLProp& record);
int GetSEndRig(std::int32_t id, SpecialDefine::SEndRig& record);
int GetSBarRig(std::int32_t id, SpecialDefine::SBarRig& record);

// The same definitions of a member whose properties a kvq::specdef::MemberPropertyReader found
// (a pass over many members keeps one reader; see specrecords/MemberProperties.h).
void GetSBeam(const kvq::specdef::MemberProperties& found, SpecialDefine::SBeam& record);
void GetSBrace(const kvq::specdef::MemberProperties& found, SpecialDefine::SBrace& record);
void GetSColumn(const kvq::specdef::MemberProperties& found, SpecialDefine::SColumn& record);
void GetSWall(const kvq::specdef::MemberProperties& found, SpecialDefine::SWall& record);
int GetSCombBeam(const kvq::specdef::MemberProperties& found, SpecialDefine::SCombBeam& record);
// IsCompositeBeam below, of the composite data a reader found beside the definition.
int IsCompositeBeam(const kvq::specdef::MemberProperties& found);

// The solid-element entry of a beam's, column's or wall's definition, as the Get above reads it
// (0, the record's initial value, when the array does not reach it): one property read, for a pass
// that asks every member for that one flag.
std::int32_t GetSBeamSolidElement(std::int32_t id);
std::int32_t GetSColumnSolidElement(std::int32_t id);
std::int32_t GetSWallSolidElement(std::int32_t id);

// A member's definition from its own array alone ("SpBeam", "SpBrac", "SpColm", "SpWall"): one
// property read, for a pass that uses only the array's entries. The entries fill the record as the
// whole Get above fills them; the section stiffness and the grades keep what the caller passed.
void GetSBeamEntries(std::int32_t id, SpecialDefine::SBeam& record);
void GetSBraceEntries(std::int32_t id, SpecialDefine::SBrace& record);
void GetSColumnEntries(std::int32_t id, SpecialDefine::SColumn& record);
void GetSWallEntries(std::int32_t id, SpecialDefine::SWall& record);

// The array; "SpBarRig" when the record holds one; "HNTDJ" and "GANGH" always; "hntdjinner" of a
// brace or column when above 0.001 in absolute value.
void PutSBeam(std::int32_t id, const SpecialDefine::SBeam& record);
void PutSBrace(std::int32_t id, const SpecialDefine::SBrace& record);
void PutSColumn(std::int32_t id, const SpecialDefine::SColumn& record);
void PutSWall(std::int32_t id, const SpecialDefine::SWall& record);
void PutSSlab(std::int32_t id, const SpecialDefine::SSlab& record);
void PutSNode(std::int32_t id, const SpecialDefine::SNode& record);
void PutSCombBeam(std::int32_t id, const SpecialDefine::SCombBeam& record);
void PutSNLProp(std::int32_t id, const SpecialDefine::SNLProp& record);
void PutSEndRig(std::int32_t id, const SpecialDefine::SEndRig& record);

// 1 when the member's link property uses a degree of freedom, or, for a linear link, has an
// effective stiffness above 1: the element builders skip such members.
int IsLinkMember(std::int32_t id);
// 1 when the beam's composite-beam data has a positive flange width and slab thickness.
int IsCompositeBeam(std::int32_t id);
// 1 when natural floor n is at most the number of basement floors (analysis parameter 106).
int IsBasementFloor(int n);

namespace kvq::specdef {

// The link-definition library: fills link with the stored block of a named link definition and
// answers true, or false when it has no such definition. A stored link that names a definition is
// replaced by it on reading.
using LinkDefinitionLookup = std::function<bool(std::int32_t definitionId, SpecialDefine::SNLProp& link)>;
// Installed by the library when the module is loaded; without one no definition is known. Returns
// the lookup installed before.
LinkDefinitionLookup SetLinkDefinitionLookup(LinkDefinitionLookup lookup);

}  // namespace kvq::specdef

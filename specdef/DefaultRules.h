#pragma once
// The default rules of the special definitions: every field of a member record that the engineer
// has not set gets the value the design codes and the analysis parameters call for, negated (a
// default). They work on the host's current standard floor; n is the highest natural floor of
// that floor (0 when none uses it), k the 1-based member number on it.
#include "specdef/BeamMarks.h"
#include "specdef/SpecDefStore.h"

#include "building/KvqMembers.h"

#include <optional>
#include <span>
#include <vector>

// Beams, after the floor-geometry pass has set `role`, `slabSides`, `geometryMarks` and
// `geometryStiffnessFactor`.
void BeamDefaultRule(SpecialDefine::SBeam& b, int n);
// The analysis parameters the beam's default stiffness factor is taken from (none when the engineer
// set the factor, or when it is 1 without a slab).
std::span<const int> StiffnessFactorParameters(const SpecialDefine::SBeam& b);

// The derived marks of every column (material kind, walls at its joint) and brace (material kind)
// of the floor in the store.
void SetColumnMarks(SpecDefStore* store);
void SetBraceMaterial(SpecDefStore* store);
void ColumnDefaultRule(SpecialDefine::SColumn& c, int n, int k);
// A brace's default seismic grade is held at special grade one, as a column's and a wall's.
void BraceDefaultRule(SpecialDefine::SBrace& b, int n, int k);

// For the wall, column or brace with host entity id `id` on standard floor s (made current): the
// bottom-strengthening-zone flag of the tower its joint stands in on a natural floor of s (the
// first such tower that has it), else 0.
int InBottomStrengthenedZone(int s, int id);
// 1 when that tower, or a tower linked to it, is a strengthened storey; always 0 for a brace.
int OnStrengthenedFloor(int s, int id);

// The basement exterior wall candidates (one wall per segment of the floor outline, on basement
// floors) and the material kind of every wall of the floor in the store.
void MarkWallMarks(SpecDefStore* store);
// 0 when wall k has no opening that takes a coupling beam; else 1 with the distances from the
// wall's first end to the opening and from the opening to the wall's second end.
int WallOpeningSpan(int k, float* fromStart, float* toEnd);
namespace kvq::specdef {
// The opening of wall k that takes a coupling beam, as WallOpeningSpan chooses it; none when the
// wall has no such opening.
std::optional<WallOpeningInfo> CouplingBeamOpening(int k);
// Its distance from the wall's first end (its position; position 1 stands for 0).
float OpeningDistanceFromStart(const WallOpeningInfo& opening);
}  // namespace kvq::specdef
void WallDefaultRule(SpecialDefine::SWall& w, int n, int k);
namespace kvq::specdef {
// Whether natural floor n is one of those of parameter 823 (a count, then the floors), whose walls
// take the vertical rebar ratio of parameter 821 instead of 819.
bool IsListedRebarRatioFloor(int floor);
}  // namespace kvq::specdef

// The derived marks of the slabs (rooms 1..R of the current floor, then its mid slabs): basement
// floor, the floor model's slab kind (1 for every mid slab), hole, thickness class.
void PrepareSlabMarks(SpecDefStore* store, std::vector<SpecialDefine::SSlab>& slabs);
// The default slab model code of one slab (its marks set).
void SlabDefaultRule(SpecialDefine::SSlab& s);
// Numbers the rigid-slab blocks of the rooms of the current floor in store->slabs: neighbouring
// rigid and elastic-3 slabs whose elevations differ by no more than the design-control allowance
// form one block. The block number part of every code a block reaches is rewritten.
void BuildRigidSlabBlocks(SpecDefStore* store);

// The civil air-defence members of the floor in the store (run from the top floor down: the
// floors below carry on the columns and walls of the floors above).
void DefaultCivilDefenceMembers(SpecDefStore* store);

// The frame-line numbers of every column, brace and beam of the building ("GFNO"), when analysis
// parameter 685 asks for them.
void AssignFrameLineGroups(SpecDefStore* store);
// One visit of natural floor `floor` within AssignFrameLineGroups, then of the floors above
// (upward 1) or below (upward 0); each floor is visited once per direction.
void FrameLineGroupsOfFloor(int floor, int upward);

// The default pass over standard floor s (made current): every member, slab and node of the floor
// read, derived and given its defaults in the store, in a fixed order of steps.
void GenFloorDefaults(SpecDefStore* store, int s);

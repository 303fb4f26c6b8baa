#pragma once
// The default rules of the special definitions: every field of a member record that the engineer
// has not set gets the value the design codes and the analysis parameters call for, negated (a
// default). They work on the host's current standard floor; n is the highest natural floor of
// that floor (0 when none uses it), k the 1-based member number on it.
#include "specdef/BeamMarks.h"
#include "specdef/SpecDefStore.h"

// Beams, after the floor-geometry pass has set `role`, `slabSides`, `geometryMarks` and
// `geometryStiffnessFactor`.
void BeamDefaultRule(SpecialDefine::SBeam& b, int n);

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
void WallDefaultRule(SpecialDefine::SWall& w, int n, int k);

// The civil air-defence members of the floor in the store (run from the top floor down: the
// floors below carry on the columns and walls of the floors above).
void DefaultCivilDefenceMembers(SpecDefStore* store);

// The frame-line numbers of every column, brace and beam of the building ("GFNO"), when analysis
// parameter 685 asks for them.
void AssignFrameLineGroups(SpecDefStore* store);
// One visit of natural floor `floor` within AssignFrameLineGroups, then of the floors above
// (upward 1) or below (upward 0); each floor is visited once per direction.
void FrameLineGroupsOfFloor(int floor, int upward);

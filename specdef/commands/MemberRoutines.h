#pragma once
// The pick routines of the definition commands that act on one end of a beam, on a whole beam line,
// on the end stiffness of a bar member or on the wall columns of wall chains, and what they read
// from their panels.
#include <cstdint>

// Picks beams one at a time and toggles the end nearer the picked point: code 1 hinges it, code 2
// makes it a sliding support; an end that already has the code becomes fixed (3).
void BeamHingeSet(int code);
// Picks beams and sets the transfer-beam type (1 carries a wall, 2 carries none) or, for type 3,
// switches them between coupling beam and ordinary beam, each with the other segments of its
// beam line.
void TransferBeamSet(int type);
// Picks members of a kind (12 beams, 13 braces, 11 columns) and, with mode 1, gives them the end
// stiffness of the end-stiffness panel or, with mode 3, deletes their end stiffness.
void EndRigidSet(int kind, int mode);

// The packed performance level of the performance-level panel's choice, from nothing: under the
// moderate earthquake (level 0) the normal section in the units and the oblique section in the
// hundreds; under the major one (level 1) in the tens and the thousands. The other level's digits
// stay 0.
std::int32_t PanelLevelCode();

// Picks walls and changes a property of the wall columns of every wall chain a pick touches, the
// value decided by the first picked part of the chain: 1 short-leg wall and 2 coupled wall (each
// switched), 3 importance factor and 4 performance design type (typed into the property panel),
// 5 performance level (chosen in the performance-level panel).
void WallDualShortSet(int operation);

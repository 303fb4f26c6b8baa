#pragma once
// The pick routines of the definition commands that act on one end of a beam, on a whole beam line,
// or on the end stiffness of a bar member.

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

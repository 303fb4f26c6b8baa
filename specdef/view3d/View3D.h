#pragma once
// The floor in 3D and the local frames of its members: the 3D model layers, the drawing of the
// current floor's members and nodes, the 3D geometry of members, walls and slabs, member frames and
// axis triads. Lengths are model millimetres, angles degrees, coordinates single-precision floats.
//
// A floor selector chooses the height H of the floor: 0 the current standard floor, n > 0 standard
// floor n (each placed at the height of the first natural floor that uses it), -n natural floor n at
// its own height. The members always come from the host floor that is current. z = 0 is the
// floor's base, the plan level lies at z = H. A selector that names no floor makes every function
// return false without output; so does a member number the current floor does not have.
#include "core/EntityId.h"

#include <vector>

// The unit vectors of a member's local axes 1, 2 and 3 (x, y, z each); axis 1 runs along the member.
struct MemberFrame {
  float axes[9] = {};
  const float* Axis(int k) const { return axes + 3 * (k - 1); }
  float* Axis(int k) { return axes + 3 * (k - 1); }
};

// A wall panel: its corners (x, y, z) bottom at end I, bottom at end J, top at end J, top at end I.
struct WallQuad3D {
  float corners[12] = {};
  const float* Corner(int k) const { return corners + 3 * k; }
  float* Corner(int k) { return corners + 3 * k; }
  // The average of the four corners.
  void Centre(float& x, float& y, float& z) const;
  // Axis 1 from corner 0 to corner 1, axis 2 up, axis 3 = (a1.y, -a1.x, 0); each normalised when it
  // has a length.
  void LocalFrame(MemberFrame& frame) const;
};

// The six 3D model layers, made in their colours when the drawing has none (an existing layer keeps
// its colour).
void CreateModelLayers3D();
// Draws the current floor's beams, columns, braces, walls with their first opening and, when
// drawNodes is nonzero, its joints as 3D entities, each tagged "QOTAR" (kind, host id); all at the
// height H of the selector.
void DrawFloor3D(int floorSelector, int drawNodes);

// The ends of beam n (1-based) of the current floor, and for an arc beam its centre joint (else 0),
// the joint's position and the lower end's height.
bool GetBeamEnds3D(int floorSelector, int beam, float& xI, float& yI, float& zI, float& xJ, float& yJ, float& zJ,
                   float& xC, float& yC, float& zC, int& centreJoint);
// The ends of brace n: joint plus offsets; z the stored elevation, or H plus the joint's height
// offset for a stored 1 (the plan level).
bool GetBraceEnds3D(int floorSelector, int brace, float& xI, float& yI, float& zI, float& xJ, float& yJ, float& zJ);
// Column n from its top (the joint at H plus its height offset) to its bottom elevation.
bool GetColumnEnds3D(int floorSelector, int column, float& x1, float& y1, float& z1, float& x2, float& y2, float& z2);
// Joint n at H plus its height offset.
bool GetNodePos3D(int floorSelector, int joint, float& x, float& y, float& z);
// The average of n points (x, y, z triples); n of 0 or less writes nothing.
void PointsCentroid(int n, const float* points, float& x, float& y, float& z);
// The outline of slab n (rooms first, then mid slabs) as x, y, z triples, and its frame. A slab the
// host does not have, or a mid slab of under three points, has no outline (count 0) and no frame.
bool GetSlabOutline3D(int floorSelector, int slab, int& count, std::vector<float>& points, MemberFrame& frame);
// Wall n's panel, its arc centre joint (0 for a straight wall) with, for an arc wall, the centre's
// position and the top elevation at end I, and its first opening: the opening on the wall's grid
// line (else the first) as a panel of its own, when it has one.
bool GetWallQuad3D(int floorSelector, int wall, WallQuad3D& quad, int& centreJoint, float& xC, float& yC, float& zTopI,
                   int& hasOpening, WallQuad3D& opening);

// The local frame of a member from (x1, y1, z1) to (x2, y2, z2), on an arc about (cx, cy, cz) when
// arcCentre is a joint number (0: straight), turned about axis 1 by the rotation (degrees) when it
// exceeds 1 degree.
void MemberLocalFrame(float x1, float y1, float z1, float x2, float y2, float z2, int arcCentre, float cx, float cy,
                      float cz, MemberFrame& frame, float rotation);

// The frame's axes as coloured lines of 250 mm with their numbers at (x, y, z): mode 2 plan (axes 1
// and 2 from a point 450 below and left of it), 3 in 3D; any other mode draws nothing. The ids of
// the entities made are appended to ids when given.
void DrawAxisTriad(float x, float y, float z, const MemberFrame& frame, int mode,
                   std::vector<hoxEntityId>* ids = nullptr);
// The axis triads of the current floor's members of a kind: 0 all, 12 beams, 11 columns, 13 braces,
// 1 walls, 65 room slabs; mode as for DrawAxisTriad.
void DrawMemberLocalAxes(int floorSelector, int kind, int mode);

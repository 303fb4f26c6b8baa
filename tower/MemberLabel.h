#pragma once
// A short text on one member of the current floor, beside it and turned along it.

namespace kvq::tower {

// Member kind codes of the host.
constexpr int kMemberWall = 1;
constexpr int kMemberColumn = 11;
constexpr int kMemberBeam = 12;
constexpr int kMemberBrace = 13;
// Draw modes.
constexpr int kLabelPlan = 2;
constexpr int kLabel3d = 3;

// The text on member `index` (1-based in the current floor's table of its kind) in the plan or 3D
// drawing of the current floor, on the current layer: beams and walls at the middle of their line
// shifted sideways by their offset + 30, columns at the point (a, d / 1.5 + b) of their own axes
// turned within (-90, 90] (turned back by half a turn, the text then on the other side), braces
// along their plan line shifted by 30 or, when shorter than 100 in plan, at their first joint
// shifted by s / 1.5; in 3D at the middle of a bar in the plane of its local axes 2 and 1, or at a
// wall panel's centre. Another kind or mode, or a member the floor does not have, draws nothing.
void DrawMemberLabel(int kind, int index, int mode, const wchar_t* text);

}  // namespace kvq::tower
